// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerText: how any line of an answer file or word list becomes answers. The first word of the
// line is taken whole; of the rest only the 20 characters after the first blank are looked at,
// again and again, until two characters or fewer are left. Words are upper-cased, keep only their
// letters (of any alphabet with capitals, UnicodeLetters.h) and need two letters at least.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerset {

// Appends the answers of one line to words; the pump runs once for each piece looked at.
void CutAnswerLine(std::string_view line, std::vector<std::string>& words, const std::function<void()>& pump = {});

// The answers of every line, in file order.
std::vector<std::string> AnswerWords(const std::vector<std::string>& lines, const std::function<void()>& pump = {});

// A line whose answers are not simply its words in capitals: "R2D2" gives RD, "ice-cream" gives
// ICECREAM, "CAT OX" loses OX, "A" gives nothing.
struct CleanedLine {
  int Number;                       // from 1
  std::string Text;                 // the line without its blanks and control characters at both ends
  std::vector<std::string> Words;   // what it gives
  bool Joined = false;              // its words were joined into one answer (MakerWordList.h)
};
std::vector<CleanedLine> CleanedLines(const std::vector<std::string>& lines);

}  // namespace glimmerset
