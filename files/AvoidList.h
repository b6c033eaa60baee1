// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AvoidList: the words the puzzle maker never spells in a grid. The program folder holds a list
// of offensive English words (BlockedWords.txt), a plain word list the user can read; the user
// adds words of their own from a file or typed in the maker. Lines that begin with # are notes;
// every other line is cut into words as an answer list is.

#include <QString>
#include <string>
#include <vector>

namespace glimmerset {

// The block list that comes with the program.
QString BlockListPath();

// The words of a word list file, without its note lines. Throws CommandError "Cannot open file
// %s" (or the size refusal) as the answer file reader does.
std::vector<std::string> ReadAvoidList(const QString& fileName);

// The words of typed text or a file's lines: notes left out, words cleaned as answers are.
std::vector<std::string> AvoidWords(const std::vector<std::string>& lines);

// The block list that comes with the program; empty when it is missing or unreadable.
std::vector<std::string> ShippedBlockList();

}  // namespace glimmerset
