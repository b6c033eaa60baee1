// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/ShapePreview.h"

#include <QPainter>
#include <algorithm>

namespace glimmerset::ui {

TShapePreview::TShapePreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ShapePreview"));
  setMinimumSize(120, 120);
  setAccessibleName(tr("Shape preview"));
}

// Stores the shape and size and asks for a repaint; with rows or cols below 1, paintEvent draws
// only the background.
void TShapePreview::Show(const std::optional<Shape>& shape, int rows, int cols) {
  shape_ = shape;
  rows_ = rows;
  cols_ = cols;
  update();
}

void TShapePreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  if (rows_ < 1 || cols_ < 1) return;
  // The largest square cell at which every column and row fits inside a one-pixel border, never
  // below 1. Example: a 160 by 160 widget, 15 columns by 10 rows: min(158/15, 158/10) = min(10,
  // 15) = 10.
  const int pitch = std::max(1, std::min((width() - 2) / cols_, (height() - 2) / rows_));
  // Centres the grid: with that example, (160 - 150) / 2 = 5 across and (160 - 100) / 2 = 30 down.
  const QPoint origin((width() - pitch * cols_) / 2, (height() - pitch * rows_) / 2);
  const QColor inside(0, 0, 255);  // the grid's own blue
  // Each cell is drawn pitch - 1 wide, leaving a one-pixel gap between cells; with no shape every
  // cell is filled. Inside takes the column first, then the row.
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c)
      if (!shape_ || shape_->Inside(c, r))
        painter.fillRect(QRect(origin + QPoint(c * pitch, r * pitch), QSize(std::max(1, pitch - 1), std::max(1, pitch - 1))), inside);
}

}  // namespace glimmerset::ui
