// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// A curled page's bend fitted to where its letters stand: a bend the letters show is found
// again, while letters that stray only by a pixel's noise, or too few letters, tell none.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "picture/grid/Bend.h"

namespace glimmerset::picture {
namespace {

struct BendCase {
  const char* name;
  int rows, cols;
  std::function<QPointF(double, double)> shift;  // the page's true shift of each cell, in cells
  double noise;                                  // how far each letter strays besides, in cells
  bool bent;                                     // whether a bend is to be found
};

TEST(Bend, FindsTheBendItsLettersShowAndNoneOnAFlatPage) {
  auto sag = [](double depth, int cols) {
    return [=](double col, double) {
      const double across = (col - (cols - 1) / 2.0) / ((cols - 1) / 2.0);
      return QPointF(0, depth * (1 - across * across));
    };
  };
  const BendCase cases[] = {
      {"rows sagging in arcs", 15, 15, sag(0.4, 15), 0.03, true},
      {"a page lifted at one edge", 12, 20, [](double col, double row) { return QPointF(0.001 * col * col, -0.0008 * col * col * row / 11); }, 0.02, true},
      {"a flat page", 15, 15, [](double, double) { return QPointF(); }, 0.04, false},
      {"a bend too slight to matter", 15, 15, sag(0.05, 15), 0.01, false},
      {"too few letters", 4, 5, sag(0.4, 5), 0.0, false},
  };
  for (const BendCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0, c.noise > 0 ? c.noise : 1e-9);
    std::vector<QPointF> letters, cells;
    for (int row = 0; row < c.rows; ++row)
      for (int col = 0; col < c.cols; ++col) {
        cells.emplace_back(col, row);
        letters.push_back(QPointF(col, row) + c.shift(col, row) + QPointF(noise(random), noise(random)));
      }
    const Bend bend = Bend::Fit(letters, cells, c.rows, c.cols);
    ASSERT_EQ(!bend.IsNone(), c.bent);
    if (!c.bent) continue;
    double worst = 0;
    for (int row = 0; row < c.rows; ++row)
      for (int col = 0; col < c.cols; ++col) {
        const QPointF off = bend.At(col, row) - c.shift(col, row);
        worst = std::max(worst, std::hypot(off.x(), off.y()));
      }
    EXPECT_LT(worst, 0.05);
  }
}

}  // namespace
}  // namespace glimmerset::picture
