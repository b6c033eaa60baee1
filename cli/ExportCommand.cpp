// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli export: puzzle pairs as one web page to play in any browser; several pairs get
// a puzzle chooser. With --no-answers the page holds no answer positions and no "Show answers".
// A puzzle made in small letters shows them; --font sets the grid and list in a typeface the page
// carries.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include "CliSupport.h"
#include "Commands.h"
#include "DocumentOutput.h"
#include "PrintOptions.h"
#include "files/HiddenExtras.h"
#include "page/PageStyle.h"
#include "web/WebPage.h"
#include "web/WebPuzzle.h"

namespace glimmerset::cli {

// Every check on the arguments, the typeface and the output file runs before any pair is read, so
// a refused command reads nothing. Then all pairs are loaded, and the page is written once at the
// end.
int RunExport(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("PAIR..."),
                               Cli::tr("Puzzle pairs: NAME, NAME.glm or NAME.ans (each once), or a grid file "
                                                                  "followed by its answer file."));
  const QCommandLineOption html(QStringLiteral("html"), Cli::tr("Writes the web page into this file."),
                                QStringLiteral("OUT.html"));
  const QCommandLineOption noAnswers(QStringLiteral("no-answers"),
                                     Cli::tr("Leaves out where the answers lie and the \"Show answers\" button."));
  const QCommandLineOption quiet(QStringLiteral("quiet"),
                                 Cli::tr("Shows no progress bar and no summary; warnings and errors still show."));
  const QCommandLineOption font(QStringLiteral("font"),
                                Cli::tr("Sets the grid and the list in this typeface, for example OpenDyslexic; the page "
                                        "carries it, so it shows where it is not installed."),
                                QStringLiteral("NAME"));
  const QCommandLineOption force(QStringLiteral("force"), Cli::tr("Replaces a web page that exists already."));
  parser.addOptions({html, noAnswers, quiet, font, force});
  // When ParseOrHelp returns false, the command stops with kDone and nothing is checked or
  // written.
  if (!ParseOrHelp(parser, arguments, Cli::tr("Writes puzzle pairs as one web page to play in any browser.")))
    return kDone;
  if (parser.positionalArguments().isEmpty())
    throw UsageError{Cli::tr("export takes at least one puzzle pair (see --help)")};
  if (!parser.isSet(html)) throw UsageError{Cli::tr("export takes --html OUT.html")};
  web::WebPageOptions options;
  // An empty family from InstalledTypeface means the name matches no installed typeface; the error
  // quotes the name as given.
  if (parser.isSet(font)) {
    const QString family = page::InstalledTypeface(parser.value(font));
    if (family.isEmpty()) throw UsageError{TypefaceNotInstalled(parser.value(font))};
    options.Typeface = web::TypefaceForPage(family);
  }
  const std::vector<PairFiles> pairs = PairsNamed(parser.positionalArguments());
  // The output is checked against the pairs' own files before any puzzle is loaded, so a clash
  // costs no reading.
  CheckDocumentOutput(parser.value(html), QStringLiteral("html"), pairs, parser.isSet(force));
  const bool shown = !parser.isSet(quiet);

  std::vector<web::WebPuzzle> puzzles;
  QStringList names;
  bool complete = true;
  {
    // The block ends the progress bar's life before the page is written and the summary is
    // printed.
    Progress progress(Cli::tr("Reading"), static_cast<int>(pairs.size()), shown);
    for (const PairFiles& pair : pairs) {
      LoadedPuzzle puzzle;
      LoadPair(puzzle, pair.Grid, pair.Answers);
      puzzles.push_back(web::MakeWebPuzzle(puzzle.Puzzle.Model, pair.Name.toStdString()));
      // The small-letters choice comes from the pair's hidden words file, not from the grid or
      // answer file.
      puzzles.back().SmallLetters = ReadHiddenExtras(HiddenExtrasFileOf(pair.Grid)).SmallLetters;
      names << pair.Name;
      // An answer missing from the grid is reported but not fatal: the puzzle stays on the page,
      // and the exit status becomes kIncomplete.
      for (const web::WebAnswer& answer : puzzles.back().Answers)
        if (!answer.Present) {
          PrintError(Cli::tr("%1: %2 is not in the grid").arg(pair.Name, QString::fromStdString(answer.Text)));
          complete = false;
        }
      progress.Step();
    }
  }
  options.ShowAnswers = !parser.isSet(noAnswers);
  // The C locale gives the month's name in the same language whatever the user's language is, in
  // the form day, full month name, four-digit year.
  options.CreatedDate = QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
  web::WriteWebPage(parser.value(html), puzzles, options);
  // The summary goes through PrintError, so standard output is left free for a page written to
  // "-"; one pair gets the singular wording.
  if (shown)
    PrintError(names.size() == 1 ? Cli::tr("wrote 1 puzzle (%1) into %2").arg(NameRange(names), parser.value(html))
                                 : Cli::tr("wrote %1 puzzles (%2) into %3")
                                       .arg(QString::number(names.size()), NameRange(names), parser.value(html)));
  return complete ? kDone : kIncomplete;
}

}  // namespace glimmerset::cli
