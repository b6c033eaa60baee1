// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/DoubledLattice.h"

#include <array>

namespace glimmerset::picture {

namespace {

constexpr double kMostlyLettered = 0.5;  // the grid's own lines hold a glyph in at least this share of their cells
constexpr double kNearlyEmpty = 0.05;    // the lines between them in at most this share

// Which of the alternate lines (0 for the even ones, 1 for the odd ones) alone hold glyphs, down
// (rows) or across (columns); -1 when neither.
int LetteredAlternate(const GridLattice& lattice, const std::vector<Glyph>& glyphs, bool rows) {
  const int lines = rows ? lattice.Rows : lattice.Cols;
  if (lines < 2 * kMinimumGridSize) return -1;
  std::array<int, 2> lettered{}, cells{};
  for (int r = 0; r < lattice.Rows; ++r)
    for (int c = 0; c < lattice.Cols; ++c) {
      const int parity = (rows ? r : c) % 2;
      ++cells[static_cast<std::size_t>(parity)];
      lettered[static_cast<std::size_t>(parity)] += glyphs[static_cast<std::size_t>(r * lattice.Cols + c)].IsEmpty() ? 0 : 1;
    }
  for (const int parity : {0, 1}) {
    const double mine = static_cast<double>(lettered[static_cast<std::size_t>(parity)]) / cells[static_cast<std::size_t>(parity)];
    const double other = static_cast<double>(lettered[static_cast<std::size_t>(1 - parity)]) / cells[static_cast<std::size_t>(1 - parity)];
    if (mine >= kMostlyLettered && other <= kNearlyEmpty) return parity;
  }
  return -1;
}

}  // namespace

std::optional<GridLattice> UndoubledLattice(const GridLattice& lattice, const std::vector<Glyph>& glyphs) {
  GridLattice undoubled = lattice;
  bool changed = false;
  for (const bool rows : {true, false}) {
    const int kept = LetteredAlternate(lattice, glyphs, rows);
    if (kept < 0) continue;
    int& lines = rows ? undoubled.Rows : undoubled.Cols;
    lines = (lines - kept + 1) / 2;
    // Line k of the grid is line 2k + kept of the lattice.
    undoubled.Move(rows ? Homography({1, 0, 0, 0, 2, double(kept), 0, 0, 1}) : Homography({2, 0, double(kept), 0, 1, 0, 0, 0, 1}));
    changed = true;
  }
  if (!changed) return std::nullopt;
  return undoubled;
}

}  // namespace glimmerset::picture
