// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a reading against its own list: which misread cells it repairs from their
// runner-ups, which it leaves, and the list's I and L.
#include <gtest/gtest.h>

#include "picture/SelfCheck.h"

using namespace glimmerset::picture;

namespace {

const std::vector<std::string> kGrid{"LIONQ", "XTIGE", "ZEBRA", "OTTER", "KMNPW"};

std::vector<CellReading> Cells(const std::vector<std::string>& rows) {
  std::vector<CellReading> cells;
  for (const auto& row : rows)
    for (const char c : row) cells.push_back({static_cast<char32_t>(c), 0, 95, false});
  return cells;
}

struct Misread {
  int row, col;
  char read, runnerUp;
  bool uncertain;
};

struct Case {
  const char* name;
  std::vector<Misread> misreads;
  std::vector<std::string> answers;
  std::vector<std::string> grid;  // after the check
  std::vector<bool> found;
  std::size_t repairs;
};

TEST(SelfCheck, RepairsFromRunnerUpsOnlyWhereOneLineNeedsThem) {
  const Case cases[] = {
      {"one cell", {{0, 1, 'T', 'I', true}}, {"LION", "ZEBRA"}, kGrid, {true, true}, 1},
      {"two cells", {{2, 1, 'F', 'E', true}, {2, 4, 'R', 'A', true}}, {"ZEBRA"}, kGrid, {true}, 2},
      {"three cells are too many",
       {{3, 0, 'Q', 'O', true}, {3, 1, 'I', 'T', true}, {3, 2, 'I', 'T', true}},
       {"OTTER"},
       {"LIONQ", "XTIGE", "ZEBRA", "QIIER", "KMNPW"},
       {false},
       0},
      {"a sure cell is not changed", {{0, 1, 'T', 'I', false}}, {"LION"}, {"LTONQ", "XTIGE", "ZEBRA", "OTTER", "KMNPW"}, {false}, 0},
      {"a runner-up that does not fit", {{0, 1, 'T', 'J', true}}, {"LION"}, {"LTONQ", "XTIGE", "ZEBRA", "OTTER", "KMNPW"}, {false}, 0},
      {"an answer not in the grid stays", {}, {"LION", "PUMA"}, kGrid, {true, false}, 0},
  };
  for (const Case& c : cases) {
    std::vector<CellReading> cells = Cells(kGrid);
    for (const Misread& m : c.misreads) cells[static_cast<std::size_t>(m.row * 5 + m.col)] = {static_cast<char32_t>(m.read), static_cast<char32_t>(m.runnerUp), 40, m.uncertain};
    std::vector<std::string> answers = c.answers;
    const CheckResult result = CheckAgainstPuzzle(cells, 5, 5, answers);
    EXPECT_EQ(GridRows(cells, 5, 5), c.grid) << c.name;
    EXPECT_EQ(result.Found, c.found) << c.name;
    EXPECT_EQ(result.Repairs.size(), c.repairs) << c.name;
    EXPECT_EQ(answers, c.answers) << c.name;
  }
}

TEST(SelfCheck, RepairedCellsAndCellsOnFoundAnswersAreNoLongerUncertain) {
  std::vector<CellReading> cells = Cells(kGrid);
  cells[1] = {'T', 'I', 40, true};    // (0, 1) on LION
  cells[24] = {'W', 'V', 40, true};   // (4, 4) on no answer
  std::vector<std::string> answers{"LION"};
  const CheckResult result = CheckAgainstPuzzle(cells, 5, 5, answers);
  ASSERT_EQ(result.Repairs.size(), 1u);
  EXPECT_EQ(result.Repairs[0].Row, 0);
  EXPECT_EQ(result.Repairs[0].Col, 1);
  EXPECT_EQ(result.Repairs[0].Read, 'T');
  EXPECT_EQ(result.Repairs[0].Taken, 'I');
  EXPECT_FALSE(cells[1].Uncertain);
  EXPECT_TRUE(cells[24].Uncertain);
}

// A printed word the grid does not hold stays as printed and is reported missing, however close a
// line of surely read cells comes to it (SANDPIPER is not made SANDPUPER).
TEST(SelfCheck, ListItemsStayAsPrintedWhenTheGridHoldsThemOtherwise) {
  std::vector<CellReading> cells = Cells(kGrid);
  // I for L; one letter in five other; two in five; a short word.
  const std::vector<std::string> printed{"IION", "LIOL", "ZEDRA", "OTIEB", "XTIGF"};
  std::vector<std::string> answers = printed;
  const CheckResult result = CheckAgainstPuzzle(cells, 5, 5, answers);
  EXPECT_EQ(answers, printed);
  EXPECT_EQ(GridRows(cells, 5, 5), kGrid);
  EXPECT_EQ(result.Found, (std::vector<bool>(5, false)));
  EXPECT_TRUE(result.Repairs.empty());
}

TEST(SelfCheck, AnEmptyCellOrADoubtfulOneWhoseRunnerUpFitsOnTheOnlyNearLineTakesTheListsLetter) {
  std::vector<CellReading> cells = Cells(kGrid);
  cells[2 * 5 + 2] = {'\0', '\0', 0, true};  // the B of ZEBRA gone: no glyph at all
  cells[3 * 5 + 1] = {'I', 'T', 40, true};     // the first T of OTTER in doubt, T its runner-up
  cells[3 * 5 + 4] = {'P', 'B', 40, true};     // its R in doubt, its runner-up no help
  cells[1 * 5 + 1] = {'I', 'T', 40, true};     // the T of TIGE in doubt ...
  cells[1 * 5 + 2] = {'T', 'I', 40, true};     // ... and its I, TIGER's runner-ups both
  std::vector<std::string> answers{"ZEBRA", "OTTER", "XTIGF", "XTIGE"};
  const CheckResult result = CheckAgainstPuzzle(cells, 5, 5, answers);
  // XTIGF differs from the line XTIGE at a cell read surely: the item stays as printed, missing;
  // OTTER is not made of a P whose runner-up is B, however well the rest fits.
  EXPECT_EQ(GridRows(cells, 5, 5), (std::vector<std::string>{"LIONQ", "XTIGE", "ZEBRA", "OITEP", "KMNPW"}));
  EXPECT_EQ(answers, (std::vector<std::string>{"ZEBRA", "OTTER", "XTIGF", "XTIGE"}));
  EXPECT_EQ(result.Found, (std::vector<bool>{true, false, false, true}));
  for (const CellRepair& repair : result.Repairs) EXPECT_NE(repair.Taken, 'R');
}

// A word read unsurely from the list asks for no repair, and a cell read surely is never changed,
// whatever the list says.
TEST(SelfCheck, NoRepairForAWordReadUnsurelyNorOfACellReadSurely) {
  struct Case {
    const char* name;
    bool cellInDoubt, wordSure;
    bool repaired;
  };
  const Case cases[] = {
      {"doubtful cell, sure word", true, true, true},
      {"doubtful cell, word read unsurely", true, false, false},
      {"sure cell, sure word", false, true, false},
  };
  for (const Case& c : cases) {
    std::vector<CellReading> cells = Cells(kGrid);
    cells[2 * 5 + 2] = {'R', 'B', c.cellInDoubt ? 40.0f : 95.0f, c.cellInDoubt};  // the B of ZEBRA read as R
    std::vector<std::string> answers{"ZEBRA", "LION"};
    const CheckResult result = CheckAgainstPuzzle(cells, 5, 5, answers, {c.wordSure, true});
    EXPECT_EQ(result.Repairs.size(), c.repaired ? 1u : 0u) << c.name;
    EXPECT_EQ(GridRows(cells, 5, 5)[2], c.repaired ? "ZEBRA" : "ZERRA") << c.name;
    EXPECT_EQ(result.Found, (std::vector<bool>{c.repaired, true})) << c.name;
  }
}

}  // namespace

namespace {

// Cells in look-groups, one a letter.
std::vector<CellReading> GroupedCells(const std::vector<std::string>& rows) {
  std::vector<CellReading> cells = Cells(rows);
  for (CellReading& cell : cells) cell.Group = static_cast<int>(cell.Letter - U'A');
  return cells;
}

}  // namespace

TEST(SelfCheck, AGroupReadAsAnotherLetterTakesTheListsLetterWhenSeveralItemsSaySo) {
  const std::vector<std::string> grid{"LIONQ", "XTIGE", "ZEBRA", "OTTER", "KMLIW"};
  struct Case {
    const char* name;
    char printed, read;  // the engine took every glyph of the one for the other
    std::vector<std::string> answers;
    std::vector<std::string> grid;  // after the check
    std::vector<bool> found;
  };
  const Case cases[] = {
      {"I for L in two items", 'I', 'L', {"LION", "TIGE", "LI"}, grid, {true, true, true}},
      {"a group read surely stands", 'E', 'F', {"ZEBRA", "OTTER", "TIGE"}, {"LIONQ", "XTIGF", "ZFBRA", "OTTFR", "KMLIW"}, {false, false, false}},
      {"E for F in two items", 'E', 'F', {"ZEBRA", "OTTER", "TIGE"}, grid, {true, true, true}},
      // One item alone is no evidence against a group: it stays missing, as printed.
      {"one item", 'I', 'L', {"LION", "ZEBRA"}, {"LLONQ", "XTLGE", "ZEBRA", "OTTER", "KMLLW"}, {false, true}},
      // Answers found through the group outweigh the items against it: the group stands.
      {"answers found through it", 'E', 'F', {"ZFBRA", "OTTFR", "XTIGF", "ZEBRA", "OTTER"},
       {"LIONQ", "XTIGF", "ZFBRA", "OTTFR", "KMLIW"}, {true, true, true, false, false}},
  };
  for (const Case& c : cases) {
    std::vector<CellReading> cells = GroupedCells(grid);
    // The recognizer doubted the group and had the printed letter second where two items speak
    // against it; elsewhere it read the group surely.
    const bool sure = std::string(c.name).find("two items") == std::string::npos;
    for (CellReading& cell : cells)
      if (cell.Letter == static_cast<char32_t>(c.printed))
        cell = {static_cast<char32_t>(c.read), static_cast<char32_t>(c.printed), sure ? 95.0f : 50.0f, !sure, cell.Group};
    std::vector<std::string> answers = c.answers;
    const CheckResult result = CheckAgainstPuzzle(cells, 5, 5, answers);
    EXPECT_EQ(GridRows(cells, 5, 5), c.grid) << c.name;
    EXPECT_EQ(answers, c.answers) << c.name;
    EXPECT_EQ(result.Found, c.found) << c.name;
  }
}

// A few cells of a large group that several items read otherwise are a few glyphs placed in the
// wrong group (an O among the Q), not the group misread: the group keeps its letter.
TEST(SelfCheck, AFewCellsOfALargeGroupDoNotTurnTheGroup) {
  const std::vector<std::string> rows{"QQQQQ", "LIQNX", "QQQQQ", "ZEBRA", "MQQDK"};
  std::vector<CellReading> cells = Cells(rows);
  for (CellReading& cell : cells) cell.Group = cell.Letter == U'Q' ? 100 : static_cast<int>(cell.Letter - U'A');
  // LION and MOOD each say O at cells of the Q group: three of its thirteen.
  std::vector<std::string> answers{"LION", "MOOD"};
  const CheckResult result = CheckAgainstPuzzle(cells, 5, 5, answers);
  EXPECT_EQ(GridRows(cells, 5, 5), rows);
  EXPECT_EQ(result.Found, (std::vector<bool>{false, false}));
  EXPECT_TRUE(result.Repairs.empty());
}
