// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"

namespace glimmerset {
namespace {

using testing::CoreFixture;

class PuzzleModelTest : public CoreFixture {};

TEST_F(PuzzleModelTest, ResetHighlightsWithAndWithoutCreate) {
  model.Look.BCol = 0x112233;
  model.Look.FCol = 0x445566;
  model.Look.GFont = "Courier";
  model.Grid.SetSize(3, 4);

  model.ResetHighlights(false);
  EXPECT_FALSE(model.CellsReady);
  EXPECT_EQ(model.Grid.Record(0, 0), nullptr) << "without records nothing is made";

  model.ResetHighlights(true);
  EXPECT_TRUE(model.CellsReady);
  const Tspec look{0x112233, 0x445566, "Courier", 11, 0};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      ASSERT_NE(model.Grid.Record(c, r), nullptr);
      EXPECT_EQ(*model.Grid.Record(c, r), look);
    }

  model.FreeCellRecords();
  EXPECT_FALSE(model.CellsReady);
  model.ResetHighlights(false);
  EXPECT_EQ(model.Grid.Record(2, 1), nullptr);
}

// A cell the grid gained after its records were made gets one in the default look.
TEST_F(PuzzleModelTest, ResetHighlightsGivesARecordToACellThatLacksOne) {
  LoadGrid({"AB"});
  model.Grid.SetSize(2, 2);
  ASSERT_EQ(model.Grid.Record(1, 1), nullptr);
  model.ResetHighlights(false);
  ASSERT_NE(model.Grid.Record(1, 1), nullptr);
  EXPECT_EQ(*model.Grid.Record(1, 1), model.DefaultLook());
}

// The answer numbers 1 and 20 mark the two ends of the cleared range, and 21 and 50 lie just past
// it. Letter index 60 checks that every letter of a cleared answer is reset, not only the first
// few.
TEST_F(PuzzleModelTest, ClearAnswersResetsFirstTwentyAnswersAllLettersAndCounts) {
  LoadGrid({"AB"});
  for (int n : {1, 20, 21, 50})
    for (int k : {1, 20, 60}) model.Paths.Set(n, k, GridPos{0, 1});
  model.MarkFound(0, 0, 3);
  model.FoundCount = 4;
  model.ErrorCount = 5;
  core.session.ClearAnswers();
  for (int n : {1, 20})
    for (int k : {1, 20, 60}) EXPECT_EQ(model.Paths.Get(n, k), GridPos{}) << n << "," << k;
  // The braces sit in parentheses because the comma inside them would otherwise split the macro's
  // arguments.
  for (int n : {21, 50}) EXPECT_EQ(model.Paths.Get(n, 60), (GridPos{0, 1})) << n;
  EXPECT_EQ(MarkedCells(), 0);
  EXPECT_EQ(model.FoundCount, 0);
  EXPECT_EQ(model.ErrorCount, 0);
  EXPECT_TRUE(port.SawChange(ModelChange::Cells));
}

TEST_F(PuzzleModelTest, PaletteEntryOfAnAnswer) {
  struct Case {
    int n;
    Colour colour;
  };
  // Answers 1 and 21 give the same colour, as do 20, 40 and 200. Answers 9 and 17 share a third
  // colour, and 19 has its own.
  for (const Case& c : {Case{1, 0xFFFF00}, Case{19, 0xC0C0C0}, Case{20, 0xFFEEEE}, Case{21, 0xFFFF00},
                        Case{40, 0xFFEEEE}, Case{200, 0xFFEEEE}, Case{9, 0x808080}, Case{17, 0x808080}})
    EXPECT_EQ(HighlightFor(c.n), c.colour) << c.n;
}

TEST_F(PuzzleModelTest, LongestAnswer) {
  struct Case {
    std::vector<std::string> answers;
    int longest;
  };
  // The cases include an empty list, which must give 0, and a 60-letter answer far longer than its
  // neighbour.
  for (const Case& c : {Case{{"CAT", "ZEBRA", "OX"}, 5}, Case{{}, 0}, Case{{std::string(60, 'Q'), "AB"}, 60}}) {
    LoadAnswers(c.answers);
    EXPECT_EQ(model.LongestAnswer(), c.longest);
  }
}

TEST_F(PuzzleModelTest, TablesGrowForAnyAnswerNumberAndLength) {
  // Setting answer 200 at letter 60 has to grow the table. Slots next to it that were never set
  // still read an empty GridPos.
  model.Paths.Set(200, 60, GridPos{3, 4});
  EXPECT_EQ(model.Paths.Get(200, 60), (GridPos{3, 4}));
  EXPECT_EQ(model.Paths.Get(200, 61), GridPos{});
  EXPECT_EQ(model.Paths.Get(201, 1), GridPos{});
  model.AnswerColours.Set(200, colours::Red);
  EXPECT_EQ(model.AnswerColours.Get(200), colours::Red);
  // An answer whose colour was never set reads colours::Blue.
  EXPECT_EQ(model.AnswerColours.Get(199), colours::Blue);
}

// What the maker hid belongs to the grid it made, never to another grid that came in after it,
// however that one was built (a loader builds its grid aside and moves it in).
TEST_F(PuzzleModelTest, AnotherGridNeverPassesForTheOneTheMakerMade) {
  const auto build = [](LetterGrid& grid) {
    grid.SetSize(2, 3);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) grid.SetText(c, r, std::string(1, static_cast<char>('A' + r * 3 + c)));
  };
  build(model.Grid);
  model.Hidden = HiddenExtras{"HI", {"CAB"}};
  // The hidden extras are tied to the grid's revision at the moment they are stored. HiddenInGrid
  // gives them back only while that revision still matches.
  model.HiddenGridRevision = model.Grid.Revision();
  ASSERT_EQ(model.HiddenInGrid().Message, "HI");

  LetterGrid loaded;
  build(loaded);  // the same writes, in the same order
  // The moved-in grid went through the same writes in the same order, yet its revision must not
  // match. So the revision cannot be a plain count of writes.
  model.Grid = std::move(loaded);
  EXPECT_TRUE(model.HiddenInGrid().Empty());

  // A copy is the same grid until either changes.
  LetterGrid copy = model.Grid;
  EXPECT_EQ(copy.Revision(), model.Grid.Revision());
  copy.SetText(0, 0, "Z");
  EXPECT_NE(copy.Revision(), model.Grid.Revision());
}

}  // namespace
}  // namespace glimmerset
