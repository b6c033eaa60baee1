// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CellGlyphs: the printed letter of each cell of an upright grid picture. Ruled lines and cell
// boxes are taken out first (runs of ink longer than most of a cell, across or down, are no
// letter's), then the pieces of ink centred in a cell make its letter; specks are left out.

#include <QRect>
#include <vector>

#include "picture/load/GreyImage.h"

namespace glimmerset::picture {

struct Glyph {
  QRect Box;                         // in the upright picture; empty for a cell without a letter
  std::vector<std::uint8_t> Ink;     // Box.width() by Box.height(), 1 for the letter's ink
  int Pieces = 0;                    // pieces of ink (the i and j have two)
  QRect Body;                        // the box of its largest piece (without an accent or a dot)
  bool IsEmpty() const { return Box.isEmpty(); }
};

// Cells printed light on dark tiles: their ink turned over, so their letters are ink and the tile
// paper (what is left of the tiles' edges goes with the ruled lines).
void TurnDarkCellsOver(BinaryImage& ink, int rows, int cols, int pitch);

// Circles, rounded boxes and tile outlines drawn around each letter: in each cell, a piece as
// large as most of the cell whose ink lies round the middle, far from it, is taken out (when the
// letter touches it, only its outer part).
void RemoveCellRings(BinaryImage& ink, int rows, int cols, int pitch);

// Removes the ruled lines of a grid of the given cell size from its ink.
void RemoveRuledLines(BinaryImage& ink, int pitch);

// The glyph of every cell, row after row.
std::vector<Glyph> CellGlyphsOf(const BinaryImage& ink, int rows, int cols, int pitch);

// True when a small mark stands apart above or below the glyph's body, with paper between
// (an accent, a cedilla, the dot of an i).
bool HasMarkApart(const Glyph& glyph);

}  // namespace glimmerset::picture
