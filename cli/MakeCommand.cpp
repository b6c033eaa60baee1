// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli make: new puzzles from a word list, made by the puzzle maker, saved as pairs (with
// the hidden words file of a puzzle that hides a message or bonus words). Nothing is replaced
// without --force, and a puzzle whose answers cannot all be placed is tried with the following
// seeds and, failing that, not written at all.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <random>

#include "CliSupport.h"
#include "Commands.h"
#include "DirectionNames.h"
#include "MakerOptions.h"
#include "PairOutput.h"
#include "PuzzleTries.h"
#include "core/CommandError.h"
#include "core/Construction.h"
#include "core/Letters.h"
#include "core/MadeGrid.h"
#include "core/PuzzleMaker.h"
#include "files/AnswerFile.h"
#include "files/CoreTexts.h"
#include "files/HiddenExtras.h"
#include "files/MakerTexts.h"
#include "files/MakerWordList.h"
#include "files/SafeFile.h"
#include "files/SettingsStore.h"
#include "files/TextFile.h"

namespace glimmerset::cli {

namespace {

struct MakeRequest {
  QString WordList;
  QString Out;  // the name the pairs are written under, without .glm or .ans
  SizeAnswer Size{WizardChoice::Auto, 0, 0};
  std::uint32_t Seed = 0;
  int Count = 1;
  std::vector<int> Directions;
  bool Force = false;
  bool Quiet = false;
  MakerSetup Maker;
};

// The name of pair i of a batch: NAME, or NAME-001 to NAME-K.
QString PairName(const MakeRequest& request, int i) {
  if (request.Count == 1) return request.Out;
  const int width = std::max(3, static_cast<int>(QString::number(request.Count).size()));
  return request.Out + QStringLiteral("-%1").arg(i, width, 10, QLatin1Char('0'));
}

std::optional<MakeRequest> ReadRequest(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("WORDLIST"),
                               Cli::tr("A word list (.txt) or answer file (.ans), one answer a line (NEW YORK is hidden as "
                                       "NEWYORK); - reads it from standard input."));
  parser.addOptions({
      {QStringLiteral("size"), Cli::tr("A square grid of N by N cells (2 to 40)."), QStringLiteral("N")},
      {QStringLiteral("rows"), Cli::tr("The grid's rows (2 to 40), with --cols."), QStringLiteral("R")},
      {QStringLiteral("cols"), Cli::tr("The grid's columns (2 to 40), with --rows."), QStringLiteral("C")},
      {QStringLiteral("seed"),
       Cli::tr("The first seed: the batch takes one seed a try, in order, so the same seed makes the same puzzles."),
       QStringLiteral("S")},
      {QStringLiteral("count"), Cli::tr("Makes K puzzles, NAME-001 to NAME-K."), QStringLiteral("K")},
      {QStringLiteral("directions"),
       Cli::tr("The directions answers may run in: right, down-right, down, down-left, left, up-left, up, "
                                          "up-right, or one preset: easy (right and down), medium (the four forward ones), hard "
                                          "(all eight, the default)."),
       QStringLiteral("LIST")},
      {QStringLiteral("out"),
       Cli::tr("Writes NAME.glm and NAME.ans (a .glm or .ans given is taken off)."), QStringLiteral("NAME")},
      {QStringLiteral("force"), Cli::tr("Replaces pairs that exist already.")},
      {QStringLiteral("quiet"), Cli::tr("Shows no progress bar and no summary; warnings and errors still show.")},
  });
  AddMakerOptions(parser);
  if (!ParseOrHelp(parser, arguments,
                   Cli::tr("Makes new puzzles from a word list and saves each as a grid and "
                                                      "answer file pair. A puzzle whose answers cannot all be placed is tried again "
                                                      "with the following seeds, up to 100 tries; if it still fails nothing is "
                                                      "written for it and the exit status is 1.")))
    return std::nullopt;
  if (parser.positionalArguments().size() != 1)
    throw UsageError{Cli::tr("make takes one word list (see --help)")};
  if (!parser.isSet(QStringLiteral("out")))
    throw UsageError{Cli::tr("make needs --out NAME for the pairs it writes")};

  MakeRequest request;
  request.WordList = parser.positionalArguments().front();
  request.Out = OutStem(parser.value(QStringLiteral("out")), QStringLiteral("out"));
  // A grid file holds at least two rows and columns: Save Glimmerset leaves a one-row grid out.
  const auto size = IntOption(parser, QStringLiteral("size"), 2, MaximumGridSize);
  const auto rows = IntOption(parser, QStringLiteral("rows"), 2, MaximumGridSize);
  const auto cols = IntOption(parser, QStringLiteral("cols"), 2, MaximumGridSize);
  if (size && (rows || cols))
    throw UsageError{Cli::tr("give either --size or --rows and --cols, not both")};
  if (rows.has_value() != cols.has_value()) throw UsageError{Cli::tr("--rows and --cols go together")};
  if (size) request.Size = {WizardChoice::Size, *size, *size};
  if (rows) request.Size = {WizardChoice::Size, *rows, *cols};
  request.Count = IntOption(parser, QStringLiteral("count"), 1, 100000).value_or(1);
  const auto seed = IntOption(parser, QStringLiteral("seed"), 0, std::numeric_limits<int>::max());
  request.Seed = seed ? static_cast<std::uint32_t>(*seed) : std::random_device{}();
  request.Directions = ParseDirections(parser.isSet(QStringLiteral("directions")) ? parser.value(QStringLiteral("directions"))
                                                                                  : QStringLiteral("hard"));
  request.Force = parser.isSet(QStringLiteral("force"));
  request.Quiet = parser.isSet(QStringLiteral("quiet"));
  request.Maker = ReadMakerOptions(parser, request.Size, request.Directions);
  return request;
}

// Before anything is made, every pair of the batch is checked (CheckPairOutput).
void CheckOutputs(const MakeRequest& request) {
  for (int i = 1; i <= request.Count; ++i) CheckPairOutput(PairName(request, i), request.Force);
}

QString Summary(const QStringList& made, const QStringList& failed) {
  const int total = static_cast<int>(made.size() + failed.size());
  if (made.isEmpty())
    return total == 1 ? QString() : Cli::tr("made none of %1 puzzles").arg(total);
  if (failed.isEmpty())
    return made.size() == 1 ? Cli::tr("made 1 puzzle: %1").arg(made.front())
                            : Cli::tr("made %1 puzzles: %2").arg(made.size()).arg(NameRange(made));
  std::vector<std::string> notMade;
  for (const QString& name : failed) notMade.push_back(name.toStdString());
  return Cli::tr("made %1 of %2 puzzles: %3; not made: %4")
      .arg(made.size())
      .arg(total)
      .arg(NameRange(made), FirstNames(notMade));
}

QString FailureText(const QString& name, const PuzzleOutcome& outcome) {
  const QString unplaced = FirstNames(outcome.Unplaced);
  if (!outcome.NoSeedReason.isEmpty())
    return Cli::tr("%1: not made, as %2; not placed: %3").arg(name, outcome.NoSeedReason, unplaced);
  return Cli::tr("%1: not made: %2 tries (seeds %3 to %4) could not place every answer; not placed: %5")
      .arg(name)
      .arg(outcome.Tries)
      .arg(outcome.FirstSeed)
      .arg(outcome.FirstSeed + static_cast<std::uint32_t>(outcome.Tries) - 1)
      .arg(unplaced);
}

}  // namespace

int RunMake(const QStringList& arguments) {
  const std::optional<MakeRequest> request = ReadRequest(arguments);
  if (!request) return kDone;
  CheckOutputs(*request);

  QuietPort port(request->Size);
  Session session(port);
  // Each line of the list is one answer, its words joined.
  const QString listName = request->WordList == kStandardStream ? Cli::tr("standard input") : request->WordList;
  const std::vector<std::string> lines = WordListLines(request->WordList);
  CheckLetters(lines, listName);
  SetAnswerWords(session, MakerAnswers(lines));
  const PuzzleModel& model = session.Model;
  if (model.AnswerCount < MinimumAnswers)
    throw UsageError{Cli::tr("The word list %1 holds %2 words: at least %3 are needed to make a puzzle")
                         .arg(request->WordList == kStandardStream ? Cli::tr("on standard input") : request->WordList)
                         .arg(model.AnswerCount)
                         .arg(MinimumAnswers)};
  std::vector<std::string> listed;
  listed.reserve(model.Answers.size());
  for (const AnswerLine& line : model.Answers) listed.push_back(line.Text);
  // The answers as the puzzle holds them, and the list written beside it.
  const std::vector<std::string> answers = AnswersAsMade(request->Maker, listed);
  const std::vector<std::string> answerFile = AnswersAsMade(request->Maker, model.AnswersList);

  MakerRequest maker = MakerRequestFor(request->Maker, listed);
  // A list that no seed can place in the grid is not tried at all (a list of a million words
  // would take minutes a try), and its notes would speak of a puzzle that is not made.
  NoSeedCan hopeless = WhyNoSeedCan(answers, maker.Rows, maker.Cols, request->Directions);
  if (hopeless.Reason.isEmpty()) hopeless = WhyNoDirectionCan(maker);
  if (hopeless.Reason.isEmpty()) PrintListNotes(listName, lines, maker);
  PuzzleMaker puzzleMaker;
  MadePuzzle puzzle;
  Progress* bar = nullptr;
  int tries = 0;  // of the puzzle being made
  const auto attempt = [&](std::uint32_t seed) {
    if (bar) bar->Trying(tries++, kMostTries);
    maker.Seed = seed;
    puzzle = puzzleMaker.Make(maker);
    // A message the grid cannot hold is a request that cannot be met: nothing is written.
    if (puzzle.Shortfall == MakerShortfall::MessageTooLong || puzzle.Shortfall == MakerShortfall::MessageSpellsWord)
      throw UsageError{ShortfallText(puzzle, maker)};
    TryOutcome outcome{puzzle.Completed, {}};
    for (std::size_t i = 0; i < answers.size() && i < puzzle.AnswerPlaces.size(); ++i)
      if (!puzzle.AnswerPlaces[i]) outcome.Unplaced.push_back(answers[i]);
    return outcome;
  };

  QStringList made, failed;
  std::uint32_t nextSeed = request->Seed;
  {
    Progress progress(Cli::tr("Making"), request->Count, !request->Quiet, true);
    bar = &progress;
    for (int i = 1; i <= request->Count; ++i) {
      const QString name = PairName(*request, i);
      tries = 0;
      const PuzzleOutcome outcome = TrySeeds(attempt, nextSeed, hopeless);
      if (outcome.Completed) {
        WriteOutputPair(GridOf(puzzle), answerFile, HiddenExtrasOf(request->Maker, puzzle), name, request->Force, false);
        for (std::size_t b = 0; b < puzzle.BonusPlaces.size(); ++b)
          if (!puzzle.BonusPlaces[b])
            PrintError(QStringLiteral("%1: %2").arg(name, MakerNoteText({MakerNote::BonusNotPlaced, maker.Bonus[b], {}})));
        made << name;
      } else {
        failed << name;
        PrintError(FailureText(name, outcome));
      }
      progress.Step();
    }
  }
  // The whole batch reaches the disk at once rather than file by file.
  if (!made.isEmpty() && !SyncFolder(QFileInfo(request->Out).absolutePath()))
    throw CommandError("Cannot create file " + made.back().toStdString() + ".ans");
  if (!request->Quiet)
    if (const QString summary = Summary(made, failed); !summary.isEmpty()) PrintError(summary);
  return failed.isEmpty() ? kDone : kIncomplete;
}

}  // namespace glimmerset::cli
