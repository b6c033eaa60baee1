// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OptionMessages: how glimmerset-cli refuses a command line. Every message names an option as it
// is typed, with its dashes and without quotes (--out, -h), and quotes a value the user gave in
// double quotes ("sideways"); Qt's own parser messages are put into the same style.

#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace glimmerset::cli {

// A refusal of the command line (an unknown option, a missing argument, a size out of range):
// its text goes to standard error and the program ends with status 2.
struct UsageError {
  QString Text;
};

// "out" gives --out, "h" gives -h.
QString OptionName(const QString& name);
// A value the user gave, in double quotes.
QString Quoted(const QString& value);

// The parser's refusal of the arguments, in the program's style.
UsageError ParserError(const QCommandLineParser& parser);

// A whole-number option in a range; nullopt when it is not given. Throws UsageError
// "--size takes a whole number from 2 to 40, not "41"".
std::optional<int> IntOption(const QCommandLineParser& parser, const QString& name, int lowest, int highest);

}  // namespace glimmerset::cli
