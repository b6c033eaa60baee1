// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureError: a picture the reader refuses (not a picture, damaged, too large, no grid in it),
// carrying the text the user sees; ReadCancelled: the user stopped a reading, as a CancelCheck
// told each step.

#include <QString>
#include <functional>

#include "core/CommandError.h"

namespace glimmerset::picture {

class PictureError : public CommandError {
 public:
  explicit PictureError(const QString& text) : CommandError(text.toStdString()), Text(text) {}
  QString Text;
};

struct ReadCancelled {};

// Asked now and then while a picture is loaded or read; true stops it with ReadCancelled.
using CancelCheck = std::function<bool()>;

// "%1 is not a picture Glimmerset can read"
PictureError NotAPicture(const QString& fileName);
// "No letter grid found in %1"
PictureError NoGridFound(const QString& fileName);
// "%1 is not a language Glimmerset reads (it reads %2)"
PictureError UnknownLanguage(const QString& code);

}  // namespace glimmerset::picture
