// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli export: puzzle pairs as one web page to play in any browser; several pairs get
// a puzzle chooser. With --no-answers the page holds no answer positions and no "Show answers".
#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include "CliSupport.h"
#include "Commands.h"
#include "web/WebPage.h"
#include "web/WebPuzzle.h"

namespace glimmerset::cli {

int RunExport(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("PAIR..."), Cli::tr("Puzzle pairs: NAME (or NAME.glm) with NAME.ans beside it."));
  const QCommandLineOption html(QStringLiteral("html"), Cli::tr("Writes the web page into this file."), QStringLiteral("OUT.html"));
  const QCommandLineOption noAnswers(QStringLiteral("no-answers"),
                                     Cli::tr("Leaves out where the answers lie and the \"Show answers\" button."));
  parser.addOptions({html, noAnswers});
  if (!ParseOrHelp(parser, arguments, Cli::tr("Writes puzzle pairs as one web page to play in any browser.")))
    return kDone;
  const QStringList pairs = parser.positionalArguments();
  if (pairs.isEmpty()) throw UsageError{Cli::tr("export takes at least one puzzle pair (see --help)")};
  if (!parser.isSet(html)) throw UsageError{Cli::tr("export takes --html OUT.html")};

  std::vector<web::WebPuzzle> puzzles;
  bool complete = true;
  {
    Progress progress(QStringLiteral("Reading"), static_cast<int>(pairs.size()));
    for (const QString& pair : pairs) {
      LoadedPuzzle puzzle;
      const QString gridFile = GridFileOf(pair);
      LoadPair(puzzle, gridFile, AnswerFileOf(pair));
      puzzles.push_back(web::MakeWebPuzzle(puzzle.Puzzle.Model, QFileInfo(gridFile).completeBaseName().toStdString()));
      for (const web::WebAnswer& answer : puzzles.back().Answers)
        if (!answer.Present) {
          PrintError(Cli::tr("%1: %2 is not in the grid").arg(pair, QString::fromStdString(answer.Text)));
          complete = false;
        }
      progress.Step();
    }
  }
  web::WebPageOptions options;
  options.ShowAnswers = !parser.isSet(noAnswers);
  options.CreatedDate = QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
  web::WriteWebPage(parser.value(html), puzzles, options);
  return complete ? kDone : kIncomplete;
}

}  // namespace glimmerset::cli
