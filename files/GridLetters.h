// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GridLetters: the letters a cell of a grid read from a picture holds, and a printed word put in
// them. A grid letter is one code point, a capital of any alphabet (A to Z, the accented Latin
// capitals, ẞ, Greek, Cyrillic).

#include <string>
#include <string_view>

namespace glimmerset {

// A capital of any alphabet.
bool IsGridLetter(char32_t c);

// A printed text in the grid's letters: capitals, every other character dropped (UTF-8).
std::string GridLettersOf(std::string_view utf8);

// A letter as UTF-8 ("" for no letter).
std::string Utf8Of(char32_t letter);

}  // namespace glimmerset
