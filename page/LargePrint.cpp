// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargePrint.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>

#include "PageBands.h"
#include "PageFonts.h"
#include "PageLayout.h"
#include "core/Letters.h"

namespace glimmerset::page {

using namespace layout;

namespace {

// Room between the grid and the footer, and between the grid and the list.
constexpr double kGapBelowGrid = 4.0;

}  // namespace

double LargeCellMm(int rows, int cols, const PageFrame& frame) {
  const double roomHeight = frame.FooterTopMm() - kGapBelowGrid - (kGridBandTop + kGridTop);
  // A line holds half a cell of blank on each side of its letters.
  return std::min({kLargestCellMm, kBandWidth / (std::max(cols, 1) + 0.5), roomHeight / std::max(rows, 1)});
}

double LargeCellMm(int rows, int cols, const QPageSize& paper) { return LargeCellMm(rows, cols, PageFrame::OfPaper(paper)); }

GridBlockLayout LayoutLargeGridBlock(const std::vector<std::string>& lines, const QPaintDevice& device, const PageFrame& frame) {
  int widest = 1;
  for (const std::string& line : lines) widest = std::max(widest, CharacterCount(line));
  const int rows = static_cast<int>(lines.size());
  const double cell = LargeCellMm(rows, (widest - 1) / 2, frame);

  // The grid's face advances the same width for every character: a cell is two of them.
  constexpr double probePoints = 100;
  const QFontMetricsF metrics(Sized(GridFont(), probePoints), &device);
  const double advanceMmPerPoint = metrics.horizontalAdvance(QLatin1Char(' ')) / (device.logicalDpiX() / 25.4) / probePoints;

  GridBlockLayout block;
  block.Points = cell / (2 * advanceMmPerPoint);
  block.LineHeightMm = cell;
  block.WidthMm = WidestMm(lines, Sized(GridFont(), block.Points), device);
  while (block.WidthMm > kBandWidth) {
    block.Points *= 0.99;
    block.WidthMm = WidestMm(lines, Sized(GridFont(), block.Points), device);
  }
  block.HeightMm = block.LineHeightMm * std::max(rows, 1);
  block.LeftMm = (kBandWidth - block.WidthMm) / 2.0;
  block.TopMm = kGridTop;
  return block;
}

ListSetting LargeListSetting(const PageStyle& style, const GridBlockLayout& grid) {
  ListSetting setting;
  setting.Face = ListFace(style);
  setting.Points = kLargeListPoints;
  setting.MinimumPoints = kLargeListPoints;
  setting.TopMm = kGridBandTop + grid.TopMm + grid.HeightMm + kGapBelowGrid;
  return setting;
}

}  // namespace glimmerset::page
