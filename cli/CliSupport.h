// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CliSupport: what the subcommands of glimmerset-cli share: their exit statuses, reading their
// options, and loading puzzles and word lists with the program's own readers. Messages, the
// progress bar, option messages and pair names have files of their own, included here.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <string>
#include <vector>

#include "CliTexts.h"
#include "OptionMessages.h"
#include "PairNames.h"
#include "Terminal.h"
#include "core/QuietPort.h"
#include "core/Session.h"
#include "files/ProgramSettings.h"

namespace glimmerset::cli {

// 0: done; 1: done, but some answers could not be placed or are missing; 2: bad input.
enum ExitStatus { kDone = 0, kIncomplete = 1, kBadInput = 2 };

// The name that stands for standard input or standard output in place of a file.
inline const QString kStandardStream = QStringLiteral("-");

// Parses the subcommand's arguments; --help prints the help and returns false. Throws UsageError.
bool ParseOrHelp(QCommandLineParser& parser, const QStringList& arguments, const QString& summary);

// A puzzle loaded as Load Glimmerset loads it: the answer file, then the grid file.
struct LoadedPuzzle {
  QuietPort Port;
  Session Puzzle{Port};
  ProgramSettings Settings;
};
void LoadPair(LoadedPuzzle& puzzle, const QString& gridFile, const QString& answerFile);
// Reads a word list as Load Answer List does; "-" reads it from standard input. A list that is not
// there is "Cannot open file %s".
void ReadWordList(Session& session, ProgramSettings& settings, const QString& fileName);
// The lines of a word list file, or of standard input for "-". A list that is not there is "Cannot
// open file %s".
std::vector<std::string> WordListLines(const QString& fileName);

// Keeps Qt's own notes about its environment off standard error, which carries only the
// program's messages; critical ones still show, and the picture libraries' verbose log when asked
// for.
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text);

}  // namespace glimmerset::cli
