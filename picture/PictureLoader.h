// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureLoader: a picture file (PNG, JPEG, TIFF, BMP, WebP, GIF through Qt's image plugins) or
// one page of a PDF file (rendered by Qt PDF at 300 dpi) as an image. Files that are empty, no
// picture, damaged or larger than 60 megapixels are refused before they are decoded in full.

#include <QImage>
#include <QString>

namespace glimmerset::picture {

inline constexpr qint64 kMaximumPicturePixels = 60'000'000;
inline constexpr int kPdfDpi = 300;
inline constexpr qint64 kMaximumFileBytes = 1LL << 30;  // no picture of 60 megapixels is larger

struct LoadedPicture {
  QImage Image;
  int PageCount = 1;  // pages of a PDF file; 1 for a picture
};

// Loads the picture, or page (from 1) of a PDF file. Throws PictureError: "%1 is not a picture
// Glimmerset can read", or for a page a PDF file does not have, "%1 has no page %2".
LoadedPicture LoadPicture(const QString& fileName, int page = 1);

// The same for the file's bytes; name stands in the messages.
LoadedPicture LoadPictureData(const QByteArray& bytes, const QString& name, int page = 1);

}  // namespace glimmerset::picture
