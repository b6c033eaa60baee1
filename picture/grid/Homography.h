// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Homography: the projective map from the grid's own plane (column, row: cell centres at whole
// numbers) to the picture, which covers a straight scan, a rotated page and a photo taken at an
// angle alike. Fitted by least squares to matched points.

#include <QPointF>
#include <array>
#include <optional>
#include <vector>

namespace glimmerset::picture {

class Homography {
 public:
  Homography() = default;
  explicit Homography(const std::array<double, 9>& m) : m_(m) {}
  QPointF Map(double x, double y) const;
  QPointF Map(const QPointF& p) const { return Map(p.x(), p.y()); }
  std::optional<Homography> Inverted() const;
  // This map after another: p -> this(first(p)).
  Homography After(const Homography& first) const;
  static Homography Scaling(double sx, double sy);
  const std::array<double, 9>& Matrix() const { return m_; }

  // The map that best takes each from-point to its to-point (at least four, not all on a line).
  static std::optional<Homography> Fit(const std::vector<QPointF>& from, const std::vector<QPointF>& to);

 private:
  std::array<double, 9> m_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

}  // namespace glimmerset::picture
