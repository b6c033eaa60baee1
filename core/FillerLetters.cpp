// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FillerLetters.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Letters.h"

namespace glimmerset {

namespace {

enum Script { Latin, Greek, Cyrillic, ScriptCount };

constexpr std::array<std::string_view, ScriptCount> kAlphabets = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ",
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
};

// The script a letter belongs to, by the first code point of its character; Latin for any other.
Script ScriptOf(std::string_view character) {
  const std::vector<char32_t> points = CodePoints(character);
  const char32_t first = points.empty() ? 0 : points.front();
  if ((first >= 0x0370 && first <= 0x03FF) || (first >= 0x1F00 && first <= 0x1FFF)) return Greek;
  if ((first >= 0x0400 && first <= 0x052F) || (first >= 0x1C80 && first <= 0x1C8F)) return Cyrillic;
  return Latin;
}

}  // namespace

FillerLetters::FillerLetters(const std::vector<std::string>& words) {
  // A list of ASCII letters alone (the usual one) draws A to Z, without looking at its letters.
  static const std::vector<std::string> kLatin = Characters(kAlphabets[Latin]);
  if (std::all_of(words.begin(), words.end(), [](const std::string& word) { return IsAscii(word); })) {
    letters_ = kLatin;
    alphabetSize_ = static_cast<int>(letters_.size());
    return;
  }
  std::vector<std::string> listed;
  std::array<int, ScriptCount> counts{};
  for (const std::string& word : words)
    for (std::string& character : Characters(word)) {
      ++counts[ScriptOf(character)];
      listed.push_back(std::move(character));
    }
  // The script with the most letters; Latin when there are none, or on a tie with it.
  const auto script = static_cast<std::size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  letters_ = Characters(kAlphabets[script]);
  alphabetSize_ = static_cast<int>(letters_.size());
  listLetters_ = static_cast<int>(listed.size());
  for (const std::string& character : listed) {
    auto at = std::find(letters_.begin(), letters_.end(), character);
    if (at - letters_.begin() < alphabetSize_) continue;
    if (at == letters_.end()) at = letters_.insert(letters_.end(), character);
    others_.push_back(static_cast<int>(at - letters_.begin()));
  }
}

}  // namespace glimmerset
