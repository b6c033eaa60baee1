// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchSearch.h"

#include <algorithm>
#include <array>
#include <bit>

#include "Letters.h"

namespace glimmerset {

namespace {

struct Step {
  int Col;
  int Row;
};

// The finder's four steps, in its order; walked from a last letter they read the other four ways.
constexpr std::array<Step, 4> kSteps = {{{+1, 0}, {+1, +1}, {0, +1}, {-1, +1}}};

// A word's hash is the sum of its letter codes times powers of an odd base, letter i with power
// i, so a run read from its first letter and a run read from its last can both be hashed as they
// grow, one cell at a time.
constexpr std::uint64_t kBase = 0x100000001B3ull;

std::uint64_t Code(char letter) { return static_cast<unsigned char>(letter); }

std::uint64_t HashOf(std::string_view codes) {
  std::uint64_t hash = 0;
  for (auto letter = codes.rbegin(); letter != codes.rend(); ++letter) hash = hash * kBase + Code(*letter);
  return hash;
}

// How many cells a walk from (row, col) with the step visits before it leaves the grid, at most
// longest.
int Room(int longest, int rows, int cols, int row, int col, const Step& step) {
  int room = longest;
  if (step.Col > 0) room = std::min(room, cols - col);
  if (step.Col < 0) room = std::min(room, col + 1);
  if (step.Row > 0) room = std::min(room, rows - row);
  return room;
}

}  // namespace

void SearchedWords::Add(std::string_view word) {
  const bool ascii = IsAscii(word);
  const auto length = static_cast<std::size_t>(ascii ? static_cast<int>(word.size()) : CharacterCount(word));
  if (length >= lengths_.size()) lengths_.resize(length + 1, false);
  lengths_[length] = true;
  if (word.empty()) return;
  // An ASCII letter is its own code; any other letter has a code from 0x80 up. A word with letters
  // outside ASCII may begin or end with one (an accent on an ASCII letter makes another letter).
  const auto first = static_cast<unsigned char>(word.front());
  const auto last = static_cast<unsigned char>(word.back());
  if (first < 0x80) firsts_.set(first);
  if (last < 0x80) lasts_.set(last);
  if (!ascii)
    for (std::size_t code = 0x80; code < 0x100; ++code) {
      firsts_.set(code);
      lasts_.set(code);
    }
}

BatchSearch::BatchSearch(const LetterGrid& grid, const SearchedWords& words, const std::function<void()>& pump)
    : grid_(grid), rows_(grid.RowCount()), cols_(grid.ColCount()) {
  std::vector<Run> runs;
  AddRuns(1, words, runs, pump);
  AddRuns(2, words, runs, pump);
  Bucket(runs);
}

// Every run of the pass that one of the words could read, in the finder's order: by start cell,
// row after row, then by step. Pass 1 reads the word from its first letter at the start cell, pass 2
// from its last. A run ends at a cell that holds no single letter, which the finder never matches.
// A word of one letter reads the same way on the same cell in every direction: only the first is
// kept.
void BatchSearch::AddRuns(int pass, const SearchedWords& words, std::vector<Run>& runs,
                          const std::function<void()>& pump) const {
  const char* const letters = grid_.Letters();
  for (int row = 0; row < rows_; ++row) {
    if (pump) pump();
    for (int col = 0; col < cols_; ++col) {
      const char letter = letters[row * cols_ + col];
      if (pass == 1 ? !words.MayBegin(letter) : !words.MayEnd(letter)) continue;
      const auto start = static_cast<std::uint32_t>(row * cols_ + col);
      for (int s = 0; s < static_cast<int>(kSteps.size()); ++s) {
        const Step& step = kSteps[static_cast<std::size_t>(s)];
        // A run's length is kept in 16 bits; no grid is near that long.
        const int room = std::min(Room(words.Longest(), rows_, cols_, row, col, step), int{UINT16_MAX});
        std::uint64_t hash = 0;
        std::uint64_t power = 1;
        for (int k = 0; k < room; ++k) {
          const char letter = letters[(row + k * step.Row) * cols_ + col + k * step.Col];
          if (letter == LetterCodes::kNone) break;
          if (pass == 1) {
            hash += Code(letter) * power;
            power *= kBase;
          } else {
            hash = hash * kBase + Code(letter);
          }
          const int length = k + 1;
          if (length == 1 && (pass != 1 || s != 0)) continue;
          if (words.HasLength(length))
            runs.push_back(Run{hash, start, static_cast<std::uint16_t>(length), static_cast<std::uint8_t>((pass - 1) * 4 + s)});
        }
      }
    }
  }
}

// Groups the runs by bucket, keeping their order within each, so a bucket lists its runs in the
// finder's order.
void BatchSearch::Bucket(std::vector<Run>& runs) {
  const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(runs.size(), 1));
  shift_ = 64 - std::countr_zero(buckets);
  starts_.assign(buckets + 1, 0);
  for (const Run& run : runs) ++starts_[BucketOf(run.Hash) + 1];
  for (std::size_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  runs_.resize(runs.size());
  for (const Run& run : runs) runs_[next[BucketOf(run.Hash)]++] = run;
}

std::size_t BatchSearch::BucketOf(std::uint64_t hash) const {
  // The multiplication spreads every bit of the hash into the top ones.
  return shift_ >= 64 ? 0 : static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_);
}

bool BatchSearch::Reads(const Run& run, std::string_view codes) const {
  const Step& step = kSteps[run.Way % 4];
  const int row = static_cast<int>(run.Start) / cols_;
  const int col = static_cast<int>(run.Start) % cols_;
  const int length = run.Length;
  const char* const letters = grid_.Letters();
  for (int k = 0; k < length; ++k) {
    const char wanted = codes[static_cast<std::size_t>(run.Way < 4 ? k : length - 1 - k)];
    if (letters[(row + k * step.Row) * cols_ + col + k * step.Col] != wanted) return false;
  }
  return true;
}

// The run's cells in the word's letter order, and the direction the word reads in (that of
// AnswerPlaces: the step itself from a first letter, the opposite one from a last letter).
WordPlace BatchSearch::PlaceOf(const Run& run) const {
  const Step& step = kSteps[run.Way % 4];
  const int row = static_cast<int>(run.Start) / cols_;
  const int col = static_cast<int>(run.Start) % cols_;
  const int length = run.Length;
  WordPlace place{std::vector<GridPos>(static_cast<std::size_t>(length)), run.Way};
  for (int k = 0; k < length; ++k)
    place.Cells[static_cast<std::size_t>(run.Way < 4 ? k : length - 1 - k)] = GridPos{row + k * step.Row, col + k * step.Col};
  return place;
}

std::vector<WordPlace> BatchSearch::PlacesOf(std::string_view word, std::size_t limit) const {
  std::vector<WordPlace> places;
  const std::string codes = grid_.Codes(word);
  // A letter the grid has no code for lies nowhere.
  if (codes.empty() || codes.find(LetterCodes::kNone) != std::string::npos || limit == 0) return places;
  const std::uint64_t hash = HashOf(codes);
  const auto length = static_cast<std::uint16_t>(std::min<std::size_t>(codes.size(), UINT16_MAX));
  if (length != codes.size()) return places;
  // A word that reads the same both ways is met again from its last letter on the same cells.
  const bool palindrome = std::equal(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(codes.size() / 2), codes.rbegin());
  const std::size_t bucket = BucketOf(hash);
  for (std::uint32_t i = starts_[bucket]; i < starts_[bucket + 1]; ++i) {
    const Run& run = runs_[i];
    if (run.Hash != hash || run.Length != length || (palindrome && run.Way >= 4 && length > 1)) continue;
    if (!Reads(run, codes)) continue;
    places.push_back(PlaceOf(run));
    if (places.size() >= limit) break;
  }
  return places;
}

std::optional<WordPlace> BatchSearch::FirstPlaceOf(std::string_view word) const {
  std::vector<WordPlace> places = PlacesOf(word, 1);
  if (places.empty()) return std::nullopt;
  return std::move(places.front());
}

}  // namespace glimmerset
