// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GlyphShapes: a glyph's shape apart from its size, and the letters as the fonts at hand draw
// them, to check the engine's reading of a group of alike glyphs against the glyph itself. A
// shape is the glyph scaled to fit a square (its proportions kept) with the distance from every
// point of the square to its ink; two shapes are as far apart as their ink lies from each
// other's, both ways, so a bolder or lighter face of the same letter stays close while the
// letters the engine takes for one another (M and W, P and B, E and F, N and O) stay apart.

#include <array>
#include <cstdint>
#include <vector>

#include "picture/grid/CellGlyphs.h"

namespace glimmerset::picture {

inline constexpr int kShapeSide = 32;
// A glyph this near a letter as the fonts at hand draw it looks like that letter.
inline constexpr float kShapeMatch = 0.5f;

struct GlyphShape {
  std::array<float, kShapeSide * kShapeSide> Ink{};       // 0 paper to 1 ink
  std::array<float, kShapeSide * kShapeSide> Distance{};  // to the nearest ink, in shape pixels
  float Aspect = 1;                                        // width by height
  bool IsEmpty() const { return Aspect <= 0; }
};

// The shape of ink given as a width by height bitmap (1 ink).
GlyphShape ShapeOfInk(const std::vector<std::uint8_t>& ink, int width, int height);
GlyphShape ShapeOf(const Glyph& glyph);
// The mean of several shapes, its ink where most of them have it.
GlyphShape MeanShape(const std::vector<const GlyphShape*>& shapes);

// 0 for the same shape; about 1 shape pixel for one letter in two faces, several for two letters.
float ShapeDistance(const GlyphShape& a, const GlyphShape& b);

// How far the shape lies from the letter (a grid letter; small when small) as drawn in the fonts
// at hand: the distance to the nearest of its drawings. Negative when no font could be drawn (the
// program runs without a graphical application). Drawings no nearer than within are passed over:
// when none is, the answer is within.
float DistanceToLetter(const GlyphShape& shape, char32_t letter, bool small, float within = 1e9f);

}  // namespace glimmerset::picture
