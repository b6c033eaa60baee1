// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerText.h"

#include "UnicodeLetters.h"
#include "core/Letters.h"
#include "stringutils.h"

namespace glimmerset {

namespace {
constexpr std::size_t kLookAhead = 20;  // characters after a blank that are looked at

void KeepWord(std::string_view piece, std::vector<std::string>& words) {
  std::string word = LettersOnly(piece);
  if (CharacterCount(word) >= 2) words.push_back(std::move(word));
}
}  // namespace

void CutAnswerLine(std::string_view line, std::vector<std::string>& words, const std::function<void()>& pump) {
  std::string rest = UnicodeUpperLetters(TrimControl(line));
  for (;;) {
    if (pump) pump();
    if (rest.empty()) return;
    const std::size_t blank = rest.find(' ');
    if (blank == std::string::npos) {
      KeepWord(rest, words);
      return;
    }
    KeepWord(std::string_view(rest).substr(0, blank), words);
    // The look-ahead counts characters, so it never ends inside a letter of several bytes.
    rest = std::string(TrimControl(FirstCharacters(std::string_view(rest).substr(blank + 1), kLookAhead)));
    if (CharacterCount(rest) <= 2) return;
  }
}

std::vector<std::string> AnswerWords(const std::vector<std::string>& lines, const std::function<void()>& pump) {
  std::vector<std::string> words;
  words.reserve(lines.size());  // most lines hold one word
  for (const auto& line : lines) CutAnswerLine(line, words, pump);
  return words;
}

std::vector<CleanedLine> CleanedLines(const std::vector<std::string>& lines) {
  std::vector<CleanedLine> cleaned;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view text = TrimControl(lines[i]);
    if (text.empty()) continue;
    std::vector<std::string> words;
    CutAnswerLine(text, words);
    // The line as it would read if every word were kept whole: capitals, one blank between words.
    std::string plain;
    for (char ch : UnicodeUpperLetters(text)) {
      const bool blank = static_cast<unsigned char>(ch) <= 32;
      if (blank && (plain.empty() || plain.back() == ' ')) continue;
      plain += blank ? ' ' : ch;
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
    if (joined != plain) cleaned.push_back({static_cast<int>(i) + 1, std::string(text), std::move(words)});
  }
  return cleaned;
}

}  // namespace glimmerset
