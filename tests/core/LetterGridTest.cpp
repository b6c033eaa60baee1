// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/LetterGrid.h"

namespace glimmerset {
namespace {

TEST(LetterGridTest, ResizeKeepsCellsInPlaceAndDropsThoseOutside) {
  LetterGrid grid(2, 3);
  // SetText takes the column, then the row, so row 0 reads ABC and row 1 reads DEF.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) grid.SetText(c, r, std::string(1, static_cast<char>('A' + r * 3 + c)));
  grid.SetRecord(2, 1, Tspec{});

  // Three rows by two columns: column 2 is cut, which drops C and F, and the new row 2 starts
  // empty.
  grid.SetSize(3, 2);
  EXPECT_EQ(grid.RowText(0), "AB");
  EXPECT_EQ(grid.RowText(1), "DE");
  EXPECT_EQ(grid.RowText(2), "");
  EXPECT_EQ(grid.Record(1, 2), nullptr);

  // Widening the grid adds empty cells, so the dropped texts are gone for good.
  grid.SetColCount(4);
  EXPECT_EQ(grid.RowText(1), "DE");  // the dropped column does not come back
  EXPECT_EQ(grid.Text(2, 1), "");
}

TEST(LetterGridTest, CountsBelowOneAndOutsidePositions) {
  // Counts below one become 1, so this grid is one cell.
  LetterGrid grid(0, -5);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.ColCount(), 1);
  // A write outside the grid is ignored, and a read outside it gives empty text or a null record.
  grid.SetText(5, 5, "X");
  EXPECT_EQ(grid.Text(5, 5), "");
  EXPECT_EQ(grid.Text(-1, 0), "");
  EXPECT_EQ(grid.Record(-1, -1), nullptr);
}

}  // namespace
}  // namespace glimmerset

namespace glimmerset {
namespace {

// HoldsLetter must agree with the cell texts through every kind of change.
TEST(LetterGridTest, HoldsLetterFollowsTextsThroughResizes) {
  LetterGrid grid(2, 3);
  grid.SetText(0, 0, "A");
  grid.SetText(1, 0, "ab");
  grid.SetText(2, 1, "c");
  const auto agrees = [&grid] {
    // The scan goes one cell past each edge, so positions outside the grid must also answer false.
    for (int r = -1; r <= grid.RowCount(); ++r)
      for (int c = -1; c <= grid.ColCount(); ++c)
        for (char letter : {'A', 'a', 'c', 'C', 'Z'}) {
          // A match needs text of exactly that one character, so "ab" and empty text never hold a
          // letter.
          const bool expected = grid.Text(c, r) == std::string(1, letter);
          if (grid.HoldsLetter(c, r, letter) != expected) return false;
        }
    return true;
  };
  EXPECT_TRUE(grid.HoldsLetter(0, 0, 'A'));
  EXPECT_FALSE(grid.HoldsLetter(1, 0, 'a')) << "a text of two letters is no letter";
  EXPECT_TRUE(agrees());
  grid.SetSize(3, 3);
  grid.SetText(1, 2, "Z");
  EXPECT_TRUE(agrees());
  // Cutting to two columns drops the "c" at (2, 1), and HoldsLetter must stop reporting it.
  grid.SetSize(3, 2);
  EXPECT_TRUE(agrees());
  grid.SetSize(1, 5);
  EXPECT_TRUE(agrees());
  EXPECT_FALSE(grid.HoldsLetter(2, 1, 'c'));
  grid.SetText(0, 0, "");
  // Empty text holds no letter, not even the null character.
  EXPECT_FALSE(grid.HoldsLetter(0, 0, '\0'));
  EXPECT_TRUE(agrees());
}

}  // namespace
}  // namespace glimmerset
