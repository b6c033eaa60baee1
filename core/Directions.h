// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The eight directions a word runs in through the grid, as steps from one cell to the next, in
// the order the maker numbers them and the finder walks them.
#pragma once

#include <array>

namespace glimmerset {

struct Direction {
  int ColStep;
  int RowStep;
};

// right, down-right, down, down-left, left, up-left, up, up-right: the finder walks the first four
// from a first letter, then the same four from a last letter, which read from the first letter are
// the four opposite ones.
inline constexpr std::array<Direction, 8> Directions = {
    {{+1, 0}, {+1, +1}, {0, +1}, {-1, +1}, {-1, 0}, {-1, -1}, {0, -1}, {+1, -1}}};

}  // namespace glimmerset
