// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's construction: every answer read once and no word to avoid spelled (counted by a
// counter of its own over all eight directions), answers that end in the first row and column,
// directions shared evenly, dense lists completed, shapes, hidden messages, bonus words and
// answers that lie inside others.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "MakerTestSupport.h"
#include "tests/cli/UniqueReadingsCheck.h"

namespace glimmerset {
namespace {

using namespace glimmerset::testing;

// Short words to avoid turn up by chance in nearly every grid, so the redrawing is put to work.
const std::vector<std::string> kAvoid = {"ASS", "SEX", "TIT", "CUM", "FAG", "BUM", "POO", "DAMN", "HELL", "RAT", "NAB"};

struct BatchCase {
  const char* name;
  std::vector<std::string> answers;
  std::vector<std::string> bonus;
  std::string shape;
  std::string message;
  int size;  // 0: the maker's suggested size
  int seeds;
};

MakerRequest RequestFor(const BatchCase& c, std::uint32_t seed) {
  MakerRequest request;
  request.Answers = c.answers;
  request.Bonus = c.bonus;
  request.Avoided = kAvoid;
  request.Message = c.message;
  const double coverage = c.shape.empty() ? 1.0 : DrawShape(c.shape, 20, 20)->Coverage();
  const int size = c.size ? c.size : PuzzleMaker::SuggestedSize(c.answers, c.bonus, c.message, coverage);
  request.Rows = request.Cols = size;
  if (!c.shape.empty()) request.Outline = DrawShape(c.shape, size, size);
  request.Seed = seed;
  return request;
}

// A seeded batch of each kind of request: every answer and bonus word can be read in exactly one
// place, and no word to avoid can be read anywhere but inside a placed word.
TEST(PuzzleMakerTest, EveryWordReadsOnceAndNoWordToAvoidIsSpelled) {
  const std::vector<BatchCase> cases = {
      {"Capitals", kCapitalCities, {}, "", "", 0, 60},
      {"ThreeLetterAnimals",
       {"ANT", "BEE", "COW", "DOE", "EEL", "FOX", "GNU", "HEN", "JAY", "KOI", "OWL", "PIG", "RAM", "YAK", "ELK", "EMU", "APE", "BAT"},
       {},
       "",
       "",
       0,
       60},
      {"DenseMixed", DrawWords(kMixedWords, 26, 5), {}, "", "", 15, 40},
      {"HeartWithMessage", DrawWords(kMixedWords, 12, 7), {}, "heart", "HAPPY VALENTINES DAY", 0, 40},
      {"StarWithBonus", DrawWords(kMixedWords, 10, 9), {"SUN", "MOON", "COMET"}, "star", "", 0, 40},
      // An answer that is itself a word to avoid is placed, and read there only.
      {"AnswerToAvoid", {"RAT", "MOUSE", "VOLE", "SHREW", "HAMSTER"}, {}, "", "", 0, 40},
  };
  for (const BatchCase& c : cases) {
    PuzzleMaker maker;
    int completed = 0;
    for (int seed = 1; seed <= c.seeds; ++seed) {
      MakerRequest request = RequestFor(c, static_cast<std::uint32_t>(seed));
      std::erase_if(request.Message, [](char ch) { return ch == ' '; });
      const MadePuzzle made = maker.Make(request);
      if (!made.Completed) continue;
      ++completed;
      const auto rows = RowsOf(made);
      for (const auto* list : {&c.answers, &c.bonus})
        for (const std::string& word : *list) EXPECT_EQ(PlacesOf(rows, word), 1) << c.name << " seed " << seed << " " << word;
      const std::vector<Cells> placed = PlacedCells(made);
      for (const std::string& avoided : kAvoid)
        for (const auto& reading : ReadingPlaces(rows, avoided)) {
          const bool insideAWord = std::any_of(placed.begin(), placed.end(), [&](const Cells& cells) {
            return std::includes(cells.begin(), cells.end(), reading.begin(), reading.end());
          });
          EXPECT_TRUE(insideAWord) << c.name << " seed " << seed << " spells " << avoided;
        }
    }
    EXPECT_GE(completed, c.seeds * 95 / 100) << c.name;
  }
}

// Blocked words that read the same both ways, or that read as another blocked word backwards,
// are spelled in no direction: a thousand seeded puzzles of twenty mixed words at 15 by 15,
// counted by the tests' own eight-direction counter. The answers hold none of the blocked words,
// so no reading of one may be left anywhere.
TEST(PuzzleMakerTest, NoBlockedWordIsSpelledInAnyDirection) {
  struct Case {
    const char* name;
    std::vector<std::string> blocked;
  };
  const std::vector<Case> cases = {
      {"Palindromes",
       {"BOOB", "POOP", "PEEP", "NOON", "TOOT", "SEES", "NAN", "TIT", "DID", "EYE", "SIS", "BOB", "POP", "MOM",
        "DAD", "WOW", "GAG", "PUP", "ANA", "ALA"}},
      {"ReadBackwardsAsAnother",
       {"DOG", "GOD", "RAT", "TAR", "TIPS", "SPIT", "BUT", "TUB", "NAB", "BAN", "LIVE", "EVIL", "PAN", "NAP", "STAR",
        "RATS", "TEN", "NET", "BOOB", "EYE"}},
  };
  const auto holds = [](const std::string& word, const std::string& part) {
    return word.find(part) != std::string::npos || word.find(std::string(part.rbegin(), part.rend())) != std::string::npos;
  };
  for (const Case& c : cases) {
    std::vector<std::string> pool;
    for (const std::string& word : kMixedWords)
      if (std::none_of(c.blocked.begin(), c.blocked.end(), [&](const std::string& b) { return holds(word, b); }))
        pool.push_back(word);
    ASSERT_GE(pool.size(), 20u) << c.name;
    PuzzleMaker maker;
    int completed = 0;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
      MakerRequest request;
      request.Answers = DrawWords(pool, 20, seed);
      request.Avoided = c.blocked;
      request.Rows = request.Cols = 15;
      request.Seed = seed;
      const MadePuzzle made = maker.Make(request);
      if (!made.Completed) continue;
      ++completed;
      const auto rows = RowsOf(made);
      for (const std::string& blocked : c.blocked)
        EXPECT_EQ(PlacesOf(rows, blocked), 0) << c.name << " seed " << seed << " spells " << blocked;
    }
    EXPECT_GE(completed, 475) << c.name;
  }
}

// An answer fits wherever its last letter lies in the grid: answers running left and up end in
// the first column and row.
TEST(PuzzleMakerTest, BackwardAnswersReachTheFirstRowAndColumn) {
  struct Case {
    std::vector<int> directions;
    bool column0, row0;  // what the batch must show
  };
  const std::vector<Case> cases = {{{4}, true, false}, {{6}, false, true}, {{5}, true, true}, {{0, 1, 2, 3, 4, 5, 6, 7}, true, true}};
  for (const Case& c : cases) {
    PuzzleMaker maker;
    int endsInColumn0 = 0, endsInRow0 = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      MakerRequest request;
      request.Answers = {"PARIS", "LONDON", "ROME", "OSLO", "LIMA", "CAIRO"};
      request.Rows = request.Cols = 8;
      request.Directions = c.directions;
      request.Seed = seed;
      const MadePuzzle made = maker.Make(request);
      ASSERT_TRUE(made.Completed) << seed;
      for (const auto& place : made.AnswerPlaces) {
        const int lastCol = place->Col + (place->Length - 1) * place->ColStep;
        const int lastRow = place->Row + (place->Length - 1) * place->RowStep;
        endsInColumn0 += place->ColStep < 0 && lastCol == 0;
        endsInRow0 += place->RowStep < 0 && lastRow == 0;
      }
    }
    EXPECT_EQ(endsInColumn0 > 0, c.column0) << c.directions.size();
    EXPECT_EQ(endsInRow0 > 0, c.row0) << c.directions.size();
  }
}

// Lists as dense as a class makes them are completed, and in all eight directions about half of
// the answers lie on a diagonal; the other modes keep to their own directions.
TEST(PuzzleMakerTest, DenseListsAreCompletedWithAnswersSpreadOverTheDirections) {
  struct Case {
    const char* name;
    int size;
    std::size_t count;
    std::vector<int> directions;
    int leastCompleted;  // of 100 seeds
    double leastDiagonal;
    double mostDiagonal;
  };
  const std::vector<Case> cases = {
      {"Fifteen", 15, 26, {0, 1, 2, 3, 4, 5, 6, 7}, 95, 0.40, 0.60},
      {"Twenty", 20, 45, {0, 1, 2, 3, 4, 5, 6, 7}, 95, 0.40, 0.60},
      {"Ten", 10, 12, {0, 1, 2, 3, 4, 5, 6, 7}, 95, 0.20, 0.60},
      {"EasyOnlyRightAndDown", 15, 16, {0, 2}, 95, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    PuzzleMaker maker;
    int completed = 0, answers = 0, diagonal = 0;
    std::map<std::pair<int, int>, int> steps;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
      MakerRequest request;
      request.Answers = DrawWords(kMixedWords, c.count, seed);
      request.Rows = request.Cols = c.size;
      request.Directions = c.directions;
      request.Seed = seed;
      const MadePuzzle made = maker.Make(request);
      completed += made.Completed;
      for (const auto& place : made.AnswerPlaces)
        if (place) {
          ++answers;
          diagonal += place->ColStep != 0 && place->RowStep != 0;
          ++steps[{place->ColStep, place->RowStep}];
        }
    }
    const double share = static_cast<double>(diagonal) / answers;
    EXPECT_GE(completed, c.leastCompleted) << c.name;
    EXPECT_GE(share, c.leastDiagonal) << c.name;
    EXPECT_LE(share, c.mostDiagonal) << c.name;
    EXPECT_EQ(steps.size(), c.directions.size()) << c.name << ": every direction allowed is used, and no other";
  }
}

TEST(PuzzleMakerTest, ShapesHoldEveryLetterAndAnswerInside) {
  for (const std::string& name : ShapeNames()) {
    const Shape outline = *DrawShape(name, 18, 18);
    PuzzleMaker maker;
    MakerRequest request;
    request.Answers = DrawWords(kMixedWords, 10, 3);
    request.Rows = request.Cols = 18;
    request.Outline = outline;
    request.Seed = 11;
    const MadePuzzle made = maker.Make(request);
    ASSERT_TRUE(made.Completed) << name;
    for (int r = 0; r < 18; ++r)
      for (int c = 0; c < 18; ++c) {
        const std::string& text = made.Text(c, r);
        if (outline.Inside(c, r))
          EXPECT_TRUE(text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') << name << " " << c << "," << r;
        else
          EXPECT_EQ(text, "") << name << " " << c << "," << r;
      }
    for (const Cells& cells : PlacedCells(made))
      for (const auto& [c, r] : cells) EXPECT_TRUE(outline.Inside(c, r)) << name;
  }
}

// A shape given at another size is laid on the grid's.
TEST(PuzzleMakerTest, AShapeOfAnotherSizeIsScaledToTheGrid) {
  MakerRequest request;
  request.Answers = {"CAT", "DOG", "EMU"};
  request.Rows = request.Cols = 10;
  request.Outline = *ReadShapeText("#.\n##\n");
  request.Seed = 3;
  const MadePuzzle made = PuzzleMaker().Make(request);
  ASSERT_EQ(made.Rows, 10);
  EXPECT_EQ(made.Text(9, 0), "");  // the top right quarter is outside
  EXPECT_EQ(made.Text(0, 0).size(), 1u);
  EXPECT_EQ(made.Text(9, 9).size(), 1u);
}

// The message's letters fill the free cells in reading order; other free cells get filler.
TEST(PuzzleMakerTest, TheMessageReadsBackFromTheFreeCellsInOrder) {
  struct Case {
    const char* shape;
    std::string message;
  };
  const std::vector<Case> cases = {{"", "GLIMMERSET"}, {"heart", "HAPPYVALENTINESDAY"}, {"tree", "MERRYCHRISTMAS"}};
  for (const Case& c : cases)
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      MakerRequest request;
      request.Answers = kCapitalCities;
      request.Message = c.message;
      const double coverage = *c.shape ? DrawShape(c.shape, 20, 20)->Coverage() : 1.0;
      request.Rows = request.Cols = PuzzleMaker::SuggestedSize(request.Answers, {}, c.message, coverage);
      if (*c.shape) request.Outline = DrawShape(c.shape, request.Rows, request.Cols);
      request.Seed = seed;
      const MadePuzzle made = PuzzleMaker().Make(request);
      ASSERT_TRUE(made.Completed) << c.shape << " " << seed;
      Cells used;
      for (const Cells& cells : PlacedCells(made)) used.insert(cells.begin(), cells.end());
      std::string free;
      std::vector<std::pair<int, int>> freeCells;
      for (int r = 0; r < made.Rows; ++r)
        for (int col = 0; col < made.Cols; ++col)
          if (!made.Text(col, r).empty() && !used.count({col, r})) {
            free += made.Text(col, r);
            freeCells.push_back({col, r});
          }
      ASSERT_GE(free.size(), c.message.size());
      EXPECT_EQ(free.substr(0, c.message.size()), c.message) << c.shape << " " << seed;
      freeCells.resize(c.message.size());
      EXPECT_EQ(made.MessageCells, freeCells);
    }
}

TEST(PuzzleMakerTest, AMessageLongerThanTheFreeCellsIsRefused) {
  MakerRequest request;
  request.Answers = {"CAT", "DOG", "EMU"};
  request.Rows = request.Cols = 4;
  request.Message = std::string(12, 'Q');
  const MadePuzzle made = PuzzleMaker().Make(request);
  EXPECT_FALSE(made.Completed);
  EXPECT_EQ(made.Shortfall, MakerShortfall::MessageTooLong);
  EXPECT_GE(made.FreeCells, 16 - 9);
  EXPECT_LT(made.FreeCells, 12);
  EXPECT_TRUE(made.MessageCells.empty());
}

// An answer inside another, a line listed twice and a word read backwards inside another are
// placed only inside the word that holds them, so each is still read once; bonus words are
// placed and read once too.
TEST(PuzzleMakerTest, WordsInsideOthersAreReadOnce) {
  MakerRequest request;
  request.Answers = {"SUN", "SUNFLOWER", "DOG", "CATS", "TAC", "DOG", "HORSE", "EAGLE"};
  request.Bonus = {"FLOWER", "MOON"};
  request.Rows = request.Cols = 12;
  request.Avoided = kAvoid;
  PuzzleMaker maker;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    request.Seed = seed;
    const MadePuzzle made = maker.Make(request);
    ASSERT_TRUE(made.Completed) << seed;
    const auto rows = RowsOf(made);
    for (const char* word : {"SUN", "SUNFLOWER", "DOG", "CATS", "TAC", "HORSE", "EAGLE", "FLOWER", "MOON"})
      EXPECT_EQ(PlacesOf(rows, word), 1) << seed << " " << word;
    // SUN lies on SUNFLOWER's first three cells, the second DOG on the first.
    EXPECT_TRUE(SegmentContains(*made.AnswerPlaces[1], *made.AnswerPlaces[0]));
    EXPECT_EQ(CellsOf(*made.AnswerPlaces[5]), CellsOf(*made.AnswerPlaces[2]));
    EXPECT_TRUE(made.BonusPlaces[0] && made.BonusPlaces[1]);
  }
}

// A word that lies backwards inside another (TAC in CATS, ROW in HOUSEWORK) reads there against
// the other's direction: it is placed inside only where that reading is allowed too, and where no
// allowed direction has its opposite allowed it is not placed at all, and the notes say why.
TEST(PuzzleMakerTest, AWordInsideAnotherReadsOnlyInAnAllowedDirection) {
  const auto directionOf = [](const Segment& cells) {
    for (std::size_t d = 0; d < Directions.size(); ++d)
      if (Directions[d].ColStep == cells.ColStep && Directions[d].RowStep == cells.RowStep) return static_cast<int>(d);
    return -1;
  };
  const struct {
    const char* name;
    std::vector<int> directions;
    bool backwardsPlaced;
  } cases[] = {
      {"easy", {0, 2}, false},
      {"medium", {0, 1, 2, 7}, false},
      {"right and left", {0, 4}, true},
      {"down, up and right", {0, 2, 6}, true},
      {"hard", {0, 1, 2, 3, 4, 5, 6, 7}, true},
  };
  MakerRequest request;
  // TAC lies backwards in CATS, ROW in HOUSEWORK; SUN lies forwards in SUNFLOWER.
  request.Answers = {"CATS", "TAC", "HOUSEWORK", "ROW", "SUNFLOWER", "SUN", "HORSE"};
  request.Rows = request.Cols = 12;
  PuzzleMaker maker;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    request.Directions = c.directions;
    const std::vector<MakerNote> notes = PuzzleMaker::NotesOn(request);
    const bool noted = std::count(notes.begin(), notes.end(), MakerNote{MakerNote::InsideBackwards, "TAC", {"CATS"}}) == 1 &&
                       std::count(notes.begin(), notes.end(), MakerNote{MakerNote::InsideBackwards, "ROW", {"HOUSEWORK"}}) == 1;
    EXPECT_EQ(noted, !c.backwardsPlaced);
    EXPECT_EQ(PuzzleMaker::AnswersReadOnlyBackwards(request).size(), c.backwardsPlaced ? 0u : 2u);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      request.Seed = seed;
      const MadePuzzle made = maker.Make(request);
      EXPECT_EQ(made.Completed, c.backwardsPlaced) << seed;
      for (std::size_t i = 0; i < request.Answers.size(); ++i) {
        const bool backwards = request.Answers[i] == "TAC" || request.Answers[i] == "ROW";
        if (backwards && !c.backwardsPlaced) {
          EXPECT_FALSE(made.AnswerPlaces[i].has_value()) << seed << " " << request.Answers[i];
          continue;
        }
        ASSERT_TRUE(made.AnswerPlaces[i].has_value()) << seed << " " << request.Answers[i];
        const int direction = directionOf(*made.AnswerPlaces[i]);
        EXPECT_NE(std::find(c.directions.begin(), c.directions.end(), direction), c.directions.end())
            << seed << " " << request.Answers[i] << " runs in direction " << direction;
      }
      if (!c.backwardsPlaced) {
        EXPECT_EQ(made.Shortfall, MakerShortfall::AnswersNotPlaced) << seed;
      }
    }
  }
}

TEST(PuzzleMakerTest, NotesNameRepeatsWordsInsideOthersAndAnswersToAvoid) {
  MakerRequest request;
  request.Answers = {"SUN", "SUNFLOWER", "SUNDAY", "DOG", "CATS", "TAC", "DOG", "BANANA", "ANA", "RAT"};
  request.Bonus = {"DOG", "FLOWER"};
  request.Avoided = {"RAT", "BUM"};
  const std::vector<MakerNote> expected = {
      {MakerNote::InsideSeveral, "SUN", {"SUNFLOWER", "SUNDAY"}},
      {MakerNote::Inside, "TAC", {"CATS"}},
      {MakerNote::Repeated, "DOG", {}},
      {MakerNote::InsideSeveral, "ANA", {"BANANA"}},
      {MakerNote::Inside, "FLOWER", {"SUNFLOWER"}},
      {MakerNote::AvoidedAnswer, "RAT", {}},
  };
  EXPECT_EQ(PuzzleMaker::NotesOn(request), expected);
}

TEST(PuzzleMakerTest, ABonusWordWithoutRoomIsLeftOutAndNoted) {
  MakerRequest request;
  request.Answers = {"CAT", "DOG", "EMU"};
  request.Bonus = {"HIPPOPOTAMUS"};
  request.Rows = request.Cols = 6;
  request.Seed = 2;
  const MadePuzzle made = PuzzleMaker().Make(request);
  EXPECT_TRUE(made.Completed);
  EXPECT_FALSE(made.BonusPlaces[0]);
  const auto notes = PuzzleMaker::NotesOn(request, made);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], (MakerNote{MakerNote::BonusNotPlaced, "HIPPOPOTAMUS", {}}));
}

TEST(PuzzleMakerTest, TheSameSeedMakesTheSamePuzzle) {
  MakerRequest request;
  request.Answers = kCapitalCities;
  request.Rows = request.Cols = 16;
  request.Seed = 77;
  const auto first = RowsOf(PuzzleMaker().Make(request));
  EXPECT_EQ(RowsOf(PuzzleMaker().Make(request)), first);
  request.Seed = 78;
  EXPECT_NE(RowsOf(PuzzleMaker().Make(request)), first);
}

TEST(PuzzleMakerTest, AListThatCannotFitIsMadeAsFarAsItGoes) {
  MakerRequest request;
  request.Answers = {"ELEPHANT", "CAT", "DOG"};
  request.Rows = request.Cols = 5;
  const MadePuzzle made = PuzzleMaker().Make(request);
  EXPECT_FALSE(made.Completed);
  EXPECT_EQ(made.Shortfall, MakerShortfall::AnswersNotPlaced);
  EXPECT_FALSE(made.AnswerPlaces[0]);
  EXPECT_TRUE(made.AnswerPlaces[1] && made.AnswerPlaces[2]);
  for (const std::string& cell : made.Cells) EXPECT_EQ(cell.size(), 1u);
}

TEST(PuzzleMakerTest, SuggestedSizeMakesRoomForLettersMessageAndShape) {
  const std::vector<std::string> ten(10, "ABCDE");
  EXPECT_EQ(PuzzleMaker::SuggestedSize(ten, {}, ""), 12);  // 50 letters: 7 + 5
  EXPECT_EQ(PuzzleMaker::SuggestedSize(ten, {}, std::string(50, 'A')), 15);  // 100 letters
  EXPECT_EQ(PuzzleMaker::SuggestedSize(ten, {}, "", 0.5), 15);  // 50 letters in half the cells
  EXPECT_EQ(PuzzleMaker::SuggestedSize({"ABCDEFGHIJKLMNOPQRST", "AB", "CD"}, {}, ""), 20);
  EXPECT_EQ(PuzzleMaker::SuggestedSize(std::vector<std::string>(300, "ABCDEFGHIJ"), {}, ""), 40);
}

}  // namespace
}  // namespace glimmerset
