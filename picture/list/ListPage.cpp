// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/list/ListPage.h"

#include <algorithm>
#include <cmath>

#include "picture/load/Components.h"
#include "picture/grid/GlyphShapes.h"
#include "picture/grid/Median.h"

namespace glimmerset::picture {

namespace {

BinaryImage InkOfPage(const GreyImage& page) { return DarkerThan(page, kMiddleGrey); }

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

// The share of a piece's box that its holes cover.
double HoleShare(const Labelled& parts, int width, int label) {
  const std::vector<std::uint8_t> holes = HolesOf(parts, width, label);
  return holes.empty() ? 0 : static_cast<double>(std::count(holes.begin(), holes.end(), 1)) / static_cast<double>(holes.size());
}

constexpr double kThinFrame = 0.12;   // a frame's ink fills at most this share of its box, ...
constexpr double kBoldFrame = 0.3;    // ... or this share, bold, round ...
constexpr double kFramedHole = 0.5;   // ... a hole of at least this share of its box

}  // namespace

constexpr double kButtonShape = 1.5;  // a button is at least this many times wider than high

void TurnButtonsOver(GreyImage& page, double textHeight) {
  const Labelled parts = FindComponents(InkOfPage(page), true);
  for (std::size_t label = 0; label < parts.Blobs.size(); ++label) {
    const Blob& b = parts.Blobs[label];
    if (b.Height() < 1.1 * textHeight || b.Height() > 4 * textHeight || b.Width() < 1.5 * textHeight || Fill(b) < 0.5) continue;
    // A button holds a word: it is clearly wider than high (a bold O or R, its counter light, is
    // a letter).
    if (b.Width() < kButtonShape * b.Height()) continue;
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
        page.At(x, y) = hole && page.At(x, y) > kMiddleGrey ? static_cast<std::uint8_t>(255 - page.At(x, y)) : 255;
      }
  }
}

std::vector<QRect> RemoveLongLines(GreyImage& page, double textHeight) {
  // Rules are often printed light: grey pixels count.
  const Labelled parts = FindComponents(DarkerThan(page, kLightPrint), true);
  std::vector<QRect> frameStarts;
  for (std::size_t label = 0; label < parts.Blobs.size(); ++label) {
    const Blob& b = parts.Blobs[label];
    const double longSide = std::max(b.Width(), b.Height()), shortSide = std::min(b.Width(), b.Height());
    const bool rule = longSide > 3 * textHeight && shortSide < 0.3 * textHeight;
    const bool large = b.Width() > 3 * textHeight && b.Height() > 1.5 * textHeight;
    // A frame's ink lies along its edge: thin, or bold round a hole that is most of its box (an
    // outlined chip or button round a word).
    const bool frame = large && (Fill(b) < kThinFrame || (Fill(b) < kBoldFrame && HoleShare(parts, page.Width, static_cast<int>(label)) > kFramedHole));
    if (rule || frame) Erase(page, parts, static_cast<int>(label));
    if (frame) frameStarts.emplace_back(b.Left, b.Top, 1, b.Height());
  }
  return frameStarts;
}

// Of the letters' height: a speck is no wider or higher than this, ...
constexpr double kSpeckSize = 0.2;
// ... and stands at least this far beside the print, or this far above or below it.
constexpr double kSpeckApart = 0.15, kSpeckApartAbove = 0.7;

void RemoveSpecks(GreyImage& page, double textHeight) {
  const Labelled parts = FindComponents(DarkerThan(page, kLightPrint), true);
  const double most = kSpeckSize * textHeight;
  std::vector<char> speck(parts.Blobs.size(), 0);
  for (std::size_t label = 0; label < parts.Blobs.size(); ++label)
    speck[label] = parts.Blobs[label].Width() <= most && parts.Blobs[label].Height() <= most;
  const int beside = static_cast<int>(std::ceil(kSpeckApart * textHeight)), above = static_cast<int>(std::ceil(kSpeckApartAbove * textHeight));
  // Whether print (a piece larger than a speck) lies near one: beside it, or right above or
  // below it (the letter it is the dot or accent of).
  auto printNear = [&](const Blob& b) {
    const int top = std::max(0, b.Top - above), bottom = std::min(page.Height - 1, b.Bottom + above);
    for (int y = top; y <= bottom; ++y) {
      const bool level = y >= b.Top - beside && y <= b.Bottom + beside;
      const int from = std::max(0, level ? b.Left - beside : b.Left - 1), to = std::min(page.Width - 1, level ? b.Right + beside : b.Right + 1);
      for (int x = from; x <= to; ++x)
        if (const int other = LabelAt(parts, page.Width, x, y); other >= 0 && !speck[static_cast<std::size_t>(other)]) return true;
    }
    return false;
  };
  for (std::size_t label = 0; label < parts.Blobs.size(); ++label)
    if (speck[label] && !printNear(parts.Blobs[label])) Erase(page, parts, static_cast<int>(label));
}

// Letter heights between a mark and its item at the most.
constexpr double kFarthestItem = 3;

// A mark stands this many times farther from its item than the item's letters from each other.
constexpr double kMarkGap = 1.5;

// The gap between the first letters of the word that begins with the piece first: the middle of
// the first few, in pixels. onLine visits the pieces level with a stretch of height.
template <typename OnLine>
double LetterGapAfter(const std::vector<Blob>& blobs, const OnLine& onLine, int first, double height) {
  const Blob& start = blobs[static_cast<std::size_t>(first)];
  std::vector<const Blob*> word;
  onLine(start.Top, start.Bottom, [&](std::size_t j) {
    const Blob& o = blobs[j];
    if (o.Left >= start.Left && o.Left <= start.Left + 4 * height && o.Height() >= 0.3 * height) word.push_back(&o);
  });
  std::sort(word.begin(), word.end(), [](const Blob* a, const Blob* b) { return a->Left < b->Left; });
  std::vector<double> gaps;
  for (std::size_t i = 1; i < word.size() && gaps.size() < 3; ++i) {
    const int gap = word[i]->Left - word[i - 1]->Right;
    if (gap > height) break;  // the word has ended
    gaps.push_back(std::max(0, gap));
  }
  return gaps.empty() ? 0 : Median(gaps);
}

// How far apart a letter's shape lies from a mark's that is clearly another shape.
constexpr float kUnlikeMark = 2 * kShapeMatch;

std::vector<QRect> RemoveItemMarks(GreyImage& page, double textHeight) {
  const Labelled parts = FindComponents(DarkerThan(page, kPalestPrint), true);
  const auto& blobs = parts.Blobs;
  // The pieces by their middle's height, to find the pieces of a line quickly.
  std::vector<std::size_t> byHeight(blobs.size());
  for (std::size_t i = 0; i < blobs.size(); ++i) byHeight[i] = i;
  std::sort(byHeight.begin(), byHeight.end(), [&](std::size_t a, std::size_t b) { return blobs[a].CentreY() < blobs[b].CentreY(); });
  auto onLine = [&](double top, double bottom, auto&& visit) {
    const double reach = 3 * textHeight;
    auto it = std::lower_bound(byHeight.begin(), byHeight.end(), top - reach,
                               [&](std::size_t i, double y) { return blobs[i].CentreY() < y; });
    for (; it != byHeight.end() && blobs[*it].CentreY() <= bottom + reach; ++it) {
      const Blob& o = blobs[*it];
      if (o.Bottom >= top && o.Top <= bottom) visit(*it);
    }
  };
  struct Mark {
    int Label;
    double Size;
  };
  std::vector<Mark> marks;
  for (std::size_t label = 0; label < blobs.size(); ++label) {
    const Blob& b = blobs[label];
    if (b.Width() < 0.35 * b.Height() || b.Pixels < 4) continue;  // a bar is a letter's (I, l, 1)
    // The word that follows on the line: its nearest letter level with the mark (not one of the
    // line above or below, in a list set close), and how tall its letters stand.
    int next = -1;
    onLine(b.Top - 0.5 * b.Height(), b.Bottom + 0.5 * b.Height(), [&](std::size_t j) {
      const Blob& o = blobs[j];
      const bool level = b.CentreY() >= o.Top - 0.2 * o.Height() && b.CentreY() <= o.Bottom + 0.2 * o.Height();
      if (j != label && o.Left > b.Right && level && o.Height() >= std::max(0.3 * b.Height(), 0.5 * textHeight) &&
          (next < 0 || o.Left < blobs[static_cast<std::size_t>(next)].Left))
        next = static_cast<int>(j);
    });
    if (next < 0) continue;
    const Blob& first = blobs[static_cast<std::size_t>(next)];
    double height = first.Height();
    onLine(first.Top, first.Bottom, [&](std::size_t j) {
      const Blob& o = blobs[j];
      if (o.Left >= first.Left && o.Left <= first.Left + 3 * first.Height()) height = std::max<double>(height, o.Height());
    });
    const double size = std::max(b.Width(), b.Height());
    if (size < 0.15 * height || size > 1.8 * height) continue;
    // Apart from the word by a space, beside its letters rather than above or below them.
    if (first.Left - b.Right < 0.3 * height) continue;
    // ... but close before it: a column of dashes far off (a dashed frame) marks no item.
    if (first.Left - b.Right > kFarthestItem * height) continue;
    // ... and clearly wider than the word's own letters stand apart (a face spaced wide, as a
    // pixel font is, parts its letters by as much as a space).
    if (first.Left - b.Right <= kMarkGap * LetterGapAfter(blobs, onLine, next, height)) continue;
    if (b.CentreY() < first.Top - 0.2 * height || b.CentreY() > first.Bottom + 0.2 * height) continue;
    // First on its line; a small mark may also part the words of a paragraph, a space on each side.
    double leftGap = 1e9;
    onLine(std::min(b.Top, first.Top), std::max(b.Bottom, first.Bottom), [&](std::size_t j) {
      const Blob& o = blobs[j];
      if (j != label && o.Right < b.Left) leftGap = std::min<double>(leftGap, b.Left - o.Right);
    });
    if (leftGap < height) {
      // Between words: a bullet, a round or square dot on the middle of the line.
      const bool dot = size >= 0.2 * height && size <= 0.6 * height && Fill(b) >= 0.6 && b.Width() <= 1.6 * b.Height() &&
                       b.Height() <= 1.6 * b.Width() && std::abs(b.CentreY() - first.CentreY()) <= 0.25 * height;
      if (!dot || leftGap < 0.3 * height) continue;
    }
    // Nothing right above or below it but another mark of its size (the box of the item
    // above, in a list set close): it is no dot of an i or j, no accent.
    bool stacked = false;
    const double near = std::max(0.6 * height, 0.5 * textHeight);
    onLine(b.Top - near, b.Bottom + near, [&](std::size_t j) {
      const Blob& o = blobs[j];
      const bool alike = o.Width() < 1.3 * b.Width() && b.Width() < 1.3 * o.Width() && o.Height() < 1.3 * b.Height() && b.Height() < 1.3 * o.Height();
      stacked |= j != label && o.Left <= b.Right && o.Right >= b.Left && !alike;
    });
    if (stacked) continue;
    marks.push_back({static_cast<int>(label), size});
  }
  // Marks come in numbers and alike: three or more of one size and shape.
  auto shapeOf = [&](int label) {
    const Blob& b = blobs[static_cast<std::size_t>(label)];
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(b.Width() * b.Height()), 0);
    for (int y = b.Top; y <= b.Bottom; ++y)
      for (int x = b.Left; x <= b.Right; ++x)
        ink[static_cast<std::size_t>((y - b.Top) * b.Width() + (x - b.Left))] = LabelAt(parts, page.Width, x, y) == label;
    return ShapeOfInk(ink, b.Width(), b.Height());
  };
  std::vector<GlyphShape> shapes;
  for (const Mark& m : marks) shapes.push_back(shapeOf(m.Label));
  std::vector<bool> alikeMarks(marks.size(), false);
  for (std::size_t k = 0; k < marks.size(); ++k) {
    const Mark& m = marks[k];
    std::size_t alike = 0;
    for (std::size_t j = 0; j < marks.size(); ++j) {
      const Mark& o = marks[j];
      alike += o.Size < 1.3 * m.Size && m.Size < 1.3 * o.Size && ShapeDistance(shapes[k], shapes[j]) < kShapeMatch;
    }
    alikeMarks[k] = alike >= 3;
  }
  std::vector<bool> isMark(blobs.size(), false);
  for (std::size_t k = 0; k < marks.size(); ++k) isMark[static_cast<std::size_t>(marks[k].Label)] = alikeMarks[k];
  // Marks stand in a column of their own before the items. Where two lines or more close above
  // or below begin, at a mark's place, with a letter clearly unlike it (one may be a heading in
  // line with a column of boxes), it is the first letter of its word: the B of three items that
  // begin with B, spaced wide in a pixel or typewriter face.
  auto startsALine = [&](std::size_t j, double height) {
    bool first = true;
    const Blob& o = blobs[j];
    onLine(o.Top, o.Bottom, [&](std::size_t i) {
      const Blob& before = blobs[i];
      first &= i == j || before.Right >= o.Left || o.Left - before.Right > height || before.Height() < 0.3 * o.Height();
    });
    return first;
  };
  auto letterInColumn = [&](std::size_t k) {
    const Mark& m = marks[k];
    const Blob& b = blobs[static_cast<std::size_t>(m.Label)];
    const double height = std::max(m.Size, textHeight), reach = 10 * height;
    int letters = 0;
    onLine(b.Top - reach, b.Bottom + reach, [&](std::size_t j) {
      const Blob& o = blobs[j];
      if (isMark[j] || std::abs(o.Left - b.Left) > 0.3 * height || o.Height() < 0.5 * textHeight || o.Height() > 2 * height) return;
      if (startsALine(j, height) && ShapeDistance(shapes[k], shapeOf(static_cast<int>(j))) >= kUnlikeMark) ++letters;
    });
    return letters >= 2;
  };
  std::vector<QRect> removed;
  for (std::size_t k = 0; k < marks.size(); ++k) {
    const Mark& m = marks[k];
    if (!alikeMarks[k] || letterInColumn(k)) continue;
    // With its soft edge: what the threshold left of it would read as a small letter.
    const Blob& b = blobs[static_cast<std::size_t>(m.Label)];
    const int rim = std::max(2, static_cast<int>(0.08 * m.Size));
    for (int y = std::max(0, b.Top - rim); y <= std::min(page.Height - 1, b.Bottom + rim); ++y)
      for (int x = std::max(0, b.Left - rim); x <= std::min(page.Width - 1, b.Right + rim); ++x) page.At(x, y) = 255;
    removed.emplace_back(QPoint(b.Left, b.Top), QPoint(b.Right, b.Bottom));
  }
  return removed;
}

}  // namespace glimmerset::picture
