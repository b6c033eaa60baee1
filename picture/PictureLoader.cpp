// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureLoader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>
#include <QTemporaryFile>
#include <cmath>

#include "PictureError.h"

namespace glimmerset::picture {

namespace {

// Width and height are multiplied in 64 bits so large sides cannot overflow an int; 10000 × 7000 =
// 70,000,000 is over the 60,000,000 limit.
bool TooLarge(QSize size) {
  return static_cast<qint64>(size.width()) * static_cast<qint64>(size.height()) > kMaximumPicturePixels;
}

LoadedPicture LoadPdfPage(const QByteArray& bytes, const QString& fileName, int page) {
  // Qt PDF loads a named file at once (from a device it loads in the background).
  QTemporaryFile copy;
  // A short write or a failed flush would leave an incomplete copy, so it is refused as no
  // picture; the document is declared after the copy, so it is destroyed before the temporary file
  // goes.
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) throw NotAPicture(fileName);
  QPdfDocument document;
  if (document.load(copy.fileName()) != QPdfDocument::Error::None || document.pageCount() < 1) throw NotAPicture(fileName);
  if (page < 1 || page > document.pageCount())
    throw PictureError(QCoreApplication::translate("PictureReader", "%1 has no page %2").arg(fileName).arg(page));
  // The size is in points, 72 to the inch; QPdfDocument counts pages from 0, so page 1 is index 0.
  const QSizeF points = document.pagePointSize(page - 1);
  double dpi = kPdfDpi;
  const double pixels = points.width() * points.height() * (dpi / 72) * (dpi / 72);
  // The pixel count grows with the square of the dpi, so the square root brings it down to the
  // limit: an A0 page of 2384 × 3370 points would be about 139.5 megapixels at 300 dpi, and the
  // dpi falls to about 197.
  if (pixels > kMaximumPicturePixels) dpi *= std::sqrt(kMaximumPicturePixels / pixels);
  // The floor of 1 keeps a page of no width or height from asking for an empty render.
  const QSize size(std::max(1, static_cast<int>(points.width() * dpi / 72)), std::max(1, static_cast<int>(points.height() * dpi / 72)));
  QImage image = document.render(page - 1, size);
  if (image.isNull()) throw NotAPicture(fileName);
  // Pages are rendered on a transparent ground; the paper is white.
  QImage page_(image.size(), QImage::Format_RGB32);
  page_.fill(Qt::white);
  {
    QImage over = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < over.height(); ++y) {
      const QRgb* from = reinterpret_cast<const QRgb*>(over.constScanLine(y));
      QRgb* to = reinterpret_cast<QRgb*>(page_.scanLine(y));
      for (int x = 0; x < over.width(); ++x) {
        const int a = qAlpha(from[x]);
        // Premultiplied channels never exceed alpha, so adding 255 − a lays the page over white
        // without going past 255: a fully transparent pixel becomes 255, and half-transparent
        // black (a = 128) becomes 127.
        to[x] = qRgb(qRed(from[x]) + 255 - a, qGreen(from[x]) + 255 - a, qBlue(from[x]) + 255 - a);
      }
    }
  }
  // Records the resolution actually used, in dots per metre; 300 dpi gives 11811.
  page_.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
  page_.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
  return {page_, document.pageCount()};
}

}  // namespace

LoadedPicture LoadPicture(const QString& fileName, int page) {
  const QFileInfo info(fileName);
  // Empty, non-regular and oversized files are refused from their metadata before any byte is
  // read.
  if (!info.isFile() || info.size() == 0 || info.size() > kMaximumFileBytes) throw NotAPicture(fileName);
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) throw PictureError(QCoreApplication::translate("PictureReader", "Cannot open file %1").arg(fileName));
  return LoadPictureData(file.readAll(), fileName, page);
}

LoadedPicture LoadPictureData(const QByteArray& bytes, const QString& name, int page) {
  if (bytes.isEmpty()) throw NotAPicture(name);
  // A PDF is told by its leading bytes, not by its name; only a PDF has pages beyond the first.
  if (bytes.startsWith("%PDF-")) return LoadPdfPage(bytes, name, page);
  if (page != 1) throw PictureError(QCoreApplication::translate("PictureReader", "%1 has no page %2").arg(name).arg(page));
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // Applies the file's orientation metadata, so the image comes out as the picture was meant to
  // stand.
  reader.setAutoTransform(true);
  // The size comes from the header without decoding; a format that gives none yields an invalid
  // size and is checked after decoding instead.
  const QSize size = reader.size();
  if (!reader.canRead() || (size.isValid() && TooLarge(size))) throw NotAPicture(name);
  // The largest picture taken, 60 megapixels of 4 bytes, must get past Qt's own limit.
  QImageReader::setAllocationLimit(512);
  QImage image = reader.read();
  // The decoded size is checked again for formats whose header gave none; a side under 8 pixels is
  // refused.
  if (image.isNull() || TooLarge(image.size()) || image.width() < 8 || image.height() < 8) throw NotAPicture(name);
  return {image, 1};
}

}  // namespace glimmerset::picture
