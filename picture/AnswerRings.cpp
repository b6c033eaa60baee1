// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/AnswerRings.h"

#include <QLineF>
#include <cmath>
#include <numbers>

#include "core/PuzzleSolution.h"

namespace glimmerset::picture {

namespace {

// Strong colours that stand out on paper, on screens and in dim photos alike.
const QColor kRingColours[] = {QColor(230, 25, 75), QColor(0, 130, 200), QColor(60, 180, 75), QColor(245, 130, 48),
                               QColor(145, 30, 180), QColor(0, 160, 160), QColor(240, 50, 230), QColor(128, 0, 0),
                               QColor(0, 0, 128), QColor(170, 110, 40)};
constexpr double kHalfWidth = 0.42;  // of a cell
// Each round end is a half circle drawn through kArcPoints + 1 points.
constexpr int kArcPoints = 12;

// The band's outline in the grid's own plane (column, row), first cell to last.
QPolygonF BandInGrid(QPointF first, QPointF last) {
  const QPointF along = last - first;
  const double length = std::hypot(along.x(), along.y());
  // A one-cell answer has first equal to last and length 0; the angle is then taken as 0, and the
  // two half circles meet in a full circle around that cell.
  const double angle = length > 0 ? std::atan2(along.y(), along.x()) : 0.0;
  QPolygonF band;
  // The round end around the last cell, then the one around the first.
  for (int k = 0; k <= kArcPoints; ++k) {
    // This half circle runs from angle − π/2 to angle + π/2, the side of the last cell facing away
    // from the first; the next loop turns the other way round the first cell, so the points trace
    // one outline.
    const double a = angle - std::numbers::pi / 2 + std::numbers::pi * k / kArcPoints;
    band << last + QPointF(std::cos(a), std::sin(a)) * kHalfWidth;
  }
  for (int k = 0; k <= kArcPoints; ++k) {
    const double a = angle + std::numbers::pi / 2 + std::numbers::pi * k / kArcPoints;
    band << first + QPointF(std::cos(a), std::sin(a)) * kHalfWidth;
  }
  // The first point is repeated, so the outline ends where it began.
  band << band.front();
  return band;
}

}  // namespace

std::vector<AnswerRing> RingAnswers(const PuzzleReading& reading) {
  std::vector<AnswerRing> rings;
  // A reading without rows or columns has no grid to solve, so it gets no rings.
  if (reading.Rows <= 0 || reading.Cols <= 0) return rings;
  const std::vector<AnswerPlace> places = SolvePuzzle(reading.Grid(), reading.Answers);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const AnswerPlace& place = places[i];
    if (!place.Present || place.Cells.empty()) continue;
    AnswerRing ring;
    ring.Answer = place.Text;
    ring.FirstRow = place.Cells.front().Row, ring.FirstCol = place.Cells.front().Col;
    ring.LastRow = place.Cells.back().Row, ring.LastCol = place.Cells.back().Col;
    const QPointF first(ring.FirstCol, ring.FirstRow), last(ring.LastCol, ring.LastRow);
    // Each outline point is mapped one by one, so a photo's perspective tilts and narrows the band
    // with the page.
    for (const QPointF& p : BandInGrid(first, last)) ring.Outline << reading.CellToPicture.Map(p);
    // The midpoint is taken in the grid and then mapped: first cell (col 2, row 3) and last (col
    // 6, row 3) give grid point (4, 3).
    ring.Centre = reading.CellToPicture.Map((first + last) / 2);
    // The colour follows the answer's index in places, not the count of rings made, so an answer
    // not found still uses up a colour; the eleventh answer takes the first colour again.
    ring.Colour = kRingColours[i % std::size(kRingColours)];
    rings.push_back(std::move(ring));
  }
  return rings;
}

double RingPenWidth(const PuzzleReading& reading) {
  // The cell's size is measured once, from the grid's top-left corner one column along; a 40-pixel
  // cell gives a 4-pixel line, and a 15-pixel cell gives the 2-pixel floor.
  const QLineF cell(reading.CellToPicture.Map(0, 0), reading.CellToPicture.Map(1, 0));
  return std::max(2.0, cell.length() / 10);
}

void DrawAnswerRings(QPainter& painter, const std::vector<AnswerRing>& rings, double penWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  for (const AnswerRing& ring : rings) {
    QColor colour = ring.Colour;
    // At alpha 200 the letters under the line still show a little.
    colour.setAlpha(200);
    QPen pen(colour, penWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPolygon(ring.Outline);
  }
  painter.restore();
}

QImage PictureWithAnswers(const PuzzleReading& reading) {
  // The picture is converted to a 32-bit format that QPainter can paint on, since it cannot paint
  // on formats such as indexed images.
  QImage picture = reading.Picture.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture);
  DrawAnswerRings(painter, RingAnswers(reading), RingPenWidth(reading));
  return picture;
}

}  // namespace glimmerset::picture
