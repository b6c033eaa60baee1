// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli print: the printed page of each pair, as the window prints it, into one PDF file
// (or onto standard output) or on a printer; with --key the answer keys follow, all puzzles first,
// then all keys.
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>
#include <list>

#include "CliSupport.h"
#include "Commands.h"
#include "PaperOption.h"
#include "core/CommandError.h"
#include "files/HiddenExtras.h"
#include "page/AnswerKeyPage.h"
#include "page/PdfExport.h"
#include "page/PrintDate.h"
#include "page/PrintJobName.h"
#include "page/PuzzlePage.h"

namespace glimmerset::cli {

namespace {

struct PrintedPair {
  page::PrintPageText Puzzle;
  page::AnswerKeyText Key;
};

// The pages in order, puzzle by puzzle: each puzzle's pages (and each key's) count on the progress
// bar once drawn, and every page drawn counts in drawnPages.
std::vector<page::PageSet> Pages(const std::list<PrintedPair>& pairs, bool withKeys, const QString& date, Progress& progress,
                                 int& drawnPages) {
  const auto counted = [&progress, &drawnPages](page::PageSet set) -> page::PageSet {
    return [set = std::move(set), &progress, &drawnPages](const QPaintDevice& device, const page::PageFrame& frame) {
      std::vector<page::PagePainting> paintings = set(device, frame);
      for (std::size_t i = 0; i < paintings.size(); ++i)
        paintings[i] = [painting = std::move(paintings[i]), last = i + 1 == paintings.size(), &progress, &drawnPages](
                           QPainter& painter, const page::PageFrame& pageFrame) {
          painting(painter, pageFrame);
          ++drawnPages;
          if (last) progress.Step();
        };
      return paintings;
    };
  };
  std::vector<page::PageSet> pages;
  for (const PrintedPair& pair : pairs) pages.push_back(counted(page::PuzzlePageSet(pair.Puzzle, date)));
  if (withKeys)
    for (const PrintedPair& pair : pairs) pages.push_back(counted(page::AnswerKeyPageSet(pair.Key, date)));
  return pages;
}

void PrintOnPrinter(const QString& queue, const QString& jobName, const std::vector<page::PageSet>& pages, const QPageSize& paper) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(queue);
  printer.setDocName(jobName);
  page::SetUpPage(printer, paper);
  if (!page::PaintPageSets(printer, pages)) throw CommandError("The pages could not be sent to the printer \"" + queue.toStdString() + "\"");
}

void WriteToStandardOutput(const QString& title, const std::vector<page::PageSet>& pages, const QPageSize& paper) {
  const QByteArray document = page::PdfDocument(title, pages, paper);
  const QString failed = Cli::tr("The PDF could not be written to standard output");
  if (document.isEmpty() || std::fwrite(document.constData(), 1, static_cast<std::size_t>(document.size()), stdout) !=
                                static_cast<std::size_t>(document.size()) ||
      std::fflush(stdout) != 0)
    throw CommandError(failed.toStdString());
}

QString Counted(qsizetype count, const QString& one, const QString& many) { return count == 1 ? one : many.arg(count); }

}  // namespace

int RunPrint(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("PAIR..."),
                               Cli::tr("Puzzle pairs: NAME, NAME.glm or NAME.ans (each printed once), or a grid "
                                                                  "file followed by its answer file (Citys.glm CityAns.ans)."));
  const QCommandLineOption pdf(QStringLiteral("pdf"),
                               Cli::tr("Writes the pages into this PDF file; - writes them to standard output."),
                               QStringLiteral("OUT.pdf"));
  const QCommandLineOption printerOption(QStringLiteral("printer"), Cli::tr("Prints the pages on this print queue."),
                                         QStringLiteral("QUEUE"));
  const QCommandLineOption key(QStringLiteral("key"), Cli::tr("Adds each puzzle's answer key, after all the puzzles."));
  const QCommandLineOption quiet(QStringLiteral("quiet"),
                                 Cli::tr("Shows no progress bar and no summary; errors still show."));
  parser.addOptions({pdf, printerOption, key, quiet});
  AddPaperOption(parser);
  if (!ParseOrHelp(parser, arguments, Cli::tr("Prints the page of each puzzle pair as the window prints it.")))
    return kDone;
  if (parser.positionalArguments().isEmpty())
    throw UsageError{Cli::tr("print takes at least one puzzle pair (see --help)")};
  if (parser.isSet(pdf) == parser.isSet(printerOption))
    throw UsageError{Cli::tr("print takes either --pdf OUT.pdf or --printer QUEUE")};
  const QPageSize paper = PaperOf(parser);
  const bool toStandardOutput = parser.isSet(pdf) && parser.value(pdf) == kStandardStream;
  if (toStandardOutput && isatty(STDOUT_FILENO))
    throw UsageError{Cli::tr("--pdf - writes the PDF to standard output, which is a terminal: send it to a "
                                                        "file or a program (> booklet.pdf, | lp)")};
  const QString queue = parser.value(printerOption);
  if (parser.isSet(printerOption) && QPrinterInfo::printerInfo(queue).isNull())
    throw UsageError{Cli::tr("The printer %1 cannot be found: name one of the print system's queues (lpstat -p "
                                                        "lists them)")
                         .arg(Quoted(queue))};
  const std::vector<PairFiles> pairs = PairsNamed(parser.positionalArguments());
  const bool shown = !parser.isSet(quiet);

  std::list<PrintedPair> printed;  // a list: the pages refer to its elements
  QStringList names;
  {
    Progress progress(Cli::tr("Reading"), static_cast<int>(pairs.size()), shown);
    for (const PairFiles& pair : pairs) {
      LoadedPuzzle puzzle;
      LoadPair(puzzle, pair.Grid, pair.Answers);
      printed.push_back({page::FillPrintPage(puzzle.Puzzle.Model),
                         parser.isSet(key) ? page::MakeAnswerKey(puzzle.Puzzle.Model.Grid, puzzle.Puzzle.Model.Answers,
                                                                 ReadHiddenExtras(HiddenExtrasFileOf(pair.Grid)))
                                           : page::AnswerKeyText{}});
      names << pair.Name;
      progress.Step();
    }
  }
  const int items = static_cast<int>(printed.size()) * (parser.isSet(key) ? 2 : 1);
  const QString jobName = page::PrintJobName(names);
  int pageCount = 0;
  {
    Progress progress(Cli::tr("Drawing pages"), items, shown);
    const std::vector<page::PageSet> pages =
        Pages(printed, parser.isSet(key), page::PrintDateText(QDateTime::currentDateTime()), progress, pageCount);
    if (toStandardOutput)
      WriteToStandardOutput(jobName, pages, paper);
    else if (parser.isSet(pdf))
      page::WritePdf(parser.value(pdf), pages, paper, jobName);
    else
      PrintOnPrinter(queue, jobName, pages, paper);
  }
  if (shown) {
    const QString where = toStandardOutput        ? Cli::tr("to standard output")
                          : parser.isSet(pdf)     ? Cli::tr("into %1").arg(parser.value(pdf))
                                                  : Cli::tr("on the print queue %1").arg(queue);
    PrintError(Cli::tr("printed %1 (%2) on %3 %4")
                   .arg(Counted(names.size(), Cli::tr("1 puzzle"), Cli::tr("%1 puzzles")),
                        NameRange(names),
                        Counted(pageCount, Cli::tr("1 page"), Cli::tr("%1 pages")),
                        where));
  }
  return kDone;
}

}  // namespace glimmerset::cli
