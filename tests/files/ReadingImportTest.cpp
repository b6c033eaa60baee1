// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Taking in a puzzle read from a picture: its grid, its list in the grid's letters, and the
// commands a fresh grid enables; a reading without a grid changes nothing.
#include "FileTestSupport.h"
#include "files/ReadingImport.h"

namespace glimmerset {
namespace {

using testing::FileTest;
using Rows = std::vector<std::string>;

class ReadingImportTest : public FileTest {};

TEST_F(ReadingImportTest, TheGridAndTheListAreTakenInAndPlayIsEnabled) {
  SetGrid({"WXYZ", "WXYZ", "WXYZ"});
  session.Model.Commands.PlayEnabled = session.Model.Commands.SolveEnabled = false;

  TakePuzzleReading(session, {"ΑΒΓ", "D?F", "GH"}, {"Straße", "X", "äpfel!", "ΓΑΤΑ"});

  const PuzzleModel& model = session.Model;
  ASSERT_EQ(model.Grid.RowCount(), 3);
  ASSERT_EQ(model.Grid.ColCount(), 3);
  EXPECT_EQ(model.Grid.Text(0, 0), "Α");  // Greek, one letter a cell
  EXPECT_EQ(model.Grid.Text(1, 1), "");   // a cell read as no letter stays empty
  EXPECT_EQ(model.Grid.Text(2, 2), "");   // as does one past a short row's end
  EXPECT_EQ(model.Grid.Text(1, 2), "H");
  EXPECT_TRUE(EveryCellHasRecord());
  EXPECT_TRUE(model.GridPresent);
  EXPECT_TRUE(model.Commands.PlayEnabled && model.Commands.SolveEnabled);
  EXPECT_TRUE(model.Commands.FindEnabled && model.Commands.EditGridEnabled);
  // Answers in capitals, letters only, ß as ẞ; a one-letter answer is no answer.
  EXPECT_EQ(model.AnswersList, (Rows{"STRAẞE", "ÄPFEL", "ΓΑΤΑ"}));
  EXPECT_EQ(model.AnswerCount, 3);
  EXPECT_EQ(model.Status[WordsPanel], "3 Answers");
}

TEST_F(ReadingImportTest, AReadingWithoutAGridChangesNothing) {
  SetGrid({"WXYZ", "WXYZ"});
  TakePuzzleReading(session, {}, {"LION"});
  EXPECT_EQ(GridRows(), (Rows{"WXYZ", "WXYZ"}));
  EXPECT_TRUE(session.Model.AnswersList.empty());
}

}  // namespace
}  // namespace glimmerset
