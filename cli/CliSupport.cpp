// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliSupport.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "core/CommandError.h"
#include "files/AnswerFile.h"
#include "files/FileReasons.h"
#include "files/GridFile.h"
#include "files/SettingsStore.h"
#include "files/TextFile.h"
#include "files/TextLines.h"
#include "picture/load/LibraryMessages.h"

namespace glimmerset::cli {

bool ParseOrHelp(QCommandLineParser& parser, const QStringList& arguments, const QString& summary) {
  parser.setApplicationDescription(summary);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Cli::tr("Shows this help."));
  parser.addOption(help);
  if (!parser.parse(arguments)) throw ParserError(parser);
  if (parser.isSet(help)) {
    // The parser names the program by its path; the usage line names the command as it is typed.
    QString text = parser.helpText();
    const QString program = QCoreApplication::arguments().value(0);
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const qsizetype at = program.isEmpty() ? -1 : text.indexOf(program);
    if (at >= 0 && (lineEnd < 0 || at < lineEnd))
      text.replace(at, program.size(), QStringLiteral("glimmerset-cli ") + arguments.value(0));
    PrintOut(text);
    return false;
  }
  return true;
}

namespace {

// Standard input, read whole up to the word list's limit.
std::string StandardInputBytes() {
  QFile input;
  const QString name = Cli::tr("standard input");
  if (!input.open(stdin, QIODevice::ReadOnly)) throw CommandError("Cannot open file " + name.toStdString());
  const QByteArray bytes = input.read(kWordListLimit.MaxBytes + 1);
  if (input.error() != QFileDevice::NoError) throw CommandError("Cannot open file " + name.toStdString());
  if (bytes.size() > kWordListLimit.MaxBytes)
    throw CommandError(Cli::tr("The word list on standard input is too large: Glimmerset reads at most %1 MB")
                           .arg(kWordListLimit.MaxBytes >> 20)
                           .toStdString());
  return bytes.toStdString();
}

}  // namespace

void ReadWordList(Session& session, ProgramSettings& settings, const QString& fileName) {
  if (fileName == kStandardStream) {
    ReadAnswerLines(session, SplitTextLines(StandardInputBytes()), Cli::tr("standard input"));
    return;
  }
  // The window passes over a list that is not there; a command asked for it by name reports it.
  if (!QFileInfo(fileName).isFile()) throw CommandError("Cannot open file " + fileName.toStdString(), OpenFailureReason(fileName));
  ReadAnswerFile(session, settings, fileName);
}

std::vector<std::string> WordListLines(const QString& fileName) {
  if (fileName == kStandardStream) return SplitTextLines(StandardInputBytes());
  if (!QFileInfo(fileName).isFile()) throw CommandError("Cannot open file " + fileName.toStdString(), OpenFailureReason(fileName));
  return ReadFileLines(fileName, kWordListLimit);
}

void LoadPair(LoadedPuzzle& puzzle, const QString& gridFile, const QString& answerFile) {
  puzzle.Settings = DefaultProgramSettings();
  ReadWordList(puzzle.Puzzle, puzzle.Settings, answerFile);
  // A faulty grid file's error names the file, its line and what the line is to hold.
  ReadGridFile(puzzle.Puzzle, puzzle.Settings, gridFile);
}

void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // The picture libraries' messages arrive only when the verbose log was asked for.
  if (type == QtCriticalMsg || type == QtFatalMsg || (context.category && picture::IsLibraryCategory(context.category)))
    PrintError(text);
}

}  // namespace glimmerset::cli
