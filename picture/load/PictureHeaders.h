// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureHeaders: what a picture file asks of its decoder, read before it is decoded: the scans of
// a JPEG (a progressive one decodes the whole picture again for each of them), and the pixel data
// an uncompressed BMP or PNM must hold for the size its header declares (a header of a few bytes
// can declare millions of pixels that the file does not hold).

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

namespace glimmerset::picture {

// Ordinary progressive JPEGs have about ten scans.
inline constexpr int kMostJpegScans = 100;

// The scans of the JPEG on the device, counted from the device's start up to its end, or up to
// one more than most; the device is left where it stood. Reads the file, not its pixels.
int JpegScanCount(QIODevice& device, int most = kMostJpegScans);

// The bytes a file of the format ("bmp", "pbm", "pgm" or "ppm", as Qt names them) must hold at
// least for the pixels its header declares; 0 for other formats, compressed data and headers it
// cannot read. Reads the header at the device's start; the device is left where it stood.
qint64 LeastFileBytes(QIODevice& device, const QByteArray& format);

}  // namespace glimmerset::picture
