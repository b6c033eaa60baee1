// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli solve: a puzzle pair solved as Solve does, every place of each answer reported as
// it is found.
#include <QCommandLineParser>
#include <QCoreApplication>

#include "CliSupport.h"
#include "Commands.h"
#include "SolveReport.h"
#include "StandardOutput.h"
#include "Terminal.h"

namespace glimmerset::cli {

// Returns kDone when every answer is found. It returns kIncomplete when any answer is missing or
// standard output fails, and throws UsageError unless exactly one pair is named.
int RunSolve(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("PAIR"),
                               Cli::tr("The puzzle pair: NAME, NAME.glm or NAME.ans; or a grid file followed by "
                                                                  "its answer file or word list (.ans, .txt, or - for standard input)."),
                               QStringLiteral("PAIR | GRID ANSWERS"));
  const QCommandLineOption json(QStringLiteral("json"), Cli::tr("Reports in JSON (see the manual page)."));
  parser.addOption(json);
  // When ParseOrHelp returns false, the command stops here with kDone and searches for nothing.
  if (!ParseOrHelp(parser, arguments,
                   Cli::tr("Solves a puzzle as Solve does and names every place of each answer: its first "
                                                      "and last cell (row and column, counted from 1) and the direction it runs in, "
                                                      "or reports it missing. Exit status 0 when every answer is present, 1 when "
                                                      "some are missing.")))
    return kDone;
  const QStringList named = parser.positionalArguments();
  // With no names, the empty list skips PairsNamed and leads straight to the usage error below.
  const std::vector<PairFiles> pairs = named.isEmpty() ? std::vector<PairFiles>{} : PairsNamed(named);
  if (pairs.size() != 1)
    throw UsageError{Cli::tr("solve takes one puzzle pair: NAME, or a grid file and its answer file (see --help)")};

  LoadedPuzzle puzzle;
  LoadPair(puzzle, pairs.front().Grid, pairs.front().Answers);
  const PuzzleModel& model = puzzle.Puzzle.Model;
  // The grid is indexed once; each answer is then looked up and reported as it comes.
  SearchedWords searched;
  // Every answer is added before BatchSearch is built, because the search must be built for the
  // lengths of the answers.
  for (const AnswerLine& line : model.Answers) searched.Add(line.Text);
  const BatchSearch search(model.Grid, searched);
  StandardOutput out;
  SolveCounts counts;
  try {
    counts = parser.isSet(json) ? WriteSolveJson(pairs.front().Grid, model.Grid, search, model.Answers, out)
                                : WriteSolveText(search, model.Answers, out);
    // Finish writes whatever is still below the 64 KiB block. Without it, a short report would
    // never reach standard output.
    out.Finish();
  } catch (const OutputError& error) {
    PrintError(error.Text);
    // A failed write is reported on standard error, and the exit status is 1, not the bad-input
    // status.
    return kIncomplete;
  }
  return counts.Missing == 0 ? kDone : kIncomplete;
}

}  // namespace glimmerset::cli
