// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stringutils.h"

#include <algorithm>

#include <QList>
#include <QString>
#include <charconv>

namespace glimmerset {

namespace {
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// The cast to unsigned char keeps every byte of 0x80 and above, which includes all bytes of a
// multi-byte UTF-8 character, above 32, so trimming never cuts into a letter.
bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Only letters with case count, so letters of scripts without capitals, digits and symbols are
// dropped.
bool IsCasedLetter(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase: return true;
    default: return false;
  }
}

}  // namespace

std::string LettersOnly(std::string_view text) {
  std::string letters;
  letters.reserve(text.size());
  // Pure ASCII skips the decoding and keeps just A to Z and a to z.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    for (char c : text)
      if (IsAsciiLetter(c)) letters += c;
    return letters;
  }
  // afterLetter holds whether the last character that is not a mark was kept, so accents follow
  // the fate of their letter.
  bool afterLetter = false;
  for (const char32_t c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4()) {
    const bool keep = IsCasedLetter(c) || (afterLetter && QChar::isMark(c));
    // A mark leaves afterLetter unchanged, so "e" with two accents keeps all three, while an
    // accent after "1" is dropped.
    if (!QChar::isMark(c)) afterLetter = keep;
    if (keep) letters += QString::fromUcs4(&c, 1).toStdString();
  }
  return letters;
}

std::string_view TrimControl(std::string_view text) {
  while (!text.empty() && IsControlOrBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsControlOrBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // from_chars takes a leading minus but no plus; after the sign a digit must follow.
  std::size_t digitsAt = 0;
  // A plus is removed here because from_chars refuses it; a minus stays for from_chars, so its
  // digit is looked for one place on. "+-5" fails, and " -12" gives -12.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  else if (!text.empty() && text.front() == '-') digitsAt = 1;
  // An empty text, a lone sign or a sign followed by a blank is refused before parsing.
  if (text.size() <= digitsAt || text[digitsAt] < '0' || text[digitsAt] > '9') return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Trailing characters ("12a", "12 ") and values past the int range, such as 2147483648, give
  // nullopt.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string CleanScanLine(std::string_view line, const std::function<void()>& pump) {
  std::string cleaned;
  cleaned.reserve(line.size());
  for (char c : line) {
    char replacement = c;
    switch (c) {
      case '.':
      // '\0' marks a character that is dropped; the pump still runs for it. "A.0 1" gives "AOI"
      // and runs the pump four times.
      case ' ': replacement = '\0'; break;
      case '0': replacement = 'O'; break;
      case '1': replacement = 'I'; break;
      case '6': replacement = 'G'; break;
      case '8': replacement = 'B'; break;
      // Any other character, including each byte of a multi-byte letter, is copied unchanged
      // without a pump call.
      default: cleaned += c; continue;
    }
    if (pump) pump();
    if (replacement != '\0') cleaned += replacement;
  }
  return cleaned;
}

}  // namespace glimmerset
