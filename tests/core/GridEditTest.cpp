// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RecordingPort.h"
#include "core/GridEdit.h"
#include "core/GridEntryText.h"

namespace glimmerset {
namespace {

using testing::RecordingPort;

// The members are built in declaration order, so session receives port and edit receives session,
// each already constructed.
class GridEditTest : public ::testing::Test {
 protected:
  // A grid of the given size whose row r reads letters from 'A' + r on.
  void MakeGrid(int rows, int cols) {
    session.Model.Grid.SetSize(rows, cols);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) session.Model.Grid.SetText(c, r, std::string(1, static_cast<char>('A' + (r + c) % 26)));
    session.Model.ResetHighlights(true);
    edit.FormActivate();
  }
  // Sets the dialog's row text and applies it to the current row, which then moves on to the next
  // row.
  void Apply(const std::string& text) {
    edit.RowText = text;
    edit.ApplyRow();
  }

  RecordingPort port;
  Session session{port};
  GridEdit edit{session};
};

// Opening the dialog shows row 1 with the size counts; EditColumns 0 means no width is fixed yet,
// and Delete is off because row 1 is not the last row.
TEST_F(GridEditTest, SetUpShowsRowOneAndTheCounts) {
  MakeGrid(15, 15);
  EXPECT_EQ(edit.RowText, session.Model.Grid.RowText(0));
  EXPECT_EQ(edit.RowText.size(), 15u);
  EXPECT_EQ(edit.Counter, 15);
  EXPECT_EQ(edit.ColDisp, 15);
  EXPECT_EQ(edit.RowDisp, 15);
  EXPECT_EQ(edit.EditColumns, 0);
  EXPECT_FALSE(edit.DeleteEnabled);
}

// In the first case the old row 2 has 15 letters; "MNOPQRSTUVWX" plus its last 3 letters makes 15,
// which is cut to the 12 fixed columns. In the second case "XY" plus the old row's letters from 2
// on stays at 15, within 18.
TEST_F(GridEditTest, FirstAppliedRowFixesTheWidth) {
  struct Case {
    std::string first;
    std::string second;
    int width;
    std::string secondRow;  // row 2 after applying the second text
  };
  const Case cases[] = {
      {"abcdefghijkl", "mnopqrstuvwxyza", 12, "MNOPQRSTUVWX"},  // narrower: the second is cut
      {"abcdefghijklmnopqr", "xy", 18, "XY"},                   // wider: later rows keep letters beyond
  };
  for (const auto& c : cases) {
    MakeGrid(15, 15);
    // A dialog opened fresh for each case starts with EditColumns 0, so its first apply fixes the
    // width again.
    GridEdit opened{session};  // a new dialog for each case
    opened.FormActivate();
    const std::string oldRow2 = session.Model.Grid.RowText(1);
    opened.RowText = c.first;
    opened.ApplyRow();
    EXPECT_EQ(opened.EditColumns, c.width);
    EXPECT_EQ(opened.Counter, c.width);
    EXPECT_EQ(session.Model.Grid.ColCount(), c.width);
    EXPECT_EQ(session.Model.Grid.RowText(0), UpperLetters(c.first));
    EXPECT_EQ(opened.CurrentRow, 2);
    EXPECT_EQ(opened.RowText, session.Model.Grid.RowText(1));  // the next row is loaded
    opened.RowText = c.second;
    opened.ApplyRow();
    // ColDisp shows the applied length after cutting: min(15, 12) = 12 and min(2, 18) = 2.
    EXPECT_EQ(opened.ColDisp, std::min(static_cast<int>(c.second.size()), c.width));  // the cut text
    const std::string expectedRow2 =
        c.secondRow + (c.secondRow.size() < oldRow2.size() ? oldRow2.substr(c.secondRow.size()) : "");
    EXPECT_EQ(session.Model.Grid.RowText(1), expectedRow2.substr(0, static_cast<std::size_t>(c.width)));
    EXPECT_TRUE(port.messages.empty());
  }
}

TEST_F(GridEditTest, ShortRowReplacesOnlyItsFirstLetters) {
  MakeGrid(4, 12);
  // Applying row 1's own text fixes 12 columns and moves the dialog to row 2.
  Apply(session.Model.Grid.RowText(0));  // fixes 12 columns
  const std::string before = session.Model.Grid.RowText(1);
  Apply("vwxyz");
  EXPECT_EQ(session.Model.Grid.RowText(1), "VWXYZ" + before.substr(5));
  EXPECT_EQ(edit.ColDisp, 5);
}

// Choosing row 12 of a 10-row grid leaves the text box as it was; applying adds rows 11 and 12,
// with row 11 left empty.
TEST_F(GridEditTest, RowBeyondTheLastGrowsTheGrid) {
  MakeGrid(10, 5);
  edit.SetCurrentRow(12);
  EXPECT_FALSE(edit.DeleteEnabled);
  EXPECT_EQ(edit.RowText, session.Model.Grid.RowText(0));  // left unchanged
  Apply("vwxyz");
  EXPECT_EQ(session.Model.Grid.RowCount(), 12);
  EXPECT_EQ(edit.RowDisp, 12);
  EXPECT_EQ(session.Model.Grid.RowText(10), "");
  EXPECT_EQ(session.Model.Grid.RowText(11), "VWXYZ");
  // GridHeight is 22 per row, which is 264 here, and PanelTop is 300 less half of that, which is
  // 168.
  EXPECT_EQ(session.Model.Layout.GridHeight, 12 * 22);
  EXPECT_EQ(session.Model.Layout.PanelTop, 300 - 12 * 11);
}

// The row choice is clamped to 1..20; applying at row 20 stays on row 20 and empties the box
// instead of moving on.
TEST_F(GridEditTest, RowTwentyIsTheLastTheSpinBoxReaches) {
  MakeGrid(20, 5);
  edit.SetCurrentRow(20);
  EXPECT_TRUE(edit.DeleteEnabled);
  Apply("abcde");
  EXPECT_EQ(edit.CurrentRow, 20);
  EXPECT_EQ(edit.RowText, "");
  edit.SetCurrentRow(25);
  EXPECT_EQ(edit.CurrentRow, 20);
  edit.SetCurrentRow(-3);
  EXPECT_EQ(edit.CurrentRow, 1);
}

// A 21-letter row is refused as a whole: the width stays unset, the dialog stays on row 1, and
// even the found mark in the cell record is untouched.
TEST_F(GridEditTest, OverlongRowChangesNothing) {
  MakeGrid(3, 4);
  session.Model.MarkFound(1, 1, 3);
  const Tspec marked = *session.Model.Grid.Record(1, 1);
  Apply(std::string(21, 'q'));
  EXPECT_EQ(port.messages, std::vector<std::string>{"Glimmerset is limited to grids of 20 * 20 letters\r No changes made"});
  EXPECT_EQ(session.Model.Grid.ColCount(), 4);
  EXPECT_EQ(session.Model.Grid.RowText(0), "ABCD");
  EXPECT_EQ(*session.Model.Grid.Record(1, 1), marked);
  EXPECT_EQ(edit.EditColumns, 0);
  EXPECT_EQ(edit.CurrentRow, 1);
  Apply(std::string(20, 'q'));  // twenty is allowed
  EXPECT_EQ(session.Model.Grid.ColCount(), 20);
}

// Every cell record goes back to DefaultLook after an apply, including the one that held a found
// mark.
TEST_F(GridEditTest, ApplyingRemovesFoundMarks) {
  MakeGrid(3, 3);
  session.Model.MarkFound(2, 2, 5);
  Apply("xyz");
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      ASSERT_NE(session.Model.Grid.Record(c, r), nullptr);
      EXPECT_EQ(*session.Model.Grid.Record(c, r), session.Model.DefaultLook());
    }
}

// The empty row shrinks the grid to one column, which keeps row 1's "A", but the width stays
// unset; the next row, applied at row 2, is the one that fixes 3 columns.
TEST_F(GridEditTest, EmptyFirstRowMakesOneColumnAndLeavesTheWidthOpen) {
  MakeGrid(3, 6);
  Apply("");
  EXPECT_EQ(session.Model.Grid.ColCount(), 1);
  EXPECT_EQ(edit.EditColumns, 0);
  EXPECT_EQ(session.Model.Grid.RowText(0), "A");
  Apply("pqr");  // still the first width-fixing row
  EXPECT_EQ(edit.EditColumns, 3);
  EXPECT_EQ(session.Model.Grid.RowText(1), "PQR");
}

// ColDisp is the text length plus one, for the key being typed: "ab" shows 3.
TEST_F(GridEditTest, OtherKeysShowTheLengthToCome) {
  MakeGrid(2, 2);
  for (const char* text : {"", "ab", "abcdefg"}) {
    edit.RowText = text;
    edit.OtherKey();
    EXPECT_EQ(edit.ColDisp, static_cast<int>(std::string(text).size()) + 1);
  }
}

// Only the final row can be deleted; deleting the only row empties it instead of removing it.
TEST_F(GridEditTest, DeleteRow) {
  struct Case {
    int rows;
    int selected;
    std::vector<std::string> messages;
    int rowsAfter;
    int selectedAfter;
  };
  const Case cases[] = {
      {10, 10, {}, 9, 9},
      {10, 4, {"You can only delete the final Row"}, 10, 4},
      {1, 1, {}, 1, 1},
  };
  for (const auto& c : cases) {
    port.Forget();
    MakeGrid(c.rows, 6);
    GridEdit edit{session};  // a new dialog for each case
    edit.FormActivate();
    // PlaceGrid sets the layout that the deletion is compared against: only the height changes, to
    // GridViewExtent of the new row count.
    session.PlaceGrid();
    const ViewLayout layout = session.Model.Layout;
    // The selection first goes one past the last row, then to the case's row.
    edit.SetCurrentRow(c.rows + 1);
    edit.SetCurrentRow(c.selected);
    const std::string lastBefore = session.Model.Grid.RowText(c.rows - 1);
    edit.DeleteBtnClick();
    EXPECT_EQ(port.messages, c.messages);
    EXPECT_EQ(session.Model.Grid.RowCount(), c.rowsAfter);
    EXPECT_EQ(edit.CurrentRow, c.selectedAfter);
    if (!c.messages.empty()) {
      EXPECT_EQ(session.Model.Grid.RowText(c.rows - 1), lastBefore);
      continue;
    }
    EXPECT_EQ(edit.RowDisp, c.rowsAfter);
    EXPECT_EQ(session.Model.Layout.GridHeight, GridViewExtent(c.selectedAfter));
    EXPECT_EQ(session.Model.Layout.GridWidth, layout.GridWidth);
    EXPECT_EQ(session.Model.Layout.PanelLeft, layout.PanelLeft);
    EXPECT_EQ(session.Model.Layout.PanelTop, layout.PanelTop);
    EXPECT_TRUE(session.Model.CellsReady);
    if (c.rows > 1) {
      EXPECT_EQ(edit.RowText, session.Model.Grid.RowText(c.rowsAfter - 1));
      EXPECT_TRUE(edit.DeleteEnabled);
      // Growing the grid back to its old size shows the dropped row returning empty.
      session.Model.Grid.SetRowCount(c.rows);  // the dropped row does not come back with its letters
      EXPECT_EQ(session.Model.Grid.RowText(c.rows - 1), "");
    } else {
      EXPECT_EQ(session.Model.Grid.RowText(0), "");
      EXPECT_EQ(edit.RowText, "");
    }
  }
}

}  // namespace
}  // namespace glimmerset
