// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GlyphInput: what the letter recognizer sees of a cell's glyph: two small pictures of its ink
// (0 paper, 1 ink). The first is the glyph alone, grown or shrunk to fill most of the picture
// whatever its size, for its shape; the second is the whole cell around it at one scale, for
// its size and place in the cell (a speck, a piece of a line at the cell's edge, a small letter
// beside a capital).

#include <QRectF>

#include "picture/grid/CellGlyphs.h"

namespace glimmerset::picture {

inline constexpr int kInputSide = 32;      // each picture's side
inline constexpr int kInputChannels = 2;   // the glyph alone, the glyph in its cell
inline constexpr int kInputValues = kInputChannels * kInputSide * kInputSide;

// Writes the glyph's kInputValues values (picture after picture, row after row) to out; the
// glyph stands in the cell at (row, col) of an upright grid of cells pitch pixels square.
void GlyphInputOf(const Glyph& glyph, int row, int col, int pitch, float* out);

// The same for a glyph that stands alone (a letter of the list), in a square cell given in the
// glyph's own coordinates.
void GlyphInputOf(const Glyph& glyph, const QRectF& cell, float* out);

// The same input with the cell turned by quarter turns clockwise.
void TurnInput(const float* input, int turns, float* out);

}  // namespace glimmerset::picture
