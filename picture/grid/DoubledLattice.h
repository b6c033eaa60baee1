// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DoubledLattice: a lattice fitted at half the grid's pitch down (or across), as a photo at a
// slant can mislead the fit, has every other row (or column) empty. The lattice of the grid
// itself keeps only the rows (columns) that hold its letters.

#include <optional>
#include <vector>

#include "picture/grid/CellGlyphs.h"
#include "picture/grid/LatticeFinder.h"

namespace glimmerset::picture {

// The lattice without its empty alternate rows and columns, given the glyph of each of its cells
// (row after row); nothing when it has none.
std::optional<GridLattice> UndoubledLattice(const GridLattice& lattice, const std::vector<Glyph>& glyphs);

}  // namespace glimmerset::picture
