// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MakerTestSupport: what the maker's tests share: word lists, a made puzzle as rows of letters
// ('.' for a cell outside the shape), and the cells of each placed word.

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/PuzzleMaker.h"

namespace glimmerset::testing {

inline const std::vector<std::string> kCapitalCities = {
    "PARIS", "LONDON", "ROME",   "MADRID", "BERLIN", "VIENNA", "LISBON", "ATHENS", "OSLO",    "CAIRO",
    "TOKYO", "OTTAWA", "DUBLIN", "WARSAW", "PRAGUE", "LIMA",   "QUITO",  "NAIROBI", "CANBERRA", "MOSCOW"};

// Words of three to ten letters, as a class's lists mix them.
inline const std::vector<std::string> kMixedWords = {
    "OWL",      "FIG",       "YAK",      "PEAR",     "LIME",      "GOAT",     "MOLE",      "CHAD",      "PERU",
    "MALI",     "LEMON",     "MANGO",    "OTTER",    "TIGER",     "ZEBRA",    "CHILE",     "KENYA",     "SPAIN",
    "BANANA",   "CHERRY",    "TURNIP",   "FALCON",   "DONKEY",    "JAGUAR",   "RABBIT",    "FRANCE",    "CANADA",
    "NORWAY",   "APRICOT",   "AVOCADO",  "PUMPKIN",  "GIRAFFE",   "HAMSTER",  "PELICAN",   "PENGUIN",   "IRELAND",
    "GERMANY",  "AUSTRIA",   "BLUEBERRY", "PINEAPPLE", "ELEPHANT", "TORTOISE", "KANGAROO", "FLAMINGO",  "SQUIRREL",
    "PORTUGAL", "COLOMBIA",  "ARGENTINA", "MANDARIN", "RASPBERRY", "CROCODILE", "HEDGEHOG", "WATERMELON", "NICARAGUA",
    "GRAPEFRUIT"};

// count different words of the list, drawn by seed.
inline std::vector<std::string> DrawWords(const std::vector<std::string>& list, std::size_t count, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::string> pool = list;
  std::vector<std::string> words;
  while (words.size() < count && !pool.empty()) {
    const std::size_t pick = random() % pool.size();
    words.push_back(pool[pick]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return words;
}

inline std::vector<std::string> RowsOf(const MadePuzzle& made) {
  std::vector<std::string> rows;
  for (int r = 0; r < made.Rows; ++r) {
    std::string row;
    for (int c = 0; c < made.Cols; ++c) row += made.Text(c, r).empty() ? '.' : made.Text(c, r)[0];
    rows.push_back(row);
  }
  return rows;
}

using Cells = std::set<std::pair<int, int>>;  // (column, row)

inline Cells CellsOf(const Segment& place) {
  Cells cells;
  for (int k = 0; k < place.Length; ++k) cells.insert({place.Col + k * place.ColStep, place.Row + k * place.RowStep});
  return cells;
}

// The cells of every placed answer and bonus word.
inline std::vector<Cells> PlacedCells(const MadePuzzle& made) {
  std::vector<Cells> placed;
  for (const auto* places : {&made.AnswerPlaces, &made.BonusPlaces})
    for (const auto& place : *places)
      if (place) placed.push_back(CellsOf(*place));
  return placed;
}

}  // namespace glimmerset::testing
