// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// A lattice fitted at half the grid's pitch has every other row or column empty: the grid's
// lattice keeps the lines that hold its letters, and maps them where they lie.
#include <gtest/gtest.h>

#include <functional>

#include "picture/grid/DoubledLattice.h"

using namespace glimmerset::picture;

namespace {

// The glyphs of a lattice of rows by cols cells, a glyph in the cells where lettered holds.
std::vector<Glyph> GlyphsWhere(int rows, int cols, const std::function<bool(int, int)>& lettered) {
  std::vector<Glyph> glyphs(static_cast<std::size_t>(rows * cols));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (lettered(r, c)) glyphs[static_cast<std::size_t>(r * cols + c)].Box = QRect(0, 0, 10, 10);
  return glyphs;
}

}  // namespace

TEST(DoubledLattice, KeepsTheLinesThatHoldTheGridsLetters) {
  struct Case {
    const char* Name;
    int Rows, Cols;
    std::function<bool(int, int)> Lettered;
    int GridRows, GridCols;  // 0: the lattice is the grid's already
    int FirstRow, FirstCol;  // the lattice's line of the grid's first row and column
  };
  const Case cases[] = {
      {"every odd row empty", 24, 12, [](int r, int) { return r % 2 == 0; }, 12, 12, 0, 0},
      {"every even row empty", 25, 12, [](int r, int) { return r % 2 == 1; }, 12, 12, 1, 0},
      {"every odd column empty", 10, 21, [](int, int c) { return c % 2 == 0; }, 10, 11, 0, 0},
      {"both, a speck between", 20, 20, [](int r, int c) { return (r % 2 == 1 && c % 2 == 1) || (r == 4 && c == 4); }, 10, 10, 1, 1},
      {"a full grid", 12, 12, [](int, int) { return true; }, 0, 0, 0, 0},
      {"a sparse grid (a few words, no filler)", 12, 12, [](int r, int c) { return r % 2 == 0 && c < 4; }, 0, 0, 0, 0},
      {"too few rows to halve", 5, 12, [](int r, int) { return r % 2 == 0; }, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    GridLattice lattice;
    lattice.Rows = c.Rows, lattice.Cols = c.Cols;
    lattice.ToImage = Homography({7, 1, 50, -1, 7, 80, 0, 0, 1});
    const std::optional<GridLattice> grid = UndoubledLattice(lattice, GlyphsWhere(c.Rows, c.Cols, c.Lettered));
    if (c.GridRows == 0) {
      EXPECT_FALSE(grid.has_value());
      continue;
    }
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->Rows, c.GridRows);
    EXPECT_EQ(grid->Cols, c.GridCols);
    const bool rowsHalved = c.GridRows != c.Rows, colsHalved = c.GridCols != c.Cols;
    for (const auto& [col, row] : {std::pair{0, 0}, std::pair{3, 2}, std::pair{c.GridCols - 1, c.GridRows - 1}}) {
      const double latticeCol = colsHalved ? 2 * col + c.FirstCol : col, latticeRow = rowsHalved ? 2 * row + c.FirstRow : row;
      const QPointF want = lattice.ToImage.Map(latticeCol, latticeRow), got = grid->ToImage.Map(col, row);
      EXPECT_NEAR(got.x(), want.x(), 1e-9) << col << "," << row;
      EXPECT_NEAR(got.y(), want.y(), 1e-9) << col << "," << row;
    }
  }
}
