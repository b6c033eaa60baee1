// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle maker measured: how dense a list it completes (100 seeds per list: 26 words at
// 15 by 15, 45 at 20 by 20, 12 at 10 by 10), the share of answers on a diagonal over 1000
// puzzles, and over 1000 puzzles with the program's block list how many spell a blocked word or
// an answer twice, counted by the tests' own counter; and the time one puzzle takes. The figures
// are counters of each benchmark: complete_pct, diagonal_pct, with_blocked_word, with_answer_twice.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "bench/core/MakerWordPool.h"
#include "core/PuzzleMaker.h"
#include "tests/core/MakerTestSupport.h"
#include "tests/cli/UniqueReadingsCheck.h"

namespace glimmerset {
namespace {

using bench::DrawList;

std::vector<std::string> BlockList() {
  std::ifstream in(GLIMMERSET_BLOCK_LIST);
  std::vector<std::string> words;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line.front() != '#') words.push_back(line);
  }
  return words;
}

bool Diagonal(const Segment& place) { return place.ColStep != 0 && place.RowStep != 0; }

// range(0): the grid's side; range(1): the words of each list. Every iteration makes the 100
// puzzles again.
void BM_MakerDensity(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const std::size_t count = static_cast<std::size_t>(state.range(1));
  int completed = 0, answers = 0, diagonal = 0;
  for (auto _ : state) {
    completed = answers = diagonal = 0;
    PuzzleMaker maker;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
      MakerRequest request;
      request.Answers = DrawList(count, seed, static_cast<std::size_t>(size));
      request.Rows = request.Cols = size;
      request.Seed = seed;
      const MadePuzzle made = maker.Make(request);
      completed += made.Completed;
      for (const auto& place : made.AnswerPlaces)
        if (place) {
          ++answers;
          diagonal += Diagonal(*place);
        }
    }
  }
  state.counters["complete_pct"] = completed;
  state.counters["diagonal_pct"] = 100.0 * diagonal / std::max(answers, 1);
}
BENCHMARK(BM_MakerDensity)->Args({15, 26})->Args({20, 45})->Args({10, 12})->Unit(benchmark::kMillisecond)->Iterations(1);

// 1000 puzzles of twenty words at the maker's suggested size, with the program's block list:
// the share of answers on a diagonal, and the puzzles that spell a blocked word outside an answer
// or read an answer in more than one place.
void BM_MakerThousandWithBlockList(benchmark::State& state) {
  const std::vector<std::string> blocked = BlockList();
  int answers = 0, diagonal = 0, withBlocked = 0, withTwice = 0, incomplete = 0;
  for (auto _ : state) {
    answers = diagonal = withBlocked = withTwice = incomplete = 0;
    PuzzleMaker maker;
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
      MakerRequest request;
      request.Answers = DrawList(20, seed + 5000);
      request.Avoided = blocked;
      request.Rows = request.Cols = PuzzleMaker::SuggestedSize(request.Answers, {}, "");
      request.Seed = seed;
      const MadePuzzle made = maker.Make(request);
      if (!made.Completed) ++incomplete;
      std::vector<std::set<std::pair<int, int>>> placed;
      for (const auto& place : made.AnswerPlaces) {
        if (!place) continue;
        ++answers;
        diagonal += Diagonal(*place);
        std::set<std::pair<int, int>> cells;
        for (int k = 0; k < place->Length; ++k) cells.insert({place->Col + k * place->ColStep, place->Row + k * place->RowStep});
        placed.push_back(cells);
      }
      const auto rows = testing::RowsOf(made);
      bool spelled = false;
      for (const std::string& word : blocked)
        for (const auto& reading : testing::ReadingPlaces(rows, word))
          spelled = spelled || std::none_of(placed.begin(), placed.end(), [&](const auto& cells) {
                      return std::includes(cells.begin(), cells.end(), reading.begin(), reading.end());
                    });
      withBlocked += spelled;
      withTwice += std::any_of(request.Answers.begin(), request.Answers.end(),
                               [&](const std::string& answer) { return testing::PlacesOf(rows, answer) != 1; });
    }
  }
  state.counters["diagonal_pct"] = 100.0 * diagonal / std::max(answers, 1);
  state.counters["with_blocked_word"] = withBlocked;
  state.counters["with_answer_twice"] = withTwice;
  state.counters["incomplete"] = incomplete;
}
BENCHMARK(BM_MakerThousandWithBlockList)->Unit(benchmark::kMillisecond)->Iterations(1);

// One puzzle of the twenty capitals with the block list, and one in a heart with a message.
void MakeRepeatedly(benchmark::State& state, const char* shape, const std::string& message) {
  MakerRequest request;
  request.Answers = {"PARIS", "LONDON", "ROME", "MADRID", "BERLIN", "VIENNA", "LISBON", "ATHENS", "OSLO", "CAIRO",
                     "TOKYO", "OTTAWA", "DUBLIN", "WARSAW", "PRAGUE", "LIMA", "QUITO", "NAIROBI", "CANBERRA", "MOSCOW"};
  request.Avoided = BlockList();
  request.Message = message;
  const double coverage = *shape ? DrawShape(shape, 20, 20)->Coverage() : 1.0;
  request.Rows = request.Cols = PuzzleMaker::SuggestedSize(request.Answers, {}, message, coverage);
  if (*shape) request.Outline = DrawShape(shape, request.Rows, request.Cols);
  PuzzleMaker maker;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    request.Seed = ++seed;
    benchmark::DoNotOptimize(maker.Make(request).Completed);
  }
}
void BM_MakerCapitals(benchmark::State& state) { MakeRepeatedly(state, "", ""); }
BENCHMARK(BM_MakerCapitals)->Unit(benchmark::kMicrosecond);
void BM_MakerHeartWithMessage(benchmark::State& state) { MakeRepeatedly(state, "heart", "HAPPYVALENTINESDAY"); }
BENCHMARK(BM_MakerHeartWithMessage)->Unit(benchmark::kMicrosecond);

// Twenty Russian words, the block list, a Russian message: two-byte letters, Russian filler.
void BM_MakerRussianWithMessage(benchmark::State& state) {
  MakerRequest request;
  request.Answers = {"МОСКВА", "ЁЖИК", "ЗИМА", "ШКОЛА", "ДРУГ", "СОЛНЦЕ", "ЯБЛОКО", "ЧАЙ", "ЩУКА", "ЭХО",
                     "ПЬЕСА", "ГОРОД", "РЕКА", "ЛЕС", "ПОЛЕ", "МОРЕ", "НЕБО", "ЗВЕЗДА", "КНИГА", "ОКНО"};
  request.Avoided = BlockList();
  request.Message = "ПРИВЕТМИР";
  request.Rows = request.Cols = PuzzleMaker::SuggestedSize(request.Answers, {}, request.Message);
  PuzzleMaker maker;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    request.Seed = ++seed;
    benchmark::DoNotOptimize(maker.Make(request).Completed);
  }
}
BENCHMARK(BM_MakerRussianWithMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glimmerset
