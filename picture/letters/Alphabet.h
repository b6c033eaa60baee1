// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alphabet: the letters a grid read from a picture may hold, in one place, and how a character
// the recogniser gives (either case, or a digit it mistook for a letter) becomes one of them. A
// grid letter is one code point, a capital of any alphabet (A to Z, the accented Latin capitals,
// Greek, Cyrillic); 0 stands for no letter.

#include <QString>
#include <string>
#include <string_view>

#include "files/GridLetters.h"

namespace glimmerset::picture {

// A capital of any alphabet (IsGridLetter of a char32_t), a letter as UTF-8 and a printed word in
// the grid's letters are the files' own (files/GridLetters.h), shared with the puzzle a reading
// is taken into.
using glimmerset::GridLettersOf;
using glimmerset::IsGridLetter;
using glimmerset::Utf8Of;

// The capitals A to Z.
inline constexpr std::string_view kGridAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A capital A to Z.
inline bool IsGridLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The grid letter a recognised character stands for: a letter in capitals, a digit that looks
// like a letter as that letter (0 O, 1 I, 2 Z, 5 S, 6 G, 8 B, | I), anything else 0.
char32_t ToGridLetter(char32_t c);
// The same for the first character of a recogniser's UTF-8 text, when it is its only one.
char32_t ToGridLetter(std::string_view utf8);

// A letter as text ("" for no letter).
QString LetterText(char32_t letter);
// The small form of a capital (itself when it has none).
char32_t SmallOf(char32_t letter);

}  // namespace glimmerset::picture
