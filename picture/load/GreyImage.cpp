// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/GreyImage.h"

#include <algorithm>
#include <array>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "picture/load/Components.h"

namespace glimmerset::picture {

float GreyImage::Sample(double x, double y) const {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  const float ax = static_cast<float>(x - fx);
  const float ay = static_cast<float>(y - fy);
  auto value = [this](int px, int py) -> float {
    if (px < 0 || py < 0 || px >= Width || py >= Height) return 255.0f;
    return At(px, py);
  };
  const float top = value(x0, y0) * (1 - ax) + value(x0 + 1, y0) * ax;
  const float bottom = value(x0, y0 + 1) * (1 - ax) + value(x0 + 1, y0 + 1) * ax;
  return top * (1 - ay) + bottom * ay;
}

int OtsuThreshold(const GreyImage& image) {
  GreyHistogram histogram{};
  for (const auto p : image.Pixels) histogram[p] += 1;
  return OtsuThreshold(histogram);
}

int OtsuThreshold(const GreyHistogram& histogram) {
  double total = 0;
  for (const double count : histogram) total += count;
  double sumAll = 0;
  for (int v = 0; v < 256; ++v) sumAll += v * histogram[static_cast<std::size_t>(v)];
  double weightDark = 0, sumDark = 0, best = -1;
  int threshold = kMiddleGrey;
  for (int v = 0; v < 256; ++v) {
    weightDark += histogram[static_cast<std::size_t>(v)];
    if (weightDark == 0) continue;
    const double weightLight = total - weightDark;
    if (weightLight == 0) break;
    sumDark += v * histogram[static_cast<std::size_t>(v)];
    const double meanDark = sumDark / weightDark;
    const double meanLight = (sumAll - sumDark) / weightLight;
    const double between = weightDark * weightLight * (meanDark - meanLight) * (meanDark - meanLight);
    if (between > best) {
      best = between;
      threshold = v;
    }
  }
  return threshold;
}

namespace {

constexpr int kCoarseSide = 200;          // the side of the coarse view in which paper is looked for
constexpr double kLeastPaperShare = 0.08; // a light region this share of the picture is paper

}  // namespace

// The light part is looked for in a coarse view whose cells each average many pixels.
bool HoldsPaper(const GreyImage& grey) {
  const int light = OtsuThreshold(grey) + 1;
  const GreyImage coarse = ShrunkBy(grey, std::max(1, std::max(grey.Width, grey.Height) / kCoarseSide));
  BinaryImage paper = DarkerThan(coarse, light);
  for (std::uint8_t& p : paper.Pixels) p ^= 1;  // the light cells
  int largest = 0;
  for (const Blob& region : FindComponents(paper, false).Blobs) largest = std::max(largest, region.Pixels);
  return static_cast<double>(largest) >= kLeastPaperShare * static_cast<double>(coarse.Pixels.size());
}

GreyImage GreyOf(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  const int width = grey.width(), height = grey.height();
  GreyImage result(width, height);
  for (int y = 0; y < height; ++y) {
    const uchar* line = grey.constScanLine(y);
    std::copy(line, line + width, result.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  // Paper covers most of a page: when nearly all pixels are dark and no paper shows among the
  // light ones (a dark screen, not a page photographed on a dark table), the ink is the light part.
  const auto dark = static_cast<std::size_t>(std::count_if(result.Pixels.begin(), result.Pixels.end(), [](std::uint8_t p) { return p < kMiddleGrey; }));
  if (dark * 4 > result.Pixels.size() * 3 && !HoldsPaper(result)) TurnOver(result);
  return result;
}

void TurnOver(GreyImage& image) {
  for (auto& p : image.Pixels) p = static_cast<std::uint8_t>(255 - p);
}

GreyImage ShrunkBy(const GreyImage& image, int factor) {
  if (factor <= 1) return image;
  GreyImage result(std::max(1, image.Width / factor), std::max(1, image.Height / factor));
  // Each result pixel is the mean of the factor by factor block under it (the part of the block
  // inside a picture smaller than the factor): the block's columns are summed down first, one
  // row of the result at a time.
  const int across = std::min(image.Width, result.Width * factor);
  std::vector<int> columns(static_cast<std::size_t>(across));
  for (int y = 0; y < result.Height; ++y) {
    std::fill(columns.begin(), columns.end(), 0);
    const int rows = std::min(factor, image.Height - y * factor);
    for (int dy = 0; dy < rows; ++dy) {
      const std::uint8_t* line = image.Pixels.data() + static_cast<std::size_t>(y * factor + dy) * static_cast<std::size_t>(image.Width);
      for (int x = 0; x < across; ++x) columns[static_cast<std::size_t>(x)] += line[x];
    }
    std::uint8_t* out = result.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(result.Width);
    for (int x = 0; x < result.Width; ++x) {
      const int first = x * factor, last = std::min(across, first + factor);
      int sum = 0;
      for (int sx = first; sx < last; ++sx) sum += columns[static_cast<std::size_t>(sx)];
      const int count = (last - first) * rows;
      out[x] = static_cast<std::uint8_t>(count > 0 ? sum / count : 255);
    }
  }
  return result;
}

BinaryImage DarkerThan(const GreyImage& image, int level) {
  BinaryImage ink(image.Width, image.Height, 0);
  if (level <= 0) return ink;
  if (level > 255) {
    std::fill(ink.Pixels.begin(), ink.Pixels.end(), 1);
    return ink;
  }
  const auto below = static_cast<std::uint8_t>(level);
  const std::uint8_t* in = image.Pixels.data();
  std::uint8_t* out = ink.Pixels.data();
  const std::size_t count = image.Pixels.size();
  std::size_t i = 0;
#ifdef __SSE2__
  // Sixteen pixels at a time: flipping the top bit makes the unsigned order the signed one.
  const __m128i flip = _mm_set1_epi8(static_cast<char>(0x80)), one = _mm_set1_epi8(1);
  const __m128i limit = _mm_xor_si128(_mm_set1_epi8(static_cast<char>(below)), flip);
  for (; i + 16 <= count; i += 16) {
    const __m128i p = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), flip);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(_mm_cmplt_epi8(p, limit), one));
  }
#endif
  for (; i < count; ++i) out[i] = in[i] < below ? 1 : 0;
  return ink;
}

}  // namespace glimmerset::picture
