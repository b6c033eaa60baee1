// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A crafted JPEG made at test time, for the tests of the picture loader, the command line and the
// window: its header check counts a photo's few scans, though libjpeg decodes thousands more.

#include <QImage>

#include "SavedPicture.h"

namespace glimmerset::testing {

// Each group of extra scans hides behind "FF 00" and a length, which the check takes for a segment
// to skip and libjpeg for stray bytes to pass over. A white page of 16 megapixels makes every scan
// cost a pass over all its blocks.
inline QByteArray HiddenScansJpeg(int groups) {
  QImage white(4000, 4000, QImage::Format_Grayscale8);
  white.fill(255);
  const QByteArray progressive = SavedPicture(white, "jpeg", true);
  const qsizetype lastScan = progressive.lastIndexOf("\xff\xda"), end = progressive.lastIndexOf("\xff\xd9");
  const QByteArray scan = progressive.mid(lastScan, end - lastScan);
  const QByteArray group = scan.repeated(static_cast<qsizetype>(60000 / scan.size()));
  const char length[] = {char(0xFF), char(0x00), char((group.size() + 2) >> 8), char((group.size() + 2) & 0xFF)};
  const QByteArray hidden = (QByteArray(length, 4) + group).repeated(groups);
  return progressive.left(lastScan) + hidden + progressive.mid(lastScan);
}

}  // namespace glimmerset::testing
