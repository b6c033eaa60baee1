// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bend: how the letters of a curled page stray from the flat lattice that the grid's projective
// map gives: a smooth shift of each point of the grid, in cells, fitted to where its letters
// stand. A page lifted at an edge or bulging from a book's spine bends the grid's rows and
// columns into curves; the shift takes each cell back onto them.

#include <QPointF>
#include <array>
#include <vector>

namespace glimmerset::picture {

class Bend {
 public:
  Bend() = default;  // no bend: a flat page

  // The bend of a grid of rows × cols whose letters stand at the given points of the flat
  // lattice (column, row), placed in the given cells; none where the letters stand on the flat
  // lattice already, or too few of them tell a bend.
  static Bend Fit(const std::vector<QPointF>& letters, const std::vector<QPointF>& cells, int rows, int cols);

  bool IsNone() const { return none_; }
  // The shift, in cells, that takes the point (column, row) of the flat lattice to where the
  // page puts it.
  QPointF At(double col, double row) const;
  // The largest shift anywhere in the grid, in cells.
  double Largest() const { return largest_; }

 private:
  static constexpr std::size_t kTerms = 10;  // 1, x, y, x², xy, y², x³, x²y, xy², y³
  std::array<double, kTerms> x_{}, y_{};
  double middleCol_ = 0, middleRow_ = 0, halfCols_ = 1, halfRows_ = 1;
  double largest_ = 0;
  bool none_ = true;
};

}  // namespace glimmerset::picture
