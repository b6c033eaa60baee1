// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlyphLooks.h"

#include <algorithm>
#include <cmath>

namespace glimmerset::picture {

// The glyph's box is scaled so that 0.8 of a cell spans the look's side and is centred in it; each
// glyph pixel falls into one look cell, which takes the mean ink of the pixels in it. A glyph thus
// keeps its size relative to the cell and is not stretched to fill the look.
GlyphLook LookOf(const Glyph& glyph, int pitch, int row) {
  GlyphLook look;
  std::array<float, kLookSide * kLookSide> weight{};
  const int w = glyph.Box.width(), h = glyph.Box.height();
  const double scale = kLookSide / (0.8 * pitch);
  const double offsetX = kLookSide / 2.0 - w * scale / 2;
  const double offsetY = kLookSide / 2.0 - h * scale / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int lx = static_cast<int>(std::floor(offsetX + (x + 0.5) * scale));
      const int ly = static_cast<int>(std::floor(offsetY + (y + 0.5) * scale));
      // Ink that falls outside the look, in glyphs wider or taller than 0.8 of a cell, is dropped.
      if (lx < 0 || ly < 0 || lx >= kLookSide || ly >= kLookSide) continue;
      const auto k = static_cast<std::size_t>(ly * kLookSide + lx);
      look.Ink[k] += glyph.Ink[static_cast<std::size_t>(y * w + x)];
      weight[k] += 1;
    }
  for (std::size_t i = 0; i < look.Ink.size(); ++i) {
    // Look cells that no glyph pixel fell into stay at 0.
    if (weight[i] > 0) look.Ink[i] /= weight[i];
    look.InkSum += look.Ink[i];
  }
  look.Width = static_cast<float>(w) / static_cast<float>(pitch);
  look.Height = static_cast<float>(h) / static_cast<float>(pitch);
  // This is the box's vertical middle above its own row's top, in cells: pitch 40, row 2, box top
  // 90 and height 20 give (90 + 10 − 80) / 40 = 0.5.
  look.Middle = static_cast<float>(glyph.Box.top() + h / 2.0 - row * pitch) / static_cast<float>(pitch);
  look.Pieces = static_cast<float>(glyph.Pieces);
  return look;
}

float LookDistance(const GlyphLook& a, const GlyphLook& b) {
  float differ = 0;
  for (std::size_t i = 0; i < a.Ink.size(); ++i) differ += (a.Ink[i] - b.Ink[i]) * (a.Ink[i] - b.Ink[i]);
  // The summed squared differences are divided by the two looks' mean ink, which is held to at
  // least 1 so that faint, small glyphs do not make the result very large.
  const float shared = std::max(1.0f, (a.InkSum + b.InkSum) / 2);
  const float dw = a.Width - b.Width, dh = a.Height - b.Height, dm = a.Middle - b.Middle;
  // A glyph in another number of pieces is another letter (i and l, j and J), or a broken one.
  const float pieces = std::min(1.0f, std::abs(a.Pieces - b.Pieces));
  return differ / shared + 8 * (dw * dw + dh * dh) + 4 * dm * dm + 0.5f * pieces;
}

GlyphLook MeanLook(const std::vector<const GlyphLook*>& looks) {
  GlyphLook mean;
  // An empty list gives the default, all-zero look.
  if (looks.empty()) return mean;
  const float n = static_cast<float>(looks.size());
  for (const GlyphLook* look : looks) {
    for (std::size_t i = 0; i < mean.Ink.size(); ++i) mean.Ink[i] += look->Ink[i] / n;
    mean.Width += look->Width / n, mean.Height += look->Height / n, mean.Middle += look->Middle / n;
    mean.Pieces += look->Pieces / n;
  }
  // InkSum is taken from the averaged ink and not averaged itself.
  for (const float v : mean.Ink) mean.InkSum += v;
  return mean;
}

namespace {

constexpr float kJoinFactor = 2.5f;

// Well above the distance at which most glyphs find a twin (a glyph of the same letter), so that
// wear and noise do not split a letter, and below the distance between letters.
float JoinDistance(const std::vector<GlyphLook>& looks, const std::vector<std::size_t>& order) {
  constexpr std::size_t kSampled = 200;
  std::vector<float> nearest;
  // With 1000 glyphs the stride is 5, so 200 of them are each compared with every other glyph.
  const std::size_t stride = std::max<std::size_t>(1, order.size() / kSampled);
  for (std::size_t a = 0; a < order.size(); a += stride) {
    float best = 1e9f;
    for (std::size_t b = 0; b < order.size(); ++b)
      if (b != a) best = std::min(best, LookDistance(looks[order[a]], looks[order[b]]));
    nearest.push_back(best);
  }
  // With no glyphs the distance is 0 and nothing joins; with one glyph the only sample stays at
  // 1e9, which the clamp below turns into 0.45.
  if (nearest.empty()) return 0;
  std::nth_element(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(nearest.size() / 2), nearest.end());
  // The join distance is 2.5 times the median nearest distance, held between 0.12 and 0.45; a
  // median of 0.1 gives 0.25.
  return std::clamp(kJoinFactor * nearest[nearest.size() / 2], 0.12f, 0.45f);
}

}  // namespace

// Glyphs are grouped in one greedy pass in the given order. Each glyph joins the group whose
// running mean is nearest and strictly under the join distance, or else starts a new group. Glyphs
// that are not in order keep group −1.
std::vector<int> GroupLooks(const std::vector<GlyphLook>& looks, const std::vector<std::size_t>& order, int* groupCount) {
  const float join = JoinDistance(looks, order);
  std::vector<int> groupOf(looks.size(), -1);
  std::vector<GlyphLook> sums;
  std::vector<int> counts;
  auto meanOf = [&](std::size_t g) {
    GlyphLook mean = sums[g];
    const float n = static_cast<float>(counts[g]);
    mean.InkSum = 0;
    for (float& v : mean.Ink) v /= n, mean.InkSum += v;
    mean.Width /= n, mean.Height /= n, mean.Middle /= n, mean.Pieces /= n;
    return mean;
  };
  std::vector<GlyphLook> means;
  for (const std::size_t i : order) {
    int best = -1;
    float bestDistance = join;
    for (std::size_t g = 0; g < means.size(); ++g) {
      const float d = LookDistance(looks[i], means[g]);
      if (d < bestDistance) bestDistance = d, best = static_cast<int>(g);
    }
    if (best < 0) {
      best = static_cast<int>(sums.size());
      sums.emplace_back();
      counts.push_back(0);
      // The empty mean is only held in place here; it is replaced as soon as the glyph is added
      // below.
      means.emplace_back();
    }
    const auto g = static_cast<std::size_t>(best);
    // Sums are kept besides the means, so each mean is worked out again from whole totals after
    // every member joins.
    for (std::size_t k = 0; k < sums[g].Ink.size(); ++k) sums[g].Ink[k] += looks[i].Ink[k];
    sums[g].Width += looks[i].Width, sums[g].Height += looks[i].Height, sums[g].Middle += looks[i].Middle;
    sums[g].Pieces += looks[i].Pieces;
    ++counts[g];
    means[g] = meanOf(g);
    groupOf[i] = best;
  }
  if (groupCount) *groupCount = static_cast<int>(sums.size());
  return groupOf;
}

}  // namespace glimmerset::picture
