// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureLimits: what the picture reader takes in, so that every reading ends in seconds within
// bounded memory whatever the file holds: files of at most 200 MB, pictures of at most 20,000
// pixels a side and 60 megapixels, and PDF pages drawn within those limits (at 300 dots per inch,
// or fewer for a large page) by a process of their own that has 10 seconds and 500 MB.

#include <QSize>
#include <QSizeF>
#include <QtGlobal>
#include <chrono>
#include <optional>

namespace glimmerset::picture {

inline constexpr qint64 kMaximumPicturePixels = 60'000'000;
inline constexpr int kMaximumPictureSide = 20'000;
// The fewest pixels a side of a picture can hold a puzzle's grid in: three rows of small letters.
inline constexpr int kSmallestPictureSide = 16;
inline constexpr double kPdfDpi = 300;
// No picture of 60 megapixels comes near this; a larger file is refused before it is read.
inline constexpr qint64 kMaximumFileBytes = 200LL << 20;

struct PictureLimits {
  // A picture above this is refused; a PDF page is drawn at a resolution that keeps within it.
  qint64 MostPixels = kMaximumPicturePixels;
  // The time and memory a PDF page may take to draw, or a picture to decode.
  std::chrono::milliseconds PdfPageTime{10'000};
  qint64 PdfPageBytes = 500LL << 20;
};

struct PageSize {
  QSize Pixels;
  double Dpi = kPdfDpi;
};

// True when a picture of the size is within the limits of pixels and sides.
bool WithinPictureLimits(QSize size, qint64 mostPixels = kMaximumPicturePixels);
// True when a side is too short to hold a puzzle.
bool TooSmallForPuzzle(QSize size);

// The size in pixels a PDF page of that many points is drawn at: 300 dots per inch, or fewer for
// a page too large for the limits (the sides, and mostPixels). Sizes are rounded down, so no page
// ends up past a limit; a page that comes out too small to hold a puzzle on either side (or is no
// page at all: no area, not a number) gets none.
std::optional<PageSize> PagePixels(QSizeF points, qint64 mostPixels = kMaximumPicturePixels);

}  // namespace glimmerset::picture
