// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallLetters.h"

#include <QList>

namespace glimmerset {

namespace {

constexpr char32_t kSigma = U'\u03C3';
constexpr char32_t kFinalSigma = U'\u03C2';

// True when a letter stands before position i, passing over the accents that go with it.
bool LetterBefore(const QList<uint>& text, qsizetype i) {
  for (qsizetype k = i - 1; k >= 0; --k) {
    if (QChar::isMark(text[k])) continue;
    return QChar::isLetter(text[k]);
  }
  return false;
}

// True when a letter follows position i, passing over the accents of the letter at i.
bool LetterAfter(const QList<uint>& text, qsizetype i) {
  for (qsizetype k = i + 1; k < text.size(); ++k) {
    if (QChar::isMark(text[k])) continue;
    return QChar::isLetter(text[k]);
  }
  return false;
}

}  // namespace

QString SmallLetters(const QString& capitals) {
  QList<uint> text = capitals.toUcs4();
  for (uint& c : text) c = QChar::toLower(c);
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] == kSigma && LetterBefore(text, i) && !LetterAfter(text, i)) text[i] = kFinalSigma;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.constData()), text.size());
}

std::string SmallLetters(std::string_view utf8) {
  return SmallLetters(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))).toStdString();
}

}  // namespace glimmerset
