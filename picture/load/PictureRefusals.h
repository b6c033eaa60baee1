// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureRefusals: the texts with which the loader refuses a picture or PDF page before it reads
// it, each saying what is wrong. File names show as ShownFileName shows them.

#include <QSize>
#include <QString>

#include "picture/PictureError.h"

namespace glimmerset::picture {

// "%1 is too large to read (W × H pixels; the most is 60 megapixels)", or, for a side longer than
// 20,000 pixels, "... the most is 20,000 pixels a side)".
PictureError TooLargePicture(const QString& fileName, QSize size);
// "%1 is too large to read (N MB; the most is 200 MB)"
PictureError TooLargeFile(const QString& fileName, qint64 bytes);
// "%1 is too small to hold a puzzle"
PictureError TooSmallForAPuzzle(const QString& fileName);
// "%1 has no page %2"
PictureError NoSuchPage(const QString& fileName, int page);
// "%1 could not be read within 10 seconds"
PictureError TookTooLong(const QString& fileName, int seconds);
// "%1 does not exist"
PictureError DoesNotExist(const QString& fileName);
// "%1 is protected by a password"
PictureError PasswordProtected(const QString& fileName);
// "PDF pages cannot be read: %1 could not be started"
PictureError NoPageProgram(const QString& program);

}  // namespace glimmerset::picture
