// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/GridGlyphs.h"

#include "picture/grid/Ink.h"
#include "picture/grid/Rectifier.h"

namespace glimmerset::picture {

std::vector<Glyph> GridGlyphs(const GreyImage& grey, const Homography& cellToSource, int rows, int cols) {
  const GreyImage upright = Rectify(grey, cellToSource, QRectF(-0.5, -0.5, cols, rows), kCellPixels);
  BinaryImage ink = InkOf(EvenedOut(upright));
  TurnDarkCellsOver(ink, rows, cols, kCellPixels);
  RemoveCellRings(ink, rows, cols, kCellPixels);
  RemoveRuledLines(ink, kCellPixels);
  return CellGlyphsOf(ink, rows, cols, kCellPixels);
}

}  // namespace glimmerset::picture
