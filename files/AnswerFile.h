// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerFile: loading an answer file (.ans) or any word list (.txt) into the answer list, and
// writing the answer entry dialog's list as an answer file, one word a line.

#include <QString>
#include <string>
#include <vector>

#include "ProgramSettings.h"
#include "core/Session.h"

namespace glimmerset {

// Refuses a list with letters that no word can hold (an alphabet without capitals, an accent on
// no letter) with CommandError naming the line, rather than read with those letters silently lost.
void CheckLetters(const std::vector<std::string>& lines, const QString& fileName);

// Fills the answer list from the file when it exists (the list and AnswersList replaced, lines
// in the list's own colour, the list shown), lays out the word box and the list, sets AnswerCount
// and status panel 4 ("N Answers") and AnswerFileName, whether the file existed or not. Pending
// window events run for every piece of every line, with the session busy. A file that exists but
// cannot be read throws CommandError "Cannot open file %s" before anything has changed, and so
// does a list with a letter of an alphabet without capitals or an accent on no letter, naming
// the line. A read the user stops (Session::RequestStop) changes nothing but status panel 0
// ("Reading stopped") and throws OperationStopped, ending the command that read.
void ReadAnswerFile(Session& session, ProgramSettings& settings, const QString& fileName);

// Fills the answer list from lines already read (a word list on standard input) as
// ReadAnswerFile does from a file, name standing for the file in a refusal of a line; the
// remembered answer file stays as it is.
void ReadAnswerLines(Session& session, const std::vector<std::string>& lines, const QString& name);

// Puts the words in the answer list as the reader does after reading a file: the list and
// AnswersList replaced and shown, the word box and list laid out, AnswerCount and status panel 4.
void SetAnswerWords(Session& session, std::vector<std::string> words);

// The word box and answer list geometry for the current list.
void LayOutAnswerList(Session& session);

// Writes the list, every line ended by CR LF (an empty list gives an empty file). Throws
// CommandError "Cannot create file %s"; an existing file is replaced only when writing succeeds.
void WriteAnswerFile(const std::vector<std::string>& answers, const QString& fileName);

}  // namespace glimmerset
