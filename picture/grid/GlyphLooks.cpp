// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/GlyphLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "picture/grid/Median.h"

namespace glimmerset::picture {

int LetterSizeOf(const std::vector<Glyph>& glyphs) {
  std::vector<int> sizes;
  for (const Glyph& glyph : glyphs)
    if (!glyph.IsEmpty()) sizes.push_back(std::max(glyph.Box.width(), glyph.Box.height()));
  if (sizes.empty()) return 1;
  const auto at = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() * 9 / 10);
  std::nth_element(sizes.begin(), at, sizes.end());
  return std::max(1, *at);
}

GlyphLook LookOf(const Glyph& glyph, int pitch, int row, int letterSize) {
  GlyphLook look;
  std::array<float, kLookSide * kLookSide> weight{};
  const int w = glyph.Box.width(), h = glyph.Box.height();
  const double scale = kLookSide / (1.15 * std::min(letterSize, pitch));
  const double offsetX = kLookSide / 2.0 - w * scale / 2;
  const double offsetY = kLookSide / 2.0 - h * scale / 2;
  // A pixel's column in the look depends on its x alone, its row on its y alone (-1 outside).
  auto placeOf = [&](int i, double offset) {
    const int l = static_cast<int>(std::floor(offset + (i + 0.5) * scale));
    return l >= 0 && l < kLookSide ? l : -1;
  };
  std::vector<int> columns(static_cast<std::size_t>(std::max(w, 0)));
  for (int x = 0; x < w; ++x) columns[static_cast<std::size_t>(x)] = placeOf(x, offsetX);
  for (int y = 0; y < h; ++y) {
    const int ly = placeOf(y, offsetY);
    if (ly < 0) continue;
    for (int x = 0; x < w; ++x) {
      const int lx = columns[static_cast<std::size_t>(x)];
      if (lx < 0) continue;
      const auto k = static_cast<std::size_t>(ly * kLookSide + lx);
      look.Ink[k] += glyph.Ink[static_cast<std::size_t>(y * w + x)];
      weight[k] += 1;
    }
  }
  for (std::size_t i = 0; i < look.Ink.size(); ++i)
    if (weight[i] > 0) look.Ink[i] /= weight[i];
  // Softened, so that a pixel's shift or a stroke a little bolder or lighter (the threshold's
  // steps) changes the look little, while another letter's strokes still lie elsewhere.
  // Inside the look all nine neighbours are there, weighing 16 in all; they are added in the
  // same order as at the edges, where only those inside count.
  auto softenedAtEdge = [&look](int x, int y) {
    float sum = 0, weights = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int sx = x + dx, sy = y + dy;
        if (sx < 0 || sy < 0 || sx >= kLookSide || sy >= kLookSide) continue;
        const float k = static_cast<float>((2 - std::abs(dx)) * (2 - std::abs(dy)));
        sum += k * look.Ink[static_cast<std::size_t>(sy * kLookSide + sx)];
        weights += k;
      }
    return sum / weights;
  };
  auto softenedInside = [&look](int x, int y) {
    const float* above = look.Ink.data() + static_cast<std::size_t>((y - 1) * kLookSide + x - 1);
    const float* at = above + kLookSide;
    const float* below = at + kLookSide;
    float sum = 0;
    sum += 1.0f * above[0], sum += 2.0f * above[1], sum += 1.0f * above[2];
    sum += 2.0f * at[0], sum += 4.0f * at[1], sum += 2.0f * at[2];
    sum += 1.0f * below[0], sum += 2.0f * below[1], sum += 1.0f * below[2];
    return sum / 16.0f;
  };
  for (int pass = 0; pass < 2; ++pass) {
    std::array<float, kLookSide * kLookSide> soft{};
    for (int y = 0; y < kLookSide; ++y)
      for (int x = 0; x < kLookSide; ++x) {
        const bool inside = x > 0 && y > 0 && x + 1 < kLookSide && y + 1 < kLookSide;
        soft[static_cast<std::size_t>(y * kLookSide + x)] = inside ? softenedInside(x, y) : softenedAtEdge(x, y);
      }
    look.Ink = soft;
  }
  for (const float v : look.Ink) look.InkSum += v;
  look.Width = static_cast<float>(w) / static_cast<float>(pitch);
  look.Height = static_cast<float>(h) / static_cast<float>(pitch);
  look.Middle = static_cast<float>(glyph.Box.top() + h / 2.0 - row * pitch) / static_cast<float>(pitch);
  look.Pieces = static_cast<float>(glyph.Pieces);
  return look;
}

float LookDistance(const GlyphLook& a, const GlyphLook& b) { return LookDistanceBelow(a, b, std::numeric_limits<float>::infinity()); }

float LookDistanceBelow(const GlyphLook& a, const GlyphLook& b, float bound) {
  const float shared = std::max(1.0f, (a.InkSum + b.InkSum) / 2);
  const float dw = a.Width - b.Width, dh = a.Height - b.Height, dm = a.Middle - b.Middle;
  // A glyph in another number of pieces is another letter (i and l, j and J), or a broken one.
  const float pieces = std::min(1.0f, std::abs(a.Pieces - b.Pieces));
  auto distance = [&](float differ) { return differ / shared + 8 * (dw * dw + dh * dh) + 4 * dm * dm + 0.5f * pieces; };
  if (distance(0) >= bound) return distance(0);
  // The squares are summed in kLanes running sums side by side (which the processor adds at
  // once), each over every kLanes-th value, and the sums then added in one fixed order. Each sum
  // only grows, and rounding keeps the order of sums, so the distance with part of the squares
  // is never more than the whole one's: once it reaches the bound (looked at every few rows),
  // the rest is not added.
  constexpr std::size_t kLanes = 8, kRowsAtOnce = 4;
  static_assert(kLookSide % kLanes == 0 && kLookSide % kRowsAtOnce == 0);
  std::array<float, kLanes> lanes{};
  auto differ = [&lanes] {
    float sum = 0;
    for (const float lane : lanes) sum += lane;
    return sum;
  };
  for (std::size_t rows = 0; rows < a.Ink.size(); rows += kRowsAtOnce * kLookSide) {
    for (std::size_t i = rows; i < rows + kRowsAtOnce * kLookSide; i += kLanes)
      for (std::size_t k = 0; k < kLanes; ++k) {
        const float d = a.Ink[i + k] - b.Ink[i + k];
        lanes[k] += d * d;
      }
    if (distance(differ()) >= bound) break;
  }
  return distance(differ());
}

GlyphLook MeanLook(const std::vector<const GlyphLook*>& looks) {
  GlyphLook mean;
  if (looks.empty()) return mean;
  const float n = static_cast<float>(looks.size());
  for (const GlyphLook* look : looks) {
    for (std::size_t i = 0; i < mean.Ink.size(); ++i) mean.Ink[i] += look->Ink[i] / n;
    mean.Width += look->Width / n, mean.Height += look->Height / n, mean.Middle += look->Middle / n;
    mean.Pieces += look->Pieces / n;
  }
  for (const float v : mean.Ink) mean.InkSum += v;
  return mean;
}

namespace {

constexpr float kJoinFactor = 2.0f;
constexpr float kLeastJoin = 0.04f, kMostJoin = 0.16f;

// Above the distance within which most glyphs find the other glyphs of their letter, so that
// wear, noise and the threshold's steps do not split a letter, and below the distance between
// letters. A grid of n cells holds about n / 26 glyphs of a letter; the distance to the k-th
// nearest glyph, k a few of those, tells how far a letter's glyphs spread.
float JoinDistance(const std::vector<GlyphLook>& looks, const std::vector<std::size_t>& order) {
  constexpr std::size_t kSampled = 200;
  const std::size_t k = std::clamp<std::size_t>(order.size() / 60, 1, 8);
  std::vector<float> spread;
  const std::size_t stride = std::max<std::size_t>(1, order.size() / kSampled);
  if (order.size() <= k) return kLeastJoin;
  // The k nearest so far, farthest first: a glyph no nearer than the k-th is passed over.
  std::vector<float> nearest;
  for (std::size_t a = 0; a < order.size(); a += stride) {
    nearest.clear();
    for (std::size_t b = 0; b < order.size(); ++b) {
      if (b == a) continue;
      const float bound = nearest.size() < k ? std::numeric_limits<float>::infinity() : nearest.front();
      const float d = LookDistanceBelow(looks[order[a]], looks[order[b]], bound);
      if (d >= bound) continue;
      if (nearest.size() == k) {
        std::pop_heap(nearest.begin(), nearest.end());
        nearest.pop_back();
      }
      nearest.push_back(d);
      std::push_heap(nearest.begin(), nearest.end());
    }
    spread.push_back(nearest.front());
  }
  if (spread.empty()) return kLeastJoin;
  return std::clamp(kJoinFactor * Median(spread), kLeastJoin, kMostJoin);
}

}  // namespace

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
      const float d = LookDistanceBelow(looks[i], means[g], bestDistance);
      if (d < bestDistance) bestDistance = d, best = static_cast<int>(g);
    }
    if (best < 0) {
      best = static_cast<int>(sums.size());
      sums.emplace_back();
      counts.push_back(0);
      means.emplace_back();
    }
    const auto g = static_cast<std::size_t>(best);
    for (std::size_t k = 0; k < sums[g].Ink.size(); ++k) sums[g].Ink[k] += looks[i].Ink[k];
    sums[g].Width += looks[i].Width, sums[g].Height += looks[i].Height, sums[g].Middle += looks[i].Middle;
    sums[g].Pieces += looks[i].Pieces;
    ++counts[g];
    means[g] = meanOf(g);
    groupOf[i] = best;
  }
  // Groups of one letter split by the order glyphs came in: groups whose means are closer than
  // the join distance become one.
  std::vector<int> mergedInto(sums.size());
  for (std::size_t g = 0; g < sums.size(); ++g) mergedInto[g] = static_cast<int>(g);
  auto root = [&](int g) {
    while (mergedInto[static_cast<std::size_t>(g)] != g) g = mergedInto[static_cast<std::size_t>(g)];
    return g;
  };
  for (std::size_t a = 0; a < means.size(); ++a)
    for (std::size_t b = a + 1; b < means.size(); ++b)
      if (LookDistanceBelow(means[a], means[b], join) < join) {
        const int ra = root(static_cast<int>(a)), rb = root(static_cast<int>(b));
        if (ra != rb) mergedInto[static_cast<std::size_t>(std::max(ra, rb))] = std::min(ra, rb);
      }
  std::vector<int> renumbered(sums.size(), -1);
  int count = 0;
  for (std::size_t g = 0; g < sums.size(); ++g)
    if (root(static_cast<int>(g)) == static_cast<int>(g)) renumbered[g] = count++;
  for (int& g : groupOf)
    if (g >= 0) g = renumbered[static_cast<std::size_t>(root(g))];
  if (groupCount) *groupCount = count;
  return groupOf;
}

}  // namespace glimmerset::picture
