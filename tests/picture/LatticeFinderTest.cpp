// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's lattice among small layouts of pieces of ink: letters on a lattice with blanks,
// a turned page, and the print around a grid that closes no squares of its own (a text line
// beside it, a title above it, a stray letter below it), and layouts that hold no grid.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "picture/grid/LatticeFinder.h"

using namespace glimmerset::picture;

namespace {

constexpr int kPage = 1200;

// A letter-sized piece of ink centred at (x, y).
Blob LetterAt(double x, double y, int width = 14, int height = 20) {
  const int left = static_cast<int>(std::lround(x - width / 2.0)), top = static_cast<int>(std::lround(y - height / 2.0));
  return {left, top, left + width - 1, top + height - 1, width * height / 2};
}

// Letters on a rows by cols lattice of the pitch from (x, y), turned by degrees about its first
// letter; skipped cells (row * cols + col) are left blank.
std::vector<Blob> Grid(int rows, int cols, double x = 200, double y = 200, double pitch = 40, double degrees = 0,
                       const std::vector<int>& skipped = {}) {
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
  std::vector<Blob> blobs;
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) {
      if (std::find(skipped.begin(), skipped.end(), r * cols + k) != skipped.end()) continue;
      blobs.push_back(LetterAt(x + pitch * (k * c - r * s), y + pitch * (k * s + r * c)));
    }
  return blobs;
}

// A line of text from (x, y): letters of uneven widths, close together, in words of three to
// eight; each text (a seed) its own widths and word breaks.
std::vector<Blob> TextLine(double x, double y, int letters, unsigned text = 1) {
  std::mt19937 random(text);
  std::vector<Blob> blobs;
  for (int k = 0, word = 0; k < letters; ++k) {
    const int width = 7 + static_cast<int>(random() % 10);
    blobs.push_back(LetterAt(x + width / 2.0, y, width, 18));
    x += width + 2 + static_cast<int>(random() % 3);
    if (++word >= 3 + static_cast<int>(random() % 6)) x += 12, word = 0;
  }
  return blobs;
}

std::vector<Blob> Joined(std::vector<Blob> a, const std::vector<Blob>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LatticeFinder, FindsTheGridInSmallLayouts) {
  struct Case {
    const char* name;
    std::vector<Blob> blobs;
    std::optional<std::pair<int, int>> grid;  // rows, columns; nothing for no grid
  };
  const Case cases[] = {
      {"a plain grid", Grid(5, 6), std::make_pair(5, 6)},
      {"blank cells inside and at an edge", Grid(6, 6, 200, 200, 40, 0, {7, 14, 21, 5}), std::make_pair(6, 6)},
      {"a page turned by 8 degrees", Grid(7, 5, 300, 200, 44, 8), std::make_pair(7, 5)},
      {"a text line beside the grid", Joined(Grid(5, 5), TextLine(420, 240, 20)), std::make_pair(5, 5)},
      {"a title above the grid", Joined(Grid(6, 4), TextLine(200, 150, 14)), std::make_pair(6, 4)},
      {"a stray letter below the grid", Joined(Grid(5, 5), {LetterAt(240, 400)}), std::make_pair(5, 5)},
      {"a grid too small", Grid(2, 2), std::nullopt},
      {"only lines of text", Joined(Joined(TextLine(100, 100, 30), TextLine(100, 160, 30, 2)), TextLine(100, 220, 30, 3)),
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<GridLattice> lattice = FindLattice(c.blobs, kPage, kPage);
    ASSERT_EQ(lattice.has_value(), c.grid.has_value()) << (lattice ? lattice->Rows : 0) << "x" << (lattice ? lattice->Cols : 0);
    if (!lattice) continue;
    EXPECT_EQ(lattice->Rows, c.grid->first);
    EXPECT_EQ(lattice->Cols, c.grid->second);
  }
}

}  // namespace
