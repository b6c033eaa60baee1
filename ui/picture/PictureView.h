// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureView: the picture read, with the grid's outline and every cell's box drawn over it, the
// uncertain cells tinted, the selected cell filled and, when asked, the answers ringed. It opens
// scaled to fit and zooms in (the wheel, about the pointer, or ZoomIn) far enough to check
// letters a few pixels high; a drag pans the zoomed picture, a click selects the cell under it.

#include <QImage>
#include <QWidget>
#include <vector>

#include "picture/AnswerRings.h"
#include "picture/PuzzleReading.h"

namespace glimmerset::ui {

class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);
  // Shows the reading's picture and grid, scaled to fit; every cell starts as the reading marks it.
  void SetReading(const picture::PuzzleReading& reading);
  // Selects a cell (row, column from 0) and, when zoomed in, brings it into view.
  void SetSelected(int row, int col);
  void SetUncertain(int row, int col, bool uncertain);
  bool Uncertain(int row, int col) const;
  void SetRings(std::vector<picture::AnswerRing> rings);
  const std::vector<picture::AnswerRing>& Rings() const { return rings_; }

  // 1 shows the whole picture; larger zooms in by that factor.
  double Zoom() const { return zoom_; }
  // Zooms about a point of the widget, which keeps showing the same place of the picture.
  void ZoomAbout(double zoom, const QPointF& point);
  // The map from the picture's pixels to the widget's.
  QTransform ToWidget() const;
  // The cell under a point of the widget as (column, row), or (-1, -1).
  QPoint CellAt(const QPoint& point) const;
  QSize sizeHint() const override { return {560, 560}; }

 public slots:
  void ZoomIn();
  void ZoomOut();
  void ZoomToFit();

 signals:
  void cellClicked(int row, int col);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double FitScale() const;
  double MaxZoom() const;
  void KeepInView();

  picture::PuzzleReading reading_;
  std::vector<bool> uncertain_;
  std::vector<picture::AnswerRing> rings_;
  int selectedRow_ = -1, selectedCol_ = -1;
  double zoom_ = 1;
  QPointF centre_;  // the picture's point shown in the widget's middle
  QPoint pressedAt_;
  QPointF centreAtPress_;
  bool panning_ = false, pressed_ = false;
};

}  // namespace glimmerset::ui
