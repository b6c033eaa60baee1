// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/GlyphShapes.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "picture/letters/Alphabet.h"

namespace glimmerset::picture {

namespace {

// Shape pixels left clear on each side of the square, so a glyph's longer side spans kShapeSide -
// 2 * kMargin = 28 shape pixels.
constexpr int kMargin = 2;
// Letters are drawn on an image twice this size, so that the letter's ink does not reach the
// image's edge and get cut off.
constexpr int kDrawnPixels = 64;  // the size letters are drawn at before they become shapes

// Distances to the nearest ink by two passes of a 3-4 chamfer, in shape pixels.
void FillDistances(GlyphShape& shape) {
  // Marks a pixel that no ink has reached yet; it stays this large only when the shape has no
  // pixel at half ink or more.
  constexpr float kFar = 1e6f;
  auto& d = shape.Distance;
  // Seeds: a pixel counts as ink when at least half of it is covered.
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = shape.Ink[i] >= 0.5f ? 0.0f : kFar;
  auto at = [&](int x, int y) -> float& { return d[static_cast<std::size_t>(y * kShapeSide + x)]; };
  // Forward pass from the top left, taking the left, upper, upper-left and upper-right neighbours:
  // a straight step costs 3 and a diagonal step costs 4, so distances are in thirds of a pixel.
  for (int y = 0; y < kShapeSide; ++y)
    for (int x = 0; x < kShapeSide; ++x) {
      float v = at(x, y);
      if (x > 0) v = std::min(v, at(x - 1, y) + 3);
      if (y > 0) v = std::min(v, at(x, y - 1) + 3);
      if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + 4);
      if (x + 1 < kShapeSide && y > 0) v = std::min(v, at(x + 1, y - 1) + 4);
      at(x, y) = v;
    }
  // Backward pass from the bottom right, with the mirrored neighbours, finishes the distances that
  // the forward pass could only reach from one side.
  for (int y = kShapeSide - 1; y >= 0; --y)
    for (int x = kShapeSide - 1; x >= 0; --x) {
      float v = at(x, y);
      if (x + 1 < kShapeSide) v = std::min(v, at(x + 1, y) + 3);
      if (y + 1 < kShapeSide) v = std::min(v, at(x, y + 1) + 3);
      if (x + 1 < kShapeSide && y + 1 < kShapeSide) v = std::min(v, at(x + 1, y + 1) + 4);
      if (x > 0 && y + 1 < kShapeSide) v = std::min(v, at(x - 1, y + 1) + 4);
      at(x, y) = v;
    }
  // Thirds become pixels: a pixel two straight steps from ink holds 6 and becomes 2. A shape
  // without ink gets kShapeSide everywhere, which is as far as two points of the square can lie.
  for (float& v : d) v = v >= kFar ? kShapeSide : v / 3;
}

// Half the mean distance of a's ink from b's.
float OneWay(const GlyphShape& a, const GlyphShape& b) {
  float sum = 0, weight = 0;
  // Every pixel of a weighs b's distance to ink by a's own share of ink, so faint edge pixels
  // count less. An a without ink gets kShapeSide.
  for (std::size_t i = 0; i < a.Ink.size(); ++i) {
    sum += a.Ink[i] * b.Distance[i];
    weight += a.Ink[i];
  }
  return weight > 0 ? sum / weight : static_cast<float>(kShapeSide);
}

// The families tried, those of them installed: common faces of print and screen (and the faces
// metrically like Arial, Times, Courier, Verdana and Helvetica), then the desktop's defaults.
QStringList TemplateFamilies() {
  static const char* const kWanted[] = {
      "DejaVu Sans",     "DejaVu Sans Mono", "DejaVu Serif",   "Liberation Sans", "Liberation Serif", "Liberation Mono",
      "FreeSans",        "FreeSerif",        "FreeMono",       "TeX Gyre Heros",  "TeX Gyre Termes",  "TeX Gyre Cursor",
      "TeX Gyre Adventor", "Courier Prime",  "Comic Neue",     "Open Sans",       "Noto Sans",        "Noto Serif",
      "Noto Sans Mono",  "Ubuntu",           "Cantarell",
  };
  // Only the families that are installed are kept, in the list's order.
  const QStringList installed = QFontDatabase::families();
  QStringList families;
  for (const char* wanted : kWanted)
    if (installed.contains(QString::fromLatin1(wanted))) families << QString::fromLatin1(wanted);
  // The desktop's general and fixed-width faces are added last, unless one of them is already in
  // the list.
  for (const auto hint : {QFontDatabase::GeneralFont, QFontDatabase::FixedFont}) {
    const QString family = QFontDatabase::systemFont(hint).family();
    if (!family.isEmpty() && !families.contains(family)) families << family;
  }
  return families;
}

GlyphShape Drawn(char32_t letter, const QString& family, bool bold) {
  QImage image(kDrawnPixels * 2, kDrawnPixels * 2, QImage::Format_Grayscale8);
  image.fill(255);
  {
    // The painter lives in its own scope, so that painting has ended before the pixels are read.
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(kDrawnPixels);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, LetterText(letter));
  }
  // Bounding box of the pixels darker than kMiddleGrey.
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x)
      if (line[x] < kMiddleGrey) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  // A font that draws nothing for the letter gives an empty shape with Aspect 0, which Drawings
  // drops.
  if (right < 0) return GlyphShape{{}, {}, 0};
  const int w = right - left + 1, h = bottom - top + 1;
  // The box is cropped to a 0/1 bitmap, so a drawing is scaled in the same way as a glyph taken
  // from a photo.
  std::vector<std::uint8_t> ink(static_cast<std::size_t>(w * h), 0);
  for (int y = 0; y < h; ++y) {
    const uchar* line = image.constScanLine(top + y);
    for (int x = 0; x < w; ++x) ink[static_cast<std::size_t>(y * w + x)] = line[left + x] < kMiddleGrey ? 1 : 0;
  }
  return ShapeOfInk(ink, w, h);
}

// The letter as the fonts at hand draw it, regular and bold; drawn once for the program.
const std::vector<GlyphShape>& Drawings(char32_t letter, bool small) {
  // All threads share one cache, locked for the whole call, so each letter is drawn only once. The
  // family list is built on the first call.
  static std::mutex mutex;
  static std::map<std::pair<char32_t, bool>, std::vector<GlyphShape>> drawn;
  static const QStringList families = TemplateFamilies();
  const std::lock_guard lock(mutex);
  // A letter that no font draws leaves an empty entry here, so it is tried again on every call.
  auto& shapes = drawn[{letter, small}];
  if (shapes.empty())
    for (const QString& family : families)
      for (const bool bold : {false, true}) {
        GlyphShape shape = Drawn(small ? SmallOf(letter) : letter, family, bold);
        if (!shape.IsEmpty()) shapes.push_back(std::move(shape));
      }
  return shapes;
}

}  // namespace

GlyphShape ShapeOfInk(const std::vector<std::uint8_t>& ink, int width, int height) {
  GlyphShape shape;
  // A bitmap without area gives Aspect 0, which IsEmpty reports.
  if (width <= 0 || height <= 0) {
    shape.Aspect = 0;
    return shape;
  }
  shape.Aspect = static_cast<float>(width) / static_cast<float>(height);
  // A 20 by 40 glyph: scale = 28 / 40 = 0.7, drawn 14 by 28, offsetX = (32 - 14) / 2 = 9, offsetY
  // = 2.
  const double scale = (kShapeSide - 2 * kMargin) / static_cast<double>(std::max(width, height));
  const double offsetX = (kShapeSide - width * scale) / 2, offsetY = (kShapeSide - height * scale) / 2;
  // Each shape pixel takes the share of ink among 3 by 3 points spread over it. A point's column
  // depends on its x alone and its row on its y alone, so both are worked out once (-1 off the ink).
  constexpr int kPoints = 3;
  std::array<int, kShapeSide * kPoints> columns{}, rows{};
  for (int t = 0; t < kShapeSide; ++t)
    for (int s = 0; s < kPoints; ++s) {
      // Point s of shape pixel t lies at t + (s + 0.5) / 3; removing the offset and dividing by
      // the scale maps it back into the bitmap.
      const int x = static_cast<int>(std::floor((t + (s + 0.5) / kPoints - offsetX) / scale));
      const int y = static_cast<int>(std::floor((t + (s + 0.5) / kPoints - offsetY) / scale));
      columns[static_cast<std::size_t>(t * kPoints + s)] = x >= 0 && x < width ? x : -1;
      rows[static_cast<std::size_t>(t * kPoints + s)] = y >= 0 && y < height ? y : -1;
    }
  for (int ty = 0; ty < kShapeSide; ++ty)
    for (int tx = 0; tx < kShapeSide; ++tx) {
      int hits = 0;
      for (int sy = 0; sy < kPoints; ++sy) {
        const int y = rows[static_cast<std::size_t>(ty * kPoints + sy)];
        if (y < 0) continue;
        const std::uint8_t* line = ink.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int sx = 0; sx < kPoints; ++sx) {
          const int x = columns[static_cast<std::size_t>(tx * kPoints + sx)];
          if (x >= 0) hits += line[x] ? 1 : 0;
        }
      }
      // The share of ink, in ninths.
      shape.Ink[static_cast<std::size_t>(ty * kShapeSide + tx)] = static_cast<float>(hits) / (kPoints * kPoints);
    }
  FillDistances(shape);
  return shape;
}

GlyphShape ShapeOf(const Glyph& glyph) { return ShapeOfInk(glyph.Ink, glyph.Box.width(), glyph.Box.height()); }

GlyphShape MeanShape(const std::vector<const GlyphShape*>& shapes) {
  GlyphShape mean;
  if (shapes.empty()) {
    mean.Aspect = 0;
    return mean;
  }
  float aspect = 0;
  for (const GlyphShape* s : shapes) {
    for (std::size_t i = 0; i < mean.Ink.size(); ++i) mean.Ink[i] += s->Ink[i];
    aspect += s->Aspect;
  }
  const float n = static_cast<float>(shapes.size());
  for (float& v : mean.Ink) v /= n;
  mean.Aspect = aspect / n;
  // The distances are worked out again from the averaged ink, whose half-ink threshold keeps only
  // the pixels that at least half the shapes cover.
  FillDistances(mean);
  return mean;
}

float ShapeDistance(const GlyphShape& a, const GlyphShape& b) {
  if (a.IsEmpty() || b.IsEmpty()) return static_cast<float>(kShapeSide);
  // Aspects that differ by a factor of 2 add 3 × ln 2, about 2.1, which is far more than two faces
  // of one letter differ by.
  const float aspect = std::abs(std::log(a.Aspect / b.Aspect));
  return (OneWay(a, b) + OneWay(b, a)) / 2 + 3 * aspect;
}

float DistanceToLetter(const GlyphShape& shape, char32_t letter, bool small, float within) {
  // Drawing fonts needs a graphical application, so without one the call returns before it draws
  // anything.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return -1;
  const auto& drawings = Drawings(letter, small);
  if (drawings.empty()) return -1;
  if (shape.IsEmpty()) return static_cast<float>(kShapeSide);
  // A drawing whose proportions, or whose ink seen from the shape's, already lie farther than the
  // nearest drawing so far is passed over.
  float best = within;
  // Each drawing's distance is built up in steps, aspect first and then one half of the ink, and
  // the drawing is dropped as soon as a partial sum reaches the best so far. When no drawing beats
  // within, within is returned unchanged.
  for (const GlyphShape& drawing : drawings) {
    const float aspect = 3 * std::abs(std::log(shape.Aspect / drawing.Aspect));
    if (aspect >= best) continue;
    const float half = OneWay(shape, drawing) / 2 + aspect;
    if (half >= best) continue;
    // The finished sum equals ShapeDistance between the shape and this drawing.
    best = std::min(best, half + OneWay(drawing, shape) / 2);
  }
  return best;
}

}  // namespace glimmerset::picture
