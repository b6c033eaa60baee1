// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PuzzleSolution: where each answer of a puzzle lies, found by the batch search (the places Solve
// marks) without touching the puzzle on screen, so a puzzle can be keyed or reported.

#include <string>
#include <vector>

#include "LetterGrid.h"
#include "PathTable.h"

namespace glimmerset {

struct AnswerPlace {
  std::string Text;
  bool Present = false;
  std::vector<GridPos> Cells;  // in letter order; empty when the answer is missing
};

// Solves the answers on the grid as Solve does and returns them in list order.
std::vector<AnswerPlace> SolvePuzzle(const LetterGrid& grid, const std::vector<std::string>& answers);

}  // namespace glimmerset
