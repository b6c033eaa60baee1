// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/GreyImage.h"

#include <algorithm>
#include <array>
#include <cmath>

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

GreyImage GreyOf(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  GreyImage result(grey.width(), grey.height());
  std::array<std::size_t, 256> histogram{};
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    std::copy(line, line + grey.width(), result.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * grey.width());
    for (int x = 0; x < grey.width(); ++x) ++histogram[line[x]];
  }
  // Paper covers most of a page: when nearly all pixels are dark (a dark screen, not a page
  // photographed on a dark table), the ink is the light part.
  std::size_t dark = 0;
  for (int v = 0; v < kMiddleGrey; ++v) dark += histogram[static_cast<std::size_t>(v)];
  if (dark * 4 > result.Pixels.size() * 3)
    for (auto& p : result.Pixels) p = static_cast<std::uint8_t>(255 - p);
  return result;
}

GreyImage ShrunkBy(const GreyImage& image, int factor) {
  if (factor <= 1) return image;
  GreyImage result(std::max(1, image.Width / factor), std::max(1, image.Height / factor));
  for (int y = 0; y < result.Height; ++y) {
    for (int x = 0; x < result.Width; ++x) {
      int sum = 0, count = 0;
      for (int dy = 0; dy < factor; ++dy) {
        const int sy = y * factor + dy;
        if (sy >= image.Height) break;
        for (int dx = 0; dx < factor; ++dx) {
          const int sx = x * factor + dx;
          if (sx >= image.Width) break;
          sum += image.At(sx, sy);
          ++count;
        }
      }
      result.At(x, y) = static_cast<std::uint8_t>(count ? sum / count : 255);
    }
  }
  return result;
}

BinaryImage DarkerThan(const GreyImage& image, int level) {
  BinaryImage ink(image.Width, image.Height, 0);
  std::transform(image.Pixels.begin(), image.Pixels.end(), ink.Pixels.begin(), [level](std::uint8_t p) { return p < level ? 1 : 0; });
  return ink;
}

}  // namespace glimmerset::picture
