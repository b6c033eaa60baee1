// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Letters.h"

#include <algorithm>
#include <atomic>

namespace glimmerset {

namespace {

// Null until SetUpperCaseRule installs a rule; loads and stores are atomic, so UpperLetters on any
// thread reads either the old pointer or the new one, never a torn value.
std::atomic<UpperCaseRule> installedRule{nullptr};

// Continuation bytes have the top bits 10, that is 0x80 to 0xBF.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point at the start of text and its length; length 0 when no well-formed sequence starts there.
std::pair<char32_t, std::size_t> Decode(std::string_view text) {
  // Reads text[0] unchecked: every caller passes a non-empty view, guarded by its own empty check
  // or by length < size in Characters.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t lowest = 0;
  // Leads 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which are
  // overlong.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, lowest = 0x10000;
  } else {
    // The value is the byte itself, so CodePoints keeps a stray byte as one code point of its own
    // value.
    return {lead, 0};
  }
  // A sequence cut off by the end of the text is malformed.
  if (text.size() < length) return {lead, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(byte)) return {lead, 0};
    // Example: C3 A9 starts with value 0x03; then (0x03 << 6) | 0x29 gives 0xE9.
    value = (value << 6) | (byte & 0x3F);
  }
  // The lowest check rejects overlong forms, such as E0 80 80 decoding to 0, which is below 0x800;
  // F4 90 80 80 decodes to 0x110000 and is rejected as too large.
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {lead, 0};
  return {value, length};
}

}  // namespace

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const auto [value, length] = Decode(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::size_t CodePointLength(std::string_view text) {
  if (text.empty()) return 0;
  // At least 1, so a malformed byte still moves the callers' loops forward by one byte instead of
  // stalling them.
  return std::max<std::size_t>(Decode(text).second, 1);
}

std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  // Every code point takes at least one byte, so the byte count bounds the result.
  points.reserve(text.size());
  while (!text.empty()) {
    const auto [value, length] = Decode(text);
    points.push_back(value);
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return points;
}

bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  characters.reserve(text.size());
  while (!text.empty()) {
    std::size_t length = CodePointLength(text);
    // The marks that follow belong to the character; a mark at the very start stands alone.
    while (length < text.size()) {
      // A malformed byte after the character ends it, with markLength 0, and is split off in the
      // next round.
      const auto [mark, markLength] = Decode(text.substr(length));
      if (markLength == 0 || !IsCombiningMark(mark)) break;
      length += markLength;
    }
    characters.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

int CharacterCount(std::string_view text) {
  // In ASCII text each byte is one character, because no ASCII byte is a combining mark, so the
  // split is skipped.
  return IsAscii(text) ? static_cast<int>(text.size()) : static_cast<int>(Characters(text).size());
}

std::string FirstCharacters(std::string_view text, int count) {
  std::string first;
  int taken = 0;
  for (const std::string& character : Characters(text)) {
    // A count of 0 or below yields the empty text; Characters still splits the whole text first.
    if (taken++ >= count) break;
    first += character;
  }
  return first;
}

std::string UpperAsciiLetters(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string UpperLetters(std::string_view text) {
  const UpperCaseRule rule = installedRule.load();
  return rule ? rule(text) : UpperAsciiLetters(text);
}

void SetUpperCaseRule(UpperCaseRule rule) { installedRule.store(rule); }

}  // namespace glimmerset
