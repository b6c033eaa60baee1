// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LetterReader: the letter of every grid cell with a confidence and a runner-up. A grid is
// printed in one typeface, so the cells' glyphs are gathered into groups of one look first, and
// only a few typical members of each group are read by the engine (on one sheet, limited to the
// language's alphabet, in small letters when the grid is printed so); a group whose members the
// engine reads as different letters has all its members read. Each group's letter is then
// checked against its shape, and the cells take their group's letter. Also: which way up the
// letters stand, from how surely the engine reads a sample of them turned each way.

#include <string>
#include <vector>

#include "picture/grid/CellGlyphs.h"
#include "picture/list/OcrEngine.h"

namespace glimmerset::picture {

struct CellReading {
  char32_t Letter = 0;    // a grid letter (a capital), or 0 where no letter could be read
  char32_t RunnerUp = 0;  // the second-best letter, or 0
  float Confidence = 0;   // 0 to 100
  bool Uncertain = false;
  int Group = -1;         // cells whose glyphs look alike share a group (one letter); -1 for none
};

struct LetterReading {
  std::vector<CellReading> Cells;  // row after row; empty when cancelled
  float EngineConfidence = 0;      // the engine's mean confidence in the glyphs it read (0 to 100)
  float ShapeAgreement = -1;       // the share of glyphs whose letter looks like them as the fonts at
                                   // hand draw it; negative without fonts
  bool Small = false;              // the grid is printed in small letters
};

// Reads the cells' glyphs (row after row, cells pitch pixels square) in the engine's language.
LetterReading ReadCellLetters(OcrEngine& engine, const std::vector<Glyph>& glyphs, int rows, int cols, int pitch,
                              const CancelCheck& cancelled);

// How many quarter turns clockwise make the grid's letters upright (0 to 3): the turn under which
// the engine reads a sample of unlike glyphs most surely as letters that look like them.
int UprightTurns(OcrEngine& engine, const std::vector<Glyph>& glyphs, int pitch, const CancelCheck& cancelled);

}  // namespace glimmerset::picture
