// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridEntryText.h"

#include <algorithm>

namespace glimmerset {

// Splits byte by byte: each byte of the text becomes its own one-byte string.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  characters.reserve(text.size());
  for (char c : text) characters.emplace_back(1, c);
  return characters;
}

int CharacterCount(const std::string& text) { return static_cast<int>(text.size()); }

std::string FirstCharacters(const std::string& text, int count) {
  // A negative count gives the empty text, and a count past the end gives the whole text.
  return text.substr(0, static_cast<std::size_t>(std::max(count, 0)));
}

std::string UpperAscii(std::string text) {
  // Only the bytes a to z change; every other byte is copied as it is.
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace glimmerset
