// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/list/ListAccents.h"

#include <QString>
#include <set>
#include <vector>

#include "core/Letters.h"
#include "picture/letters/Alphabet.h"

namespace glimmerset::picture {

namespace {

// The letter without its marks: A for Ä, N for Ñ; the letter itself when it has none.
char32_t BaseOf(char32_t letter) {
  // Canonical decomposition splits a precomposed letter into its base and combining marks, so the
  // first unit is the bare letter.
  const QString decomposed = QString::fromUcs4(&letter, 1).normalized(QString::NormalizationForm_D);
  return decomposed.isEmpty() ? letter : decomposed.front().unicode();
}

// The two letters the engine reads a Ñ as.
constexpr std::u32string_view kSplitEnye[] = {U"FI", U"NI", U"RI", U"FL"};

// Variants are built as code points but inGrid takes UTF-8, so each is joined back into UTF-8
// text.
std::string Utf8Of(const std::u32string& letters) {
  std::string text;
  for (const char32_t c : letters) text += picture::Utf8Of(c);
  return text;
}

}  // namespace

QString MarkedLetters(const ReadingLanguage& language, const std::vector<std::string>& gridLines) {
  // For another language, the marked capitals are those in its Capitals past as many as English
  // holds; a non-Latin script gets none.
  if (&language != &English()) return language.LatinScript() ? language.Capitals.mid(English().Capitals.size()) : QString();
  QString marked;
  for (const std::string& line : gridLines)
    for (const char32_t c : CodePoints(line)) {
      const char32_t base = BaseOf(c);
      const QString letter = QString::fromUcs4(&c, 1);
      // For example, Ä decomposes to A, an English capital, so Ä is added once however often the
      // grid shows it.
      if (base != c && English().Capitals.contains(QString::fromUcs4(&base, 1)) && !marked.contains(letter)) marked += letter;
    }
  return marked;
}

std::string AccentedAsInGrid(const std::string& answer, const QString& marked, const std::function<bool(const std::string&)>& inGrid) {
  if (marked.isEmpty() || inGrid(answer)) return answer;
  const std::u32string own = marked.toStdU32String();
  std::u32string letters;
  for (const char32_t c : CodePoints(answer)) letters += c;
  // The set merges variants reached by two different edits, so one word is not counted as two grid
  // matches.
  std::set<std::u32string> variants;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char32_t base = BaseOf(letters[i]);
    for (const char32_t mark : own)
      if (mark != letters[i] && BaseOf(mark) != mark && (BaseOf(mark) == base || base != letters[i])) {
        std::u32string variant = letters;
        variant[i] = mark;
        variants.insert(variant);
      }
    if (base != letters[i]) {  // a mark read where there is none
      std::u32string variant = letters;
      variant[i] = base;
      variants.insert(variant);
    }
    // The split reading is joined back: DUEFIO matches FI at 3, giving DUEÑO.
    if (own.find(U'Ñ') != std::u32string::npos)
      for (const std::u32string_view split : kSplitEnye)
        if (letters.compare(i, split.size(), split) == 0) variants.insert(letters.substr(0, i) + U'Ñ' + letters.substr(i + split.size()));
  }
  std::string found;
  // Exactly one variant may lie in the grid; a second hit returns the answer unchanged.
  for (const std::u32string& variant : variants) {
    const std::string text = Utf8Of(variant);
    if (!inGrid(text)) continue;
    if (!found.empty()) return answer;  // more than one word it could be
    found = text;
  }
  return found.empty() ? answer : found;
}

std::string PrintedAs(const std::string& printed, const std::string& read, const std::string& told) {
  const std::vector<char32_t> before = CodePoints(read), after = CodePoints(told);
  // Where the printed letters stand, one for each letter of the answer read.
  const std::u32string text = QString::fromStdString(printed).normalized(QString::NormalizationForm_C).toStdU32String();
  std::vector<std::size_t> at;
  // Each grid letter in the print is paired in order with a letter of read; a different count
  // gives up below.
  for (std::size_t k = 0; k < text.size(); ++k)
    if (QChar::isLetter(text[k]) && IsGridLetter(static_cast<char32_t>(QChar::toUpper(text[k])))) at.push_back(k);
  if (at.size() != before.size() || after.empty()) return printed;
  std::size_t same = 0, sameEnd = 0;
  while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
  while (sameEnd < before.size() - same && sameEnd < after.size() - same && before[before.size() - 1 - sameEnd] == after[after.size() - 1 - sameEnd])
    ++sameEnd;
  if (same + sameEnd == before.size()) return printed;  // nothing to change: the answers differ in length only
  const std::size_t from = at[same], to = at[before.size() - 1 - sameEnd];
  // The case of the first replaced printed letter sets the case of all the inserted letters.
  const bool small = QString::fromUcs4(&text[from], 1).front().isLower();
  std::u32string middle;
  for (std::size_t k = same; k < after.size() - sameEnd; ++k) middle += small ? SmallOf(after[k]) : after[k];
  // Everything outside the replaced span, such as spaces and punctuation, keeps its printed form.
  return QString::fromStdU32String(text.substr(0, from) + middle + text.substr(to + 1)).toStdString();
}

}  // namespace glimmerset::picture
