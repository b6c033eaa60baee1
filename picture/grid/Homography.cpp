// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/Homography.h"

#include <cmath>

namespace glimmerset::picture {

namespace {
// Solves the n by n system a x = b (a row after row) by Gaussian elimination with pivoting.
std::optional<std::vector<double>> Solve(std::vector<double> a, std::vector<double> b, int n) {
  // Gauss-Jordan elimination: each pivot row clears its column from every other row, not only the
  // rows below. After the loop, a is diagonal, so each x is b divided by its diagonal entry and no
  // back substitution is needed.
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::abs(a[static_cast<std::size_t>(r * n + col)]) > std::abs(a[static_cast<std::size_t>(pivot * n + col)])) pivot = r;
    // If the largest remaining entry in the column is under 1e-12, the system is singular or
    // nearly so, and no solution is returned rather than dividing by almost zero.
    if (std::abs(a[static_cast<std::size_t>(pivot * n + col)]) < 1e-12) return std::nullopt;
    if (pivot != col) {
      for (int k = 0; k < n; ++k) std::swap(a[static_cast<std::size_t>(col * n + k)], a[static_cast<std::size_t>(pivot * n + k)]);
      std::swap(b[static_cast<std::size_t>(col)], b[static_cast<std::size_t>(pivot)]);
    }
    for (int r = 0; r < n; ++r) {
      if (r == col) continue;
      const double f = a[static_cast<std::size_t>(r * n + col)] / a[static_cast<std::size_t>(col * n + col)];
      if (f == 0) continue;
      for (int k = col; k < n; ++k) a[static_cast<std::size_t>(r * n + k)] -= f * a[static_cast<std::size_t>(col * n + k)];
      b[static_cast<std::size_t>(r)] -= f * b[static_cast<std::size_t>(col)];
    }
  }
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)] / a[static_cast<std::size_t>(i * n + i)];
  return x;
}

// Moves points to their mean and scales them to a mean distance of sqrt(2), for a stable fit.
Homography Normaliser(const std::vector<QPointF>& points) {
  double mx = 0, my = 0;
  for (const auto& p : points) mx += p.x(), my += p.y();
  // Dividing by the count needs a non-empty list. Fit only calls this after checking for at least
  // four points.
  mx /= static_cast<double>(points.size());
  my /= static_cast<double>(points.size());
  double d = 0;
  for (const auto& p : points) d += std::hypot(p.x() - mx, p.y() - my);
  d /= static_cast<double>(points.size());
  // If every point sits at one place, d is 0, so the scale stays 1 and only the shift applies.
  // Example: (0,0) and (2,0) give mean (1,0), d = 1 and s ≈ 1.414, so they move to (-1.414,0) and
  // (1.414,0).
  const double s = d > 0 ? std::sqrt(2.0) / d : 1.0;
  return Homography({s, 0, -s * mx, 0, s, -s * my, 0, 0, 1});
}
}  // namespace

QPointF Homography::Map(double x, double y) const {
  const double w = m_[6] * x + m_[7] * y + m_[8];
  // When w is nearly zero, the point lies near the map's horizon. Replacing w by 1e-12 gives a
  // huge but finite result instead of dividing by zero.
  const double safe = std::abs(w) < 1e-12 ? 1e-12 : w;
  return {(m_[0] * x + m_[1] * y + m_[2]) / safe, (m_[3] * x + m_[4] * y + m_[5]) / safe};
}

std::optional<Homography> Homography::Inverted() const {
  const auto& m = m_;
  // The determinant comes from expanding along the first row. The returned matrix is the adjugate
  // (transposed cofactors) scaled by 1/det.
  const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
  if (std::abs(det) < 1e-15) return std::nullopt;
  const double i = 1.0 / det;
  return Homography({(m[4] * m[8] - m[5] * m[7]) * i, (m[2] * m[7] - m[1] * m[8]) * i, (m[1] * m[5] - m[2] * m[4]) * i,
                     (m[5] * m[6] - m[3] * m[8]) * i, (m[0] * m[8] - m[2] * m[6]) * i, (m[2] * m[3] - m[0] * m[5]) * i,
                     (m[3] * m[7] - m[4] * m[6]) * i, (m[1] * m[6] - m[0] * m[7]) * i, (m[0] * m[4] - m[1] * m[3]) * i});
}

Homography Homography::After(const Homography& first) const {
  // r starts at zero and sums the row-major product this·first, so the composed map applies first
  // and then this.
  std::array<double, 9> r{};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      for (int k = 0; k < 3; ++k)
        r[static_cast<std::size_t>(row * 3 + col)] += m_[static_cast<std::size_t>(row * 3 + k)] * first.m_[static_cast<std::size_t>(k * 3 + col)];
  return Homography(r);
}

Homography Homography::Scaling(double sx, double sy) { return Homography({sx, 0, 0, 0, sy, 0, 0, 0, 1}); }

// Each pair gives two equations, so fewer than four pairs cannot fix the eight unknowns.
std::optional<Homography> Homography::Fit(const std::vector<QPointF>& from, const std::vector<QPointF>& to) {
  if (from.size() < 4 || from.size() != to.size()) return std::nullopt;
  // Both point sets are normalised before fitting, and the to-side normalisation is undone
  // afterwards. This keeps the normal equations well conditioned whatever the pixel coordinates.
  const Homography nf = Normaliser(from);
  const Homography nt = Normaliser(to);
  // Least squares with h33 = 1: the normal equations of the 8 unknowns.
  std::vector<double> ata(64, 0.0), atb(8, 0.0);
  for (std::size_t i = 0; i < from.size(); ++i) {
    const QPointF p = nf.Map(from[i]);
    const QPointF q = nt.Map(to[i]);
    const double x = p.x(), y = p.y(), u = q.x(), v = q.y();
    // Multiplying out u = (h0 x + h1 y + h2) / (h6 x + h7 y + 1) gives h0 x + h1 y + h2 − h6 u x −
    // h7 u y = u, and likewise for v. These are the two rows each pair adds.
    const std::array<std::array<double, 8>, 2> rows{{{x, y, 1, 0, 0, 0, -u * x, -u * y}, {0, 0, 0, x, y, 1, -v * x, -v * y}}};
    const std::array<double, 2> rhs{u, v};
    // AᵀA and Aᵀb are summed one row at a time without storing A, so memory stays 8 by 8 however
    // many points there are.
    for (int r = 0; r < 2; ++r)
      for (int a = 0; a < 8; ++a) {
        atb[static_cast<std::size_t>(a)] += rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(a)] * rhs[static_cast<std::size_t>(r)];
        for (int b = 0; b < 8; ++b)
          ata[static_cast<std::size_t>(a * 8 + b)] += rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(a)] * rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(b)];
      }
  }
  const auto h = Solve(ata, atb, 8);
  if (!h) return std::nullopt;
  const Homography normalised({(*h)[0], (*h)[1], (*h)[2], (*h)[3], (*h)[4], (*h)[5], (*h)[6], (*h)[7], 1.0});
  const auto back = nt.Inverted();
  if (!back) return std::nullopt;
  // The result maps a from-point through nf, then the fitted map, then the inverse of nt, back
  // into the to-points' own coordinates.
  return back->After(normalised.After(nf));
}

}  // namespace glimmerset::picture
