// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli timed as a user runs it: make --count 1000 from the twenty capitals (with the
// program's block list, as make always avoids it), the same in a heart with a hidden message, make
// from a list of a million random words (which no grid can hold: it must be refused at once,
// naming 20 of them), and print of 100 pairs with their keys (200 pages) into one PDF file. Wall
// time of the whole process.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <random>

namespace {

const char* const kCapitals =
    "PARIS\nLONDON\nROME\nMADRID\nBERLIN\nVIENNA\nLISBON\nATHENS\nOSLO\nCAIRO\n"
    "TOKYO\nOTTAWA\nDUBLIN\nWARSAW\nPRAGUE\nLIMA\nQUITO\nNAIROBI\nCANBERRA\nMOSCOW\n";

bool Run(const QStringList& arguments, const QString& folder) {
  QProcess cli;
  cli.setWorkingDirectory(folder);
  cli.start(QStringLiteral(GLIMMERSET_CLI), arguments);
  return cli.waitForFinished(600000) && cli.exitStatus() == QProcess::NormalExit && cli.exitCode() <= 1;
}

// A folder holding capitals.txt.
void WriteCapitals(const QTemporaryDir& dir) {
  QFile list(dir.filePath(QStringLiteral("capitals.txt")));
  list.open(QIODevice::WriteOnly);
  list.write(kCapitals);
}

// Each run writes its batch into a new folder, as a user makes a new batch (replacing the files of
// an earlier batch costs the file system more than writing new ones).
void MakeABatch(benchmark::State& state, const QStringList& options) {
  QTemporaryDir dir;
  WriteCapitals(dir);
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QString out = QStringLiteral("run%1/capitals").arg(++run);
    QDir(dir.path()).mkdir(QStringLiteral("run%1").arg(run));
    state.ResumeTiming();
    if (!Run(QStringList{"make", "capitals.txt", "--count", "1000", "--seed", "1", "--quiet", "--out", out} + options, dir.path()))
      state.SkipWithError("make failed");
  }
}

void MakeAThousand(benchmark::State& state) { MakeABatch(state, {}); }
BENCHMARK(MakeAThousand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void MakeAThousandHeartsWithAMessage(benchmark::State& state) {
  MakeABatch(state, {"--shape", "heart", "--message", "Happy Valentines Day"});
}
BENCHMARK(MakeAThousandHeartsWithAMessage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A million words of 3 to 8 random letters, from a fixed generator.
void MakeFromAMillionWords(benchmark::State& state) {
  QTemporaryDir dir;
  std::mt19937 random(2026);
  QByteArray list;
  for (int i = 0; i < 1'000'000; ++i) {
    const int length = 3 + static_cast<int>(random() % 6);
    for (int k = 0; k < length; ++k) list += static_cast<char>('A' + random() % 26);
    list += '\n';
  }
  QFile file(dir.filePath(QStringLiteral("million.txt")));
  file.open(QIODevice::WriteOnly);
  file.write(list);
  file.close();
  for (auto _ : state)
    if (!Run({"make", "million.txt", "--out", "big"}, dir.path())) state.SkipWithError("make failed");
}
BENCHMARK(MakeFromAMillionWords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void PrintAHundredWithKeys(benchmark::State& state) {
  QTemporaryDir dir;
  WriteCapitals(dir);
  if (!Run({"make", "capitals.txt", "--count", "100", "--seed", "1", "--out", "p"}, dir.path())) state.SkipWithError("make failed");
  QStringList arguments = {"print"};
  for (const QString& grid : QDir(dir.path()).entryList({QStringLiteral("p-*.glm")})) arguments << grid;
  arguments << "--key" << "--pdf" << "booklet.pdf";
  for (auto _ : state)
    if (!Run(arguments, dir.path())) state.SkipWithError("print failed");
}
BENCHMARK(PrintAHundredWithKeys)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
