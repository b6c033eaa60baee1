// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// List words misread in one letter for a look-alike are put right from the grid, where the grid
// holds the word in one way only; short words, words the grid holds or lacks altogether, and
// letters that look nothing alike stay as read.
#include <gtest/gtest.h>

#include <set>

#include "picture/list/ListMisreads.h"

namespace glimmerset::picture {
namespace {

TEST(ListMisreads, PutsRightALetterMisreadForItsLookAlike) {
  struct Case {
    const char* name;
    std::string read;
    std::set<std::string> grid;  // the words the grid holds
    std::string told;
  };
  const Case cases[] = {
      {"a round a read as O", "ZEBRO", {"ZEBRA", "LION"}, "ZEBRA"},
      {"R read as T", "THINO", {"RHINO"}, "RHINO"},
      {"B read as S", "SOWLING", {"BOWLING"}, "BOWLING"},
      {"a Cyrillic К read as Х", "ХНИГА", {"КНИГА"}, "КНИГА"},
      {"a word the grid holds", "ZEBRO", {"ZEBRO", "ZEBRA"}, "ZEBRO"},
      {"a word the grid lacks", "SANDPIPER", {"ZEBRA"}, "SANDPIPER"},
      {"a short word", "CROW", {"CRAW"}, "CROW"},
      {"letters that look nothing alike", "ZEBRX", {"ZEBRA"}, "ZEBRX"},
      {"two words it could have been", "TOAST", {"TOASY", "ROAST"}, "TOAST"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UnmisreadAsInGrid(c.read, [&](const std::string& word) { return c.grid.count(word) > 0; }), c.told);
  }
}

}  // namespace
}  // namespace glimmerset::picture
