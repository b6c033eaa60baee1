// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture reader on a corpus made by bench/picture/make-corpus.py: reads every picture and
// reports the cells right, the grids entirely right after the self-check, the list items right,
// the answers of the list found in the grid read, the time of a 20 by 20 puzzle at 300 dpi, the
// peak memory, and the worst pictures for each kind of degradation; then times one 20 by 20
// puzzle at 300 dpi with Google Benchmark.
//
//   bench/picture/make-corpus.py /tmp/corpus --count 200 --seed 1
//   build/bench/picture/bench_picture /tmp/corpus
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <map>

#include "core/PuzzleSolution.h"
#include "picture/PictureError.h"
#include "picture/PictureReader.h"

using namespace glimmerset;
using namespace glimmerset::picture;

namespace {

struct Truth {
  QString Picture;
  std::vector<std::string> Grid;
  std::vector<std::string> Answers;
  QString Degradation;
  int Dpi = 0;
  QString Description;
};

struct Outcome {
  const Truth* Of = nullptr;
  int Cells = 0, CellsRight = 0;
  bool GridRight = false;
  int Items = 0, ItemsRight = 0, ItemsExtra = 0;
  int AnswersFound = 0;
  double Seconds = 0;
  double CpuSeconds = 0;  // of this thread: the reading's own work, whatever else the machine runs
  QString Failure;
  std::map<std::string, int> Confusions;  // "true>read" -> how often
  std::vector<std::string> ItemsMissed, ItemsExtra_;
  double CellShare() const { return Cells ? static_cast<double>(CellsRight) / Cells : 1; }
};

std::vector<std::string> Strings(const QJsonArray& array) {
  std::vector<std::string> out;
  for (const auto& v : array) out.push_back(v.toString().toStdString());
  return out;
}

std::vector<Truth> LoadCorpus(const QString& folder) {
  std::vector<Truth> corpus;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    Truth t;
    t.Picture = dir.filePath(o.value(QStringLiteral("picture")).toString());
    t.Grid = Strings(o.value(QStringLiteral("grid")).toArray());
    t.Answers = Strings(o.value(QStringLiteral("answers")).toArray());
    t.Degradation = o.value(QStringLiteral("degradation")).toString();
    t.Dpi = o.value(QStringLiteral("dpi")).toInt();
    t.Description = QStringLiteral("%1 %2x%3 %4 dpi %5 %6")
                        .arg(o.value(QStringLiteral("renderer")).toString())
                        .arg(t.Grid.size())
                        .arg(t.Grid.empty() ? 0 : t.Grid.front().size())
                        .arg(t.Dpi)
                        .arg(o.value(QStringLiteral("font")).toString(),
                             QString::fromUtf8(QJsonDocument(o.value(QStringLiteral("details")).toObject()).toJson(QJsonDocument::Compact)));
    corpus.push_back(std::move(t));
  }
  return corpus;
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

Outcome Measure(const Truth& truth) {
  Outcome out;
  out.Of = &truth;
  for (const auto& row : truth.Grid) out.Cells += static_cast<int>(row.size());
  out.Items = static_cast<int>(truth.Answers.size());
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuSeconds();
  try {
    const PuzzleReading reading = ReadPuzzlePicture(truth.Picture);
    out.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.CpuSeconds = ThreadCpuSeconds() - cpuStart;
    const std::vector<std::string> rows = reading.GridLines();
    if (rows.size() == truth.Grid.size() && !rows.empty() && rows.front().size() == truth.Grid.front().size()) {
      for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
          out.CellsRight += rows[r][c] == truth.Grid[r][c];
          if (rows[r][c] != truth.Grid[r][c]) ++out.Confusions[std::string{truth.Grid[r][c], '>', rows[r][c]}];
        }
      out.GridRight = out.CellsRight == out.Cells;
    }
    std::vector<std::string> read = reading.Answers;
    for (const std::string& answer : truth.Answers) {
      const auto it = std::find(read.begin(), read.end(), answer);
      if (it != read.end()) {
        ++out.ItemsRight;
        read.erase(it);
      } else {
        out.ItemsMissed.push_back(answer);
      }
    }
    out.ItemsExtra_ = read;
    out.ItemsExtra = static_cast<int>(read.size());
    LetterGrid grid(reading.Rows, reading.Cols);
    for (int r = 0; r < reading.Rows; ++r)
      for (int c = 0; c < reading.Cols; ++c) grid.SetText(c, r, std::string(1, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    for (const AnswerPlace& place : SolvePuzzle(grid, truth.Answers)) out.AnswersFound += place.Present;
  } catch (const PictureError& error) {
    out.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.CpuSeconds = ThreadCpuSeconds() - cpuStart;
    out.Failure = error.Text;
  }
  return out;
}

double Percent(long part, long whole) { return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 100.0; }

void Report(const std::vector<Outcome>& outcomes) {
  long cells = 0, cellsRight = 0, grids = 0, gridsRight = 0, items = 0, itemsRight = 0, extra = 0, found = 0, failures = 0;
  std::vector<double> timed, timedCpu;
  std::map<QString, std::vector<const Outcome*>> byKind;
  for (const Outcome& o : outcomes) {
    cells += o.Cells, cellsRight += o.CellsRight, ++grids, gridsRight += o.GridRight;
    items += o.Items, itemsRight += o.ItemsRight, extra += o.ItemsExtra, found += o.AnswersFound;
    failures += !o.Failure.isEmpty();
    if (o.Of->Dpi == 300 && o.Of->Grid.size() == 20 && o.Of->Grid.front().size() == 20) {
      timed.push_back(o.Seconds);
      timedCpu.push_back(o.CpuSeconds);
    }
    byKind[o.Of->Degradation].push_back(&o);
  }
  std::sort(timed.begin(), timed.end());
  std::sort(timedCpu.begin(), timedCpu.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("Pictures read: %ld (no grid found in %ld)\n", grids, failures);
  std::printf("Cells right: %.2f%% of %ld (goal 99.8%%)\n", Percent(cellsRight, cells), cells);
  std::printf("Grids entirely right after the self-check: %.1f%% of %ld (goal 98%%)\n", Percent(gridsRight, grids), grids);
  std::printf("List items right: %.2f%% of %ld, %ld items read that are none (goal 99%%)\n", Percent(itemsRight, items), items, extra);
  std::printf("Answers of the list found in the grid read: %.2f%% of %ld (goal 99.5%%)\n", Percent(found, items), items);
  if (!timed.empty())
    std::printf("Time for a 20x20 puzzle at 300 dpi: median %.2f s over %zu pictures, %.2f s of processor time (goal 1 s)\n",
                timed[timed.size() / 2], timed.size(), timedCpu[timedCpu.size() / 2]);
  std::printf("Peak memory: %.0f MB (goal 300 MB)\n", usage.ru_maxrss / 1024.0);
  std::printf("\nBy degradation (pictures, cells right, grids right, items right, answers found) and the worst pictures:\n");
  for (auto& [kind, list] : byKind) {
    long c = 0, cr = 0, g = 0, it = 0, ir = 0, f = 0;
    for (const Outcome* o : list) c += o->Cells, cr += o->CellsRight, g += o->GridRight, it += o->Items, ir += o->ItemsRight, f += o->AnswersFound;
    std::printf("  %-12s %3zu  cells %6.2f%%  grids %5.1f%%  items %6.2f%%  found %6.2f%%\n", kind.toUtf8().constData(), list.size(),
                Percent(cr, c), Percent(g, static_cast<long>(list.size())), Percent(ir, it), Percent(f, it));
    std::sort(list.begin(), list.end(), [](const Outcome* a, const Outcome* b) {
      return a->CellShare() + Percent(a->ItemsRight, a->Items) / 100 < b->CellShare() + Percent(b->ItemsRight, b->Items) / 100;
    });
    for (std::size_t k = 0; k < std::min<std::size_t>(3, list.size()); ++k) {
      const Outcome* o = list[k];
      std::printf("      %s: cells %.1f%%, items %d/%d, found %d/%d%s  (%s)\n", QFileInfo(o->Of->Picture).fileName().toUtf8().constData(),
                  100 * o->CellShare(), o->ItemsRight, o->Items, o->AnswersFound, o->Items,
                  o->Failure.isEmpty() ? "" : ", no grid found", o->Of->Description.toUtf8().constData());
    }
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QString folder = qEnvironmentVariable("GLIMMERSET_PICTURE_CORPUS");
  if (argc > 1) folder = QString::fromLocal8Bit(argv[1]);
  if (folder.isEmpty()) {
    std::fprintf(stderr, "Usage: bench_picture CORPUS (made by bench/picture/make-corpus.py)\n");
    return 2;
  }
  const std::vector<Truth> corpus = LoadCorpus(folder);
  std::vector<Outcome> outcomes;
  for (const Truth& truth : corpus) {
    outcomes.push_back(Measure(truth));
    // One line a picture on standard error, so a run stopped early still tells what it found.
    const Outcome& o = outcomes.back();
    // Then the cells misread (true letter > letter read, and how often), the items missed and the
    // items read that are none, and last the processor time of the reading.
    std::string confusions, missed, extra;
    for (const auto& [pair, count] : o.Confusions) confusions += pair + "x" + std::to_string(count) + " ";
    for (const auto& item : o.ItemsMissed) missed += item + " ";
    for (const auto& item : o.ItemsExtra_) extra += item + " ";
    std::fprintf(stderr, "%s\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%.3f\t%d\t%zu\t%s\t%s\t%s\t%s\t%.3f\n", QFileInfo(truth.Picture).fileName().toUtf8().constData(),
                 truth.Degradation.toUtf8().constData(), o.Cells, o.CellsRight, o.GridRight ? 1 : 0, o.Items, o.ItemsRight, o.ItemsExtra,
                 o.AnswersFound, o.Seconds, truth.Dpi, truth.Grid.size(), truth.Description.toUtf8().constData(), confusions.c_str(),
                 missed.c_str(), extra.c_str(), o.CpuSeconds);
  }
  Report(outcomes);
  // The timed picture: a 20 by 20 puzzle at 300 dpi, undegraded when the corpus has one.
  auto timedCase = [](const Truth& t) { return t.Dpi == 300 && t.Grid.size() == 20 && t.Grid.front().size() == 20; };
  auto timed = std::find_if(corpus.begin(), corpus.end(),
                            [&](const Truth& t) { return timedCase(t) && t.Degradation == QLatin1String("none"); });
  if (timed == corpus.end()) timed = std::find_if(corpus.begin(), corpus.end(), timedCase);
  if (timed != corpus.end()) {
    const QString picture = timed->Picture;
    benchmark::RegisterBenchmark("ReadPuzzle20x20At300Dpi", [picture](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(ReadPuzzlePicture(picture));
    })->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RunSpecifiedBenchmarks();
  }
  return 0;
}
