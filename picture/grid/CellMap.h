// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CellMap: where a point of the grid (column, row: cell centres at whole numbers) lies in a
// picture: through the grid's projective map, and on a curled page shifted first by the bend of
// its rows and columns, which was fitted in the lattice as found (before it was turned upright,
// trimmed or undoubled).

#include <QPointF>

#include "picture/grid/Bend.h"
#include "picture/grid/Homography.h"

namespace glimmerset::picture {

class CellMap {
 public:
  CellMap(const Homography& flat) : flat_(flat) {}  // NOLINT: a flat page's map is its homography
  // toImage: the grid's projective map; toFound: the grid's points -> the lattice's as found,
  // whose plane the bend was fitted in.
  CellMap(const Homography& toImage, const Bend& curl, const Homography& toFound);

  QPointF Map(double col, double row) const;
  const Homography& Flat() const { return flat_; }
  bool Curled() const { return !curl_.IsNone(); }
  // The same map with the picture scaled by the factor (a shrunk copy's grid in the whole picture).
  CellMap Scaled(double factor) const;

 private:
  Homography flat_;
  Bend curl_;
  Homography toFound_, foundToImage_;
};

}  // namespace glimmerset::picture
