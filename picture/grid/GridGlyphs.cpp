// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/GridGlyphs.h"

#include <algorithm>

#include "picture/grid/Ink.h"
#include "picture/grid/Median.h"
#include "picture/grid/Rectifier.h"

namespace glimmerset::picture {

namespace {

constexpr int kFainterLetters = 20;  // letters whose own threshold lies this much above the grid's are drawn paler than its lines
constexpr int kAroundGlyph = kCellPixels / 12;  // paper taken round a glyph's body to tell its threshold
constexpr int kCellEdge = kCellPixels / 8;      // ... within the cell's middle, clear of its lines and box
constexpr double kLetterShare = 0.05;           // the darkest or lightest share of a cell's middle that is its letter's
constexpr int kLetterContrast = 60;             // grey levels between a letter and the cell around it, at the least
constexpr int kTileBelowPaper = 30;             // grey levels a tile lies below the paper, at the least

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

// The common grey of each cell's middle (its tile's, or the paper's), and how far its letter's
// pixels lie above and below it.
struct CellGreys {
  int Common, Above, Below;
};
CellGreys GreysOf(const GreyImage& grid, int row, int col, std::vector<std::uint8_t>& middle) {
  middle.clear();
  for (int y = row * kCellPixels + kCellEdge; y < (row + 1) * kCellPixels - kCellEdge; ++y)
    for (int x = col * kCellPixels + kCellEdge; x < (col + 1) * kCellPixels - kCellEdge; ++x) middle.push_back(grid.At(x, y));
  const int low = Quantile(middle, kLetterShare), common = Median(middle), high = Quantile(middle, 1 - kLetterShare);
  return {common, high - common, common - low};
}

// Tiles of a grey or colour between the letters' and the paper's (an app's letters on coloured
// tiles) made paper, so that the threshold parts the letters from them and not the tiles from the
// gaps between them. A cell is on a tile where its common grey lies well below the lightest of
// the grid (the paper, or the gaps between tiles). Where most letters are lighter than their tiles
// (white letters), the tiles' cells are turned over too.
void TilesMadePaper(GreyImage& evened, int rows, int cols) {
  std::vector<std::uint8_t> middle;
  std::vector<CellGreys> greys;
  int lighter = 0, darker = 0;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      greys.push_back(GreysOf(evened, row, col, middle));
      lighter += greys.back().Above > kLetterContrast && greys.back().Below < kLetterContrast / 2;
      darker += greys.back().Below > kLetterContrast && greys.back().Above < kLetterContrast / 2;
    }
  const int lightest = Quantile(evened.Pixels, 1 - kLetterShare);
  const bool turned = lighter > darker;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      const int tile = greys[static_cast<std::size_t>(row * cols + col)].Common;
      if (tile >= lightest - kTileBelowPaper) continue;
      for (int y = row * kCellPixels; y < (row + 1) * kCellPixels; ++y)
        for (int x = col * kCellPixels; x < (col + 1) * kCellPixels; ++x) {
          std::uint8_t& v = evened.At(x, y);
          if (turned) v = v <= tile + kLetterContrast / 2 ? 255 : static_cast<std::uint8_t>(255 - v);
          else if (v >= tile - kLetterContrast / 2) v = 255;
        }
    }
}

}  // namespace

std::vector<Glyph> GridGlyphs(const GreyImage& grey, const CellMap& cellToSource, int rows, int cols) {
  const GreyImage upright = Rectify(grey, cellToSource, QRectF(-0.5, -0.5, cols, rows), kCellPixels);
  // Evened out first, so that a shadow across a photo is no tile.
  GreyImage evened = EvenedOut(upright);
  TilesMadePaper(evened, rows, cols);
  const int threshold = InkThreshold(evened);
  std::vector<Glyph> glyphs = GlyphsAt(evened, threshold, rows, cols);
  // Thin pale letters in dark boxes or between dark lines come out of the grid's threshold
  // broken: they are taken again at their own.
  if (const int letters = LetterThreshold(evened, glyphs, cols); letters >= threshold + kFainterLetters)
    return GlyphsAt(evened, letters, rows, cols);
  return glyphs;
}

}  // namespace glimmerset::picture
