// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GlyphLooks: how alike two cells' glyphs look. A grid is printed in one typeface at one size,
// so every glyph of a letter has nearly the same shape and the same place in its cell. A look is
// the glyph at one scale for the whole grid, centred, with its size and height in the cell
// beside it; looks are compared by the ink they do not share relative to the ink they have, so
// thin letters (i, l, I) differ as clearly as wide ones. Glyphs are gathered into groups of one
// look, each group one letter.

#include <array>
#include <vector>

#include "picture/grid/CellGlyphs.h"

namespace glimmerset::picture {

inline constexpr int kLookSide = 24;

struct GlyphLook {
  std::array<float, kLookSide * kLookSide> Ink{};  // 0 paper to 1 ink
  float InkSum = 0;
  float Width = 0, Height = 0, Middle = 0;  // the glyph's box in cells: size, and its middle's height in the cell
  float Pieces = 0;                          // pieces of ink
};

// The look of the glyph of the cell in the given row (cells pitch pixels square), drawn at a scale
// that makes letterSize pixels (the grid's largest letters) fill most of the look.
GlyphLook LookOf(const Glyph& glyph, int pitch, int row, int letterSize);

// The size of a grid's largest letters: nearly the largest of its glyphs' widths and heights.
int LetterSizeOf(const std::vector<Glyph>& glyphs);

// 0 for the same look; about 1 or more for unlike glyphs.
float LookDistance(const GlyphLook& a, const GlyphLook& b);
// The same distance where it lies below bound; otherwise some distance no less than bound, worked
// out sooner.
float LookDistanceBelow(const GlyphLook& a, const GlyphLook& b, float bound);

// The mean look of several.
GlyphLook MeanLook(const std::vector<const GlyphLook*>& looks);

// Gathers the glyphs (by index into looks, taken in the given order, surest first) into groups
// of one look: each joins the nearest group whose mean look is closer than the distance at
// which most glyphs of the grid find a twin, scaled up; or starts a new group. Returns each
// glyph's group, -1 for glyphs not in order.
std::vector<int> GroupLooks(const std::vector<GlyphLook>& looks, const std::vector<std::size_t>& order, int* groups);

}  // namespace glimmerset::picture
