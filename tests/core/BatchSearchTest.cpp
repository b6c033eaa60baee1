// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The batch search against the one-word search on thousands of random grids: small alphabets full
// of repeats, Greek and accented letters, empty cells and cells of two letters, words taken from the
// grid in all eight ways (so palindromes and answers inside answers abound), words of one letter,
// words with a letter the grid lacks. Both must find the same words at the same first place, and
// the batch search must list every place the plain walk over the grid lists, in the same order.
#include <gtest/gtest.h>

#include <random>

#include "core/AnswerPlaces.h"
#include "core/BatchSearch.h"
#include "core/Letters.h"
#include "core/PuzzleSolution.h"
#include "core/QuietPort.h"
#include "core/Session.h"
#include "core/WordFinder.h"

namespace glimmerset {
namespace {

// The cells of a random grid are drawn from one of these; "" is an empty cell, "AB" a cell of
// two letters, "E\xCC\x81" an E with a combining accent.
const std::vector<std::vector<std::string>> kAlphabets = {
    {"A"},
    {"A", "B"},
    {"A", "B", "C"},
    {"A", "B", "", "AB"},
    {"\xCE\x91", "\xCE\xA9", "\xC3\x89", "E\xCC\x81", "E"},  // Alpha, Omega, E acute, E with an accent, E
    {"A", "B", "C", "D", "E", "F", "G", "H"},
};

LetterGrid RandomGrid(std::mt19937& random, const std::vector<std::string>& alphabet) {
  const int rows = 1 + static_cast<int>(random() % 9);
  const int cols = 1 + static_cast<int>(random() % 9);
  LetterGrid grid(rows, cols);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) grid.SetText(col, row, alphabet[random() % alphabet.size()]);
  return grid;
}

// Words to look for: runs of the grid's cells read in any of the eight ways from a random cell,
// each also turned round and made into a palindrome, and random strings of the alphabet.
std::vector<std::string> WordsFor(std::mt19937& random, const LetterGrid& grid, const std::vector<std::string>& alphabet) {
  static constexpr int kWays[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  std::vector<std::string> words{"", "Z", "A" + std::string("Z")};
  for (int i = 0; i < 12; ++i) {
    const auto& way = kWays[random() % 8];
    int col = static_cast<int>(random() % static_cast<unsigned>(grid.ColCount()));
    int row = static_cast<int>(random() % static_cast<unsigned>(grid.RowCount()));
    const int length = 1 + static_cast<int>(random() % 6);
    std::vector<std::string> letters;
    for (int k = 0; k < length && grid.Contains(col, row); ++k, col += way[0], row += way[1]) letters.push_back(grid.Text(col, row));
    std::string word;
    std::string reversed;
    for (const std::string& letter : letters) word += letter;
    for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter) reversed += *letter;
    words.push_back(word);
    words.push_back(reversed);
    words.push_back(word + reversed);
    if (!letters.empty()) words.push_back(word + reversed.substr(letters.back().size()));
  }
  for (int i = 0; i < 6; ++i) {
    std::string word;
    for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) word += alphabet[random() % alphabet.size()];
    words.push_back(word);
  }
  return words;
}

// The one-word search on a session of its own.
class OneWordSearch {
 public:
  explicit OneWordSearch(const LetterGrid& grid) : session_(port_) { session_.Model.Grid = grid; }
  // The cells the finder records for the word, or nothing when it does not find it.
  std::optional<std::vector<GridPos>> Find(const std::string& word, int n) {
    if (!WordFinder(session_).FindWord(word, n, false)) return std::nullopt;
    std::vector<GridPos> cells;
    for (int k = 1; k <= CharacterCount(word); ++k) cells.push_back(session_.Model.Paths.Get(n, k));
    return cells;
  }

 private:
  QuietPort port_;
  Session session_;
};

std::string Shown(const LetterGrid& grid) {
  std::string text;
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) text += "[" + grid.Text(col, row) + "]";
    text += "\n";
  }
  return text;
}

TEST(BatchSearch, FindsWhatTheOneWordSearchFindsWhereItFindsIt) {
  std::mt19937 random(30);
  int found = 0;
  int missing = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::vector<std::string>& alphabet = kAlphabets[static_cast<std::size_t>(round) % kAlphabets.size()];
    const LetterGrid grid = RandomGrid(random, alphabet);
    SCOPED_TRACE("round " + std::to_string(round) + ", grid\n" + Shown(grid));
    const std::vector<std::string> words = WordsFor(random, grid, alphabet);
    SearchedWords searched;
    for (const std::string& word : words) searched.Add(word);
    const BatchSearch search(grid, searched);
    OneWordSearch finder(grid);
    const std::vector<AnswerPlace> solved = SolvePuzzle(grid, words);
    ASSERT_EQ(solved.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string& word = words[i];
      SCOPED_TRACE("word \"" + word + "\"");
      const auto expected = finder.Find(word, static_cast<int>(i) + 1);
      const auto first = search.FirstPlaceOf(word);
      ASSERT_EQ(first.has_value(), expected.has_value());
      const std::vector<WordPlace> every = EveryPlaceOf(grid, word);
      const std::vector<WordPlace> places = search.PlacesOf(word);
      ASSERT_EQ(places.size(), every.size());
      for (std::size_t p = 0; p < places.size(); ++p) {
        EXPECT_EQ(places[p].Cells, every[p].Cells) << "place " << p;
        EXPECT_EQ(places[p].Direction, every[p].Direction) << "place " << p;
      }
      EXPECT_EQ(solved[i].Present, expected.has_value());
      if (!expected) {
        ++missing;
        EXPECT_TRUE(solved[i].Cells.empty());
        continue;
      }
      ++found;
      EXPECT_EQ(first->Cells, *expected);
      EXPECT_EQ(places.front().Cells, *expected);
      EXPECT_EQ(solved[i].Cells, *expected);
    }
  }
  // The words are drawn so that both kinds come often.
  EXPECT_GT(found, 10000);
  EXPECT_GT(missing, 10000);
}

// Cases worked by hand: the finder's tie-breaks, palindromes listed once, a one-letter word at
// each of its cells once, and no place that runs through an empty cell or off the grid.
TEST(BatchSearch, ListsEveryPlaceOnceInTheFindersOrder) {
  struct Case {
    std::vector<std::string> rows;
    std::string word;
    std::vector<std::vector<GridPos>> places;  // {row, col} of each letter, first letter first
  };
  const Case cases[] = {
      // read from the first letter before read from the last, though the second starts higher
      {{"TAC", "CAT"}, "CAT", {{{1, 0}, {1, 1}, {1, 2}}, {{0, 2}, {0, 1}, {0, 0}}}},
      // a palindrome both ways on the same cells once, from its first letter
      {{"ABA"}, "ABA", {{{0, 0}, {0, 1}, {0, 2}}}},
      // a one-letter word once at each of its cells, row after row
      {{"AB", "BA"}, "A", {{{0, 0}}, {{1, 1}}}},
      // an answer inside a longer run, twice in one row
      {{"CATCAT"}, "CAT", {{{0, 0}, {0, 1}, {0, 2}}, {{0, 3}, {0, 4}, {0, 5}}}},
      // down-left stops at the grid's edge; the diagonal up-right reads from the last letter
      {{"XA", "BX"}, "AB", {{{0, 1}, {1, 0}}}},
      {{"XB", "AX"}, "AB", {{{1, 0}, {0, 1}}}},
      // an empty cell breaks a run
      {{"C T"}, "CT", {}},
      {{"C T"}, "C T", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    LetterGrid grid(static_cast<int>(c.rows.size()), static_cast<int>(c.rows.front().size()));
    for (int row = 0; row < grid.RowCount(); ++row)
      for (int col = 0; col < grid.ColCount(); ++col) {
        const char letter = c.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        grid.SetText(col, row, letter == ' ' ? std::string() : std::string(1, letter));
      }
    SearchedWords searched;
    searched.Add(c.word);
    std::vector<std::vector<GridPos>> places;
    for (const WordPlace& place : BatchSearch(grid, searched).PlacesOf(c.word)) places.push_back(place.Cells);
    EXPECT_EQ(places, c.places);
  }
}

// The index holds only runs that a word like those it was built for could read: of their lengths,
// beginning and ending with their letters (any letter outside ASCII, when a word holds one).
TEST(BatchSearch, FindsOnlyWordsLikeThoseItWasBuiltFor) {
  const std::string row = "CATBAT\xCE\xA9X";  // C A T B A T Omega X
  LetterGrid grid(1, 8);
  int col = 0;
  for (const std::string& letter : Characters(row)) grid.SetText(col++, 0, letter);
  SearchedWords searched;
  searched.Add("CUT");
  searched.Add("\xCE\xB1X");  // alpha X
  const BatchSearch search(grid, searched);
  EXPECT_TRUE(search.FirstPlaceOf("CAT").has_value());
  EXPECT_TRUE(search.FirstPlaceOf("\xCE\xA9X").has_value());
  EXPECT_FALSE(search.FirstPlaceOf("BAT").has_value());  // no word begins with B
  EXPECT_FALSE(search.FirstPlaceOf("CATBA").has_value());  // no word has five letters
  EXPECT_FALSE(search.FirstPlaceOf("CATB").has_value());
  EXPECT_TRUE(search.PlacesOf("CAT", 0).empty());
}

}  // namespace
}  // namespace glimmerset
