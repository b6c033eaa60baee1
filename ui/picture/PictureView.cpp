// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureView.h"

#include <QMouseEvent>
#include <QPainter>

namespace glimmerset::ui {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(240, 240);
  setAccessibleName(tr("Picture read"));
}

void PictureView::SetReading(const picture::PuzzleReading& reading) {
  reading_ = reading;
  reading_.Cells.clear();  // the picture and the grid's place are all this view needs
  update();
}

void PictureView::SetSelected(int row, int col) {
  selectedRow_ = row;
  selectedCol_ = col;
  update();
}

QTransform PictureView::ToWidget() const {
  const QImage& image = reading_.Picture;
  if (image.isNull()) return {};
  const double scale = std::min(static_cast<double>(width()) / image.width(), static_cast<double>(height()) / image.height());
  QTransform t;
  t.translate((width() - image.width() * scale) / 2, (height() - image.height() * scale) / 2);
  t.scale(scale, scale);
  return t;
}

QPoint PictureView::CellAt(const QPoint& point) const {
  bool invertible = false;
  const QPointF inPicture = ToWidget().inverted(&invertible).map(QPointF(point));
  const auto toGrid = reading_.CellToPicture.Inverted();
  if (!invertible || !toGrid) return {-1, -1};
  const QPointF cell = toGrid->Map(inPicture);
  const int col = static_cast<int>(std::floor(cell.x() + 0.5)), row = static_cast<int>(std::floor(cell.y() + 0.5));
  if (row < 0 || col < 0 || row >= reading_.Rows || col >= reading_.Cols) return {-1, -1};
  return {col, row};
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().dark());
  if (reading_.Picture.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(ToWidget());
  painter.drawImage(0, 0, reading_.Picture);
  const double scale = ToWidget().m11();
  QPen cellPen(QColor(0, 120, 255, 150));
  cellPen.setWidthF(1.0 / scale);
  painter.setPen(cellPen);
  for (int r = 0; r < reading_.Rows; ++r)
    for (int c = 0; c < reading_.Cols; ++c) painter.drawPolyline(reading_.CellOutline(r, c));
  if (selectedRow_ >= 0 && selectedCol_ >= 0) {
    painter.setBrush(QColor(255, 200, 0, 110));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(reading_.CellOutline(selectedRow_, selectedCol_));
    painter.setBrush(Qt::NoBrush);
  }
  QPen outline(QColor(220, 0, 0));
  outline.setWidthF(2.5 / scale);
  painter.setPen(outline);
  painter.drawPolyline(reading_.Outline());
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  const QPoint cell = CellAt(event->position().toPoint());
  if (cell.x() >= 0) emit cellClicked(cell.y(), cell.x());
}

}  // namespace glimmerset::ui
