// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SelfCheck: the puzzle read checks itself. Its list is solved in its grid as Solve does; an
// answer that is missing but becomes readable by taking the runner-up reading of one or two of
// the uncertain cells along one line of the grid gets those readings (when exactly one such
// line exists). A group of alike glyphs read as one letter where several list items, each close
// to one line of the grid, say another at its cells (I for L, F for E), more often than answers
// found pass through it, takes the list's letter throughout. A list item that is missing but is found once the shapes the engine
// confuses in words (I and L) are swapped is taken in the form the grid holds. An item of five letters or
// more that exactly one line of the grid reads with a letter in four different is settled letter
// by letter: a cell read surely gives the list its letter, a cell left unread or in doubt takes
// the list's. An answer that is not in the grid at all stays as read.

#include <string>
#include <vector>

#include "LetterReader.h"
#include "core/LetterGrid.h"

namespace glimmerset::picture {

struct CellRepair {
  int Row = 0, Col = 0;
  char Read = '\0';    // the letter first taken
  char Taken = '\0';   // the letter taken instead (a runner-up, or the list's letter)
  std::string Answer;  // the answer it completes
};

struct CheckResult {
  std::vector<CellRepair> Repairs;
  std::vector<bool> Found;  // for each answer, after the repairs
};

// The cells as a grid of the model (an unread cell empty).
LetterGrid GridOfCells(const std::vector<CellReading>& cells, int rows, int cols);

// The grid's letters, row after row ('\0' for an unread cell) as a model grid.
std::vector<std::string> GridRows(const std::vector<CellReading>& cells, int rows, int cols);

// Repairs cells and answers in place; cells on found answers are no longer uncertain.
CheckResult CheckAgainstPuzzle(std::vector<CellReading>& cells, int rows, int cols, std::vector<std::string>& answers);

}  // namespace glimmerset::picture
