// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MakerWordList.h"

#include "UnicodeLetters.h"
#include "core/Letters.h"
#include "stringutils.h"

namespace glimmerset {

namespace {

// The line in capitals with one blank between its words: what it reads as when kept as written.
std::string PlainLine(std::string_view line) {
  std::string plain;
  for (char ch : UnicodeUpperLetters(line)) {
    // Any byte at or below 32 (space, tab, control characters) counts as a blank. A run of blanks
    // becomes one space, and blanks at the start are dropped.
    const bool blank = static_cast<unsigned char>(ch) <= 32;
    if (blank && (plain.empty() || plain.back() == ' ')) continue;
    plain += blank ? ' ' : ch;
  }
  while (!plain.empty() && plain.back() == ' ') plain.pop_back();
  return plain;
}

// How many of the line's words, between blanks and tabs, hold letters.
int WordsWithLetters(std::string_view line) {
  int words = 0;
  while (!line.empty()) {
    const std::size_t blank = line.find_first_of(" \t");
    if (!LettersOnly(line.substr(0, blank)).empty()) ++words;
    // With no blank left, the rest is the last word. Skipping a single separator means two blanks
    // in a row give an empty piece, which adds nothing to the count.
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  }
  return words;
}

}  // namespace

std::string MakerAnswerOfLine(std::string_view line) {
  // Example: "ice-cream" becomes "ICE-CREAM" in capitals, then "ICECREAM" with letters only.
  std::string answer = LettersOnly(UnicodeUpperLetters(TrimControl(line)));
  // An answer with a CharacterCount below 2 comes back empty, which every caller here treats as no
  // answer.
  return CharacterCount(answer) >= 2 ? answer : std::string();
}

std::vector<std::string> MakerAnswers(const std::vector<std::string>& lines) {
  std::vector<std::string> answers;
  for (const std::string& line : lines)
    if (std::string answer = MakerAnswerOfLine(line); !answer.empty()) answers.push_back(std::move(answer));
  return answers;
}

std::vector<CleanedLine> MakerCleanedLines(const std::vector<std::string>& lines) {
  std::vector<CleanedLine> cleaned;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A line that is empty once trimmed is neither an answer nor a note.
    const std::string_view text = TrimControl(lines[i]);
    if (text.empty()) continue;
    const std::string answer = MakerAnswerOfLine(text);
    const std::string plain = PlainLine(text);
    // When the answer equals the line in capitals with its blanks collapsed, nothing worth
    // reporting changed. "apple" gives APPLE both ways, but "New York" gives NEW YORK against
    // NEWYORK, so it is listed.
    if (answer == plain) continue;
    // Numbers are the vector index plus one, so they count the skipped blank lines too.
    CleanedLine line{static_cast<int>(i) + 1, std::string(text), {}};
    if (!answer.empty()) line.Words.push_back(answer);
    // Joined needs more than one blank-separated piece with letters. "NEW YORK" is joined. "R2D2"
    // is one piece, only cleaned to RD.
    line.Joined = !answer.empty() && WordsWithLetters(text) > 1;
    cleaned.push_back(std::move(line));
  }
  return cleaned;
}

}  // namespace glimmerset
