// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MakerOptions: the options of glimmerset-cli make that choose what the puzzle maker hides and
// avoids (--shape, --message, --bonus, --avoid), how accents and letter case are treated
// (--accents, --case), and the notes the maker prints about a word list on standard error.

#include <QCommandLineParser>
#include <QString>
#include <string>
#include <vector>

#include "core/PuzzleMaker.h"
#include "files/MakerSetup.h"

namespace glimmerset::cli {

void AddMakerOptions(QCommandLineParser& parser);
// The setup the options give, with the size and directions already read. Reads the files they
// name; throws UsageError for a shape that is neither a name nor a file, or a message without
// letters, and CommandError for a file that cannot be read.
MakerSetup ReadMakerOptions(const QCommandLineParser& parser, const SizeAnswer& size, const std::vector<int>& directions);

// Prints on standard error, each after the list's name, the lines that cleaning changed and the
// maker's notes on the words.
void PrintListNotes(const QString& listName, const std::vector<std::string>& lines, const MakerRequest& request);

}  // namespace glimmerset::cli
