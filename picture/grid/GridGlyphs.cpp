// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/GridGlyphs.h"

#include "picture/grid/Ink.h"
#include "picture/grid/Rectifier.h"

namespace glimmerset::picture {

namespace {

constexpr int kFainterLetters = 20;  // letters whose own threshold lies this much above the grid's are drawn paler than its lines
constexpr int kAroundGlyph = kCellPixels / 12;  // paper taken round a glyph's body to tell its threshold
constexpr int kCellEdge = kCellPixels / 8;      // ... within the cell's middle, clear of its lines and box

// The glyphs of the upright grid's cells, its ink taken at the threshold.
std::vector<Glyph> GlyphsAt(const GreyImage& evened, int threshold, int rows, int cols) {
  BinaryImage ink = DarkerThan(evened, threshold + 1);
  TurnDarkCellsOver(ink, rows, cols, kCellPixels);
  RemoveCellRings(ink, rows, cols, kCellPixels);
  RemoveRuledLines(ink, kCellPixels);
  return CellGlyphsOf(ink, rows, cols, kCellPixels);
}

// The threshold that parts the letters from the paper right round them: Otsu's, over the glyphs'
// boxes alone, so dark lines and boxes round pale thin letters do not set it.
int LetterThreshold(const GreyImage& evened, const std::vector<Glyph>& glyphs, int cols) {
  GreyHistogram histogram{};
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].IsEmpty()) continue;
    const int row = static_cast<int>(i) / cols, col = static_cast<int>(i) % cols;
    const QRect middle = QRect(col * kCellPixels, row * kCellPixels, kCellPixels, kCellPixels).adjusted(kCellEdge, kCellEdge, -kCellEdge, -kCellEdge);
    const QRect around = glyphs[i].Body.adjusted(-kAroundGlyph, -kAroundGlyph, kAroundGlyph, kAroundGlyph) & middle &
                         QRect(0, 0, evened.Width, evened.Height);
    for (int y = around.top(); y <= around.bottom(); ++y)
      for (int x = around.left(); x <= around.right(); ++x) histogram[evened.At(x, y)] += 1;
  }
  return std::min(OtsuThreshold(histogram), kMostInkThreshold);
}

}  // namespace

std::vector<Glyph> GridGlyphs(const GreyImage& grey, const CellMap& cellToSource, int rows, int cols) {
  const GreyImage upright = Rectify(grey, cellToSource, QRectF(-0.5, -0.5, cols, rows), kCellPixels);
  const GreyImage evened = EvenedOut(upright);
  const int threshold = InkThreshold(evened);
  std::vector<Glyph> glyphs = GlyphsAt(evened, threshold, rows, cols);
  // Thin pale letters in dark boxes or between dark lines come out of the grid's threshold
  // broken: they are taken again at their own.
  if (const int letters = LetterThreshold(evened, glyphs, cols); letters >= threshold + kFainterLetters)
    return GlyphsAt(evened, letters, rows, cols);
  return glyphs;
}

}  // namespace glimmerset::picture
