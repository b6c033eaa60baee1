// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the printed page: grid lines, the share of the answers over the four columns.
#include <gtest/gtest.h>

#include <QLocale>
#include <numeric>

#include "tests/page/PageTestSupport.h"
#include "page/PrintPageText.h"

using namespace glimmerset;
using namespace glimmerset::page;
using namespace glimmerset::testing;

namespace {

// The texts run from "WORD1" to "WORDn" with no colour, so the position of each answer in the list
// can be read from its text.
std::vector<AnswerLine> Answers(int count) {
  std::vector<AnswerLine> lines;
  for (int i = 0; i < count; ++i) lines.push_back({"WORD" + std::to_string(i + 1), std::nullopt});
  return lines;
}

}  // namespace

TEST(PrintPageText, GridRowsHaveABlankBeforeBetweenAndAfterTheLetters) {
  const PrintPageText page = FillPrintPage(GridOf({"CAT", "DOG", "EMU"}), {});
  EXPECT_EQ(page.GridLines, (std::vector<std::string>{" C A T ", " D O G ", " E M U "}));
  // There are three rows at 7.5 mm each.
  EXPECT_DOUBLE_EQ(page.GridHeightMm, 3 * 7.5);
  for (const auto& column : page.AnswerColumns) EXPECT_TRUE(column.empty());
}

TEST(PrintPageText, EmptyCellsAddOnlyTheirBlankAndAFreshModelPrintsTwoBlankLines) {
  LetterGrid grid = GridOf({"CXT"});
  grid.SetText(1, 0, "");
  // The cleared middle cell adds only its leading blank, leaving two blanks between C and T.
  EXPECT_EQ(PrintedRow(grid, 0), " C  T ");

  const PuzzleModel fresh;  // no grid present: the 2 by 2 grid of empty cells
  ASSERT_FALSE(fresh.GridPresent);
  const PrintPageText page = FillPrintPage(fresh);
  // Each of the two rows is three blanks: one for each empty cell and the trailing one. The height
  // is 2 × 7.5 = 15 mm.
  EXPECT_EQ(page.GridLines, (std::vector<std::string>{"   ", "   "}));
  EXPECT_DOUBLE_EQ(page.GridHeightMm, 15.0);
}

TEST(PrintPageText, AnswersFillTheColumnsInListOrderAndNoneIsLeftOut) {
  struct Case {
    int answers;
    std::array<std::size_t, 4> lines;
  };
  // Up to 41 answers fill 11 lines, then 10 per column, e.g. 25 = 11 + 10 + 4. From 42 on, the
  // answers share the columns evenly with the extra lines going to the leftmost columns, e.g. 50 =
  // 4 × 12 + 2 gives 13, 13, 12, 12.
  const Case cases[] = {
      {0, {0, 0, 0, 0}},     {1, {1, 0, 0, 0}},     {11, {11, 0, 0, 0}},   {12, {11, 1, 0, 0}},
      {25, {11, 10, 4, 0}},  {40, {11, 10, 10, 9}}, {41, {11, 10, 10, 10}}, {42, {11, 11, 10, 10}},
      {50, {13, 13, 12, 12}}, {101, {26, 25, 25, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    const std::vector<AnswerLine> list = Answers(c.answers);
    const PrintPageText page = FillPrintPage(GridOf({"AB"}), list);
    std::vector<std::string> printed;
    for (std::size_t column = 0; column < 4; ++column) {
      EXPECT_EQ(page.AnswerColumns[column].size(), c.lines[column]) << "column " << column + 1;
      // The columns, joined left to right, must give back the list in its own order, with nothing
      // dropped.
      printed.insert(printed.end(), page.AnswerColumns[column].begin(), page.AnswerColumns[column].end());
    }
    ASSERT_EQ(printed.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(printed[i], list[i].Text);
  }
}

// A list longer than the columns hold at their smallest size prints its first answers and a last
// line saying how many more the list holds; the page stays readable however long the list is.
TEST(PrintPageText, AListTooLongForThePageEndsWithANoteOfTheRest) {
  const QLocale before;
  // The UK English locale makes the note's count read with a comma, as in "99,001"; the earlier
  // default is put back at the end.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  struct Case {
    int answers;
    std::size_t printed;
    std::string note;
  };
  // 1000 answers print whole. Above that, 999 answers print, plus a note of the remainder: 1001 −
  // 999 = 2, and 100000 − 999 = 99,001.
  const Case cases[] = {{1000, 1000, ""}, {1001, 999, "\u2026 and 2 more"}, {100000, 999, "\u2026 and 99,001 more"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    const std::vector<AnswerLine> list = Answers(c.answers);
    const PrintPageText page = FillPrintPage(GridOf({"AB"}), list);
    std::vector<std::string> printed;
    for (const auto& column : page.AnswerColumns) printed.insert(printed.end(), column.begin(), column.end());
    // Every case prints exactly 1000 lines; in the long cases the last of them is the note.
    ASSERT_EQ(printed.size(), 1000u);
    for (std::size_t i = 0; i < c.printed; ++i) ASSERT_EQ(printed[i], list[i].Text);
    if (!c.note.empty()) {
      EXPECT_EQ(printed.back(), c.note);
    }
  }
  QLocale::setDefault(before);
}

TEST(PrintPageText, AnswersArePrintedAsTheyStandInTheList) {
  // The colour, the lower case and the empty text leave the printed lines unchanged, and all three
  // fit in the first column.
  const std::vector<AnswerLine> list = {{"PARIS", 0x0000FF}, {"new york", std::nullopt}, {"", std::nullopt}};
  const PrintPageText page = FillPrintPage(GridOf({"AB"}), list);
  EXPECT_EQ(page.AnswerColumns[0], (std::vector<std::string>{"PARIS", "new york", ""}));
}
