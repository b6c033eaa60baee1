// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UnicodeLetters: the letter rules of the program's texts, from Qt's Unicode tables. A letter is
// a letter of an alphabet with capitals (Latin with every accented letter, Greek, Cyrillic and the
// other cased alphabets), upper-cased by Unicode's simple case mapping, one letter to one letter:
// ß stays one letter and its capital is ẞ, and Greek capitals carry no tonos. Texts are kept in precomposed form (NFC), so a letter
// and its combining accent make one letter.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace glimmerset {

// The text in precomposed form.
QString Precomposed(const QString& text);
std::string Precomposed(std::string_view utf8);

// Every letter in upper case by the simple case mapping, ß as ẞ; a Greek letter as Greek capitals
// are written, without its tonos and other accents but with its dialytika (λάμδα gives ΛΑΜΔΑ,
// ΐ and ϊ give Ϊ). Other characters unchanged.
QString UpperLetters(const QString& text);
// One character in upper case by the simple case mapping, ß as ẞ (accents and tonos kept).
char32_t UpperLetter(char32_t c);
std::string UnicodeUpperLetters(std::string_view utf8);

// The text with the accents taken off its Latin and Greek letters (É to E, Ü to U, Ñ to N, Ά to
// Α), as puzzle books without accents print their words. Letters without a separate accent (ß,
// Ø, Æ) and the Cyrillic letters (Й and Ё are letters of their own) stay as they are.
QString WithoutAccents(const QString& text);
std::string WithoutAccents(std::string_view utf8);

// Makes UpperLetters of the core (Letters.h) follow these rules; once, at start-up.
void InstallUnicodeLetters();

// Why a line of a word list cannot give words: a letter of an alphabet without capitals (Hebrew,
// Arabic, Chinese...) or an accent that follows no letter.
struct LetterProblem {
  enum Kind { UncasedLetter, LoneAccent } What;
  std::string Character;  // the letter or the accent
};
// The first problem of the text; nullopt when it has none.
std::optional<LetterProblem> FindLetterProblem(std::string_view utf8);

}  // namespace glimmerset
