// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Looks compared against a bound: below it the distance is exactly the whole one (every value of
// the looks counted), so glyphs group as they would with every distance worked out in full; at
// or above it, never less than the bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "picture/grid/GlyphLooks.h"

using namespace glimmerset::picture;

namespace {

GlyphLook RandomGlyphLook(std::mt19937& random) {
  std::uniform_real_distribution<float> share(0, 1);
  GlyphLook look;
  for (float& v : look.Ink) v = share(random) < 0.3f ? share(random) : 0.0f;
  for (const float v : look.Ink) look.InkSum += v;
  look.Width = 0.4f + 0.3f * share(random), look.Height = 0.5f + 0.2f * share(random), look.Middle = 0.5f + 0.05f * share(random);
  look.Pieces = share(random) < 0.2f ? 2 : 1;
  return look;
}

TEST(GlyphLooksTest, ADistanceBelowABoundIsTheWholeDistance) {
  std::mt19937 random(7);
  int below = 0, beyond = 0;
  for (int k = 0; k < 300; ++k) {
    const GlyphLook a = RandomGlyphLook(random), b = RandomGlyphLook(random);
    const float whole = LookDistance(a, b);
    // Every value of the looks counts, however the squares are summed.
    double differ = 0;
    for (std::size_t i = 0; i < a.Ink.size(); ++i) differ += double(a.Ink[i] - b.Ink[i]) * (a.Ink[i] - b.Ink[i]);
    const double dw = a.Width - b.Width, dh = a.Height - b.Height, dm = a.Middle - b.Middle;
    const double expected = differ / std::max(1.0, (a.InkSum + b.InkSum) / 2.0) + 8 * (dw * dw + dh * dh) + 4 * dm * dm +
                            0.5 * std::min(1.0, std::abs(double(a.Pieces) - b.Pieces));
    EXPECT_NEAR(whole, expected, 1e-5 * expected);
    for (const float bound : {whole * 0.5f, whole * 0.99f, whole, std::nextafter(whole, 1e9f), whole * 1.5f, 0.0f}) {
      const float d = LookDistanceBelow(a, b, bound);
      if (whole < bound) {
        EXPECT_EQ(d, whole);
        ++below;
      } else {
        EXPECT_GE(d, bound);
        ++beyond;
      }
    }
  }
  EXPECT_GT(below, 0);
  EXPECT_GT(beyond, 0);
}

TEST(GlyphLooksTest, LooksOfOneLetterGroupTogether) {
  // Three letters of ten glyphs each, each glyph its letter's look a little worn.
  std::mt19937 random(3);
  std::normal_distribution<float> wear(0, 0.03f);
  std::vector<GlyphLook> letters{RandomGlyphLook(random), RandomGlyphLook(random), RandomGlyphLook(random)}, looks;
  for (int i = 0; i < 30; ++i) {
    GlyphLook look = letters[static_cast<std::size_t>(i % 3)];
    look.InkSum = 0;
    for (float& v : look.Ink) v = std::clamp(v + wear(random), 0.0f, 1.0f), look.InkSum += v;
    looks.push_back(look);
  }
  std::vector<std::size_t> order(looks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  int groups = 0;
  const std::vector<int> groupOf = GroupLooks(looks, order, &groups);
  EXPECT_EQ(groups, 3);
  for (std::size_t i = 3; i < looks.size(); ++i) EXPECT_EQ(groupOf[i], groupOf[i % 3]) << i;
  EXPECT_NE(groupOf[0], groupOf[1]);
  EXPECT_NE(groupOf[1], groupOf[2]);
}

}  // namespace
