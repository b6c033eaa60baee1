// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/GridEdges.h"

#include <array>
#include <cmath>

#include "picture/grid/GridGlyphs.h"
#include "picture/grid/Median.h"

namespace glimmerset::picture {

namespace {

constexpr double kLeastUnreadEdge = 0.4;      // an edge row with this share of cells unread is no part of the grid
constexpr double kMostUnreadInside = 0.1;     // ... when at most this share of the other cells are
constexpr int kBandLines = 2;                   // ... or, at least this many such lines at one edge
constexpr double kAllUnread = 0.9;              // ... or one line with nearly all its cells unread (a row of word buttons)
constexpr double kClearlyLessRead = 3;          // ... with this many times the share of unread cells of the rest
constexpr double kOffCentre = 0.22;           // a grid letter's middle lies this near its cell's, in cells
constexpr double kShorter = 0.7, kTaller = 1.4; // ... and a capital's height this near the grid's letters'

// The entries of a row-after-row list of a grid's cells without one row (row) or column.
template <typename T>
void CutLine(std::vector<T>& cells, int rows, int cols, bool row, int index, std::size_t per = 1) {
  std::vector<T> kept;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if ((row ? r : c) != index)
        for (std::size_t k = 0; k < per; ++k) kept.push_back(cells[static_cast<std::size_t>(r * cols + c) * per + k]);
  cells = std::move(kept);
}

// For each cell of the lattice, whether it reads as part of the grid: it holds a letter, however
// surely read (glare or blur leaves a row's letters unsure, but letters still), of about the
// grid's letters' height, in the middle of its cell (the words of a game's buttons below a grid
// are smaller letters that keep their own spacing).
std::vector<char> CellsReadAsGrid(const GridLattice& lattice, const std::vector<Glyph>& glyphs, const LetterReading& letters) {
  std::vector<double> heights;
  for (int r = 1; r + 1 < lattice.Rows; ++r)
    for (int c = 1; c + 1 < lattice.Cols; ++c)
      if (!glyphs[static_cast<std::size_t>(r * lattice.Cols + c)].IsEmpty())
        heights.push_back(glyphs[static_cast<std::size_t>(r * lattice.Cols + c)].Box.height());
  const double height = heights.empty() ? 0 : Median(heights);
  std::vector<char> read(glyphs.size(), 0);
  for (int r = 0; r < lattice.Rows; ++r)
    for (int c = 0; c < lattice.Cols; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * lattice.Cols + c);
      const CellReading& cell = letters.Cells[i];
      if (!cell.Letter) continue;
      const QRect& box = glyphs[i].Box;
      const QPointF off = QRectF(box).center() - QPointF((c + 0.5) * kCellPixels, (r + 0.5) * kCellPixels);
      // Small letters stand at heights of their own (x, h, g): there only the place counts.
      const bool tall = letters.Small || (box.height() >= kShorter * height && box.height() <= kTaller * height);
      read[i] = std::abs(off.x()) <= kOffCentre * kCellPixels && std::abs(off.y()) <= kOffCentre * kCellPixels && tall;
    }
  return read;
}

}  // namespace

bool TrimUnreadEdges(GridLattice& lattice, std::vector<Glyph>& glyphs, CellLikelihoods& likelihoods, LetterReading& letters) {
  bool any = false;
  std::array<int, 4> bandLeft{};  // lines of an unread band still to go at each edge
  for (bool trimmed = true; trimmed && lattice.Rows > kMinimumGridSize && lattice.Cols > kMinimumGridSize;) {
    const int rows = lattice.Rows, cols = lattice.Cols;
    trimmed = false;
    const std::vector<char> read = CellsReadAsGrid(lattice, glyphs, letters);
    // The share of the cells in rows r0 to r1 and columns c0 to c1 (each end excluded) unread.
    auto unread = [&](int r0, int r1, int c0, int c1) {
      int none = 0, all = 0;
      for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) ++all, none += read[static_cast<std::size_t>(r * cols + c)] ? 0 : 1;
      return all ? static_cast<double>(none) / all : 0.0;
    };
    const bool insideRead = unread(1, rows - 1, 1, cols - 1) <= kMostUnreadInside;
    struct Edge {
      int r0, r1, c0, c1;
    };
    // The first k lines from an edge (top, bottom, left, right), and the lines after them.
    auto linesFrom = [&](int e, int k) {
      return e == 0 ? Edge{0, k, 0, cols} : e == 1 ? Edge{rows - k, rows, 0, cols} : e == 2 ? Edge{0, rows, 0, k} : Edge{0, rows, cols - k, cols};
    };
    auto linesAfter = [&](int e, int k) {
      return e == 0 ? Edge{k, rows, 0, cols} : e == 1 ? Edge{0, rows - k, 0, cols} : e == 2 ? Edge{0, rows, k, cols} : Edge{0, rows, 0, cols - k};
    };
    auto lineAt = [&](int e, int k) { return e < 2 ? (e == 0 ? Edge{k, k + 1, 0, cols} : Edge{rows - 1 - k, rows - k, 0, cols})
                                                   : (e == 2 ? Edge{0, rows, k, k + 1} : Edge{0, rows, cols - 1 - k, cols - k}); };
    auto unreadIn = [&](const Edge& edge) { return unread(edge.r0, edge.r1, edge.c0, edge.c1); };
    // Several lines at an edge, or one with nearly nothing read, far less read than the rest of a
    // grid that reads less well (a table of words below a scanned grid, a row of word buttons
    // below a grid whose I's read unsurely): they go too, all of them.
    auto unreadBand = [&](int e) {
      const int most = (e < 2 ? rows : cols) - kMinimumGridSize;
      int k = 0;
      while (k < most && unreadIn(lineAt(e, k)) >= kLeastUnreadEdge) ++k;
      const double band = unreadIn(linesFrom(e, k));
      return (k >= kBandLines || band >= kAllUnread) && band >= kClearlyLessRead * unreadIn(linesAfter(e, k)) ? k : 0;
    };
    for (int e = 0; e < 4 && !trimmed; ++e) {
      int& left = bandLeft[static_cast<std::size_t>(e)];
      if (left == 0) {
        if (unreadIn(lineAt(e, 0)) < kLeastUnreadEdge) continue;
        if (!insideRead && (left = unreadBand(e)) == 0) continue;
      }
      if (left > 0) --left;
      const bool row = e < 2, first = e % 2 == 0;
      const int index = first ? 0 : (row ? rows : cols) - 1;
      CutLine(letters.Cells, rows, cols, row, index);
      CutLine(glyphs, rows, cols, row, index);
      CutLine(likelihoods.Glyph, rows, cols, row, index);
      CutLine(likelihoods.Values, rows, cols, row, index, likelihoods.Classes);
      if (!likelihoods.Group.empty()) CutLine(likelihoods.Group, rows, cols, row, index);
      (row ? lattice.Rows : lattice.Cols) -= 1;
      if (first) {
        lattice.Move(Homography({1, 0, row ? 0.0 : 1.0, 0, 1, row ? 1.0 : 0.0, 0, 0, 1}));
        // The glyphs keep their place in the upright grid, which now starts a cell later.
        for (Glyph& glyph : glyphs) {
          const QPoint by(row ? 0 : -kCellPixels, row ? -kCellPixels : 0);
          glyph.Box.translate(by);
          glyph.Body.translate(by);
        }
      }
      trimmed = any = true;
    }
  }
  return any;
}

}  // namespace glimmerset::picture
