// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LatticeFinder: finds the letter grid among the pieces of ink of a page. A grid's letters sit on
// a regular lattice: each letter has a right and a lower neighbour, and the right neighbour's
// lower neighbour is the lower neighbour's right neighbour. Text lines, titles, pictures and
// the word list do not close such squares, so the largest net of closed squares is the grid.
// The lattice is then mapped to the page by a projective fit, grown over letters the squares
// missed, and trimmed of edge rows and columns that hold few letters. Rows and columns so come
// from the letters' lattice, not from text lines: spacing, blanks and narrow letters do not
// change them.

#include <optional>
#include <vector>

#include "picture/load/Components.h"
#include "picture/grid/CellMap.h"
#include "picture/grid/Homography.h"

namespace glimmerset::picture {

struct GridLattice {
  int Rows = 0;
  int Cols = 0;
  Homography ToImage;    // (column, row) of a cell centre -> picture position, as on a flat page
  Bend Curl;             // a curled page's bend, in the lattice as found
  Homography ToFound;    // (column, row) -> the lattice as found

  // The lattice's points moved: (column, row) of the moved lattice -> this lattice's.
  void Move(const Homography& to) { ToImage = ToImage.After(to), ToFound = ToFound.After(to); }
  // Where each point of the grid lies in the picture, the bend included.
  CellMap Map() const { return CellMap(ToImage, Curl, ToFound); }
};

inline constexpr int kMinimumGridSize = 3;
inline constexpr int kMaximumGridSize = 60;

// The grid among the blobs of a picture of the given size, or nothing when there is none. With
// the picture's ink, letters joined to a frame or ruled line (no blob of their own) are found
// there.
std::optional<GridLattice> FindLattice(const std::vector<Blob>& blobs, int width, int height, const BinaryImage* ink = nullptr);

}  // namespace glimmerset::picture
