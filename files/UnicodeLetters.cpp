// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnicodeLetters.h"

#include <QList>
#include <algorithm>

#include "core/Letters.h"

namespace glimmerset {

namespace {
constexpr char32_t kSharpS = 0x00DF;
constexpr char32_t kCapitalSharpS = 0x1E9E;
}  // namespace

char32_t UpperLetter(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  if (c == kSharpS) return kCapitalSharpS;
  return QChar::toUpper(c);
}

namespace {

// A letter of a script that has no capitals: other letters of the alphabets with capitals (the
// ordinal marks ª and º, the click letters) are no letters of a word but need no refusal.
bool IsUncasedLetter(char32_t c) {
  if (QChar::category(c) != QChar::Letter_Other) return false;
  switch (QChar::script(c)) {
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Common:
    case QChar::Script_Inherited: return false;
    default: return true;
  }
}

// One character as it is: QString::fromUcs4 would take a lone U+FEFF for a byte-order mark and
// drop it, so the marks after it would seem to follow the letter before it.
QString FromCodePoint(char32_t c) {
  if (!QChar::requiresSurrogates(c)) return QString(QChar(c));
  const QChar pair[2] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
  return QString(pair, 2);
}

constexpr char32_t kDialytika = 0x0308;

// A Greek letter as Greek capitals are written: without its tonos, breathings and other
// accents, keeping only the dialytika (ά and Ά give Α, ΐ and ϊ give Ϊ).
QString GreekCapital(char32_t c) {
  const QList<uint> parts = FromCodePoint(c).normalized(QString::NormalizationForm_D).toUcs4();
  char32_t base = parts.front();
  const bool dialytika = std::find(parts.begin() + 1, parts.end(), kDialytika) != parts.end();
  base = UpperLetter(base);
  return dialytika ? QString(FromCodePoint(base) + FromCodePoint(kDialytika)).normalized(QString::NormalizationForm_C)
                   : FromCodePoint(base);
}

}  // namespace

QString Precomposed(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

std::string Precomposed(std::string_view utf8) {
  return Precomposed(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))).toStdString();
}

QString UpperLetters(const QString& text) {
  QString upper;
  upper.reserve(text.size());
  bool afterGreek = false;  // the last letter was Greek: the marks that follow it are its accents
  bool recompose = false;
  for (const char32_t c : text.toUcs4()) {
    if (QChar::isMark(c) && afterGreek) {
      if (c != kDialytika) continue;
      recompose = true;  // a capital and its dialytika make one letter again (Ϊ, Ϋ)
    } else if (QChar::isMark(c)) {
      // A mark stays a mark: the iota subscript's capital would be a letter, Ι, which the
      // text read again would take as a Greek letter whose accents go.
      upper += FromCodePoint(c);
      continue;
    } else if (QChar::script(c) == QChar::Script_Greek && QChar::isLetter(c)) {
      afterGreek = true;
      upper += GreekCapital(c);
      continue;
    } else {
      // A letter whose capital is Greek (the micro sign's is Μ) has its marks go as a Greek
      // letter's do, so the capitals put in capitals again stay as they are.
      const char32_t capital = UpperLetter(c);
      afterGreek = QChar::isLetter(capital) && QChar::script(capital) == QChar::Script_Greek;
      upper += FromCodePoint(capital);
      continue;
    }
    upper += FromCodePoint(UpperLetter(c));
  }
  return recompose ? Precomposed(upper) : upper;
}

std::string UnicodeUpperLetters(std::string_view utf8) {
  // Bytes that are no UTF-8 (a text never decoded) keep their value; only a to z change there,
  // as they alone change in plain ASCII, the common case that needs no decoding.
  if (IsAscii(utf8) || !IsValidUtf8(utf8)) return UpperAsciiLetters(utf8);
  return UpperLetters(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))).toStdString();
}

QString WithoutAccents(const QString& text) {
  const QList<uint> points = text.normalized(QString::NormalizationForm_D).toUcs4();
  QList<uint> kept;
  kept.reserve(points.size());
  QChar::Script base = QChar::Script_Unknown;  // the script of the letter the marks stand on
  for (const uint c : points) {
    if (QChar::isMark(c) && (base == QChar::Script_Latin || base == QChar::Script_Greek)) continue;
    if (!QChar::isMark(c)) base = QChar::script(c);
    kept.push_back(c);
  }
  return Precomposed(QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size()));
}

std::string WithoutAccents(std::string_view utf8) {
  if (IsAscii(utf8) || !IsValidUtf8(utf8)) return std::string(utf8);
  return WithoutAccents(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))).toStdString();
}

void InstallUnicodeLetters() { SetUpperCaseRule(UnicodeUpperLetters); }

std::optional<LetterProblem> FindLetterProblem(std::string_view utf8) {
  if (IsAscii(utf8)) return std::nullopt;  // ASCII holds neither uncased letters nor accents
  const QString text = Precomposed(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  bool afterLetter = false;
  for (const char32_t c : text.toUcs4()) {
    if (IsUncasedLetter(c)) return LetterProblem{LetterProblem::UncasedLetter, FromCodePoint(c).toStdString()};
    if (QChar::isMark(c)) {
      if (!afterLetter) return LetterProblem{LetterProblem::LoneAccent, FromCodePoint(c).toStdString()};
      continue;
    }
    afterLetter = QChar::isLetter(c);
  }
  return std::nullopt;
}

}  // namespace glimmerset
