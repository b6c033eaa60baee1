// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rectifier.h"

#include <algorithm>
#include <cmath>

namespace glimmerset::picture {

// Averages the source distance from a cell centre to its right and lower neighbours: the source
// pixels one cell spans at that point.
double SourcePitch(const Homography& toSource, double col, double row) {
  const QPointF a = toSource.Map(col, row), b = toSource.Map(col + 1, row), c = toSource.Map(col, row + 1);
  return (std::hypot(b.x() - a.x(), b.y() - a.y()) + std::hypot(c.x() - a.x(), c.y() - a.y())) / 2;
}

GreyImage Rectify(const GreyImage& source, const Homography& toSource, const QRectF& region, double pixelsPerCell) {
  // The region is in cell units, so a region 10 cells wide at 32 pixels a cell gives 320 pixels; a
  // side is never under 1.
  const int width = std::max(1, static_cast<int>(std::lround(region.width() * pixelsPerCell)));
  const int height = std::max(1, static_cast<int>(std::lround(region.height() * pixelsPerCell)));
  GreyImage result(width, height);
  // This is the number of source pixels per output pixel at the region's centre; a pitch of 96 at
  // 32 pixels a cell gives 3, so each output pixel averages 3 × 3 source samples.
  const double ratio = SourcePitch(toSource, region.center().x(), region.center().y()) / pixelsPerCell;
  // The clamp limits the work to at most 16 samples a pixel and gives at least one.
  const int samples = std::clamp(static_cast<int>(std::lround(ratio)), 1, 4);
  const double step = 1.0 / (pixelsPerCell * samples);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum = 0;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
          // Samples sit at the centres of equal sub-squares of the output pixel, step being one
          // sub-square's side in cells.
          const double u = region.left() + x / pixelsPerCell + (sx + 0.5) * step;
          const double v = region.top() + y / pixelsPerCell + (sy + 0.5) * step;
          const QPointF p = toSource.Map(u, v);
          sum += source.Sample(p.x(), p.y());
        }
      // Adding 0.5 rounds the mean, and the clamp keeps it within a byte.
      result.At(x, y) = static_cast<std::uint8_t>(std::clamp(sum / static_cast<float>(samples * samples) + 0.5f, 0.0f, 255.0f));
    }
  }
  return result;
}

}  // namespace glimmerset::picture
