// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridLetters.h"

#include <QList>
#include <QString>

namespace glimmerset {

namespace {
constexpr char32_t kSharpS = 0x00DF;
constexpr char32_t kCapitalSharpS = 0x1E9E;
}  // namespace

bool IsGridLetter(char32_t c) { return c > 0 && QChar::isLetter(c) && QChar::isUpper(c); }

std::string GridLettersOf(std::string_view utf8) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).normalized(QString::NormalizationForm_C);
  std::string letters;
  for (const uint code : text.toUcs4())
    if (QChar::isLetter(code)) {
      // ß has no capital in the simple case mapping; its capital is ẞ, one letter as in the lists.
      const char32_t upper = code == kSharpS ? kCapitalSharpS : QChar::toUpper(code);
      if (IsGridLetter(upper)) letters += Utf8Of(upper);
    }
  return letters;
}

std::string Utf8Of(char32_t letter) {
  if (!letter) return {};
  return QString::fromUcs4(&letter, 1).toStdString();
}

}  // namespace glimmerset
