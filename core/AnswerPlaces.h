// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerPlaces: where an answer lies in the grid when it starts at a given cell, and every place
// where it lies. The game uses the first to take any place of an answer that lies in the grid more
// than once, not only the one the finder met first; reports list them all.

#include <optional>
#include <string>
#include <vector>

#include "LetterGrid.h"
#include "PathTable.h"

namespace glimmerset {

// The cells of the word's letters, first to last, along the first of the eight directions (in the
// finder's order) in which the word lies from its first letter at (col, row); nullopt when it lies
// there in none. Letters compare exactly, one letter per cell.
std::optional<std::vector<GridPos>> PlaceStartingAt(const LetterGrid& grid, const std::string& word, int col, int row);

// One place where a word reads: its cells from the first letter to the last, and the direction it
// reads in as an index of the construction's table (0 right, 1 down-right, 2 down, 3 down-left,
// 4 left, 5 up-left, 6 up, 7 up-right).
struct WordPlace {
  std::vector<GridPos> Cells;
  int Direction = 0;
};

// Every place where the word reads, in the finder's order (read from the first letter before read
// from the last, then by the start cell's row and column, then by step), so the first is the one
// Solve marks. A word that reads the same both ways on the same cells is listed there once.
std::vector<WordPlace> EveryPlaceOf(const LetterGrid& grid, const std::string& word);

}  // namespace glimmerset
