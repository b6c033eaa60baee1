// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MakerWordList: how a word list handed to the puzzle maker becomes answers. Puzzle makers write
// one answer a line, and an answer of several words is hidden as one: each line gives one answer,
// its words joined (NEW YORK gives NEWYORK, ice-cream gives ICECREAM), in capitals, letters only,
// two letters at least. Answer files loaded for a puzzle keep their own reader (AnswerText.h).

#include <string>
#include <string_view>
#include <vector>

#include "AnswerText.h"

namespace glimmerset {

// The answer of one line; empty when it holds fewer than two letters.
std::string MakerAnswerOfLine(std::string_view line);

// The answers of every line, in file order.
std::vector<std::string> MakerAnswers(const std::vector<std::string>& lines);

// The lines whose answer is not simply the line in capitals: words joined (Joined set), other
// characters dropped, or no answer at all.
std::vector<CleanedLine> MakerCleanedLines(const std::vector<std::string>& lines);

}  // namespace glimmerset
