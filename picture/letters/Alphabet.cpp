// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/letters/Alphabet.h"

#include <QChar>
#include <QList>

namespace glimmerset::picture {

// Digits and '|' are mapped before the letter test, which would reject them; any other character
// is upper-cased and kept only when IsGridLetter accepts the capital.
char32_t ToGridLetter(char32_t c) {
  switch (c) {
    case '0': return 'O';
    case '1': return 'I';
    case '2': return 'Z';
    case '5': return 'S';
    case '6': return 'G';
    case '8': return 'B';
    case '|': return 'I';
    default: break;
  }
  if (!QChar::isLetter(c)) return 0;
  const char32_t upper = QChar::toUpper(c);
  return IsGridLetter(upper) ? upper : 0;
}

char32_t ToGridLetter(std::string_view utf8) {
  // NFC joins a letter and a combining accent into one code point, so such a pair still counts as
  // one character.
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).normalized(QString::NormalizationForm_C);
  const QList<uint> codes = text.toUcs4();
  // Empty text, or two or more code points, gives 0.
  return codes.size() == 1 ? ToGridLetter(static_cast<char32_t>(codes.front())) : 0;
}

QString LetterText(char32_t letter) {
  // No letter (0) gives empty text, not a NUL character.
  if (!letter) return {};
  return QString::fromUcs4(&letter, 1);
}

char32_t SmallOf(char32_t letter) { return QChar::toLower(letter); }

}  // namespace glimmerset::picture
