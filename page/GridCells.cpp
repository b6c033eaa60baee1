// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridCells.h"

#include <QFontMetricsF>
#include <QPainter>

#include "PageBands.h"
#include "PageFonts.h"
#include "PageLayout.h"
#include "core/Letters.h"

namespace glimmerset::page {

namespace {
// The ring's width across its line, as a share of the row's height.
constexpr double kRingShare = 0.8;
}  // namespace

// The frame converts millimetres of the page body to device positions, so all four offsets stay in
// millimetres here and the frame is consulted on each query; it is held by reference and must
// outlive this object.
GridCells::GridCells(const PageFrame& frame, double leftMm, double topMm, double columnMm, double rowMm)
    : frame_(frame), leftMm_(leftMm), topMm_(topMm), columnMm_(columnMm), rowMm_(rowMm) {}

GridCells GridCells::OfBlock(const PageFrame& frame, const GridBlockLayout& block, const std::vector<std::string>& lines,
                             const QPaintDevice& device) {
  // Measures one blank at the block's own size: the grid face advances every character by this
  // width, so one advance gives the whole line's pitch.
  const QFontMetricsF metrics(Sized(GridFont(), block.Points), &device);
  // Dividing pixels by logicalDpiX over 25.4 turns them into millimetres.
  const double advanceMm = metrics.horizontalAdvance(QLatin1Char(' ')) / (device.logicalDpiX() / 25.4);
  // Counted in characters: a letter outside ASCII takes one place however many bytes it has.
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, CharacterCount(line));
  // Centres the widest line in the block: with a block 100 mm wide, 2 mm advances and 21
  // characters, the text is 42 mm wide and starts 29 mm in.
  const double textLeftMm = block.LeftMm + (block.WidthMm - advanceMm * widest) / 2;
  // Cell c is centred on character 1 + 2c: its centre lands at textLeft plus (1.5 + 2c) advances.
  // The top adds the grid band's own top because the block's top is measured inside that band.
  return GridCells(frame, textLeftMm + advanceMm / 2, layout::kGridBandTop + block.TopMm, 2 * advanceMm, block.LineHeightMm);
}

QPointF GridCells::Centre(int col, int row) const {
  // With columns 6 mm apart from a left of 10 mm, column 2's centre stands at 10 + 6 × 2.5 = 25
  // mm.
  return frame_.Point(leftMm_ + columnMm_ * (col + 0.5), topMm_ + rowMm_ * (row + 0.5));
}

QRectF GridCells::Cell(int col, int row) const {
  return frame_.Box(leftMm_ + columnMm_ * col, topMm_ + rowMm_ * row, columnMm_, rowMm_);
}

// A ring 0.8 of a row high leaves a tenth of the row clear above and below it, so rings on
// neighbouring rows do not touch.
double GridCells::RingWidth() const { return frame_.Length(rowMm_ * kRingShare); }

double CellTextPoints(const std::vector<std::vector<std::string>>& texts, const QFont& face, double points, const GridCells& cells,
                      const QPaintDevice& device) {
  constexpr double kLetterShare = 0.75;
  const QFontMetricsF metrics(Sized(face, points), &device);
  double widest = 0;
  for (const auto& row : texts)
    for (const std::string& text : row) widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(text)));
  const double widestMm = widest / (device.logicalDpiX() / 25.4);
  const double room = cells.ColumnMm() * kLetterShare;
  // Scales the size in proportion: 12 pt whose widest text is 5 mm, in a 6 mm column with 4.5 mm
  // of room, becomes 10.8 pt. Empty texts measure 0 and keep the size asked for.
  return widestMm > room ? points * room / widestMm : points;
}

void DrawOnRowBaseline(QPainter& painter, const QRectF& box, const QString& text) {
  const QFontMetricsF metrics(painter.font(), painter.device());
  // Sets the baseline so that the span from ascent to descent is centred on the box, using the
  // painter's font even where a glyph falls back to another face.
  const double baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  const double left = box.center().x() - metrics.horizontalAdvance(text) / 2;
  painter.drawText(QPointF(left, baseline), text);
}

void PaintCellTexts(QPainter& painter, const PageFrame& frame, const GridCells& cells,
                    const std::vector<std::vector<std::string>>& texts, const QFont& font, double points) {
  painter.setFont(frame.Font(font, points));
  // Rows may differ in length; each row draws only the cells it has.
  for (std::size_t row = 0; row < texts.size(); ++row)
    for (std::size_t col = 0; col < texts[row].size(); ++col)
      DrawOnRowBaseline(painter, cells.Cell(static_cast<int>(col), static_cast<int>(row)), QString::fromStdString(texts[row][col]));
}

}  // namespace glimmerset::page
