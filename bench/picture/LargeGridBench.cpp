// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of reading a large puzzle from a picture: a 60 by 60 grid and 21 animal names painted on a
// white square of 3000 pixels, with cells of 42 pixels, read whole. Processor time of the process.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "picture/PictureReader.h"
#include "tests/picture/PuzzlePainter.h"

namespace glimmerset {
namespace {

const std::vector<std::string> kWords{"ANTELOPE", "BUFFALO",  "CHEETAH",  "DOLPHIN",   "ELEPHANT", "FLAMINGO", "GORILLA",
                                      "HEDGEHOG", "JAGUAR",   "KANGAROO", "LEOPARD",   "MEERKAT",  "NARWHAL",  "OSTRICH",
                                      "PANTHER",  "RACCOON",  "SQUIRREL", "TORTOISE",  "VULTURE",  "WOMBAT",   "PORCUPINE"};

void BM_ReadA60By60Grid(benchmark::State& state) {
  constexpr int kSide = 3000;
  const testing::TestPuzzle puzzle = testing::MakeTestPuzzle(60, 60, kWords, 23);
  testing::PictureLayout layout;
  layout.CellPixels = 42;
  const QImage page = testing::PaintFlatPuzzle(puzzle, layout);
  QImage square(kSide, kSide, QImage::Format_RGB32);
  square.fill(Qt::white);
  QPainter(&square).drawImage((kSide - page.width()) / 2, (kSide - page.height()) / 2, page);
  for (auto _ : state) {
    const picture::PuzzleReading reading = picture::ReadPuzzleImage(square, QStringLiteral("large"));
    if (reading.GridLines() != puzzle.Grid) state.SkipWithError("the grid was read wrong");
  }
}
BENCHMARK(BM_ReadA60By60Grid)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace
}  // namespace glimmerset

int main(int argc, char** argv) {
  // Fonts and painting without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
