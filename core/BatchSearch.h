// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BatchSearch: finds many words in one grid at once, for work done away from the window (the
// command line's solve, the web page's answers, answer keys and self-checks). It indexes the grid
// once, every straight run of letters the finder could read by a hash of its letters, and then
// looks each word up in time that grows with the word, not the grid. It gives exactly the places
// that the window's one-word search (WordFinder) gives, in that search's order, so the first place
// of a word is the one Solve marks. The window's own Solve keeps its one-word search.

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnswerPlaces.h"
#include "LetterGrid.h"

namespace glimmerset {

// What the index needs to know of the words a search will be asked for: their lengths, in letters,
// and the letters they may begin and end with. The index holds only runs that such a word could
// read, so a short list costs little to index.
class SearchedWords {
 public:
  void Add(std::string_view word);
  bool HasLength(int length) const {
    return length >= 0 && static_cast<std::size_t>(length) < lengths_.size() && lengths_[static_cast<std::size_t>(length)];
  }
  int Longest() const { return lengths_.empty() ? 0 : static_cast<int>(lengths_.size()) - 1; }
  // Whether a word may begin (or end) with the letter of that grid code. Every letter outside ASCII
  // is taken as possible when a word holds any.
  bool MayBegin(char code) const { return firsts_[static_cast<unsigned char>(code)]; }
  bool MayEnd(char code) const { return lasts_[static_cast<unsigned char>(code)]; }

 private:
  std::vector<bool> lengths_;
  std::bitset<256> firsts_;
  std::bitset<256> lasts_;
};

class BatchSearch {
 public:
  // Indexes the grid for the words. The grid must stay as it is while the search is used. pump, when given, runs between rows of cells while the index is built.
  BatchSearch(const LetterGrid& grid, const SearchedWords& words, const std::function<void()>& pump = {});

  // The places where the word reads, in the finder's order (read from the first letter before
  // read from the last, then by the start cell's row and column, then by step), at most limit of
  // them; a word that reads the same both ways on the same cells is listed there once. Only words
  // like those the search was built for are found.
  std::vector<WordPlace> PlacesOf(std::string_view word, std::size_t limit = SIZE_MAX) const;
  // The place Solve marks, or nothing when the word is not in the grid.
  std::optional<WordPlace> FirstPlaceOf(std::string_view word) const;

 private:
  // One run of letters that the finder could read as a word: from its start cell (the first
  // letter's in the first pass, the last letter's in the second) with one of the four steps.
  struct Run {
    std::uint64_t Hash;
    std::uint32_t Start;   // row * cols + col
    std::uint16_t Length;  // in letters
    std::uint8_t Way;      // pass * 4 + step: 0 to 3 from the first letter, 4 to 7 from the last
  };
  void AddRuns(int pass, const SearchedWords& words, std::vector<Run>& runs, const std::function<void()>& pump) const;
  void Bucket(std::vector<Run>& runs);
  std::size_t BucketOf(std::uint64_t hash) const;
  // Whether the word's letters lie on the run, letter by letter.
  bool Reads(const Run& run, std::string_view codes) const;
  WordPlace PlaceOf(const Run& run) const;

  const LetterGrid& grid_;
  int rows_;
  int cols_;
  std::vector<Run> runs_;             // grouped by bucket, each bucket in the finder's order
  std::vector<std::uint32_t> starts_;  // bucket b holds runs_[starts_[b]] to runs_[starts_[b + 1]]
  int shift_ = 64;                    // a hash's top bits pick its bucket
};

}  // namespace glimmerset
