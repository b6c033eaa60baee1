// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli: makes, solves, prints and exports Glimmerset puzzles from the command line, in batches.
#include "CliSupport.h"
#include "Commands.h"
#include "CompanionMain.h"
#include "PictureReaderProgram.h"

using namespace glimmerset::cli;

namespace {

// QT_TRANSLATE_NOOP leaves this as a plain string but marks it for translation under the Cli
// context. Cli::tr(kUsage) translates it at the point of use.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "glimmerset::cli::Cli",
    "Usage: glimmerset-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  make WORDLIST --out NAME [--size N | --rows R --cols C] [--seed S] [--count K] [--directions LIST]\n"
    "       [--shape NAME|FILE] [--message TEXT] [--bonus LIST] [--avoid FILE] [--accents keep|strip]\n"
    "       [--case upper|lower] [--force] [--quiet]\n"
    "                 make puzzles from a word list, one answer a line (- for standard input), and save them as\n"
    "                 NAME.glm and NAME.ans\n"
    "  solve PAIR [--json]\n"
    "                 solve a puzzle and name every place of every answer\n"
    "  print PAIR... (--pdf OUT.pdf | --printer QUEUE) [--key [answers-only]] [--large] [--font NAME]\n"
    "       [--paper a4|letter] [--force] [--quiet]\n"
    "                 print puzzle pages, with their answer keys after them (--pdf - writes to standard output)\n"
    "  print PAIR... --book OUT.pdf [--title TEXT] [--keys-per-page 4|6] [--key answers-only] [--large]\n"
    "       [--font NAME] [--paper a4|letter] [--force] [--quiet]\n"
    "                 print puzzles as a book: keys at the back, page numbers, a title page and contents\n"
    "  export PAIR... --html OUT.html [--no-answers] [--font NAME] [--force] [--quiet]\n"
    "                 write puzzles as one web page to play in any browser\n"
    "  read PICTURE [--out NAME] [--page N] [--language CODE] [--solve SOLVED.png] [--force] [--json] [--verbose]\n"
    "                 read a puzzle from a photo, scan, screenshot or PDF page and save it as NAME.glm and NAME.ans\n"
    "                 (without --out, show what it holds)\n"
    "\n"
    "A PAIR is NAME, NAME.glm or NAME.ans, or a grid file followed by its answer file (Citys.glm CityAns.ans).\n"
    "Each command answers --help. Exit status: 0 done, 1 some answers not placed or missing, 2 bad input.\n");

// argc and argv: the arguments as Qt left them, for the picture reader's program.
int Dispatch(const QStringList& arguments, int argc, char** argv) {
  // value(1) gives an empty string when no command is given, which leads to the "No command
  // given." error. rest keeps the command's name as its first item, as the command readers expect.
  const QString command = arguments.value(1);
  const QStringList rest = arguments.mid(1);
  if (command == QLatin1String("make")) return RunMake(rest);
  if (command == QLatin1String("solve")) return RunSolve(rest);
  if (command == QLatin1String("print")) return RunPrint(rest);
  if (command == QLatin1String("export")) return RunExport(rest);
  // The picture reader gets argc and argv as Qt left them rather than the QStringList, so it
  // parses its own arguments.
  if (command == QLatin1String("read")) return RunPictureReaderProgram(argc, argv);
  if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
    PrintOut(Cli::tr(kUsage));
    return kDone;
  }
  if (command == QLatin1String("--version")) {
    // GLIMMERSET_VERSION must expand to a string literal, which is joined to the name at compile
    // time.
    PrintOut(QStringLiteral("glimmerset-cli " GLIMMERSET_VERSION));
    return kDone;
  }
  // For an empty or unknown command, both the error and the usage go to standard error, and the
  // exit status is kBadInput.
  PrintError(command.isEmpty() ? Cli::tr("No command given.") : Cli::tr("Unknown command %1.").arg(Quoted(command)));
  PrintError(Cli::tr(kUsage));
  return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  // argc is captured by reference so that Dispatch sees the count as it stands after
  // RunCompanion's setup, not the value it had on entry.
  return RunCompanion(argc, argv, [&argc, argv](const QStringList& arguments) { return Dispatch(arguments, argc, argv); });
}
