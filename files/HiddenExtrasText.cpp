// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HiddenExtrasText.h"

#include <vector>

#include "TextLines.h"
#include "UnicodeLetters.h"
#include "core/Letters.h"
#include "stringutils.h"

namespace glimmerset {

namespace {

constexpr std::string_view kMessageLabel = "Message:";
constexpr std::string_view kBonusLabel = "Bonus:";
constexpr std::string_view kLettersLabel = "Letters:";
constexpr std::string_view kSmallLetters = "small";

// Both sides go through UpperAsciiLetters, so "message:" matches the label too; a text shorter
// than the label never matches.
bool StartsWith(std::string_view text, std::string_view label) {
  if (text.size() < label.size()) return false;
  return UpperAsciiLetters(text.substr(0, label.size())) == UpperAsciiLetters(label);
}

}  // namespace

std::string HiddenExtrasText(const HiddenExtras& extras) {
  std::vector<std::string> lines;
  // An empty message writes no line, so reading the text back also gives an empty message.
  if (!extras.Message.empty()) lines.push_back(std::string(kMessageLabel) + " " + extras.Message);
  for (const std::string& word : extras.Bonus) lines.push_back(std::string(kBonusLabel) + " " + word);
  if (extras.SmallLetters) lines.push_back(std::string(kLettersLabel) + " " + std::string(kSmallLetters));
  return JoinTextLines(lines);
}

HiddenExtras ParseHiddenExtras(std::string_view text) {
  HiddenExtras extras;
  bool messageSeen = false;
  for (const std::string& line : SplitTextLines(text)) {
    const std::string_view trimmed = TrimControl(line);
    // Only the first message line counts; a later one matches no other label and is passed over.
    if (!messageSeen && StartsWith(trimmed, kMessageLabel)) {
      extras.Message = std::string(TrimControl(trimmed.substr(kMessageLabel.size())));
      messageSeen = true;
    } else if (StartsWith(trimmed, kBonusLabel)) {
      std::string word = LettersOnly(UnicodeUpperLetters(trimmed.substr(kBonusLabel.size())));
      // Cleaning can shorten a word: "Bonus: A-1" keeps only "A", under two letters, so it is
      // dropped.
      if (CharacterCount(word) >= 2) extras.Bonus.push_back(std::move(word));
    } else if (StartsWith(trimmed, kLettersLabel)) {
      const std::string_view value = TrimControl(trimmed.substr(kLettersLabel.size()));
      // Any value but "small", in any case, clears the flag, and a later Letters line overrides an
      // earlier one.
      extras.SmallLetters = UpperAsciiLetters(value) == UpperAsciiLetters(kSmallLetters);
    }
  }
  return extras;
}

}  // namespace glimmerset
