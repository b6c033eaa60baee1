// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture reader on a corpus made by bench/picture/make-page-corpus.py (or the older
// make-corpus.py): reads every picture and reports the grids entirely right, the cells right,
// the list words right and the list's answers findable in the grid read, for the whole corpus
// and by degradation, page style, language and maker; the processor time of a 20 by 20 puzzle at
// 300 dpi; the peak memory of reading the corpus's largest phone photo, in a process of its own;
// then times one 20 by 20 puzzle at 300 dpi with Google Benchmark.
//
//   bench/picture/make-page-corpus.py /work/corpus --count 400 --seed 1
//   build/bench/picture/bench_picture /work/corpus/tune
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "BenchReport.h"
#include "CorpusTruth.h"
#include "ReadingScore.h"
#include "LetterBench.h"
#include "picture/load/PdfPageProgram.h"
#include "picture/PictureReader.h"

using namespace glimmerset;
using namespace glimmerset::bench;

namespace {

constexpr const char* kPeakMemory = "--peak-memory";

// The high-water mark of this process's resident memory in kB. Read from VmHWM, which starts
// afresh with the program: getrusage's ru_maxrss carries the forking parent's peak across exec.
long ResidentPeakKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return 0;
}

// Run in a process of its own: reads one picture and prints the process's peak memory in kB.
int PeakMemoryOf(const QString& picture) {
  try {
    picture::ReadPuzzlePicture(picture);
  } catch (const std::exception&) {
  }
  std::printf("%ld\n", ResidentPeakKb());
  return 0;
}

void ReportPeakMemory(const std::vector<CorpusTruth>& corpus) {
  const CorpusTruth* largest = nullptr;
  qint64 largestPixels = 0;
  for (const CorpusTruth& t : corpus) {
    const QSize size = QImageReader(t.Picture).size();
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    if (t.Family() == QLatin1String("photo") && pixels > largestPixels) largest = &t, largestPixels = pixels;
  }
  if (!largest) {
    std::printf("Peak memory: the corpus holds no phone photo\n");
    return;
  }
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kPeakMemory), largest->Picture});
  child.waitForFinished(-1);
  const long kb = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLong();
  std::printf("Peak memory reading a %.1f-megapixel phone photo (%s): %.0f MB (goal 200 MB for 24 megapixels)\n", largestPixels / 1e6,
              largest->Picture.toUtf8().constData(), kb / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // PDF pages are drawn by the page program, which lives with the programs, not beside this one.
  picture::SetPdfPageProgram(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/glimmerset-pdf-page"));
  if (argc == 3 && std::strcmp(argv[1], kPeakMemory) == 0) return PeakMemoryOf(QString::fromLocal8Bit(argv[2]));
  benchmark::Initialize(&argc, argv);
  QString folder = qEnvironmentVariable("GLIMMERSET_PICTURE_CORPUS");
  if (argc > 1) folder = QString::fromLocal8Bit(argv[1]);
  // Without a corpus: the speed of the grid's letters alone.
  glimmerset::bench::RegisterLetterBenchmarks();
  if (folder == QLatin1String("--letters")) {
    benchmark::RunSpecifiedBenchmarks();
    return 0;
  }
  if (folder.isEmpty()) {
    std::fprintf(stderr, "Usage: bench_picture CORPUS (made by bench/picture/make-page-corpus.py or make-corpus.py), or bench_picture --letters\n");
    return 2;
  }
  const std::vector<CorpusTruth> corpus = LoadCorpus(folder);
  std::vector<ReadingScore> scores;
  scores.reserve(corpus.size());
  for (const CorpusTruth& truth : corpus) {
    scores.push_back(ScoreReading(truth));
    ReportPicture(scores.back());
  }
  ReportScores(scores);
  ReportPeakMemory(corpus);
  // The timed picture: a 20 by 20 puzzle at 300 dpi, undegraded when the corpus has one.
  auto timedCase = [](const CorpusTruth& t) { return t.Dpi == 300 && t.Rows() == 20 && t.Cols() == 20; };
  auto timed = std::find_if(corpus.begin(), corpus.end(), [&](const CorpusTruth& t) {
    return timedCase(t) && (t.Degradation == QLatin1String("none") || t.Degradation == QLatin1String("clean"));
  });
  if (timed == corpus.end()) timed = std::find_if(corpus.begin(), corpus.end(), timedCase);
  if (timed != corpus.end()) {
    const QString picture = timed->Picture;
    benchmark::RegisterBenchmark("ReadPuzzle20x20At300Dpi", [picture](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(picture::ReadPuzzlePicture(picture));
    })->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RunSpecifiedBenchmarks();
  }
  return 0;
}
