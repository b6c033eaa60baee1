// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/PictureRefusals.h"

#include <QCoreApplication>
#include <QLocale>

#include "picture/load/PictureLimits.h"
#include "files/FileNames.h"

namespace glimmerset::picture {

namespace {

// A limit as the user's language writes numbers (as English does where no language is set).
QString LimitText(qint64 limit) {
  // QLocale() is the default locale. A C locale is replaced by US English so that limits are
  // grouped, as in "20,000".
  QLocale locale;
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  return locale.toString(limit);
}

}  // namespace

// The side message is used if either side is too long, else the megapixel one: 60,000,000 /
// 1,000,000 shows 60.
PictureError TooLargePicture(const QString& fileName, QSize size) {
  const bool sides = size.width() > kMaximumPictureSide || size.height() > kMaximumPictureSide;
  return PictureError((sides ? QCoreApplication::translate("PictureReader", "%1 is too large to read (%2 × %3 pixels; the most is %4 pixels a side)")
                             : QCoreApplication::translate("PictureReader", "%1 is too large to read (%2 × %3 pixels; the most is %4 megapixels)"))
                          .arg(ShownFileName(fileName))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(LimitText(sides ? kMaximumPictureSide : kMaximumPicturePixels / 1'000'000)));
}

PictureError TooLargeFile(const QString& fileName, qint64 bytes) {
  return PictureError(QCoreApplication::translate("PictureReader", "%1 is too large to read (%2 MB; the most is %3 MB)")
                          .arg(ShownFileName(fileName))
                          .arg((bytes + (1 << 20) - 1) >> 20)
                          .arg(LimitText(kMaximumFileBytes >> 20)));
}

PictureError TooSmallForAPuzzle(const QString& fileName) {
  return PictureError(QCoreApplication::translate("PictureReader", "%1 is too small to hold a puzzle").arg(ShownFileName(fileName)));
}

PictureError DoesNotExist(const QString& fileName) {
  return PictureError(QCoreApplication::translate("PictureReader", "%1 does not exist").arg(ShownFileName(fileName)));
}

PictureError PasswordProtected(const QString& fileName) {
  return PictureError(QCoreApplication::translate("PictureReader", "%1 is protected by a password").arg(ShownFileName(fileName)));
}

PictureError NoSuchPage(const QString& fileName, int page) {
  return PictureError(QCoreApplication::translate("PictureReader", "%1 has no page %2").arg(ShownFileName(fileName)).arg(page));
}

PictureError TookTooLong(const QString& fileName, int seconds) {
  return PictureError(QCoreApplication::translate("PictureReader", "%1 could not be read within %2 seconds").arg(ShownFileName(fileName)).arg(seconds));
}

// The program's path is shown through ShownFileName like any file name.
PictureError NoPageProgram(const QString& program) {
  return PictureError(QCoreApplication::translate("PictureReader", "PDF pages cannot be read: %1 could not be started").arg(ShownFileName(program)));
}

}  // namespace glimmerset::picture
