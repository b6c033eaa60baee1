// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListPage.h"

#include <algorithm>
#include <cmath>

#include "Components.h"
#include "GlyphShapes.h"

namespace glimmerset::picture {

namespace {

constexpr int kInk = 128;  // the page's print is darker than this

BinaryImage InkOfPage(const GreyImage& page) {
  BinaryImage ink(page.Width, page.Height, 0);
  for (std::size_t i = 0; i < page.Pixels.size(); ++i) ink.Pixels[i] = page.Pixels[i] < kInk ? 1 : 0;
  return ink;
}

int LabelAt(const Labelled& parts, int width, int x, int y) {
  return parts.Labels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

void Erase(GreyImage& page, const Labelled& parts, int label) {
  const Blob& b = parts.Blobs[static_cast<std::size_t>(label)];
  for (int y = b.Top; y <= b.Bottom; ++y)
    for (int x = b.Left; x <= b.Right; ++x)
      if (LabelAt(parts, page.Width, x, y) == label) page.At(x, y) = 255;
}

// Paper inside the piece's box that its edge cannot reach without crossing the piece: its holes.
// holeCount, when given, gets how many separate holes there are.
std::vector<std::uint8_t> HolesOf(const Labelled& parts, int width, int label, int* holeCount = nullptr) {
  const Blob& b = parts.Blobs[static_cast<std::size_t>(label)];
  const int w = b.Width(), h = b.Height();
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(w * h), 0);
  std::vector<int> stack;
  auto fill = [&](int x0, int y0, std::uint8_t mark) {
    auto push = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= w || y >= h) return;
      const std::size_t i = static_cast<std::size_t>(y * w + x);
      if (seen[i] || LabelAt(parts, width, b.Left + x, b.Top + y) == label) return;
      seen[i] = mark;
      stack.push_back(y * w + x);
    };
    push(x0, y0);
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      push(p % w + 1, p / w), push(p % w - 1, p / w), push(p % w, p / w + 1), push(p % w, p / w - 1);
    }
  };
  for (int x = 0; x < w; ++x) fill(x, 0, 1), fill(x, h - 1, 1);
  for (int y = 0; y < h; ++y) fill(0, y, 1), fill(w - 1, y, 1);
  int holes = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * w + x);
      if (seen[i] || LabelAt(parts, width, b.Left + x, b.Top + y) == label) continue;
      fill(x, y, 2);
      ++holes;
    }
  if (holeCount) *holeCount = holes;
  std::vector<std::uint8_t> result(seen.size(), 0);
  for (std::size_t i = 0; i < seen.size(); ++i) result[i] = seen[i] == 2;
  return result;
}

double Fill(const Blob& b) { return static_cast<double>(b.Pixels) / (static_cast<double>(b.Width()) * b.Height()); }

}  // namespace

void TurnButtonsOver(GreyImage& page, double textHeight) {
  const Labelled parts = FindComponents(InkOfPage(page), true);
  for (std::size_t label = 0; label < parts.Blobs.size(); ++label) {
    const Blob& b = parts.Blobs[label];
    if (b.Height() < 1.1 * textHeight || b.Height() > 4 * textHeight || b.Width() < 1.5 * textHeight || Fill(b) < 0.5) continue;
    const std::vector<std::uint8_t> holes = HolesOf(parts, page.Width, static_cast<int>(label));
    // The words are the holes; the button's own shape becomes paper.
    long holePixels = 0;
    for (const auto h : holes) holePixels += h;
    if (holePixels < 0.02 * b.Width() * b.Height()) continue;  // a filled shape without words: a picture
    // Within the button, its light words turn dark and everything else (the button, the counters
    // of its letters, its soft edge) turns to paper.
    const int rim = std::max(2, static_cast<int>(0.1 * textHeight));
    for (int y = std::max(0, b.Top - rim); y <= std::min(page.Height - 1, b.Bottom + rim); ++y)
      for (int x = std::max(0, b.Left - rim); x <= std::min(page.Width - 1, b.Right + rim); ++x) {
        const bool inside = x >= b.Left && x <= b.Right && y >= b.Top && y <= b.Bottom;
        const bool hole = inside && holes[static_cast<std::size_t>((y - b.Top) * b.Width() + (x - b.Left))];
        page.At(x, y) = hole && page.At(x, y) > kInk ? static_cast<std::uint8_t>(255 - page.At(x, y)) : 255;
      }
  }
}

void RemoveLongLines(GreyImage& page, double textHeight) {
  const Labelled parts = FindComponents(InkOfPage(page), true);
  for (std::size_t label = 0; label < parts.Blobs.size(); ++label) {
    const Blob& b = parts.Blobs[label];
    const double longSide = std::max(b.Width(), b.Height()), shortSide = std::min(b.Width(), b.Height());
    const bool rule = longSide > 3 * textHeight && shortSide < 0.3 * textHeight;
    const bool frame = b.Width() > 3 * textHeight && b.Height() > 1.5 * textHeight && Fill(b) < 0.12;
    if (rule || frame) Erase(page, parts, static_cast<int>(label));
  }
}

std::vector<QRect> RemoveItemMarks(GreyImage& page, double textHeight) {
  const Labelled parts = FindComponents(InkOfPage(page), true);
  const auto& blobs = parts.Blobs;
  // The piece nearest to the right of a blob on its line, or -1.
  auto rightNeighbour = [&](const Blob& b) {
    int best = -1;
    int nearest = static_cast<int>(4 * textHeight);
    for (std::size_t j = 0; j < blobs.size(); ++j) {
      const Blob& o = blobs[j];
      if (&o == &b || o.Left <= b.Right || o.Left - b.Right >= nearest || o.Height() < 0.3 * textHeight) continue;
      if (o.Bottom < b.Top - 0.5 * textHeight || o.Top > b.Bottom + 0.5 * textHeight) continue;
      nearest = o.Left - b.Right, best = static_cast<int>(j);
    }
    return best;
  };
  // Nothing on its line within the given distance to its left.
  auto apartOnTheLeft = [&](const Blob& b, double distance) {
    return std::none_of(blobs.begin(), blobs.end(), [&](const Blob& o) {
      return &o != &b && o.Right < b.Left && o.Right >= b.Left - distance && o.Bottom >= b.Top - 0.3 * textHeight &&
             o.Top <= b.Bottom + 0.3 * textHeight;
    });
  };
  struct Mark {
    int Label;
    bool Hollow;
    double Size;
  };
  std::vector<Mark> marks;
  for (std::size_t label = 0; label < blobs.size(); ++label) {
    const Blob& b = blobs[label];
    const double size = std::max(b.Width(), b.Height());
    if (b.Width() > 1.4 * b.Height() || b.Height() > 1.4 * b.Width()) continue;
    bool hollow = false;
    if (size >= 0.45 * textHeight && size <= 1.4 * textHeight) {
      // A box or ring: one hole that fills most of it (letters have smaller or more holes).
      long hole = 0;
      int holes = 0;
      for (const auto h : HolesOf(parts, page.Width, static_cast<int>(label), &holes)) hole += h;
      hollow = holes == 1 && hole > 0.4 * b.Width() * b.Height();
      if (!hollow) continue;
    } else if (!(size >= 0.22 * textHeight && size < 0.45 * textHeight && Fill(b) > 0.6)) {
      continue;
    }
    // Apart from what follows, by more than letters of a word stand, and on its middle; a bullet
    // may end a line of a paragraph.
    const int next = rightNeighbour(b);
    if (next < 0 && hollow) continue;
    if (next >= 0) {
      const Blob& o = blobs[static_cast<std::size_t>(next)];
      if (o.Left - b.Right < std::max(0.25 * textHeight, 0.35 * b.Height())) continue;
      if (!hollow && std::abs(b.CentreY() - o.CentreY()) > 0.3 * textHeight) continue;
    }
    // A box or circle stands first on its line; a bullet may part words of a paragraph, with
    // spaces on both sides.
    if (!apartOnTheLeft(b, hollow ? 0.8 * textHeight : 0.25 * textHeight)) continue;
    marks.push_back({static_cast<int>(label), hollow, size});
  }
  // Marks come in numbers and alike: three or more of one kind, size and shape.
  std::vector<GlyphShape> shapes;
  for (const Mark& m : marks) {
    const Blob& b = blobs[static_cast<std::size_t>(m.Label)];
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(b.Width() * b.Height()), 0);
    for (int y = b.Top; y <= b.Bottom; ++y)
      for (int x = b.Left; x <= b.Right; ++x)
        ink[static_cast<std::size_t>((y - b.Top) * b.Width() + (x - b.Left))] = LabelAt(parts, page.Width, x, y) == m.Label;
    shapes.push_back(ShapeOfInk(ink, b.Width(), b.Height()));
  }
  std::vector<QRect> removed;
  for (std::size_t k = 0; k < marks.size(); ++k) {
    const Mark& m = marks[k];
    std::size_t alike = 0;
    for (std::size_t j = 0; j < marks.size(); ++j) {
      const Mark& o = marks[j];
      alike += o.Hollow == m.Hollow && o.Size < 1.3 * m.Size && m.Size < 1.3 * o.Size && ShapeDistance(shapes[k], shapes[j]) < kShapeMatch;
    }
    if (alike < 3) continue;
    // With its soft edge: what the threshold left of it would read as a small letter.
    const Blob& b = blobs[static_cast<std::size_t>(m.Label)];
    const int rim = std::max(2, static_cast<int>(0.08 * textHeight));
    for (int y = std::max(0, b.Top - rim); y <= std::min(page.Height - 1, b.Bottom + rim); ++y)
      for (int x = std::max(0, b.Left - rim); x <= std::min(page.Width - 1, b.Right + rim); ++x) page.At(x, y) = 255;
    removed.emplace_back(QPoint(b.Left, b.Top), QPoint(b.Right, b.Bottom));
  }
  return removed;
}

}  // namespace glimmerset::picture
