// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GridEdges: print beside a grid that its lattice took in. A row or column at the grid's edge
// most of whose cells hold no letter read surely, on a grid whose other cells nearly all read, is
// print beside the grid (a game's word buttons), not part of it; so are several such lines at
// one edge, or one line with nearly nothing read, that read far worse than the rest of a grid
// that reads less well (a table of words right below a scanned grid, a row of word buttons). They
// are taken off, the lattice with them, and their cells out of the glyphs and what was read of
// them.

#include <vector>

#include "picture/grid/CellGlyphs.h"
#include "picture/grid/LatticeFinder.h"
#include "picture/letters/LetterReader.h"

namespace glimmerset::picture {

// True when something was taken off.
bool TrimUnreadEdges(GridLattice& lattice, std::vector<Glyph>& glyphs, CellLikelihoods& likelihoods, LetterReading& letters);

}  // namespace glimmerset::picture
