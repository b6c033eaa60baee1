// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/CellMap.h"

namespace glimmerset::picture {

// Without a bend, or when toFound cannot be inverted, only the flat map is kept and Curled() stays
// false; foundToImage_ undoes toFound, then applies toImage.
CellMap::CellMap(const Homography& toImage, const Bend& curl, const Homography& toFound) : flat_(toImage) {
  const std::optional<Homography> fromFound = toFound.Inverted();
  if (curl.IsNone() || !fromFound) return;
  curl_ = curl;
  toFound_ = toFound;
  foundToImage_ = toImage.After(*fromFound);
}

QPointF CellMap::Map(double col, double row) const {
  if (!Curled()) return flat_.Map(col, row);
  // The bend was fitted in the lattice as found, so the point is shifted there before going to the
  // picture.
  const QPointF found = toFound_.Map(col, row);
  return foundToImage_.Map(found + curl_.At(found.x(), found.y()));
}

CellMap CellMap::Scaled(double factor) const {
  CellMap scaled = *this;
  // Only the picture-facing maps are scaled; toFound_ and the bend live in grid and lattice
  // planes.
  scaled.flat_ = Homography::Scaling(factor, factor).After(flat_);
  scaled.foundToImage_ = Homography::Scaling(factor, factor).After(foundToImage_);
  return scaled;
}

}  // namespace glimmerset::picture
