// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli print: the printed page of each pair, as the window prints it, into one PDF file
// (or onto standard output) or on a printer; with --key the answer keys follow, all puzzles first,
// then all keys. --book makes a book of them: keys at the back, several to a page, page numbers,
// a title page and contents. A puzzle made in small letters is printed in small letters.
#include <QCoreApplication>
#include <QDateTime>
#include <QPrinter>
#include <cstdio>
#include <optional>

#include "CliSupport.h"
#include "Commands.h"
#include "DocumentOutput.h"
#include "PrintOptions.h"
#include "core/CommandError.h"
#include "files/HiddenExtras.h"
#include "page/AnswerKeyPage.h"
#include "page/Book.h"
#include "page/BookPuzzles.h"
#include "page/LargePrint.h"
#include "page/PdfExport.h"
#include "page/PrintDate.h"
#include "page/PrintJobName.h"
#include "page/PuzzlePage.h"

namespace glimmerset::cli {

namespace {

// Counts the pages on the progress bar as they are drawn, and every page drawn in drawnPages:
// an item (a puzzle's pages, a key's) steps the bar once its last page is drawn; a book steps it
// for every page, on a bar made once the book knows how many pages it has.
class PageCounter {
 public:
  PageCounter(QString label, int items, bool shown) : label_(std::move(label)), items_(items), shown_(shown) {}

  page::PageSet Item(page::PageSet set) {
    return [this, set = std::move(set)](const QPaintDevice& device, const page::PageFrame& frame) {
      if (!bar_) bar_.emplace(label_, items_, shown_);
      return Counted(set(device, frame), false);
    };
  }
  page::PageSet Book(page::PageSet set) {
    return [this, set = std::move(set)](const QPaintDevice& device, const page::PageFrame& frame) {
      std::vector<page::PagePainting> pages = set(device, frame);
      bar_.emplace(label_, static_cast<int>(pages.size()), shown_);
      return Counted(std::move(pages), true);
    };
  }
  int Drawn() const { return drawn_; }
  void Done() { bar_.reset(); }

 private:
  std::vector<page::PagePainting> Counted(std::vector<page::PagePainting> pages, bool everyPage) {
    for (std::size_t i = 0; i < pages.size(); ++i)
      pages[i] = [this, painting = std::move(pages[i]), step = everyPage || i + 1 == pages.size()](QPainter& painter,
                                                                                                   const page::PageFrame& frame) {
        painting(painter, frame);
        ++drawn_;
        if (step && bar_) bar_->Step();
      };
    return pages;
  }

  QString label_;
  int items_;
  bool shown_;
  std::optional<Progress> bar_;
  int drawn_ = 0;
};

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

// Reads every pair, with what the maker hid beside it (which also says whether it is printed in
// small letters), and lays out its key when keys are printed.
std::vector<page::BookPuzzle> ReadPairs(const PrintRequest& request, const std::vector<PairFiles>& pairs) {
  std::vector<page::BookPuzzle> printed;
  Progress progress(Cli::tr("Reading"), static_cast<int>(pairs.size()), !request.Quiet);
  for (const PairFiles& pair : pairs) {
    LoadedPuzzle puzzle;
    LoadPair(puzzle, pair.Grid, pair.Answers);
    const PuzzleModel& model = puzzle.Puzzle.Model;
    const HiddenExtras hidden = ReadHiddenExtras(HiddenExtrasFileOf(pair.Grid));
    printed.push_back(request.Keys ? page::BookPuzzleOf(pair.Name, model, hidden)
                                   : page::BookPuzzle{pair.Name, page::FillPrintPage(model.Grid, model.Answers, hidden.SmallLetters), {}});
    progress.Step();
  }
  return printed;
}

// Large print asks for cells of 16 mm; a grid too large for them on the paper is said to be
// printed smaller.
void WarnOfSmallerCells(const std::vector<page::BookPuzzle>& pairs, const QPageSize& paper) {
  for (const page::BookPuzzle& pair : pairs) {
    const int rows = static_cast<int>(pair.Puzzle.Cells.size());
    const int cols = pair.Puzzle.Cells.empty() ? 0 : static_cast<int>(pair.Puzzle.Cells.front().size());
    const double cell = page::LargeCellMm(rows, cols, paper);
    if (cell < page::kLargeCellMm - 1e-6)
      PrintError(Cli::tr("%1: a grid of %2 by %3 is too large for 16 mm cells on this paper: its cells are %4 mm")
                     .arg(pair.Title)
                     .arg(rows)
                     .arg(cols)
                     .arg(QString::number(cell, 'f', 1)));
  }
}

std::vector<page::PageSet> Pages(const std::vector<page::BookPuzzle>& pairs, const PrintRequest& request, const QString& date,
                                 PageCounter& counter) {
  if (request.To == PrintRequest::Output::Book)
    return {counter.Book(page::BookPageSet(pairs, {request.BookTitle, request.KeysPerPage, request.Style}, date))};
  std::vector<page::PageSet> pages;
  for (const page::BookPuzzle& pair : pairs) pages.push_back(counter.Item(page::PuzzlePageSet(pair.Puzzle, date, request.Style)));
  if (request.Keys)
    for (const page::BookPuzzle& pair : pairs) pages.push_back(counter.Item(page::AnswerKeyPageSet(pair.Key, date, request.Style)));
  return pages;
}

QString Destination(const PrintRequest& request) {
  if (request.ToStandardOutput()) return Cli::tr("to standard output");
  if (request.To == PrintRequest::Output::Printer) return Cli::tr("on the print queue %1").arg(request.Target);
  return Cli::tr("into %1").arg(request.Target);
}

}  // namespace

int RunPrint(const QStringList& arguments) {
  const std::optional<PrintRequest> request = ReadPrintRequest(arguments);
  if (!request) return kDone;
  const std::vector<PairFiles> pairs = PairsNamed(request->Pairs);
  if (request->To != PrintRequest::Output::Printer)
    CheckDocumentOutput(request->Target, request->To == PrintRequest::Output::Book ? QStringLiteral("book") : QStringLiteral("pdf"),
                        pairs, request->Force);
  const std::vector<page::BookPuzzle> printed = ReadPairs(*request, pairs);
  if (request->Style.Large) WarnOfSmallerCells(printed, request->Paper);

  QStringList names;
  for (const page::BookPuzzle& pair : printed) names << pair.Title;
  const QString jobName = request->BookTitle.isEmpty() ? page::PrintJobName(names) : request->BookTitle;
  PageCounter counter(Cli::tr("Drawing pages"), static_cast<int>(printed.size()) * (request->Keys ? 2 : 1), !request->Quiet);
  const std::vector<page::PageSet> pages = Pages(printed, *request, page::PrintDateText(QDateTime::currentDateTime()), counter);
  if (request->ToStandardOutput())
    WriteToStandardOutput(jobName, pages, request->Paper);
  else if (request->To == PrintRequest::Output::Printer)
    PrintOnPrinter(request->Target, jobName, pages, request->Paper);
  else
    page::WritePdf(request->Target, pages, request->Paper, jobName);
  counter.Done();

  if (!request->Quiet)
    PrintError(Cli::tr("printed %1 (%2) on %3 %4")
                   .arg(Counted(names.size(), Cli::tr("1 puzzle"), Cli::tr("%1 puzzles")), NameRange(names),
                        Counted(counter.Drawn(), Cli::tr("1 page"), Cli::tr("%1 pages")), Destination(*request)));
  return kDone;
}

}  // namespace glimmerset::cli
