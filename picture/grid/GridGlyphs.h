// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GridGlyphs: the glyph of every cell of a grid found in a picture: the grid drawn upright at a
// fixed size a cell, dark tiles turned over, the rings round its letters and its lines taken out,
// and what ink is left in each cell. The reader and the recognizer's training take glyphs from
// here alike, so the recognizer learns from what the reader gives it.

#include <vector>

#include "picture/grid/CellGlyphs.h"
#include "picture/grid/CellMap.h"
#include "picture/load/GreyImage.h"

namespace glimmerset::picture {

// The side of a cell of the upright grid, in pixels.
inline constexpr int kCellPixels = 48;

// cellToSource maps a cell's (column, row) to its centre in grey.
std::vector<Glyph> GridGlyphs(const GreyImage& grey, const CellMap& cellToSource, int rows, int cols);

}  // namespace glimmerset::picture
