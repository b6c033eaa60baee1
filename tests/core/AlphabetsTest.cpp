// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Letters of other alphabets than A to Z: accented Latin, Greek and Cyrillic letters are one cell
// each in the grid, found by the finder, placed by Make and by the maker, and the filler comes
// from the list's own alphabet.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/FillerLetters.h"
#include "core/Letters.h"
#include "core/MadeGrid.h"
#include "core/PuzzleMaker.h"
#include "core/PuzzleSolution.h"
#include "core/WordFinder.h"

namespace glimmerset {
namespace {

using testing::CoreFixture;
using Cells = std::vector<std::vector<std::string>>;  // row after row, one letter a cell

// The distinct places (sets of cells) where the word reads along any of the eight directions,
// counted letter by letter, independently of the program's finder.
int PlacesOf(const Cells& rows, const std::string& word) {
  const std::vector<std::string> letters = Characters(word);
  const int height = static_cast<int>(rows.size()), width = height ? static_cast<int>(rows[0].size()) : 0;
  std::set<std::set<std::pair<int, int>>> places;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
          if (dc == 0 && dr == 0) continue;
          std::set<std::pair<int, int>> cells;
          std::size_t k = 0;
          for (; k < letters.size(); ++k) {
            const int cc = c + static_cast<int>(k) * dc, rr = r + static_cast<int>(k) * dr;
            if (cc < 0 || rr < 0 || cc >= width || rr >= height || rows[rr][cc] != letters[k]) break;
            cells.insert({cc, rr});
          }
          if (k == letters.size() && !letters.empty()) places.insert(cells);
        }
  return static_cast<int>(places.size());
}

struct AlphabetCase {
  const char* name;
  std::vector<std::string> answers;
  std::string alphabet;  // every letter the filler may use besides the answers' own
  std::string message;
};

const std::vector<AlphabetCase>& Cases() {
  static const std::vector<AlphabetCase> cases = {
      {"AccentedLatin",
       {"CAFÉ", "ÑANDÚ", "STRAẞE", "ÜBER", "GARÇON", "FORÊT", "NOËL", "ÉCOLE", "MAÑANA", "HÔTEL", "ÎLE", "CRÈME"},
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
       "BONNE ANNÉE"},
      {"Greek",
       {"ΑΘΗΝΑ", "ΣΠΑΡΤΗ", "ΚΡΗΤΗ", "ΡΟΔΟΣ", "ΘΑΛΑΣΣΑ", "ΗΛΙΟΣ", "ΟΥΡΑΝΟΣ", "ΠΕΤΡΑ", "ΦΙΛΟΣ", "ΨΑΡΙ", "ΧΩΡΑ", "ΞΥΛΟ"},
       "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ",
       "ΓΕΙΑ ΣΟΥ"},
      {"Cyrillic",
       {"МОСКВА", "ЁЖИК", "ЗИМА", "ШКОЛА", "ДРУГ", "СОЛНЦЕ", "ЯБЛОКО", "ЧАЙ", "ЩУКА", "ЮГ", "ЭХО", "ПЬЕСА"},
       "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
       "ПРИВЕТ"},
  };
  return cases;
}

// Every letter an answer, the message or the alphabet holds.
std::set<std::string> LettersOf(const AlphabetCase& c) {
  std::set<std::string> letters;
  for (const std::string& word : c.answers)
    for (const std::string& letter : Characters(word)) letters.insert(letter);
  for (const std::string& letter : Characters(c.alphabet)) letters.insert(letter);
  for (const std::string& letter : Characters(c.message))
    if (letter != " ") letters.insert(letter);
  return letters;
}

class AlphabetTest : public CoreFixture, public ::testing::WithParamInterface<AlphabetCase> {
 protected:
  Cells GridCells() const {
    Cells rows;
    for (int r = 0; r < model.Grid.RowCount(); ++r) {
      rows.emplace_back();
      for (int c = 0; c < model.Grid.ColCount(); ++c) rows.back().push_back(model.Grid.Text(c, r));
    }
    return rows;
  }
};

// Make places every answer once, writes one letter of the list's alphabet in every cell, and the
// finder finds each answer with one path entry a letter.
TEST_P(AlphabetTest, MakeReadsEveryAnswerOnceInTheListsAlphabet) {
  const AlphabetCase& c = GetParam();
  const std::set<std::string> allowed = LettersOf(c);
  LoadAnswers(c.answers);
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    port.sizeAnswers.push_back({WizardChoice::Auto});
    core.construction.SetSeed(seed);
    core.construction.ConstructPuzzle();
    ASSERT_TRUE(core.construction.Completed());
    const Cells cells = GridCells();
    for (const auto& row : cells)
      for (const std::string& letter : row) EXPECT_TRUE(allowed.count(letter)) << "\"" << letter << "\" is no letter of the list";
    WordFinder finder(core.session);
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      const std::string& answer = c.answers[i];
      EXPECT_EQ(PlacesOf(cells, answer), 1) << answer;
      const int n = static_cast<int>(i) + 1;
      ASSERT_TRUE(finder.FindWord(answer, n, false)) << answer;
      std::string spelled;
      const int length = CharacterCount(answer);
      for (int k = 1; k <= length; ++k) {
        const GridPos pos = model.Paths.Get(n, k);
        spelled += model.Grid.Text(pos.Col, pos.Row);
      }
      EXPECT_EQ(spelled, answer);
    }
    // The solution the printed key rings: one set cell a letter, spelling the answer.
    for (const AnswerPlace& place : SolvePuzzle(model.Grid, c.answers)) {
      ASSERT_TRUE(place.Present) << place.Text;
      ASSERT_EQ(static_cast<int>(place.Cells.size()), CharacterCount(place.Text)) << place.Text;
      std::string spelled;
      for (const GridPos& cell : place.Cells) spelled += model.Grid.Text(cell.Col, cell.Row);
      EXPECT_EQ(spelled, place.Text);
    }
  }
}

// The maker does the same with a hidden message in the list's letters, and hands back the cells
// as one letter each.
TEST_P(AlphabetTest, MakerReadsEveryAnswerOnceAndSpellsTheMessage) {
  const AlphabetCase& c = GetParam();
  const std::set<std::string> allowed = LettersOf(c);
  std::string message;
  for (const std::string& letter : Characters(c.message))
    if (letter != " ") message += letter;
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    MakerRequest request;
    request.Answers = c.answers;
    request.Message = message;
    request.Rows = request.Cols = PuzzleMaker::SuggestedSize(c.answers, {}, message);
    request.Seed = seed;
    const MadePuzzle made = PuzzleMaker().Make(request);
    ASSERT_TRUE(made.Completed);
    Cells cells(static_cast<std::size_t>(made.Rows));
    for (int r = 0; r < made.Rows; ++r)
      for (int col = 0; col < made.Cols; ++col) {
        cells[r].push_back(made.Text(col, r));
        EXPECT_TRUE(allowed.count(made.Text(col, r))) << "\"" << made.Text(col, r) << "\" is no letter of the list";
      }
    for (const std::string& answer : c.answers) EXPECT_EQ(PlacesOf(cells, answer), 1) << answer;
    std::string spelled;
    for (const auto& [col, row] : made.MessageCells) spelled += made.Text(col, row);
    EXPECT_EQ(spelled, message);
    std::vector<std::vector<GridPos>> words;
    for (const auto& place : made.AnswerPlaces) {
      ASSERT_TRUE(place.has_value());
      words.emplace_back();
      for (int k = 0; k < place->Length; ++k) words.back().push_back(GridPos{place->Row + k * place->RowStep, place->Col + k * place->ColStep});
    }
    EXPECT_EQ(HiddenMessageCells(GridOf(made), words, message).size(), made.MessageCells.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Alphabets, AlphabetTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The filler's alphabet is the one most of the list's letters belong to; the list's letters
// outside it are drawn as often as they make up the list.
TEST(FillerLettersTest, AlphabetOfTheListAndItsOwnLettersAtTheirShare) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::string alphabet;
    std::map<std::string, double> shares;  // the share of the list's own letters outside it
  };
  const std::vector<Case> cases = {
      {"Ascii", {"CAT", "DOG"}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {}},
      {"Spanish", {"ÑANDÚ", "AÑO", "PERRO", "GATO"}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {{"Ñ", 2.0 / 17}, {"Ú", 1.0 / 17}}},
      {"Greek", {"ΑΘΗΝΑ", "ΆΝΘΟΣ"}, "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", {{"Ά", 1.0 / 10}}},
      {"Russian", {"ЁЖИК", "МОСКВА"}, "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", {}},
      {"MostlyGreekWithLatin", {"ΑΘΗΝΑ", "ΣΠΑΡΤΗ", "OK"}, "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", {{"O", 1.0 / 13}, {"K", 1.0 / 13}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FillerLetters filler(c.words);
    const std::vector<std::string> alphabet = Characters(c.alphabet);
    ASSERT_GE(filler.Letters().size(), alphabet.size());
    EXPECT_TRUE(std::equal(alphabet.begin(), alphabet.end(), filler.Letters().begin()));
    EXPECT_EQ(filler.Letters().size(), alphabet.size() + c.shares.size());

    ConstructionRandom random;
    random.seed(7);
    std::map<std::string, int> drawn;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) ++drawn[filler.Letters()[filler.Draw([&](int n) { return random.Below(n); })]];
    for (const auto& [letter, share] : c.shares) EXPECT_NEAR(drawn[letter] / double(draws), share, 0.01) << letter;
    for (const std::string& letter : alphabet) EXPECT_GT(drawn[letter], 0) << letter;
  }
}

// A cell of a letter of any alphabet is one letter to the grid's scans, and a grid keeps
// working when more different letters pass through it than it has codes for at once.
TEST(LetterGridCodesTest, OneCodeALetterWhateverItsBytes) {
  LetterGrid grid(1, 3);
  grid.SetText(0, 0, "Ж");
  grid.SetText(1, 0, "E\xCC\x81");  // E with a combining acute: one character
  grid.SetText(2, 0, "ΑΒ");         // two letters: no one letter
  const std::string codes = grid.Codes("ЖE\xCC\x81");
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_TRUE(grid.HoldsLetter(0, 0, codes[0]));
  EXPECT_TRUE(grid.HoldsLetter(1, 0, codes[1]));
  EXPECT_FALSE(grid.HoldsLetter(2, 0, grid.Codes("Α")[0]));
  EXPECT_EQ(grid.Codes("Ω"), std::string(1, '\0')) << "a letter no cell holds matches no cell";
  EXPECT_EQ(grid.LetterOfCode(codes[0]), "Ж");
  // A lone byte that is no UTF-8 is a character of its own, never taken for another letter's code.
  grid.SetText(2, 0, std::string(1, static_cast<char>(0x80)));
  EXPECT_FALSE(grid.HoldsLetter(2, 0, codes[0]));
  EXPECT_TRUE(grid.HoldsLetter(2, 0, grid.Codes(std::string(1, static_cast<char>(0x80)))[0]));

  // Far more different letters than codes, one after the other in the same cell.
  for (char32_t c = 0x4E00; c < 0x4E00 + 600; ++c) {
    const std::string letter = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                                static_cast<char>(0x80 | (c & 0x3F))};
    grid.SetText(2, 0, letter);
    ASSERT_TRUE(grid.HoldsLetter(2, 0, grid.Codes(letter)[0])) << static_cast<unsigned>(c);
    ASSERT_TRUE(grid.HoldsLetter(0, 0, grid.Codes("Ж")[0]));
  }
}

}  // namespace
}  // namespace glimmerset
