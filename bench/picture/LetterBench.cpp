// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterBench.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "picture/grid/GridGlyphs.h"
#include "picture/letters/LetterReader.h"

namespace glimmerset::bench {

namespace {

constexpr int kSide = 20, kCell = 40, kMargin = 40;
constexpr int kCellAt300Dpi = 85;  // a cell of 7.2 mm, as worksheets print a 20 by 20 grid, scanned at 300 dpi

// A 20 by 20 grid of random capitals in Liberation Sans with cells of the given pixels, as grey,
// and the map from its cells to the picture.
std::pair<picture::GreyImage, picture::Homography> GridPicture(int cell) {
  QImage page(kSide * cell + 2 * kMargin, kSide * cell + 2 * kMargin, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(cell * 3 / 5);
  painter.setFont(font);
  std::mt19937 random(1);
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      painter.drawText(QRect(kMargin + c * cell, kMargin + r * cell, cell, cell), Qt::AlignCenter,
                       QString(QChar('A' + static_cast<int>(random() % 26))));
  painter.end();
  const picture::Homography map({double(cell), 0, kMargin + cell / 2.0, 0, double(cell), kMargin + cell / 2.0, 0, 0, 1});
  return {picture::GreyOf(page), map};
}

// The glyphs of the grid with cells of kCell pixels, cut out as the reader cuts them.
std::vector<picture::Glyph> GridOfGlyphs() {
  const auto [grey, map] = GridPicture(kCell);
  return picture::GridGlyphs(grey, map, kSide, kSide);
}

}  // namespace

void RegisterLetterBenchmarks() {
  benchmark::RegisterBenchmark("GridLetters20x20", [](benchmark::State& state) {
    const std::vector<picture::Glyph> glyphs = GridOfGlyphs();
    picture::RecognizeCells(glyphs, kSide, picture::kCellPixels);  // the network loaded once, before timing
    for (auto _ : state) {
      const picture::CellLikelihoods likelihoods = picture::RecognizeCells(glyphs, kSide, picture::kCellPixels);
      benchmark::DoNotOptimize(picture::ReadCellLetters(likelihoods, {}));
    }
  })->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
  // The grid letters as the reader reads them once its lattice is found: the cells drawn upright
  // from the picture and cut into glyphs, the recognizer run on them, the letters settled.
  benchmark::RegisterBenchmark("GridLettersFromLattice20x20At300Dpi", [](benchmark::State& state) {
    const auto [grey, map] = GridPicture(kCellAt300Dpi);
    picture::RecognizeCells(GridOfGlyphs(), kSide, picture::kCellPixels);  // the network loaded once, before timing
    for (auto _ : state) {
      const std::vector<picture::Glyph> glyphs = picture::GridGlyphs(grey, map, kSide, kSide);
      const picture::CellLikelihoods likelihoods = picture::RecognizeCells(glyphs, kSide, picture::kCellPixels);
      benchmark::DoNotOptimize(picture::ReadCellLetters(likelihoods, {}));
    }
  })->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
  // The same grid letters step by step: the cells drawn upright and cut into glyphs; the
  // recognizer run on them (its look-alike groups included); the groups alone; the letters
  // settled from what it gives.
  benchmark::RegisterBenchmark("GridLetterSteps/Glyphs", [](benchmark::State& state) {
    const auto [grey, map] = GridPicture(kCellAt300Dpi);
    for (auto _ : state) benchmark::DoNotOptimize(picture::GridGlyphs(grey, map, kSide, kSide));
  })->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
  benchmark::RegisterBenchmark("GridLetterSteps/Recognize", [](benchmark::State& state) {
    const auto [grey, map] = GridPicture(kCellAt300Dpi);
    const std::vector<picture::Glyph> glyphs = picture::GridGlyphs(grey, map, kSide, kSide);
    picture::RecognizeCells(glyphs, kSide, picture::kCellPixels);  // the network loaded once, before timing
    for (auto _ : state) benchmark::DoNotOptimize(picture::RecognizeCells(glyphs, kSide, picture::kCellPixels));
  })->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
  benchmark::RegisterBenchmark("GridLetterSteps/Group", [](benchmark::State& state) {
    const auto [grey, map] = GridPicture(kCellAt300Dpi);
    const std::vector<picture::Glyph> glyphs = picture::GridGlyphs(grey, map, kSide, kSide);
    picture::CellLikelihoods likelihoods = picture::RecognizeCells(glyphs, kSide, picture::kCellPixels);
    for (auto _ : state) {
      picture::GroupAlikeCells(likelihoods, glyphs, kSide, picture::kCellPixels);
      benchmark::DoNotOptimize(likelihoods.Group.data());
    }
  })->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
  benchmark::RegisterBenchmark("GridLetterSteps/Settle", [](benchmark::State& state) {
    const auto [grey, map] = GridPicture(kCellAt300Dpi);
    const std::vector<picture::Glyph> glyphs = picture::GridGlyphs(grey, map, kSide, kSide);
    const picture::CellLikelihoods likelihoods = picture::RecognizeCells(glyphs, kSide, picture::kCellPixels);
    for (auto _ : state) benchmark::DoNotOptimize(picture::ReadCellLetters(likelihoods, {}));
  })->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

}  // namespace glimmerset::bench
