// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerPlaces.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "Directions.h"

namespace glimmerset {

// Tries the directions in the order of the Directions table and returns the first one whose walk
// from (col, row) matches every letter code. A walk stops at its first mismatch, so a partial
// match only moves on to the next direction.
std::optional<std::vector<GridPos>> PlaceStartingAt(const LetterGrid& grid, const std::string& text, int col,
                                                    int row) {
  const std::string word = grid.Codes(text);
  // A word with no letter codes has no place, so it never reaches the direction loop.
  if (word.empty()) return std::nullopt;
  for (const Direction& d : Directions) {
    std::vector<GridPos> cells;
    cells.reserve(word.size());
    int c = col;
    int r = row;
    for (const char letter : word) {
      if (!grid.HoldsLetter(c, r, letter)) break;
      cells.push_back(GridPos{r, c});
      c += d.ColStep;
      r += d.RowStep;
    }
    // The vector holds word.size() cells only when no letter broke the walk, and even a walk that
    // leaves the grid breaks it.
    if (cells.size() == word.size()) return cells;
  }
  return std::nullopt;
}

std::vector<WordPlace> EveryPlaceOf(const LetterGrid& grid, const std::string& text) {
  const std::string word = grid.Codes(text);
  std::vector<WordPlace> places;
  if (word.empty()) return places;
  const int length = static_cast<int>(word.size());
  std::set<std::vector<std::pair<int, int>>> seen;  // each place's cells as (row, column), sorted
  // Pass 0 reads from the first letter along steps 0 to 3; pass 1 from the last letter along the
  // same steps, which read from the first letter are directions 4 to 7.
  for (int pass = 0; pass < 2; ++pass)
    for (int row = 0; row < grid.RowCount(); ++row)
      for (int col = 0; col < grid.ColCount(); ++col)
        for (int step = 0; step < 4; ++step) {
          const Direction& d = Directions[static_cast<std::size_t>(step)];
          std::vector<GridPos> cells(word.size());
          bool reads = true;
          for (int k = 0; k < length && reads; ++k) {
            const int c = col + k * d.ColStep;
            const int r = row + k * d.RowStep;
            // In pass 1 the k-th cell from the start holds letter length-1-k, so cells always ends
            // in letter order. For a word of 3 letters, k=0 fills cells[2] and k=2 fills cells[0].
            const int letter = pass == 0 ? k : length - 1 - k;
            reads = grid.HoldsLetter(c, r, word[static_cast<std::size_t>(letter)]);
            cells[static_cast<std::size_t>(letter)] = GridPos{r, c};
          }
          // Cells written before the mismatch are dropped here with the rest of the vector.
          if (!reads) continue;
          std::vector<std::pair<int, int>> key;
          for (const GridPos& cell : cells) key.emplace_back(cell.Row, cell.Col);
          // Sorting makes the same cells compare equal whichever end they were read from. So "ABA"
          // found at step s in pass 0 is not added again from pass 1, and a one-letter word keeps
          // only step 0 of its start cell.
          std::sort(key.begin(), key.end());
          // The first reading wins, so a place found in pass 0 keeps direction step, and one found
          // only in pass 1 gets step + 4.
          if (seen.insert(key).second) places.push_back({std::move(cells), pass == 0 ? step : step + 4});
        }
  return places;
}

}  // namespace glimmerset
