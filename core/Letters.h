// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letters: the model's texts are UTF-8 in precomposed form (NFC). A character is one code point
// together with the combining marks that follow it, so a letter with its accent is one grid cell
// and one counted character however many bytes it takes, and no text is ever cut inside one.
// Upper-casing follows a rule that the program installs at start-up (Unicode's simple case
// mapping, ß to ẞ, from the Qt side); until then, and in the window-free tests, only a to z change.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerset {

// True when every byte is ASCII.
bool IsAscii(std::string_view text);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The code points of a UTF-8 text; a byte that starts no well-formed sequence counts as one code
// point of its own value, so every byte of any text belongs to exactly one.
std::vector<char32_t> CodePoints(std::string_view text);
// The byte length of the code point that starts the text (1 for a byte that starts none).
std::size_t CodePointLength(std::string_view text);
// A combining mark of the Latin, Greek and Cyrillic alphabets (the combining diacritical blocks).
bool IsCombiningMark(char32_t codePoint);

// The characters of a text, in order.
std::vector<std::string> Characters(std::string_view text);
int CharacterCount(std::string_view text);
// The first count characters of a text.
std::string FirstCharacters(std::string_view text, int count);

// The text with every letter in upper case by the installed rule.
std::string UpperLetters(std::string_view text);
using UpperCaseRule = std::string (*)(std::string_view text);
// Installs the rule for the whole program; nullptr goes back to the plain ASCII rule.
void SetUpperCaseRule(UpperCaseRule rule);
// a to z become A to Z; every other byte unchanged.
std::string UpperAsciiLetters(std::string_view text);

}  // namespace glimmerset
