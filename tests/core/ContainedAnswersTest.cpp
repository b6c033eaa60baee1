// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ContainedAnswers.h"

namespace glimmerset {
namespace {

// Each word gets the index of the outermost other word holding it, or -1 if none, plus its offset,
// direction, repeat flag, further containers, and whether it occurs more than once.
TEST(ContainedAnswersTest, FindsTheOutermostWordThatHoldsEachWord) {
  struct Expect {
    int container, offset;
    bool reversed, repeated;
    std::vector<int> others;
    bool several;
  };
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::vector<Expect> expected;
  };
  const Expect none{-1, 0, false, false, {}, false};
  // Later copies of DOG and the reversed twin CAT point at index 0 as repeats; SUN's first
  // container is 1 and 2 is listed as another; ANA lies at 1 and 3 in BANANA, so offset 1 with
  // several set.
  const std::vector<Case> cases = {
      {"Apart", {"CAT", "DOG"}, {none, none}},
      {"InsideForwards", {"SUN", "SUNFLOWER", "FLOWER"}, {{1, 0, false, false, {}, false}, none, {1, 3, false, false, {}, false}}},
      {"InsideBackwards", {"CATS", "TAC"}, {none, {0, 0, true, false, {}, false}}},
      {"ListedTwiceTheFirstHolds", {"DOG", "EMU", "DOG", "DOG"},
       {none, none, {0, 0, false, true, {}, false}, {0, 0, false, true, {}, false}}},
      {"ReversedTwin", {"TAC", "CAT"}, {none, {0, 0, true, true, {}, false}}},
      // CAT lies in CATS, which lies in CATSUP: the outermost word holds it.
      {"Chain", {"CAT", "CATS", "CATSUP"}, {{2, 0, false, false, {}, false}, {2, 0, false, false, {}, false}, none}},
      {"TwoContainers", {"SUN", "SUNDAY", "SUNSET"}, {{1, 0, false, false, {2}, false}, none, none}},
      {"TwiceInOne", {"BANANA", "ANA"}, {none, {0, 1, false, false, {}, true}}},
      {"PalindromeOnce", {"RACECAR", "CEC"}, {none, {0, 2, false, false, {}, false}}},
      {"EmptyWordIsNowhere", {"", "AB"}, {none, none}},
  };
  for (const Case& c : cases) {
    const std::vector<Containment> found = FindContainedAnswers(c.words);
    ASSERT_EQ(found.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].Container, c.expected[i].container) << c.name << " " << i;
      // Other fields are checked only where a container exists.
      if (c.expected[i].container < 0) continue;
      EXPECT_EQ(found[i].Offset, c.expected[i].offset) << c.name << " " << i;
      EXPECT_EQ(found[i].Reversed, c.expected[i].reversed) << c.name << " " << i;
      EXPECT_EQ(found[i].Repeated, c.expected[i].repeated) << c.name << " " << i;
      EXPECT_EQ(found[i].OtherContainers, c.expected[i].others) << c.name << " " << i;
      EXPECT_EQ(found[i].SeveralTimesInContainer, c.expected[i].several) << c.name << " " << i;
    }
  }
}

// A rider's cells follow its container's: forwards from its offset, or backwards.
TEST(ContainedAnswersTest, RidersLieOnTheirContainersCells) {
  const std::vector<std::string> words = {"SUNFLOWER", "FLOWER", "NUS", "DOG"};
  const auto contained = FindContainedAnswers(words);
  // Col 2, Row 5, steps +1 and -1, nine cells: the letter at offset k lies at (2 + k, 5 - k).
  const Segment cells{2, 5, 1, -1, 9};  // up and right from (2, 5)
  // Gives, for answer 0 on these cells, each answer held in it with its own cells; DOG is held
  // nowhere.
  const std::vector<Rider> riders = RidersOf(contained, words, 0, cells);
  ASSERT_EQ(riders.size(), 2u);
  EXPECT_EQ(riders[0].Answer, 1);
  // FLOWER starts at offset 3: (2 + 3, 5 - 3) = (5, 2), in the container's direction.
  EXPECT_EQ(riders[0].Cells.Col, 5);
  EXPECT_EQ(riders[0].Cells.Row, 2);
  EXPECT_EQ(riders[0].Cells.ColStep, 1);
  EXPECT_EQ(riders[0].Cells.Length, 6);
  // NUS reads SUN backwards: from the N at letter 2 down and left.
  EXPECT_EQ(riders[1].Answer, 2);
  // The reversed rider starts at the container's letter 2, (4, 3), and walks with both steps
  // negated.
  EXPECT_EQ(riders[1].Cells.Col, 4);
  EXPECT_EQ(riders[1].Cells.Row, 3);
  EXPECT_EQ(riders[1].Cells.ColStep, -1);
  EXPECT_EQ(riders[1].Cells.RowStep, 1);
  // Index 3 holds no other word, so it has no riders.
  EXPECT_TRUE(RidersOf(contained, words, 3, cells).empty());
}

}  // namespace
}  // namespace glimmerset
