// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of solving a whole list away from the window, the batch search beside the one-word search
// that the window's Solve keeps (which solving away from the window used before): a 40 by 40 grid
// of random letters and lists of random six-letter words, 1,000 of them and 599,000 (the most that
// fits in the largest word list read, 4 MB).

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/NoOpPort.h"
#include "core/PuzzleCore.h"
#include "core/PuzzleSolution.h"

namespace glimmerset {
namespace {

LetterGrid RandomGrid() {
  std::mt19937 random(40);
  LetterGrid grid(40, 40);
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) grid.SetText(c, r, std::string(1, static_cast<char>('A' + random() % 26)));
  return grid;
}

std::vector<std::string> RandomWords(int count) {
  std::mt19937 random(24);
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) {
    std::string word;
    for (int k = 0; k < 6; ++k) word += static_cast<char>('A' + random() % 26);
    words.push_back(word);
  }
  return words;
}

void BM_SolveListBatchSearch(benchmark::State& state) {
  const LetterGrid grid = RandomGrid();
  const std::vector<std::string> words = RandomWords(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SolvePuzzle(grid, words));
}
BENCHMARK(BM_SolveListBatchSearch)->Arg(1000)->Arg(599000)->Unit(benchmark::kMillisecond);

// The list solved as the window's Solve solves it, one word at a time, on a copy of the puzzle.
void BM_SolveListOneWordSearch(benchmark::State& state) {
  bench::NoOpPort port;
  PuzzleCore core(port);
  PuzzleModel& model = core.session.Model;
  model.Grid = RandomGrid();
  model.GridPresent = true;
  for (const std::string& word : RandomWords(static_cast<int>(state.range(0)))) model.Answers.push_back(AnswerLine{word, std::nullopt});
  model.AnswerCount = static_cast<int>(model.Answers.size());
  for (auto _ : state) benchmark::DoNotOptimize(core.commands.SolveList(false));
}
BENCHMARK(BM_SolveListOneWordSearch)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveListOneWordSearch)->Arg(599000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace glimmerset
