// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Every place where a word reads, in the finder's order, so the first is the one Solve marks.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/AnswerPlaces.h"
#include "core/WordFinder.h"

namespace glimmerset {
namespace {

using testing::CoreFixture;

class AnswerPlacesTest : public CoreFixture {};

TEST_F(AnswerPlacesTest, EveryPlaceOnceFirstTheOneTheFinderRecords) {
  LoadGrid({"CATX", "TACY", "ZZZZ", "ABAQ"});
  const struct {
    const char* word;
    std::vector<std::pair<GridPos, int>> places;  // first cell and direction of each place, in order
  } cases[] = {
      // right from the first letter, then left (found from the last letter)
      {"CAT", {{{0, 0}, 0}, {{1, 2}, 4}}},
      // read either way on the same cells: once
      {"ZZZ", {{{2, 0}, 0}, {{2, 1}, 0}}},
      {"ABA", {{{3, 0}, 0}}},
      // down-left and right from T, then left and up-right found from A
      {"TA", {{{0, 2}, 3}, {{1, 0}, 0}, {{0, 2}, 4}, {{1, 0}, 7}}},
      {"DOG", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const std::vector<WordPlace> places = EveryPlaceOf(model.Grid, c.word);
    ASSERT_EQ(places.size(), c.places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(places[i].Cells.front(), c.places[i].first) << i;
      EXPECT_EQ(places[i].Direction, c.places[i].second) << i;
      EXPECT_EQ(places[i].Cells.size(), std::string(c.word).size());
    }
    if (places.empty()) continue;
    WordFinder finder(core.session);
    ASSERT_TRUE(finder.FindWord(c.word, 1, false));
    for (std::size_t k = 0; k < places[0].Cells.size(); ++k) EXPECT_EQ(model.Paths.Get(1, static_cast<int>(k) + 1), places[0].Cells[k]);
  }
}

}  // namespace
}  // namespace glimmerset
