// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterCodes.h"

#include <algorithm>
#include <array>

#include "Letters.h"

namespace glimmerset {

namespace {

// Every ASCII byte, so Character can hand out a view of the byte a code stands for.
constexpr std::array<char, 128> kAscii = [] {
  std::array<char, 128> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
  return bytes;
}();

char CodeOf(std::size_t index) { return static_cast<char>(0x80 + index); }

bool IsAsciiLetterByte(std::string_view text) {
  return text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80 && text[0] != '\0';
}

// True when the text is exactly one character (a code point with the marks that follow it).
bool IsOneCharacter(std::string_view text) {
  if (text.empty()) return false;
  return Characters(text).size() == 1;
}

}  // namespace

char LetterCodes::Find(std::string_view character) const {
  if (IsAsciiLetterByte(character)) return character[0];
  if (character.size() < 2 && (character.empty() || static_cast<unsigned char>(character[0]) < 0x80)) return kNone;
  const auto found = std::find(others_.begin(), others_.end(), character);
  if (found == others_.end()) return kNone;
  return CodeOf(static_cast<std::size_t>(found - others_.begin()));
}

char LetterCodes::Add(std::string_view character) {
  if (const char code = Find(character); code != kNone) return code;
  if (Full() || !IsOneCharacter(character) || IsAsciiLetterByte(character)) return kNone;
  // A lone ASCII byte is its own code; a character starting with one and carrying marks is not.
  others_.emplace_back(character);
  return CodeOf(others_.size() - 1);
}

std::string_view LetterCodes::Character(char code) const {
  const auto byte = static_cast<unsigned char>(code);
  if (code == kNone) return {};
  if (byte < 0x80) return {&kAscii[byte], 1};
  const std::size_t index = byte - 0x80u;
  return index < others_.size() ? std::string_view(others_[index]) : std::string_view();
}

std::string LetterCodes::Encode(std::string_view text) const {
  if (IsAscii(text)) return std::string(text);
  std::string codes;
  for (const std::string& character : Characters(text)) codes.push_back(Find(character));
  return codes;
}

std::string LetterCodes::AddAll(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string codes;
  for (const std::string& character : Characters(text)) codes.push_back(Add(character));
  return codes;
}

}  // namespace glimmerset
