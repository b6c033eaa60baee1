// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alphabet: the letters a grid read from a picture may hold, in one place, and how a character
// the recogniser gives (either case, or a digit it mistook for a letter) becomes one of them.

#include <string>
#include <string_view>

namespace glimmerset::picture {

// The capitals a grid cell holds.
inline constexpr std::string_view kGridAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The same letters as printed in small letters.
inline constexpr std::string_view kSmallAlphabet = "abcdefghijklmnopqrstuvwxyz";

inline bool IsGridLetter(char c) { return kGridAlphabet.find(c) != std::string_view::npos; }

// The grid letter a recognised character stands for: letters in capitals, the digits that look
// like letters as those letters (0 O, 1 I, 2 Z, 5 S, 6 G, 8 B), anything else '\0'.
char ToGridLetter(char c);

// A printed text in the grid's letters: capitals, every other character dropped.
std::string GridLettersOf(std::string_view text);

}  // namespace glimmerset::picture
