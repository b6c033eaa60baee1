// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlCharacters.h"

namespace glimmerset {

namespace {

// Each UTF-16 unit falls into one of three kinds. Plain units are kept. C0 and Other units are
// replaced, and the two public functions render C0 differently from Other.
enum class Kind { Plain, C0, Other };

// Line feed and tab are tested first, so they stay Plain even though they lie below 0x20.
// Surrogate halves lie above 0x9F and outside both formatting ranges, so a surrogate pair passes
// through intact.
Kind KindOf(char16_t c) {
  if (c == u'\n' || c == u'\t') return Kind::Plain;
  if (c < 0x20) return Kind::C0;
  if (c == 0x7F || (c >= 0x80 && c <= 0x9F)) return Kind::Other;
  // Embeddings, overrides and isolates reorder the text around them.
  if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return Kind::Other;
  return Kind::Plain;
}

template <typename Replace>
QString Replaced(const QString& text, Replace replace) {
  // Finds the first unit that needs replacing. If there is none, the text itself is returned and
  // no copy is built.
  qsizetype first = 0;
  while (first < text.size() && KindOf(text[first].unicode()) == Kind::Plain) ++first;
  if (first == text.size()) return text;
  // The plain prefix is copied in one piece. From the first replaced unit on, the text is rebuilt
  // one unit at a time.
  QString result = text.left(first);
  for (qsizetype i = first; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (KindOf(c) == Kind::Plain)
      result += text[i];
    else
      result += replace(c);
  }
  return result;
}

}  // namespace

QString EscapedForTerminal(const QString& text) {
  return Replaced(text, [](char16_t c) {
    if (KindOf(c) == Kind::C0) return QStringLiteral("\\x%1").arg(static_cast<int>(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(static_cast<int>(c), 4, 16, QLatin1Char('0'));
  });
}

QString VisibleControls(const QString& text) {
  return Replaced(text, [](char16_t c) {
    // The control pictures sit at 0x2400 plus the control's value. NUL maps to U+2400 and ESC
    // (0x1B) maps to U+241B. DEL has its own picture, U+2421.
    if (KindOf(c) == Kind::C0) return QString(QChar(static_cast<char16_t>(0x2400 + c)));
    if (c == 0x7F) return QString(QChar(u'\u2421'));
    return QString(QChar(u'\uFFFD'));
  });
}

}  // namespace glimmerset
