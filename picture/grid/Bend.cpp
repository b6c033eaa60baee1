// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/Bend.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>

namespace glimmerset::picture {

namespace {

constexpr std::size_t kLeastLetters = 30;  // letters that may tell a bend
constexpr double kLeastBend = 0.08;        // cells: a smaller shift anywhere is a flat page's noise
constexpr double kMostBend = 0.6;          // cells: a larger one is no curl but a misfit
constexpr double kClearGain = 0.6;         // the bend must leave at most this share of the letters' straying

std::array<double, 10> TermsAt(double x, double y) { return {1, x, y, x * x, x * y, y * y, x * x * x, x * x * y, x * y * y, y * y * y}; }

double RootMeanSquare(const std::vector<QPointF>& offsets) {
  double sum = 0;
  for (const QPointF& o : offsets) sum += o.x() * o.x() + o.y() * o.y();
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, offsets.size())));
}

}  // namespace

Bend Bend::Fit(const std::vector<QPointF>& letters, const std::vector<QPointF>& cells, int rows, int cols) {
  Bend bend;
  if (letters.size() < kLeastLetters || letters.size() != cells.size() || rows < 4 || cols < 4) return bend;
  bend.middleCol_ = (cols - 1) / 2.0, bend.middleRow_ = (rows - 1) / 2.0;
  bend.halfCols_ = std::max(1.0, bend.middleCol_), bend.halfRows_ = std::max(1.0, bend.middleRow_);
  // Least squares, terms in the grid's coordinates scaled to -1 .. 1 so the powers stay alike.
  cv::Mat a(static_cast<int>(letters.size()), static_cast<int>(kTerms), CV_64F), bx(a.rows, 1, CV_64F), by(a.rows, 1, CV_64F);
  std::vector<QPointF> straying;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const auto terms = TermsAt((cells[i].x() - bend.middleCol_) / bend.halfCols_, (cells[i].y() - bend.middleRow_) / bend.halfRows_);
    for (std::size_t k = 0; k < kTerms; ++k) a.at<double>(static_cast<int>(i), static_cast<int>(k)) = terms[k];
    straying.push_back(letters[i] - cells[i]);
    bx.at<double>(static_cast<int>(i)) = straying.back().x();
    by.at<double>(static_cast<int>(i)) = straying.back().y();
  }
  cv::Mat cx, cy;
  if (!cv::solve(a, bx, cx, cv::DECOMP_SVD) || !cv::solve(a, by, cy, cv::DECOMP_SVD)) return bend;
  for (std::size_t k = 0; k < kTerms; ++k) bend.x_[k] = cx.at<double>(static_cast<int>(k)), bend.y_[k] = cy.at<double>(static_cast<int>(k));
  bend.none_ = false;
  std::vector<QPointF> left;
  for (std::size_t i = 0; i < letters.size(); ++i) left.push_back(straying[i] - bend.At(cells[i].x(), cells[i].y()));
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      const QPointF shift = bend.At(col, row);
      bend.largest_ = std::max(bend.largest_, std::hypot(shift.x(), shift.y()));
    }
  const bool clear = RootMeanSquare(left) <= kClearGain * RootMeanSquare(straying);
  if (!clear || bend.largest_ < kLeastBend || bend.largest_ > kMostBend) return Bend();
  return bend;
}

QPointF Bend::At(double col, double row) const {
  if (none_) return {};
  const auto terms = TermsAt((col - middleCol_) / halfCols_, (row - middleRow_) / halfRows_);
  double dx = 0, dy = 0;
  for (std::size_t k = 0; k < kTerms; ++k) dx += x_[k] * terms[k], dy += y_[k] * terms[k];
  return {dx, dy};
}

}  // namespace glimmerset::picture
