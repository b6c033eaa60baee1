// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Taking in a scanned grid: the grid it gives, the digit question, and imports that are aborted
// or fail leaving the previous grid exactly as it was.
#include "FileTestSupport.h"
#include "files/ScanImport.h"

namespace glimmerset {
namespace {

using testing::FileTest;
using Rows = std::vector<std::string>;

class ScanImportTest : public FileTest {
 protected:
  // Restates exactly the grid each case in AbortedOrFailedImportsLeaveThePreviousGrid sets with
  // SetGrid, and also checks the cell records and the CellsReady and GridPresent flags, so an
  // import that half-rebuilt the model before failing is caught.
  void ExpectPreviousGrid() {
    EXPECT_EQ(GridRows(), (Rows{"WXYZ", "WXYZ", "WXYZ"}));
    EXPECT_TRUE(EveryCellHasRecord());
    EXPECT_TRUE(session.Model.CellsReady);
    EXPECT_TRUE(session.Model.GridPresent);
  }
};

TEST_F(ScanImportTest, GridFromCleanedLinesWithRecordsShown) {
  session.Model.Layout.PanelLeft = 7;
  session.Model.Layout.PanelTop = 90;
  session.Model.Status[SizePanel] = "size";
  // The last line of a scan is never a row, so the empty line after the CRLF pair is dropped, and
  // cleaning removes the dot and the blank: two rows, "ABC" and "DEF", three columns.
  const QString file = WriteBytes("scan.txt", "ABC\r\nD.E F\r\n\r\n");

  EXPECT_TRUE(ImportScannedGrid(session, file));

  const PuzzleModel& model = session.Model;
  EXPECT_EQ(GridRows(), (Rows{"ABC", "DEF"}));
  EXPECT_TRUE(EveryCellHasRecord());
  EXPECT_TRUE(model.GridPresent);
  EXPECT_TRUE(model.Commands.WordBoxEnabled);
  EXPECT_EQ(port.focusRequests, 1);
  // For 3 columns by 2 rows these sizes come to 22 per column and 22 per row.
  EXPECT_EQ(model.Layout.GridWidth, 66);
  EXPECT_EQ(model.Layout.GridHeight, 44);
  EXPECT_EQ(model.Layout.PanelLeft, 7);  // the panel is not moved
  EXPECT_EQ(model.Layout.PanelTop, 90);
  EXPECT_EQ(model.Status[SizePanel], "size");
  // No digit is left after cleaning, so no OK/Abort question is put.
  EXPECT_TRUE(port.okAbortTexts.empty());
}

TEST_F(ScanImportTest, CellsAsCleanedShorterRowsEmptyLongerRowsCut) {
  SetGrid({"WXYZ", "WXYZ", "WXYZ"});
  // The width comes from the first line, "0I68" cleaned to "OIGB": 4 columns, so "CDEFGH" is cut
  // to "CDEF", "ab" leaves two cells empty, and "end", as the last line, is no row.
  EXPECT_TRUE(ImportScannedGrid(session, WriteBytes("s.txt", "0I68\nab\nCDEFGH\nend\n")));
  EXPECT_EQ(GridRows(), (Rows{"OIGB", "ab", "CDEF"}));
  EXPECT_EQ(session.Model.Grid.Text(2, 1), "");  // not the earlier grid's letter
  EXPECT_EQ(session.Model.Grid.Text(0, 1), "a");
  EXPECT_TRUE(EveryCellHasRecord());
}

TEST_F(ScanImportTest, DigitQuestionWithOkKeepsTheDigit) {
  EXPECT_TRUE(ImportScannedGrid(session, WriteBytes("s.txt", "A7B\nCDE\nx\n")));
  EXPECT_EQ(port.okAbortTexts, std::vector<std::string>{kScanDigitQuestion});
  EXPECT_EQ(kScanDigitQuestion,
            "The Glimmerset contains Numeric characters which cannot be\n"
            " interpereted. Clich OK to Accept anyway, Abort to Re-Scan");
  // Text takes the column first, then the row: the "7" of "A7B" is at column 1, row 0.
  EXPECT_EQ(session.Model.Grid.Text(1, 0), "7");
}

TEST_F(ScanImportTest, AbortedOrFailedImportsLeaveThePreviousGrid) {
  struct Case {
    std::string name, text;
    std::deque<bool> answers;
    std::string error;  // empty: aborted, no error
    std::size_t questions;
  };
  // Answers are used in order, one per question. "A3/B/C5" answers OK for 3 and then Abort for 5.
  // The digit in "99" is asked once although it appears twice. "huge" is one line of 3000 letters
  // followed by 1999 empty lines, 2000 lines in all; without the last line that makes 1999 rows,
  // and the first line gives 3000 columns.
  const std::vector<Case> cases = {
      {"abort at first digit", "A2\nB\nC\n", {false}, "", 1},
      {"abort at a later line", "A3\nB\nC5\n", {true, false}, "", 2},
      {"digit in the last line", "AB\nCD\n99\n", {false}, "", 1},
      {"one line", "ABC\n", {}, "List index out of bounds (1)", 0},
      {"empty", "", {}, "List index out of bounds (0)", 0},
      {"nul first", std::string("\0AB\nCD\n", 7), {}, "List index out of bounds (0)", 0},
      {"half a megabyte in one line", std::string(512 * 1024, 'Q'), {}, "List index out of bounds (1)", 0},
      {"huge", std::string(3000, 'A') + std::string(2000, '\n'),
       {}, "The scanned grid is too large: 1999 rows by 3000 columns", 0},
  };
  for (const auto& c : cases) {
    SetGrid({"WXYZ", "WXYZ", "WXYZ"});
    // The port's records are cleared so that question counts are per case.
    port.Forget();
    port.okAbortAnswers = c.answers;
    const QString file = WriteBytes("s.txt", c.text);
    if (c.error.empty())
      EXPECT_FALSE(ImportScannedGrid(session, file)) << c.name;
    else
      EXPECT_EQ(ErrorOf([&] { ImportScannedGrid(session, file); }), c.error) << c.name;
    EXPECT_EQ(port.okAbortTexts.size(), c.questions) << c.name;
    ExpectPreviousGrid();
    // Busy must be cleared whether the import returned false or threw.
    EXPECT_FALSE(session.Model.Busy);
  }
  const QString missing = Path("none.txt");
  EXPECT_EQ(ErrorOf([&] { ImportScannedGrid(session, missing); }), "Cannot open file " + missing.toStdString());
  ExpectPreviousGrid();
}

TEST_F(ScanImportTest, LongLinesGiveAWideGrid) {
  // Two lines of 10000 characters, then the last line "end". The first gives the width, and the
  // second, all dots, cleans to an empty row.
  EXPECT_TRUE(ImportScannedGrid(session, WriteBytes("s.txt", std::string(10000, 'K') + "\n" + std::string(10000, '.') + "\nend\n")));
  EXPECT_EQ(session.Model.Grid.RowCount(), 2);
  EXPECT_EQ(session.Model.Grid.ColCount(), 10000);
  EXPECT_EQ(session.Model.Grid.Text(9999, 0), "K");
  EXPECT_EQ(session.Model.Grid.Text(0, 1), "");
  EXPECT_TRUE(EveryCellHasRecord());
}

TEST_F(ScanImportTest, PumpsWhileCleaning) {
  EXPECT_TRUE(ImportScannedGrid(session, WriteBytes("s.txt", "A.B C\nD0\nx\n")));
  // "A.B C" loses a dot and a blank (2 pumps) and "D0" has its 0 replaced (1 pump).
  EXPECT_EQ(port.pumps, 3);
}

}  // namespace
}  // namespace glimmerset
