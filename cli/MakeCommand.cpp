// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli make: new puzzles from a word list, made by the puzzle maker, saved as pairs.
#include <QCommandLineParser>
#include <QFileInfo>
#include <random>

#include "CliSupport.h"
#include "Commands.h"
#include "DirectionNames.h"
#include "MakerOptions.h"
#include "core/CommandError.h"
#include "core/Construction.h"
#include "core/Letters.h"
#include "core/MadeGrid.h"
#include "core/PuzzleMaker.h"
#include "files/CoreTexts.h"
#include "files/AnswerFile.h"
#include "files/HiddenExtras.h"
#include "files/MakerTexts.h"
#include "files/TextFile.h"
#include "files/SafeFile.h"
#include "files/SettingsStore.h"

namespace glimmerset::cli {

namespace {

struct MakeRequest {
  QString WordList;
  QString Out;
  SizeAnswer Size{WizardChoice::Auto, 0, 0};
  std::uint32_t Seed = 0;
  int Count = 1;
  std::vector<int> Directions;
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
  parser.addPositionalArgument(QStringLiteral("WORDLIST"), Cli::tr("An answer file (.ans) or any word list (.txt)."));
  parser.addOptions({
      {QStringLiteral("size"), Cli::tr("A square grid of N by N cells (2 to 40)."), QStringLiteral("N")},
      {QStringLiteral("rows"), Cli::tr("The grid's rows (2 to 40), with --cols."), QStringLiteral("R")},
      {QStringLiteral("cols"), Cli::tr("The grid's columns (1 to 40), with --rows."), QStringLiteral("C")},
      {QStringLiteral("seed"), Cli::tr("Makes the same puzzles on every run."), QStringLiteral("S")},
      {QStringLiteral("count"), Cli::tr("Makes K puzzles, NAME-001 to NAME-K."), QStringLiteral("K")},
      {QStringLiteral("directions"),
       Cli::tr("The directions answers may run in: right, down-right, down, down-left, left, up-left, up, up-right, "
                      "or easy (right and down), medium (the four forward ones), hard (all eight, the default)."),
       QStringLiteral("LIST")},
      {QStringLiteral("out"), Cli::tr("Writes NAME.glm and NAME.ans."), QStringLiteral("NAME")},
  });
  AddMakerOptions(parser);
  if (!ParseOrHelp(parser, arguments,
                   Cli::tr("Makes new puzzles from a word list and saves each as a grid and answer file pair.")))
    return std::nullopt;
  if (parser.positionalArguments().size() != 1) throw UsageError{Cli::tr("make takes one word list (see --help)")};
  if (!parser.isSet(QStringLiteral("out"))) throw UsageError{Cli::tr("make needs --out NAME for the pairs it writes")};

  MakeRequest request;
  request.WordList = parser.positionalArguments().front();
  request.Out = parser.value(QStringLiteral("out"));
  // A grid file holds at least two rows: Save Glimmerset leaves a one-row grid out.
  const auto size = IntOption(parser, QStringLiteral("size"), 2, MaximumGridSize);
  const auto rows = IntOption(parser, QStringLiteral("rows"), 2, MaximumGridSize);
  const auto cols = IntOption(parser, QStringLiteral("cols"), 1, MaximumGridSize);
  if (size && (rows || cols)) throw UsageError{Cli::tr("give either --size or --rows and --cols, not both")};
  if (rows.has_value() != cols.has_value()) throw UsageError{Cli::tr("--rows and --cols go together")};
  if (size) request.Size = {WizardChoice::Size, *size, *size};
  if (rows) request.Size = {WizardChoice::Size, *rows, *cols};
  request.Count = IntOption(parser, QStringLiteral("count"), 1, 100000).value_or(1);
  const auto seed = IntOption(parser, QStringLiteral("seed"), 0, std::numeric_limits<int>::max());
  request.Seed = seed ? static_cast<std::uint32_t>(*seed) : std::random_device{}();
  request.Directions = ParseDirections(parser.value(QStringLiteral("directions")).isEmpty() ? QStringLiteral("hard")
                                                                                          : parser.value(QStringLiteral("directions")));
  request.Maker = ReadMakerOptions(parser, request.Size, request.Directions);
  return request;
}

}  // namespace

int RunMake(const QStringList& arguments) {
  const std::optional<MakeRequest> request = ReadRequest(arguments);
  if (!request) return kDone;

  QuietPort port(request->Size);
  Session session(port);
  ProgramSettings settings = DefaultProgramSettings();
  ReadWordList(session, settings, request->WordList);
  const PuzzleModel& model = session.Model;
  if (model.AnswerCount < MinimumAnswers)
    throw UsageError{Cli::tr("The word list %1 holds %2 words: at least %3 are needed to make a puzzle")
                         .arg(request->WordList)
                         .arg(model.AnswerCount)
                         .arg(MinimumAnswers)};

  // The maker places the letters A to Z only, for now; a word of other letters would be cut into
  // pieces of letters, so it is refused with its name (a bonus word too).
  std::vector<std::string> answers;
  for (const AnswerLine& line : model.Answers) answers.push_back(line.Text);
  const auto refuseOtherLetters = [](const std::vector<std::string>& words) {
    for (const std::string& word : words)
      if (!IsAscii(word))
        throw UsageError{glimmerset::TranslateCoreText("Glimmerset cannot make a puzzle from " + word +
                                                       " yet: making puzzles takes words of the letters A to Z only")};
  };
  refuseOtherLetters(answers);
  refuseOtherLetters(request->Maker.Bonus);
  MakerRequest maker = MakerRequestFor(request->Maker, answers);
  PrintListNotes(request->WordList, ReadFileLines(request->WordList, kWordListLimit), maker);
  PuzzleMaker puzzleMaker;
  int status = kDone;
  Progress progress(QStringLiteral("Making"), request->Count);
  for (int i = 1; i <= request->Count; ++i) {
    maker.Seed = request->Seed + static_cast<std::uint32_t>(i - 1);
    const MadePuzzle made = puzzleMaker.Make(maker);
    // A message the grid cannot hold is a request that cannot be met: nothing is written.
    if (made.Shortfall == MakerShortfall::MessageTooLong || made.Shortfall == MakerShortfall::MessageSpellsWord)
      throw UsageError{ShortfallText(made, maker)};
    const QString name = PairName(*request, i);
    WriteMadePuzzleQuickly(GridOf(made), model.AnswersList, name + QStringLiteral(".glm"), name + QStringLiteral(".ans"),
                           HiddenExtrasFileOf(name), HiddenExtrasOf(request->Maker, made));
    for (std::size_t b = 0; b < made.BonusPlaces.size(); ++b)
      if (!made.BonusPlaces[b]) PrintError(QStringLiteral("%1: %2").arg(name, MakerNoteText({MakerNote::BonusNotPlaced, maker.Bonus[b], {}})));
    if (!made.Completed) {
      status = kIncomplete;
      PrintError(QStringLiteral("%1: %2").arg(name, ShortfallText(made, maker)));
    }
    progress.Step();
  }
  // The whole batch reaches the disk at once rather than file by file.
  const QString folder = QFileInfo(request->Out).absolutePath();
  if (!SyncFolder(folder)) throw CommandError("Cannot create file " + PairName(*request, request->Count).toStdString() + ".ans");
  return status;
}

}  // namespace glimmerset::cli
