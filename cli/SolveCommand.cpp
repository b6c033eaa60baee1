// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli solve: a puzzle pair solved as Solve does, every place of each answer reported.
#include <QCommandLineParser>
#include <QCoreApplication>

#include "CliSupport.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "SolveReport.h"

namespace glimmerset::cli {

int RunSolve(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("PAIR"),
                               Cli::tr("The puzzle pair: NAME, NAME.glm or NAME.ans; or a grid file followed by "
                                                                  "its answer file or word list (.ans, .txt, or - for standard input)."),
                               QStringLiteral("PAIR | GRID ANSWERS"));
  const QCommandLineOption json(QStringLiteral("json"), Cli::tr("Reports in JSON (see the manual page)."));
  parser.addOption(json);
  if (!ParseOrHelp(parser, arguments,
                   Cli::tr("Solves a puzzle as Solve does and names every place of each answer: its first "
                                                      "and last cell (row and column, counted from 1) and the direction it runs in, "
                                                      "or reports it missing. Exit status 0 when every answer is present, 1 when "
                                                      "some are missing.")))
    return kDone;
  const QStringList named = parser.positionalArguments();
  const std::vector<PairFiles> pairs = named.isEmpty() ? std::vector<PairFiles>{} : PairsNamed(named);
  if (pairs.size() != 1)
    throw UsageError{Cli::tr("solve takes one puzzle pair: NAME, or a grid file and its answer file (see --help)")};

  LoadedPuzzle puzzle;
  LoadPair(puzzle, pairs.front().Grid, pairs.front().Answers);
  std::vector<std::string> answers;
  for (const AnswerLine& line : puzzle.Puzzle.Model.Answers) answers.push_back(line.Text);
  const SolveReport report = ReportOf(pairs.front().Grid, puzzle.Puzzle.Model.Grid, answers);

  if (parser.isSet(json))
    PrintJson(JsonOf(report));
  else
    for (const QString& line : TextOf(report)) PrintOut(line);
  return report.Missing() == 0 ? kDone : kIncomplete;
}

}  // namespace glimmerset::cli
