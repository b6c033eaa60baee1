// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UniqueReadingsCheck: finds, independently of the program's finder and construction, the places
// where a word can be read in a grid: every start cell, all eight directions, a palindrome read
// both ways counted once.

#include <set>
#include <string>
#include <vector>

namespace glimmerset::testing {

// rows: the grid's rows of letters ('.' or any other non-letter for a blank cell). Returns the
// distinct places (sets of (column, row) cells) where the word reads, forwards along any of the
// eight directions.
inline std::set<std::set<std::pair<int, int>>> ReadingPlaces(const std::vector<std::string>& rows, const std::string& word) {
  const int height = static_cast<int>(rows.size()), width = height ? static_cast<int>(rows[0].size()) : 0;
  const int steps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  std::set<std::set<std::pair<int, int>>> places;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      for (const auto& step : steps) {
        std::set<std::pair<int, int>> cells;
        int k = 0;
        for (; k < static_cast<int>(word.size()); ++k) {
          const int cc = c + k * step[0], rr = r + k * step[1];
          if (cc < 0 || rr < 0 || cc >= width || rr >= height || rows[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)] != word[static_cast<std::size_t>(k)]) break;
          cells.insert({cc, rr});
        }
        if (k == static_cast<int>(word.size()) && !word.empty()) places.insert(cells);
      }
  return places;
}

// The number of distinct places where the word reads.
inline int PlacesOf(const std::vector<std::string>& rows, const std::string& word) {
  return static_cast<int>(ReadingPlaces(rows, word).size());
}

}  // namespace glimmerset::testing
