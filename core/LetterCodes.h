// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LetterCodes: numbers the letters met in one grid or one construction with a byte each, so the
// scans of the finder and of construction compare single bytes whatever the alphabet. An ASCII
// letter is its own byte; every other letter (one character, however many bytes it takes) gets
// one of the 128 codes above ASCII, in the order it is first met. A word in codes has one byte
// per letter, and a word of ASCII letters is its own code.

#include <string>
#include <string_view>
#include <vector>

namespace glimmerset {

class LetterCodes {
 public:
  // The code of no letter: an empty text, a text of more than one character, a letter not
  // numbered, or one met after all 128 codes were given out.
  static constexpr char kNone = '\0';
  static constexpr int kCapacity = 128;

  // The code of a one-character text, or kNone when it has none.
  char Find(std::string_view character) const;
  // The code of a one-character text, numbering it when it is new; kNone for a text that is not
  // one character, or when every code is taken.
  char Add(std::string_view character);
  // The character a code stands for; empty for kNone or a code not given out.
  std::string_view Character(char code) const;

  // A text in codes, one byte per character; kNone for a character without a code.
  std::string Encode(std::string_view text) const;
  // Encode, numbering the new characters on the way.
  std::string AddAll(std::string_view text);

  bool Full() const { return others_.size() >= static_cast<std::size_t>(kCapacity); }
  void Clear() { others_.clear(); }

 private:
  std::vector<std::string> others_;  // code 0x80 + i stands for others_[i]
};

}  // namespace glimmerset
