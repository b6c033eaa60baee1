// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Grids and word lists in other alphabets: accented Latin, Greek and Cyrillic letters go through
// the writers and readers as whole letters; old Windows-1252 files read as their letters; ASCII
// files stay byte for byte as they were; a list whose letters no word can hold is refused by line.
#include "FileTestSupport.h"
#include "files/AnswerFile.h"
#include "files/GridFile.h"
#include "files/ScanImport.h"

namespace glimmerset {
namespace {

using testing::FileTest;

class AlphabetFilesTest : public FileTest {
 protected:
  // A grid of the given rows, one character of each row a cell.
  void SetLetters(const std::vector<std::vector<std::string>>& rows) {
    PuzzleModel& model = session.Model;
    model.Grid = LetterGrid(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c) model.Grid.SetText(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
  }
  std::vector<std::string> Words() const {
    std::vector<std::string> words;
    for (const auto& line : session.Model.Answers) words.push_back(line.Text);
    return words;
  }
};

TEST_F(AlphabetFilesTest, GridsAndListsOfEveryAlphabetWriteAsUtf8AndReadBack) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> grid;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"latin", {{"É", "Ñ", "Ü"}, {"ẞ", "Ø", "Ç"}}, {"CAFÉ", "ÑANDÚ", "STRAẞE", "ÜBER"}},
      {"greek", {{"Α", "Θ", "Ή"}, {"Ω", "Σ", "Ϊ"}}, {"ΑΘΗΝΑ", "ΠΡΟΪΟΝ", "ΚΡΗΤΗ"}},
      {"cyrillic", {{"Ж", "Ё", "Щ"}, {"Ї", "Ґ", "Я"}}, {"МОСКВА", "КИЇВ", "ЁЖИК"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLetters(c.grid);
    const QString grid = Path(QString::fromLatin1(c.name) + ".glm");
    const QString list = Path(QString::fromLatin1(c.name) + ".ans");
    WriteGridFile(session.Model.Grid, grid);
    WriteAnswerFile(c.words, list);
    // UTF-8 without a byte-order mark, one cell a line.
    std::string expected = "2\r\n3\r\n";
    for (const auto& row : c.grid) {
      for (const auto& cell : row) expected += cell + "\r\n";
      expected += "\r\n";
    }
    expected += "\r\n\r\n\r\n\r\n";
    EXPECT_EQ(ReadBytes(grid), expected);

    session.Model.Grid = LetterGrid(1, 1);
    ReadGridFile(session, settings, grid);
    for (int r = 0; r < 2; ++r)
      for (int col = 0; col < 3; ++col)
        EXPECT_EQ(session.Model.Grid.Text(col, r), c.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]);
    ReadAnswerFile(session, settings, list);
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(AlphabetFilesTest, OldWindows1252FilesReadAsTheirLetters) {
  // "CAFÉ crème", "Über", "straße" and a grid of É and ß as the Windows program stored them.
  const QString list = WriteBytes("old.txt", "CAF\xC9 cr\xE8me\r\n\xDC" "ber\r\nstra\xDF" "e\r\n");
  ReadAnswerFile(session, settings, list);
  EXPECT_EQ(Words(), (std::vector<std::string>{"CAFÉ", "CRÈME", "ÜBER", "STRAẞE"}));

  const QString grid = WriteBytes("old.glm", "1\r\n2\r\n\xC9\r\n\xDF\r\n\r\n\r\n\r\n\r\n");
  ReadGridFile(session, settings, grid);
  EXPECT_EQ(session.Model.Grid.Text(0, 0), "É");
  EXPECT_EQ(session.Model.Grid.Text(1, 0), "ẞ");  // a grid file's cells are taken in capitals, ß as ẞ
}

TEST_F(AlphabetFilesTest, AsciiFilesAreWrittenByteForByteAsBefore) {
  SetGrid({"CAT", "DOG"});
  const QString grid = Path("ascii.glm");
  WriteGridFile(session.Model.Grid, grid);
  EXPECT_EQ(ReadBytes(grid), "2\r\n3\r\nC\r\nA\r\nT\r\n\r\nD\r\nO\r\nG\r\n\r\n\r\n\r\n\r\n\r\n");
  const QString list = Path("ascii.ans");
  WriteAnswerFile({"CAT", "DOG"}, list);
  EXPECT_EQ(ReadBytes(list), "CAT\r\nDOG\r\n");
}

TEST_F(AlphabetFilesTest, ListsWithLettersNoWordCanHoldAreRefusedNamingTheLine) {
  session.Model.Answers = {{"KEEP", std::nullopt}};
  struct Case {
    std::string bytes;
    std::string message;  // after "Line N of <file> "
  };
  const Case cases[] = {
      {"CAT\r\nשלום\r\n", "Line 2 of %1 holds \"ש\", a letter of an alphabet without capital letters: Glimmerset takes "
                          "words in alphabets with capitals, such as Latin, Greek and Cyrillic"},
      {"DOG\r\nCAT\r\nسلام", "Line 3 of %1 holds \"س\", a letter of an alphabet without capital letters: Glimmerset "
                             "takes words in alphabets with capitals, such as Latin, Greek and Cyrillic"},
      {"猫\r\n", "Line 1 of %1 holds \"猫\", a letter of an alphabet without capital letters: Glimmerset takes "
                 "words in alphabets with capitals, such as Latin, Greek and Cyrillic"},
      {"CAT\r\n\xCC\x81" "DOG\r\n", "Line 2 of %1 holds an accent that stands on no letter"},
  };
  for (const Case& c : cases) {
    const QString path = WriteBytes("bad.txt", c.bytes);
    try {
      ReadAnswerFile(session, settings, path);
      ADD_FAILURE() << "accepted " << c.bytes;
    } catch (const CommandError& error) {
      EXPECT_EQ(std::string(error.what()), QString::fromStdString(c.message).arg(path).toStdString());
    }
    EXPECT_EQ(Words(), (std::vector<std::string>{"KEEP"}));  // nothing changed
  }
}

TEST_F(AlphabetFilesTest, ScannedTextKeepsEachLetterInOneCell) {
  const QString path = WriteBytes("scan.txt", "ЖУК.Ё\r\nÉTÉ1 ß\r\nlast\r\n");
  ASSERT_TRUE(ImportScannedGrid(session, path));
  const LetterGrid& grid = session.Model.Grid;
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.ColCount(), 4);
  const std::vector<std::string> first = {"Ж", "У", "К", "Ё"};
  const std::vector<std::string> second = {"É", "T", "É", "I"};  // ß lies past the width of the first row
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(grid.Text(c, 0), first[static_cast<std::size_t>(c)]);
    EXPECT_EQ(grid.Text(c, 1), second[static_cast<std::size_t>(c)]);
  }
}

}  // namespace
}  // namespace glimmerset
