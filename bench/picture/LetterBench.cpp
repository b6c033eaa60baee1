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

// The glyphs of a 20 by 20 grid of random capitals in Liberation Sans, cut out as the reader cuts them.
std::vector<picture::Glyph> GridOfGlyphs() {
  QImage page(kSide * kCell + 2 * kMargin, kSide * kCell + 2 * kMargin, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(kCell * 3 / 5);
  painter.setFont(font);
  std::mt19937 random(1);
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      painter.drawText(QRect(kMargin + c * kCell, kMargin + r * kCell, kCell, kCell), Qt::AlignCenter,
                       QString(QChar('A' + static_cast<int>(random() % 26))));
  painter.end();
  const picture::Homography map({double(kCell), 0, kMargin + kCell / 2.0, 0, double(kCell), kMargin + kCell / 2.0, 0, 0, 1});
  return picture::GridGlyphs(picture::GreyOf(page), map, kSide, kSide);
}

}  // namespace

void RegisterLetterBenchmarks() {
  benchmark::RegisterBenchmark("GridLetters20x20", [](benchmark::State& state) {
    const std::vector<picture::Glyph> glyphs = GridOfGlyphs();
    picture::RecognizeCells(glyphs, kSide, picture::kCellPixels);  // the network loaded once, before timing
    for (auto _ : state) {
      const picture::CellLikelihoods likelihoods = picture::RecognizeCells(glyphs, kSide, picture::kCellPixels);
      benchmark::DoNotOptimize(picture::ReadCellLetters(likelihoods, glyphs, kSide, picture::kCellPixels, {}));
    }
  })->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

}  // namespace glimmerset::bench
