// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LetterSheet: glyphs set out on one picture, each in a slot of its own and well apart from the
// others, so the engine reads them all in one pass; and the engine's letters taken back to the
// glyphs they were read from. A glyph keeps its place in its cell (a small letter's height above
// the line tells it from a capital), or is turned by a quarter turn for the test of which way up
// a grid stands.

#include <vector>

#include "picture/grid/CellGlyphs.h"
#include "picture/list/OcrEngine.h"

namespace glimmerset::picture {

// What the engine read of one glyph.
struct GlyphReading {
  char32_t Letter = 0;
  char32_t RunnerUp = 0;
  float Confidence = 0;  // 0 to 100
  int Symbols = 0;       // symbols the engine found in the glyph's slot
  bool Small = false;    // read as a small letter
  bool Read() const { return Symbols == 1 && Letter; }
};

// Reads the glyphs (cells pitch pixels square), quarterTurns turned clockwise, limited to the
// alphabet, in rows of perLine slots. Glyphs the sheet leaves unread or read as several letters
// are read once more alone, when alone is set.
std::vector<GlyphReading> ReadGlyphs(OcrEngine& engine, const std::vector<const Glyph*>& glyphs, int pitch, const QString& alphabet,
                                     int quarterTurns, bool alone, const CancelCheck& cancelled);

// One glyph alone, as exactly one character.
GlyphReading ReadGlyphAlone(OcrEngine& engine, const Glyph& glyph, int pitch, const QString& alphabet, const CancelCheck& cancelled);

// The glyph turned by quarter turns clockwise, its box turned about the cell's centre.
Glyph TurnedGlyph(const Glyph& glyph, int pitch, int quarterTurns);

}  // namespace glimmerset::picture
