// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TShapePreview: a small picture of a puzzle's shape in the Puzzle Maker dialog: the cells inside
// the shape filled, the cells outside blank, at the grid's size.

#include <QWidget>
#include <optional>

#include "core/Shape.h"

namespace glimmerset::ui {

class TShapePreview : public QWidget {
  Q_OBJECT

 public:
  explicit TShapePreview(QWidget* parent = nullptr);
  // The shape to show; none for the whole grid of rows by cols.
  void Show(const std::optional<Shape>& shape, int rows, int cols);
  const std::optional<Shape>& Shown() const { return shape_; }
  QSize sizeHint() const override { return {160, 160}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<Shape> shape_;
  int rows_ = 0;
  int cols_ = 0;
};

}  // namespace glimmerset::ui
