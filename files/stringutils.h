// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small text helpers shared by the file readers: the letters-only filter, the trimming of control
// characters and blanks, whole-number parsing and the scanned-line cleaner. Texts are UTF-8;
// blanks, digits and the characters that cleaning removes are ASCII, so no byte of a longer letter
// is ever taken for one of them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace glimmerset {

// The text with every character that is not a letter of an alphabet with capitals removed
// (UnicodeLetters.h); a letter keeps the accents that follow it; order and case kept.
std::string LettersOnly(std::string_view text);

// The text without the bytes of code 0 to 32 at both ends.
std::string_view TrimControl(std::string_view text);

// A whole number as the stored counts and settings hold it: optional blanks before, an optional
// sign, decimal digits, nothing after; nullopt when it is not one or does not fit 32 bits.
std::optional<int> ParseWholeNumber(std::string_view text);

// A line of scanned grid text cleaned: every "." and blank removed, then 0, 1, 6 and 8 read as the
// letters O, I, G and B. The pump runs before each character that is removed or replaced.
std::string CleanScanLine(std::string_view line, const std::function<void()>& pump = {});

}  // namespace glimmerset
