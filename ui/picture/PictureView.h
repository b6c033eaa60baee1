// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureView: the picture read, scaled to fit, with the grid's outline and every cell's box
// drawn over it and the selected cell filled; a click selects the cell under it.

#include <QImage>
#include <QWidget>

#include "picture/PuzzleReading.h"

namespace glimmerset::ui {

class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);
  void SetReading(const picture::PuzzleReading& reading);
  void SetSelected(int row, int col);
  // The cell under a point of the widget, or (-1, -1).
  QPoint CellAt(const QPoint& point) const;
  QSize sizeHint() const override { return {480, 480}; }

 signals:
  void cellClicked(int row, int col);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QTransform ToWidget() const;
  picture::PuzzleReading reading_;
  int selectedRow_ = -1, selectedCol_ = -1;
};

}  // namespace glimmerset::ui
