// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PuzzleReading.h"

#include <algorithm>

#include "picture/letters/Alphabet.h"

namespace glimmerset::picture {

// An unread cell comes out as '?' here.
std::vector<std::string> PuzzleReading::GridLines() const { return GridRows(Cells, Rows, Cols); }

LetterGrid PuzzleReading::Grid() const {
  LetterGrid grid(Rows, Cols);
  for (int r = 0; r < Rows; ++r)
    for (int c = 0; c < Cols; ++c) {
      const char32_t letter = Cell(r, c).Letter;
      // SetText takes the column first; an unread cell, whose letter is 0, is given empty text.
      grid.SetText(c, r, letter ? Utf8Of(letter) : std::string());
    }
  return grid;
}

namespace {
// The first corner is repeated at the end so the polygon closes.
QPolygonF Quad(const Homography& h, double left, double top, double right, double bottom) {
  return QPolygonF({h.Map(left, top), h.Map(right, top), h.Map(right, bottom), h.Map(left, bottom), h.Map(left, top)});
}
}  // namespace

// Cell centres lie at whole coordinates, so the grid's edge is half a cell outside them: 10
// columns span −0.5 to 9.5.
QPolygonF PuzzleReading::Outline() const { return Quad(CellToPicture, -0.5, -0.5, Cols - 0.5, Rows - 0.5); }

QPolygonF PuzzleReading::CellOutline(int row, int col) const { return Quad(CellToPicture, col - 0.5, row - 0.5, col + 0.5, row + 0.5); }

int PuzzleReading::UncertainCount() const {
  return static_cast<int>(std::count_if(Cells.begin(), Cells.end(), [](const CellReading& c) { return c.Uncertain; }));
}

int PuzzleReading::FoundCount() const { return static_cast<int>(std::count(Found.begin(), Found.end(), true)); }

}  // namespace glimmerset::picture
