// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LetterReader: the letter of every grid cell with a confidence and a runner-up. The cells'
// glyphs are set out on one sheet, well apart, and read by the engine in one pass, limited to
// the alphabet (in small letters when the grid is printed so, then taken as capitals). Because
// a grid is printed in one typeface, each letter is then compared with the mean look of every
// letter the engine was sure of elsewhere in the grid: where the two disagree, the closer look
// wins and the cell is marked uncertain, with the other reading as its runner-up.

#include <string>
#include <vector>

#include "CellGlyphs.h"
#include "OcrEngine.h"

namespace glimmerset::picture {

struct CellReading {
  char Letter = '\0';    // a grid letter, or '\0' where no letter could be read
  char RunnerUp = '\0';  // the second-best letter, or '\0'
  float Confidence = 0;  // 0 to 100
  bool Uncertain = false;
  int Group = -1;        // cells whose glyphs look alike share a group (one letter); -1 for none
};

// True when most letters of the grid are printed small (some reach only the x-height).
bool PrintedSmall(const std::vector<Glyph>& glyphs);

// Reads the cells' glyphs (row after row, cells pitch pixels square). Returns an empty list when
// cancelled.
std::vector<CellReading> ReadCellLetters(OcrEngine& engine, const std::vector<Glyph>& glyphs, int rows, int cols, int pitch,
                                         const CancelCheck& cancelled);

}  // namespace glimmerset::picture
