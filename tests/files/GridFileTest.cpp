// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving grid files: the file format, the model after a load, and loads that fail
// leaving the puzzle exactly as it was.
#include <QFileInfo>

#include "FileTestSupport.h"
#include "core/CommandError.h"
#include "files/GridFile.h"

namespace glimmerset {
namespace {

using testing::FileTest;

class GridFileTest : public FileTest {};

// WriteGridFile puts the row count and the column count on the first two lines, then
// (rows+1)×(cols+1) cell lines, all ending in CRLF. Each row gives its cells and then one empty
// line, and a whole row of empty lines follows the last row. For 2 by 3 that is 2 + 3×4 = 14
// lines.
TEST_F(GridFileTest, WritesTwoByThreeAsFourteenCrLfLinesAndReadsItBack) {
  SetGrid({"ABC", "DEF"});
  const QString path = Path("grid.glm");
  WriteGridFile(session.Model.Grid, path);
  EXPECT_EQ(ReadBytes(path), "2\r\n3\r\nA\r\nB\r\nC\r\n\r\nD\r\nE\r\nF\r\n\r\n\r\n\r\n\r\n\r\n");

  // Swapping in a blank 5-by-5 grid first proves that the read takes its size from the file and
  // does not keep the old grid's size.
  session.Model.Grid = LetterGrid(5, 5);
  ReadGridFile(session, settings, path);
  EXPECT_EQ(GridRows(), (std::vector<std::string>{"ABC", "DEF"}));
}

// Line ends here are LF only, and the grid still reads as 2 by 3. The answers, answer count and
// words panel are set beforehand so the end of the test can show that a grid load leaves them
// alone.
TEST_F(GridFileTest, LoadFillsTheModelAndShowsTheGrid) {
  // A BCol set before the load must reach the Colour of every fresh cell record, as the check on
  // Record(2, 1) shows.
  session.Model.Look.BCol = 0x00FF00;
  session.Model.Answers = {{"KEEP", std::nullopt}};
  session.Model.AnswerCount = 1;
  session.Model.Status[WordsPanel] = "1 Answers";
  const QString path = WriteBytes("g.glm", "2\n3\nA\nB\nC\n\nD\nE\nF\n\n\n\n\n\n");

  ReadGridFile(session, settings, path);

  const PuzzleModel& model = session.Model;
  EXPECT_EQ(GridRows(), (std::vector<std::string>{"ABC", "DEF"}));
  EXPECT_EQ(model.Status[SizePanel], " ROWS: 2 COLS: 3");
  // From these numbers each cell is 22 units wide and high (66 / 3, 44 / 2). The panel is set back
  // from (250, 300) by half the grid's width and half its height.
  EXPECT_EQ(model.Layout.GridWidth, 66);
  EXPECT_EQ(model.Layout.GridHeight, 44);
  EXPECT_EQ(model.Layout.PanelLeft, 250 - 33);
  EXPECT_EQ(model.Layout.PanelTop, 300 - 22);
  EXPECT_TRUE(model.CellsReady);
  ASSERT_TRUE(EveryCellHasRecord());
  // The first argument is the column, as the 1-by-2 case in the line-ends test shows, so (2, 1) is
  // the last cell of the 2-by-3 grid.
  EXPECT_EQ(*model.Grid.Record(2, 1), model.DefaultLook());
  EXPECT_EQ(model.Grid.Record(2, 1)->Colour, 0x00FF00u);
  EXPECT_TRUE(model.GridPresent);
  EXPECT_TRUE(model.Commands.WordBoxEnabled);
  // A successful load asks for focus exactly once.
  EXPECT_EQ(port.focusRequests, 1);
  EXPECT_TRUE(port.SawChange(ModelChange::Cells));
  EXPECT_EQ(settings.GridFileName, path);
  // The answer list and the other panels stay as they were.
  EXPECT_EQ(model.AnswerCount, 1);
  EXPECT_EQ(model.Status[WordsPanel], "1 Answers");
}

// A grid file saved by Notepad as "Unicode" (UTF-16, little end first) or as its big-endian kind,
// each with its byte-order mark, is read as the same grid as its UTF-8 text, letters beyond
// Latin-1 included; without the mark its counts would read "\xFF\xFE2".
TEST_F(GridFileTest, AUtf16FileWithAByteOrderMarkIsReadAsUtf16) {
  // Ä fits in Latin-1 but Σ does not. Σ therefore checks that the UTF-16 units are decoded, not
  // just their low bytes.
  const std::u16string text = u"2\r\n3\r\n\u00C4\r\nB\r\nC\r\n\r\nD\r\nE\r\n\u03A3\r\n\r\n\r\n\r\n\r\n\r\n";
  for (const bool littleEnd : {true, false}) {
    // The byte-order mark comes first. Then each 16-bit unit is split into its two bytes, low byte
    // first for little end and high byte first for big end.
    std::string bytes = littleEnd ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
      const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      bytes += littleEnd ? low : high;
      bytes += littleEnd ? high : low;
    }
    session.Model.Grid = LetterGrid(5, 5);
    ReadGridFile(session, settings, WriteBytes("windows.glm", bytes));
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"\u00C4BC", "DE\u03A3"})) << (littleEnd ? "little end first" : "big end first");
    EXPECT_EQ(session.Model.Status[SizePanel], " ROWS: 2 COLS: 3");
  }
}

TEST_F(GridFileTest, CellLinesAreTakenWholeWhateverTheLineEnds) {
  // With the counts "1" and "2", the CR-only file "ab\r7\r\r\r\r\r" gives the cell lines ab, 7 and
  // four empty ones. That is 2 × 3 = 6 lines, and the row reads "AB" then "7". The "0 0" case
  // reads as 1 by 1, so Q and three empty lines fill it exactly.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"1\r2\rab\r7\r\r\r\r\r", {"AB7"}},  // small letters in capitals, as answers are
      {"1\n3\nc\na\nt\n\n\n\n\n\n", {"CAT"}},
      {"1\n2\nß\né\n\n\n\n\n", {"ẞÉ"}},
      {"1\n3\nΉ\nά\n?\n\n\n\n\n\n", {"ΉΑ?"}},  // capitals stand as they are
      {"1\n2\nx \n\n\n\n\n\n", {"X "}},
      {"0\n0\nQ\n\n\n\n", {"Q"}},                         // counts below 1 read as 1
      {"1\n1\n\xE9\n\n\n\nlater lines\nignored\n", {"É"}},  // a byte that is no UTF-8: Windows-1252
  };
  for (const auto& [text, rows] : cases) {
    ReadGridFile(session, settings, WriteBytes("c.glm", text));
    EXPECT_EQ(GridRows(), rows) << text;
  }
  // An empty cell line makes an empty cell; it does not shift "B" into column 0.
  ReadGridFile(session, settings, WriteBytes("c.glm", "1\n2\n\nB\n\n\n\n\n"));
  EXPECT_EQ(session.Model.Grid.Text(0, 0), "");
  EXPECT_EQ(session.Model.Grid.Text(1, 0), "B");
}

// Fifty-one rows of 51 lines follow the counts. Every 51st line, and all of the last row, is
// empty.
TEST_F(GridFileTest, LargeGridsLoadInFull) {
  std::string text = "50\r\n50\r\n";
  for (int r = 0; r <= 50; ++r)
    for (int c = 0; c <= 50; ++c) text += (r < 50 && c < 50 ? std::string(1, static_cast<char>('A' + (r + c) % 26)) : "") + "\r\n";
  ReadGridFile(session, settings, WriteBytes("big.glm", text));
  EXPECT_EQ(session.Model.Grid.RowCount(), 50);
  EXPECT_EQ(session.Model.Grid.ColCount(), 50);
  // The cell text is 'A' + (r + c) % 26. For (49, 49) that is 98 % 26 = 20, so the cell holds 'U'.
  EXPECT_EQ(session.Model.Grid.Text(49, 49), std::string(1, static_cast<char>('A' + 98 % 26)));
  EXPECT_TRUE(EveryCellHasRecord());

  // Re-reading and writing again gives the same file.
  const QString copy = Path("copy.glm");
  // A byte-for-byte match shows the writer emits the same CRLF layout that the reader accepted.
  WriteGridFile(session.Model.Grid, copy);
  EXPECT_EQ(ReadBytes(copy), text);
}

TEST_F(GridFileTest, FailedLoadsChangeNothing) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "List index out of bounds (0)"},
      {"2\n", "List index out of bounds (1)"},
      {"two\n3\n", "'two' is not a valid integer value"},
      {"2\nx3\n", "'x3' is not a valid integer value"},
      {"1\n1\nA\n\n", "List index out of bounds (4)"},  // one line too few
      {"100000\n100000\nA\nB\nC\nD\nE\nF\nG\nH\n", "List index out of bounds (10)"},
      {std::string("2\n2\nA\0B\n", 8), "List index out of bounds (3)"},
      {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "'‰PNG' is not a valid integer value"},
      // A long line is quoted by its first 40 characters and an ellipsis.
      {std::string(40, 'Z') + "\n1\n", "'" + std::string(40, 'Z') + "' is not a valid integer value"},
      {std::string(41, 'Z') + "\n1\n", "'" + std::string(40, 'Z') + "\u2026' is not a valid integer value"},
      {std::string(10000, 'Z') + "\n1\n", "'" + std::string(40, 'Z') + "\u2026' is not a valid integer value"},
      {std::string(512 * 1024, '7'), "'" + std::string(40, '7') + "\u2026' is not a valid integer value"},
      {"3\n3\n" + std::string(512 * 1024, 'x'), "List index out of bounds (3)"},
  };
  // Each case starts from the same known state. port.Forget() clears earlier changes so that the
  // final check sees only this load.
  for (const auto& [text, error] : cases) {
    SetGrid({"AB", "CD"});
    settings.GridFileName = "previous.glm";
    session.Model.Commands.WordBoxEnabled = false;
    session.Model.Status[SizePanel] = "before";
    port.Forget();

    EXPECT_EQ(ErrorOf([&] { ReadGridFile(session, settings, WriteBytes("bad.glm", text)); }), error);

    EXPECT_EQ(GridRows(), (std::vector<std::string>{"AB", "CD"}));
    EXPECT_TRUE(EveryCellHasRecord());
    EXPECT_TRUE(session.Model.GridPresent);
    EXPECT_EQ(settings.GridFileName, "previous.glm");
    // WordBoxEnabled is false before the load and must stay false, so a refused load enables
    // nothing.
    EXPECT_FALSE(session.Model.Commands.WordBoxEnabled);
    EXPECT_EQ(session.Model.Status[SizePanel], "before");
    EXPECT_TRUE(port.changes.empty());
  }
}

// A faulty file's report keeps its own text and says why: which line of which file, and what it
// should have held.
TEST_F(GridFileTest, FaultsSayWhichLineOfWhichFile) {
  const QString name = Path("bad.glm");
  const std::string shown = name.toStdString();
  const struct {
    std::string text;
    std::string error;
    std::string why;
  } cases[] = {
      {"", "List index out of bounds (0)", shown + " ends after line 0, before the counts of rows and columns that begin a grid file"},
      {"2\n", "List index out of bounds (1)", shown + " ends after line 1, before the counts of rows and columns that begin a grid file"},
      {"3\n3\nA\nB\nC\n", "List index out of bounds (5)", shown + " ends after line 5, before the last cells of its 3 by 3 grid"},
      {"-3\n2\nA\n", "List index out of bounds (3)", "line 1 of " + shown + " gives a count of -3: a grid has at least 1 row and 1 column"},
      {"2\n0\n", "List index out of bounds (2)", "line 2 of " + shown + " gives a count of 0: a grid has at least 1 row and 1 column"},
      {"two\n3\n", "'two' is not a valid integer value", "line 1 of " + shown + " is to hold the grid's count of rows"},
      {"2\nx\n", "'x' is not a valid integer value", "line 2 of " + shown + " is to hold the grid's count of columns"},
  };
  for (const auto& c : cases) {
    WriteBytes("bad.glm", c.text);
    try {
      ReadGridFile(session, settings, name);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const CommandError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
      EXPECT_EQ(error.Why(), c.why);
    }
  }
  // A file that cannot be opened says why with the system's words.
  const struct {
    QString file;
    std::string why;
  } unopened[] = {{Path("nothing.glm"), "No such file or directory"}, {Path(""), "it is a folder"}};
  for (const auto& c : unopened) {
    try {
      ReadGridFile(session, settings, c.file);
      ADD_FAILURE() << "read: " << c.file.toStdString();
    } catch (const CommandError& error) {
      EXPECT_EQ(error.Why(), c.why) << c.file.toStdString();
    }
  }
}

// The error text names the path it could not open, for a missing file and for a folder alike, and
// the grid is left as it was.
TEST_F(GridFileTest, MissingOrUnreadableFilesAreReportedByName) {
  SetGrid({"AB", "CD"});
  const QString missing = Path("nothing.glm");
  EXPECT_EQ(ErrorOf([&] { ReadGridFile(session, settings, missing); }), "Cannot open file " + missing.toStdString());
  const QString folder = Path("");
  EXPECT_EQ(ErrorOf([&] { ReadGridFile(session, settings, folder); }), "Cannot open file " + folder.toStdString());
  EXPECT_EQ(GridRows(), (std::vector<std::string>{"AB", "CD"}));
}

// A one-row grid is not written at all. No file appears, and because the call sits outside
// ErrorOf, nothing may be thrown either.
TEST_F(GridFileTest, WritingNeedsTwoRowsAndAWritablePlace) {
  SetGrid({"ABC"});
  const QString oneRow = Path("one.glm");
  WriteGridFile(session.Model.Grid, oneRow);
  EXPECT_FALSE(QFileInfo::exists(oneRow));

  SetGrid({"AB", "CD"});
  const QString inMissingFolder = Path("no/such/folder/g.glm");
  EXPECT_EQ(ErrorOf([&] { WriteGridFile(session.Model.Grid, inMissingFolder); }),
            "Cannot create file " + inMissingFolder.toStdString());
  // The path continues beneath an ordinary file, so no file can be created there.
  const QString underAFile = WriteBytes("plain", "x") + "/g.glm";
  EXPECT_EQ(ErrorOf([&] { WriteGridFile(session.Model.Grid, underAFile); }),
            "Cannot create file " + underAFile.toStdString());
  // A failed write leaves an existing file whole.
  const QString existing = WriteBytes("keep.glm", "old");
  // The target name is a folder, so the create fails, and keep.glm beside it must keep its bytes.
  QDir(dir.path()).mkdir("keep.glm.dir");
  EXPECT_EQ(ErrorOf([&] { WriteGridFile(session.Model.Grid, Path("keep.glm.dir")); }),
            "Cannot create file " + Path("keep.glm.dir").toStdString());
  EXPECT_EQ(ReadBytes(existing), "old");
}

TEST_F(GridFileTest, ReadOnlyFolderIsReportedAndItsFileKept) {
  SetGrid({"AB", "CD"});
  QDir(dir.path()).mkdir("locked");
  const QString existing = WriteBytes("locked/g.glm", "old");
  // The folder becomes read and enter only for its owner.
  QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner);
  QFile probe(Path("locked/probe"));
  // If the probe can still be written, for example when running as root, permissions do not bind
  // this user. Write access is given back before skipping so that the temporary folder can be
  // removed.
  if (probe.open(QIODevice::WriteOnly)) {
    probe.close();
    QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GTEST_SKIP() << "folder permissions do not bind this user";
  }
  QFile::setPermissions(existing, QFile::ReadOwner);
  EXPECT_EQ(ErrorOf([&] { WriteGridFile(session.Model.Grid, existing); }), "Cannot create file " + existing.toStdString());
  EXPECT_EQ(ReadBytes(existing), "old");
  // Permissions are restored so that the temporary folder can be cleaned up.
  QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace glimmerset
