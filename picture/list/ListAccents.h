// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ListAccents: the marks over list words that the engine lost or misread, put back where the grid
// tells them. The engine reads a small tilde or umlaut as nothing now and then (MAÑANA as
// MANANA, ÄPFEL as APFEL), an umlaut as another (MÖHRE as MÜHRE) and Ñ as two letters (DUEÑO as
// DUEFIO). An answer the grid lacks whose one letter, with the language's own marks added, taken
// off or changed, makes a word the grid holds (in one way only) is that word.

#include <functional>
#include <QString>
#include <string>
#include <vector>

#include "picture/list/ReadingLanguage.h"

namespace glimmerset::picture {

// The answer (capitals, UTF-8) as the grid tells it, or the answer itself when the grid holds
// it, or holds no word or more than one word it could be. marked: the marked Latin capitals the
// answer may hold (see MarkedLetters); inGrid tells whether a word lies in the grid.
std::string AccentedAsInGrid(const std::string& answer, const QString& marked, const std::function<bool(const std::string&)>& inGrid);

// The marked Latin capitals an answer may hold: the language's own (those English lacks), or
// for English, which the list may have been read in for want of a better guess, those the grid holds.
QString MarkedLetters(const ReadingLanguage& language, const std::vector<std::string>& gridLines);

// The item as printed with its letters made those of the answer the grid told (each in the case
// the print has there); as printed when its letters are not those of the answer read.
std::string PrintedAs(const std::string& printed, const std::string& read, const std::string& told);

}  // namespace glimmerset::picture
