// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/WhiteGround.h"

namespace glimmerset::picture {

QImage OnWhite(QImage image) {
  if (!image.hasAlphaChannel()) return image;
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  // Over white: each premultiplied channel gains the white that shows through, 255 - alpha.
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int clear = 255 - qAlpha(line[x]);
      line[x] = qRgb(qRed(line[x]) + clear, qGreen(line[x]) + clear, qBlue(line[x]) + clear);
    }
  }
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

}  // namespace glimmerset::picture
