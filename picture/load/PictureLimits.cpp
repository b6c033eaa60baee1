// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/PictureLimits.h"

#include <algorithm>
#include <cmath>

namespace glimmerset::picture {

bool WithinPictureLimits(QSize size, qint64 mostPixels) {
  return size.width() <= kMaximumPictureSide && size.height() <= kMaximumPictureSide &&
         static_cast<qint64>(size.width()) * size.height() <= mostPixels;
}

bool TooSmallForPuzzle(QSize size) { return size.width() < kSmallestPictureSide || size.height() < kSmallestPictureSide; }

std::optional<PageSize> PagePixels(QSizeF points, qint64 mostPixels) {
  const double width = points.width(), height = points.height();
  if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) return std::nullopt;
  // Dots per inch that keep each limit: the sides, then the area.
  double dpi = std::min({kPdfDpi, 72.0 * kMaximumPictureSide / width, 72.0 * kMaximumPictureSide / height,
                         72.0 * std::sqrt(static_cast<double>(mostPixels) / (width * height))});
  const auto pixelsAt = [&](double at) {
    const double w = std::floor(width * at / 72), h = std::floor(height * at / 72);
    // Beyond what a size holds: so large a page fails the limits below however it is scaled.
    if (w > kMaximumPictureSide || h > kMaximumPictureSide) return QSize(kMaximumPictureSide + 1, kMaximumPictureSide + 1);
    return QSize(static_cast<int>(w), static_cast<int>(h));
  };
  QSize pixels = pixelsAt(dpi);
  // Floating point may round a product up past a limit: a little fewer dots then.
  for (int tries = 0; tries < 8 && !WithinPictureLimits(pixels, mostPixels); ++tries) pixels = pixelsAt(dpi *= 0.999);
  if (!WithinPictureLimits(pixels, mostPixels) || TooSmallForPuzzle(pixels)) return std::nullopt;
  return PageSize{pixels, dpi};
}

}  // namespace glimmerset::picture
