// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Alphabet.h"

namespace glimmerset::picture {

// A small letter is looked up in kSmallAlphabet and replaced by the capital at the same position,
// so 'c' at index 2 gives 'C'; capitals pass unchanged, and only the digits and bar listed below
// stand in for letters.
char ToGridLetter(char c) {
  const std::size_t small = kSmallAlphabet.find(c);
  if (small != std::string_view::npos) return kGridAlphabet[small];
  if (IsGridLetter(c)) return c;
  switch (c) {
    case '0': return 'O';
    case '1': return 'I';
    case '2': return 'Z';
    case '5': return 'S';
    case '6': return 'G';
    case '8': return 'B';
    case '|': return 'I';
    default: return '\0';
  }
}

// Unlike ToGridLetter, digits and every other character that is not a letter are dropped here
// rather than turned into look-alike letters.
std::string GridLettersOf(std::string_view text) {
  std::string letters;
  for (const char c : text) {
    const std::size_t small = kSmallAlphabet.find(c);
    if (small != std::string_view::npos)
      letters += kGridAlphabet[small];
    else if (IsGridLetter(c))
      letters += c;
  }
  return letters;
}

}  // namespace glimmerset::picture
