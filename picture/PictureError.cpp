// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PictureError.h"

#include <QCoreApplication>

#include "picture/list/ReadingLanguage.h"
#include "files/FileNames.h"

namespace glimmerset::picture {

// Each of these builds the error and returns it, so the caller throws it; the "PictureReader"
// context makes them share that translation context with the reader's other messages.
PictureError NotAPicture(const QString& fileName) {
  return PictureError(QCoreApplication::translate("PictureReader", "%1 is not a picture Glimmerset can read").arg(ShownFileName(fileName)));
}

PictureError NoGridFound(const QString& fileName) {
  return PictureError(QCoreApplication::translate("PictureReader", "No letter grid found in %1").arg(ShownFileName(fileName)));
}

// Filling %1 and %2 in one arg call keeps a code that itself contains "%2" from being filled a
// second time.
PictureError UnknownLanguage(const QString& code) {
  return PictureError(QCoreApplication::translate("PictureReader", "%1 is not a language Glimmerset reads (it reads %2)")
                          .arg(code, ReadingLanguageCodes()));
}

}  // namespace glimmerset::picture
