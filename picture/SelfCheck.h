// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SelfCheck: the puzzle read checks its grid against its own list. The list is solved in the
// grid as Solve does; an answer that is missing but becomes readable by taking the runner-up
// reading of one or two of the uncertain cells along one line of the grid gets those readings
// (when exactly one such line exists). A group of alike glyphs read as one letter where several
// list items, each close to one line of the grid, say another at its cells (I for L, F for E),
// more often than answers found pass through it, at two of its cells and a quarter of them or
// more, takes the list's letter throughout. An item of five letters or more that exactly one line
// of the grid reads with a letter in four different, each of them a cell left unread or in doubt,
// gives those cells its letters. The list itself is never changed: an answer the grid does not
// hold stays as printed and is reported missing.

#include <string>
#include <vector>

#include "picture/letters/LetterReader.h"
#include "core/LetterGrid.h"

namespace glimmerset::picture {

struct CellRepair {
  int Row = 0, Col = 0;
  char32_t Read = 0;   // the letter first taken
  char32_t Taken = 0;  // the letter taken instead (a runner-up, or the list's letter)
  std::string Answer;  // the answer it completes
};

struct CheckResult {
  std::vector<CellRepair> Repairs;
  std::vector<bool> Found;  // for each answer, after the repairs
};

// The cells as a grid of the model (an unread cell empty).
LetterGrid GridOfCells(const std::vector<CellReading>& cells, int rows, int cols);

// The grid's rows as UTF-8 text, a letter a cell ('?' for an unread cell).
std::vector<std::string> GridRows(const std::vector<CellReading>& cells, int rows, int cols);

// Repairs cells in place; cells on found answers are no longer uncertain. The answers (UTF-8
// capitals) are not changed. A repair changes only a cell in doubt, and only to its runner-up;
// an answer read unsurely (sure[a] false; all are sure when sure is empty) asks for none.
CheckResult CheckAgainstPuzzle(std::vector<CellReading>& cells, int rows, int cols, const std::vector<std::string>& answers,
                               const std::vector<bool>& sure = {});

}  // namespace glimmerset::picture
