// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// A book of 100 puzzles (15 by 15, 20 answers each): laid out with its keys and painted into a
// PDF in memory, and printed by glimmerset-cli print --book from pairs on disk, as a user runs it.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "core/MadeGrid.h"
#include "core/PuzzleMaker.h"
#include "files/AnswerFile.h"
#include "files/GridFile.h"
#include "page/Book.h"
#include "page/BookPuzzles.h"
#include "page/PdfExport.h"
#include "page/PrintDate.h"

using namespace glimmerset;

namespace {

// The twenty answers of every puzzle in the book; Puzzles also turns them into the one answer list
// that each page and each answer file carries.
const std::vector<std::string> kWords = {"LION",  "TIGER", "ZEBRA", "GIRAFFE", "ELEPHANT", "MONKEY", "PANDA",
                                         "KOALA", "OTTER", "BEAVER", "RABBIT", "HORSE",   "CAMEL",  "LLAMA",
                                         "MOOSE", "BISON", "HIPPO", "RHINO",  "WOLF",    "FOX"};
// With 100 puzzles the page counter below gives 1 + 4 + 100 + 100 / 4 = 130 pages.
constexpr int kPuzzles = 100;

// One grid per puzzle in seed order, and one answer list shared by all of them.
struct MadeBook {
  std::vector<LetterGrid> Grids;
  std::vector<AnswerLine> Answers;
};

// Built once, on the first call, by a function-local static, so both benchmarks use the same 100
// grids and the making happens before either timed loop starts; seeds run 1 to 100 and the request
// sets no grid size.
const MadeBook& Puzzles() {
  static const MadeBook book = [] {
    MadeBook made;
    for (const std::string& word : kWords) made.Answers.push_back({word, std::nullopt});
    PuzzleMaker maker;
    for (int i = 0; i < kPuzzles; ++i) {
      MakerRequest request;
      request.Answers = kWords;
      request.Seed = static_cast<std::uint32_t>(i + 1);
      made.Grids.push_back(GridOf(maker.Make(request)));
    }
    return made;
  }();
  return book;
}

void BookOf100PuzzlesInMemory(benchmark::State& state) {
  const MadeBook& made = Puzzles();
  PuzzleModel model;
  model.Answers = made.Answers;
  for (auto _ : state) {
    // Built anew each iteration because it is moved into BookPageSet.
    std::vector<page::BookPuzzle> puzzles;
    for (int i = 0; i < kPuzzles; ++i) {
      // Only the grid changes from puzzle to puzzle; the answers stay those copied in before the
      // loop.
      model.Grid = made.Grids[static_cast<std::size_t>(i)];
      puzzles.push_back(page::BookPuzzleOf(QStringLiteral("animals-%1").arg(i + 1), model, {}));
    }
    const QByteArray pdf = page::PdfDocument(QStringLiteral("Book"),
                                             {page::BookPageSet(std::move(puzzles), {QStringLiteral("Animals"), 4, {}},
                                                                page::PrintDateText(QDateTime::currentDateTime()))});
    benchmark::DoNotOptimize(pdf.size());
    state.counters["pages"] = 1 + 4 + kPuzzles + kPuzzles / 4;
  }
}
BENCHMARK(BookOf100PuzzlesInMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void CliPrintsBookOf100(benchmark::State& state) {
  const MadeBook& made = Puzzles();
  QTemporaryDir dir;
  QStringList arguments{QStringLiteral("print")};
  std::vector<std::string> answers;
  for (const AnswerLine& line : made.Answers) answers.push_back(line.Text);
  for (int i = 0; i < kPuzzles; ++i) {
    // Numbers padded to three digits, animals-001 to animals-100, so name order follows puzzle
    // order; the stem without extension is what the command line gets, with the .glm grid and .ans
    // answers written beside it.
    const QString stem = dir.filePath(QStringLiteral("animals-%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    WriteGridFile(made.Grids[static_cast<std::size_t>(i)], stem + QStringLiteral(".glm"));
    WriteAnswerFile(answers, stem + QStringLiteral(".ans"));
    arguments << stem;
  }
  arguments << QStringLiteral("--book") << dir.filePath(QStringLiteral("book.pdf")) << QStringLiteral("--title")
            << QStringLiteral("Animals") << QStringLiteral("--quiet");
  for (auto _ : state) {
    QProcess cli;
    cli.start(QStringLiteral(GLIMMERSET_CLI), arguments);
    // A run gets two minutes; a timeout or a non-zero exit ends the benchmark with an error
    // instead of timing a failed print.
    if (!cli.waitForFinished(120000) || cli.exitCode() != 0) {
      state.SkipWithError("glimmerset-cli print --book failed");
      break;
    }
  }
}
// Real time, because the work happens in a child process whose processor time this process's own
// timer would not see.
BENCHMARK(CliPrintsBookOf100)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
