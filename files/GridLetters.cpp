// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridLetters.h"

#include <QList>
#include <QString>

#include "UnicodeLetters.h"

namespace glimmerset {

bool IsGridLetter(char32_t c) { return c > 0 && QChar::isLetter(c) && QChar::isUpper(c); }

std::string GridLettersOf(std::string_view utf8) {
  // NFC joins a letter and its combining accent into one code point before the letters are picked.
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).normalized(QString::NormalizationForm_C);
  std::string letters;
  for (const uint code : text.toUcs4())
    if (QChar::isLetter(code)) {
      const char32_t upper = UpperLetter(code);  // ß as ẞ, one letter as in the lists
      // Only letters whose upper form is an upper-case letter are kept, so letters with no capital
      // form, such as those of scripts without case, are left out.
      if (IsGridLetter(upper)) letters += Utf8Of(upper);
    }
  return letters;
}

std::string Utf8Of(char32_t letter) {
  // A zero letter gives an empty string.
  if (!letter) return {};
  return QString::fromUcs4(&letter, 1).toStdString();
}

}  // namespace glimmerset
