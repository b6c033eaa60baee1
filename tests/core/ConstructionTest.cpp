// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/WordFinder.h"

namespace glimmerset {
namespace {

using testing::CoreFixture;

// Twenty answers of four to ten letters, enough that they must share one grid.
const std::vector<std::string> kCapitals = {"CAPITAL", "LONDON",   "PARIS",     "BERLIN",     "MADRID",
                                            "ROME",    "VIENNA",   "PRAGUE",    "WARSAW",     "LISBON",
                                            "DUBLIN",  "OSLO",     "HELSINKI",  "ATHENS",     "BUDAPEST",
                                            "BRUSSELS", "AMSTERDAM", "STOCKHOLM", "COPENHAGEN", "BERN"};

// Compared whole against the port's messages, so any change to the wording must be made here too.
const std::string kAbandoned =
    "Not every answer could be placed in the grid. A larger grid may help: press Make again and choose a bigger size";

// The places where word can be read in the grid, in any of the eight directions. A place is its
// set of cells, so a palindrome read both ways, or a single letter, counts once.
int ReadingsOf(const std::vector<std::string>& rows, const std::string& word) {
  // Each place is kept as its sorted cell list, so the same cells reached from either end, or in
  // every direction by one letter, make one entry.
  std::set<std::vector<std::pair<int, int>>> places;
  const int height = static_cast<int>(rows.size());
  // Every cell is tried as the first letter with each of the eight nonzero steps (dc, dr).
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
          if (dc == 0 && dr == 0) continue;
          std::vector<std::pair<int, int>> cells;
          for (std::size_t k = 0; k < word.size(); ++k) {
            const int col = c + static_cast<int>(k) * dc;
            const int row = r + static_cast<int>(k) * dr;
            // The walk stops at the first cell off the grid, bounded by that row's own length, or
            // at the first letter that differs.
            if (row < 0 || row >= height || col < 0 || col >= static_cast<int>(rows[row].size()) ||
                rows[row][col] != word[k])
              break;
            cells.push_back({col, row});
          }
          // Only a walk that matched every letter is kept; a broken-off one is dropped.
          if (cells.size() != word.size()) continue;
          std::sort(cells.begin(), cells.end());
          places.insert(cells);
        }
  // Example: "ABABA" with ABA gives cells {0,1,2} and {2,3,4}, each found left and right, so 2.
  return static_cast<int>(places.size());
}

class ConstructionTest : public CoreFixture {
 protected:
  // The size answer is queued on the recording port, which gives it to the wizard question that
  // ConstructPuzzle asks; the seed is set first so a run can be repeated.
  void Construct(SizeAnswer answer, std::uint32_t seed = 1) {
    port.sizeAnswers.push_back(answer);
    core.construction.SetSeed(seed);
    core.construction.ConstructPuzzle();
  }
  bool EveryCellIsACapitalLetter() const {
    for (int r = 0; r < model.Grid.RowCount(); ++r)
      for (int c = 0; c < model.Grid.ColCount(); ++c) {
        const std::string& text = model.Grid.Text(c, r);
        // A cell passes only if it holds exactly one letter from A to Z, so an empty cell or a
        // lowercase letter fails.
        if (text.size() != 1 || text[0] < 'A' || text[0] > 'Z') return false;
      }
    return true;
  }
  // Gives every cell of a grid of the given letters the owner digit of the same place in owners.
  void LoadOwnedGrid(const std::vector<std::string>& rows, const std::vector<std::string>& owners) {
    LoadGrid(rows);
    // Owners are read as owners[r][c] - '0', so they must have the shape of rows and use one digit
    // each; 0 marks a free cell in the cases below.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
        model.Grid.Record(c, r)->AnswerNo = owners[r][c] - '0';
  }
  std::vector<std::string> Owners() const {
    std::vector<std::string> owners;
    for (int r = 0; r < model.Grid.RowCount(); ++r) {
      std::string line;
      // The reverse of LoadOwnedGrid: each AnswerNo is written back as one digit, so owners
      // compare as strings.
      for (int c = 0; c < model.Grid.ColCount(); ++c) line += static_cast<char>('0' + model.Grid.Record(c, r)->AnswerNo);
      owners.push_back(line);
    }
    return owners;
  }
};

TEST_F(ConstructionTest, SuggestedSize) {
  struct Case {
    std::vector<std::string> answers;
    int size;
  };
  // By these cases the size is never below the longest answer (39 for the 39-letter one), is
  // capped at 40 even for 2000 letters, and is 0 with no answers.
  const std::vector<Case> cases = {
      {{"CAT", "DOG", "EMU"}, 3},
      {std::vector<std::string>(10, "ABCDE"), 12},
      {{"ABCDEFGH", "ABCDEF", "ABCDE", "ABCD", "ABC"}, 8},
      {{"AB", "CD", "EF", "GH", "IJ"}, 8},  // 10 letters: sqrt rounds to 3
      {std::vector<std::string>(200, "ABCDEFGHIJ"), 40},
      {{std::string(39, 'A'), "AB", "CD"}, 39},
      {{}, 0},
  };
  for (const Case& c : cases) {
    LoadAnswers(c.answers);
    EXPECT_EQ(core.construction.SuggestedSize(), c.size) << c.answers.size();
  }
}

TEST_F(ConstructionTest, RefusesBeforeTheWizard) {
  struct Case {
    std::vector<std::string> answers;
    std::string message;
  };
  // Both refusals come before the wizard: fewer than 3 answers, none included, or any answer of 41
  // or more letters wherever it stands in the list.
  const std::vector<Case> cases = {
      {{"CAT", "DOG"}, "You need to enter at least 3 answers before a new game can be constructed"},
      {{}, "You need to enter at least 3 answers before a new game can be constructed"},
      {{"CAT", std::string(60, 'A'), "DOG"},
       "An answer is longer than 40 letters and cannot be placed in a grid. Shorten it before constructing a new game"},
      {{"CAT", "DOG", std::string(41, 'A')},
       "An answer is longer than 40 letters and cannot be placed in a grid. Shorten it before constructing a new game"},
  };
  for (const Case& c : cases) {
    LoadGrid({"AB", "CD"});
    LoadAnswers(c.answers);
    // Messages and questions are cleared so each case sees only its own.
    port.Forget();
    port.sizeQuestions.clear();
    // The queued Auto answer must go unused: an empty sizeQuestions proves the wizard never
    // opened, and the grid keeps "AB","CD".
    Construct({WizardChoice::Auto});
    EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(port.sizeQuestions.empty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"AB", "CD"}));
  }
}

TEST_F(ConstructionTest, CancelledWizardChangesNothing) {
  LoadGrid({"AB", "CD"});
  // Cleared after loading, so the test shows that a cancelled construction does not set it again.
  model.GridPresent = false;
  LoadAnswers({"CAT", "DOG", "EMU"});
  port.sizeAnswers.push_back({WizardChoice::Cancelled});
  core.construction.ConstructPuzzle();
  // One question is asked, with 3, the suggested size for three three-letter answers.
  EXPECT_EQ(port.sizeQuestions, std::vector<int>{3});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"AB", "CD"}));
  EXPECT_FALSE(model.GridPresent);
  EXPECT_EQ(model.Status[SizePanel], "Rows 0  Cols 0:");
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(ConstructionTest, SizeComesFromAutoOrTheWizardsNumbers) {
  struct Case {
    std::vector<std::string> answers;
    SizeAnswer answer;
    int rows, cols;
    std::string panel;
  };
  // Auto uses the suggested size for both counts; Size takes rows then cols, each clamped to
  // 1..40, so 55 becomes 40 and 0 or -3 become 1.
  const std::vector<Case> cases = {
      {{"CAT", "DOG", "EMU"}, {WizardChoice::Auto}, 3, 3, " ROWS: 3 COLS: 3"},
      {{"CAT", "DOG", "EMU"}, {WizardChoice::Size, 6, 9}, 6, 9, " ROWS: 6 COLS: 9"},
      {{"CAT", "DOG", "EMU"}, {WizardChoice::Size, 55, 7}, 40, 7, " ROWS: 40 COLS: 7"},
      {{"CAT", "DOG", "EMU"}, {WizardChoice::Size, 0, -3}, 1, 1, " ROWS: 1 COLS: 1"},
      {std::vector<std::string>(200, "ABCDEFGHIJ"), {WizardChoice::Auto}, 40, 40, " ROWS: 40 COLS: 40"},
  };
  for (const Case& c : cases) {
    LoadAnswers(c.answers);
    port.sizeQuestions.clear();
    Construct(c.answer);
    // The wizard is asked exactly once, with the suggested size.
    EXPECT_EQ(port.sizeQuestions, std::vector<int>{core.construction.SuggestedSize()});
    EXPECT_EQ(model.Grid.RowCount(), c.rows);
    EXPECT_EQ(model.Grid.ColCount(), c.cols);
    EXPECT_EQ(model.Status[SizePanel], c.panel);
    // Grids up to 20 rows by 22 cols get the fixed layout centred on x 250, so 6 by 9 puts
    // PanelLeft at 250 - GridViewExtent(9)/2.
    if (c.rows <= 20 && c.cols <= 22) {
      EXPECT_EQ(model.Layout.GridHeight, GridViewExtent(c.rows));
      EXPECT_EQ(model.Layout.PanelLeft, 250 - GridViewExtent(c.cols) / 2);
    } else {
      // Too large for the 22-pixel layout: fitted to the window, every cell shown.
      EXPECT_TRUE(model.Layout.Fitted);
      EXPECT_EQ(model.Layout.GridHeight, c.rows * model.Layout.CellPitch);
    }
    EXPECT_TRUE(EveryCellIsACapitalLetter());
  }
}

// A completed construction holds every answer where the finder can read it, and is shown ready
// to play.
TEST_F(ConstructionTest, CompletedPuzzleHoldsEveryAnswerAndCanBePlayed) {
  struct Case {
    std::vector<std::string> answers;
    std::uint32_t seed;
  };
  const std::vector<Case> cases = {
      {{"CAT", "DOG", "EMU"}, 7}, {kCapitals, 1}, {kCapitals, 123456}, {std::vector<std::string>(10, "ABCDE"), 5}};
  for (const Case& c : cases) {
    LoadAnswers(c.answers);
    // Both are reset so the checks below show that construction itself shows the grid and enables
    // all four commands.
    model.GridPresent = false;
    model.Commands = CommandState{false, false, false, false};
    port.Forget();
    Construct({WizardChoice::Auto}, c.seed);
    // Asserting stops the test before the finder runs on a grid that is not complete.
    ASSERT_TRUE(core.construction.Completed()) << c.seed;
    EXPECT_TRUE(port.messages.empty());
    EXPECT_TRUE(EveryCellIsACapitalLetter());
    EXPECT_TRUE(model.GridPresent);
    EXPECT_TRUE(model.Commands.PlayEnabled && model.Commands.SolveEnabled && model.Commands.FindEnabled &&
                model.Commands.EditGridEnabled);
    WordFinder finder(core.session);
    // Each answer line must be found by the WordFinder that reads the same session.
    for (const auto& line : model.Answers) EXPECT_TRUE(finder.FindWord(line.Text, 1, false)) << line.Text;
  }
}

// For this list, the result depends on the seed: seed 42 twice gives the same rows, and 43 gives
// other rows.
TEST_F(ConstructionTest, SameSeedSameGridOtherSeedOtherGrid) {
  LoadAnswers(kCapitals);
  Construct({WizardChoice::Auto}, 42);
  const auto first = Rows();
  Construct({WizardChoice::Auto}, 42);
  EXPECT_EQ(Rows(), first);
  Construct({WizardChoice::Auto}, 43);
  EXPECT_NE(Rows(), first);
}

TEST_F(ConstructionTest, AbandonedConstructionSaysSoAndShowsTheGrid) {
  LoadAnswers({"CAT", "DOG", "EMU"});
  model.GridPresent = false;
  port.Forget();
  // Three-letter answers cannot fit a 2 by 2 grid, so every attempt fails; the port must be pumped
  // once per failed attempt, and the grid is still filled and shown.
  Construct({WizardChoice::Size, 2, 2});
  EXPECT_FALSE(core.construction.Completed());
  EXPECT_EQ(port.messages, std::vector<std::string>{kAbandoned});
  EXPECT_EQ(port.pumps, MaximumPasses * FailuresPerPass) << "events run between failed attempts";
  EXPECT_TRUE(model.GridPresent);
  EXPECT_TRUE(EveryCellIsACapitalLetter());
  EXPECT_EQ(model.Grid.RowCount(), 2);
}

// The answers left out are those of the last pass from the one it gave up on; CAT, placed before
// it, is in the grid. A construction that completes leaves none out.
TEST_F(ConstructionTest, UnplacedNamesTheAnswersTheLastPassLeftOut) {
  // With seed 3 in 4 by 4, ELEPHANT's 8 letters cannot fit, so the last pass leaves out indices 1
  // and 2 (ELEPHANT, DOG), while CAT, index 0, is read once.
  LoadAnswers({"CAT", "ELEPHANT", "DOG"});
  Construct({WizardChoice::Size, 4, 4}, 3);
  EXPECT_FALSE(core.construction.Completed());
  EXPECT_EQ(core.construction.Unplaced(), (std::vector<int>{1, 2}));
  EXPECT_EQ(ReadingsOf(Rows(), "CAT"), 1);

  LoadAnswers({"CAT", "DOG", "EMU"});
  Construct({WizardChoice::Size, 6, 6}, 3);
  EXPECT_TRUE(core.construction.Completed());
  EXPECT_TRUE(core.construction.Unplaced().empty());

  // A construction cancelled in the wizard leaves no outcome of the one before it.
  Construct({WizardChoice::Cancelled});
  // A cancel after a completed run must clear Completed.
  EXPECT_FALSE(core.construction.Completed());
  LoadAnswers({"CAT", "ELEPHANT", "DOG"});
  Construct({WizardChoice::Size, 4, 4}, 3);
  Construct({WizardChoice::Cancelled});
  // A cancel after an abandoned run must also clear the Unplaced list.
  EXPECT_TRUE(core.construction.Unplaced().empty());
}

// In a 5 by 5 grid a five-letter answer fits only right, down or down-right.
TEST_F(ConstructionTest, FiveLettersInFiveByFiveFitOnlyThreeWays) {
  // Collects each step seen; 40 attempts per start give every possible direction a chance to
  // appear.
  std::set<std::pair<int, int>> steps;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col)
      for (int attempt = 0; attempt < 40; ++attempt) {
        LoadGrid({"XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"});
        if (!core.construction.PlaceAnswer("ABCDE", col, row, 1)) {
          // A refusal must leave no cell with a look other than the default.
          EXPECT_EQ(MarkedCells(), 0);
          continue;
        }
        ASSERT_EQ(model.Grid.Text(col, row), "A");
        int dc = 0, dr = 0;
        // The step is found from where the B landed beside the A, since only the placed word puts
        // a B in this all-X grid.
        for (const Direction& d : Directions)
          if (model.Grid.Text(col + d.ColStep, row + d.RowStep) == "B") dc = d.ColStep, dr = d.RowStep;
        steps.insert({dc, dr});
        EXPECT_EQ(model.Grid.Text(col + 4 * dc, row + 4 * dr), "E");
      }
  // Any other step runs off a 5 by 5 grid before the fifth letter, so these three may appear, and
  // all three must.
  EXPECT_EQ(steps, (std::set<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 1}}));
}

// A word may take a cell of another answer only where the letters match, and at most one cell of
// each answer; owner-0 cells are overwritten freely.
TEST_F(ConstructionTest, PlaceAnswerCrossingRule) {
  struct Case {
    const char* name;
    std::vector<std::string> rows, owners;
    std::string word;
    int col, row;
    bool placed;  // after enough attempts to try every direction
    std::vector<std::string> rowsAfter;
  };
  const std::vector<Case> cases = {
      // Only "down" fits from (1, 0) in a 3 by 3 grid.
      {"CrossesOnEqualLetter", {"XXX", "DOG", "XXX"}, {"000", "111", "000"}, "NOW", 1, 0, true, {"XNX", "DOG", "XWX"}},
      {"RefusesOtherLetter", {"XXX", "DOG", "XXX"}, {"000", "111", "000"}, "NAW", 1, 0, false, {"XXX", "DOG", "XXX"}},
      // Only "right" fits in one row.
      {"RefusesRunningAlong", {"CATX"}, {"1110"}, "CATS", 0, 0, false, {"CATX"}},
      {"RefusesTwoCellsOfOneAnswerApart", {"CXTX"}, {"1010"}, "CATS", 0, 0, false, {"CXTX"}},
      {"CrossesTwoAnswers", {"CXTX"}, {"1020"}, "CATS", 0, 0, true, {"CATS"}},
      {"OverwritesFreeCellsWithoutComparing", {"QQQQ"}, {"0000"}, "CATS", 0, 0, true, {"CATS"}},
      {"EmptyWordWritesNothing", {"QQ"}, {"00"}, "", 0, 0, true, {"QQ"}},
  };
  for (const Case& c : cases) {
    LoadOwnedGrid(c.rows, c.owners);
    bool placed = false;
    // The loop keeps calling until the first success or 200 tries, so a refusal means no direction
    // worked.
    for (int attempt = 0; attempt < 200 && !placed; ++attempt) placed = core.construction.PlaceAnswer(c.word, c.col, c.row, 3);
    EXPECT_EQ(placed, c.placed) << c.name;
    EXPECT_EQ(Rows(), c.rowsAfter) << c.name;
  }
}

TEST_F(ConstructionTest, PlaceAnswerMarksItsCellsWithTheAnswerNumber) {
  LoadOwnedGrid({"XXX", "DOG", "XXX"}, {"000", "111", "000"});
  while (!core.construction.PlaceAnswer("NOW", 1, 0, 2)) {
  }
  // The crossed O at (1, 1) is renumbered 2 as well, so a shared cell records the answer placed
  // last.
  EXPECT_EQ(Owners(), (std::vector<std::string>{"020", "121", "020"}));
}

TEST_F(ConstructionTest, StartOutsideTheGridNeverWrites) {
  LoadGrid({"QQ", "QQ"});
  // Starts one step past each edge, and far outside, must be refused on every attempt, leaving the
  // grid untouched.
  for (const GridPos& start : std::vector<GridPos>{{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {-3, -3}})
    for (int attempt = 0; attempt < 64; ++attempt)
      EXPECT_FALSE(core.construction.PlaceAnswer("AB", start.Col, start.Row, 1)) << start.Col << "," << start.Row;
  EXPECT_EQ(Rows(), (std::vector<std::string>{"QQ", "QQ"}));
}

TEST(ReadingsOfTest, CountsEachPlaceOnce) {
  // CAT reads across row 0 and backwards along row 2, so 2.
  EXPECT_EQ(ReadingsOf({"CATQ", "QQQQ", "TACQ"}, "CAT"), 2);
  EXPECT_EQ(ReadingsOf({"ABA", "QQQ"}, "ABA"), 1);
  EXPECT_EQ(ReadingsOf({"ABABA"}, "ABA"), 2);
  EXPECT_EQ(ReadingsOf({"CQQ", "QAQ", "QQT"}, "CAT"), 1);
  EXPECT_EQ(ReadingsOf({"QQT", "QAQ", "CQQ"}, "CAT"), 1);
  EXPECT_EQ(ReadingsOf({"AQ", "QA"}, "A"), 2);
  // The walk runs off the 2 by 2 grid before T, so 0.
  EXPECT_EQ(ReadingsOf({"CA", "QQ"}, "CAT"), 0);
}

const std::vector<std::string> kTenWords = {"CAT", "DOG", "SUN", "HAT", "BED", "CUP", "PEN", "BOX", "EGG", "MAP"};
// Many short answers with common letters, so filler or neighbouring answers could easily spell a
// second reading.
const std::vector<std::string> kAnimals = {"ANT", "BEE", "COW", "DOE", "EEL", "FOX", "GNU", "HEN", "JAY", "KOI",
                                           "OWL", "PIG", "RAM", "YAK", "ELK", "EMU", "APE", "BAT", "CAT", "DOG"};

// Every answer of a completed construction can be read in one place only, whether a second
// reading would come from filler letters or from the letters of other answers.
TEST_F(ConstructionTest, EveryAnswerReadsOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    SizeAnswer size;
    int seeds;
    int leastCompleted;  // constructions of those seeds that must place every answer
  };
  // Up to 5 of the seeds may be abandoned, but every construction that completes is checked.
  const std::vector<Case> cases = {
      {"TenWords", kTenWords, {WizardChoice::Auto}, 300, 295},
      {"Animals", kAnimals, {WizardChoice::Auto}, 300, 295},
      // A palindrome read both ways is one reading, so it can be placed at all.
      {"Palindromes", {"ABA", "NOON", "LEVEL", "RADAR", "EYE"}, {WizardChoice::Size, 8, 8}, 100, 95},
  };
  for (const Case& c : cases) {
    LoadAnswers(c.answers);
    int completed = 0;
    int twice = 0;
    for (int seed = 1; seed <= c.seeds; ++seed) {
      port.Forget();
      Construct(c.size, static_cast<std::uint32_t>(seed));
      if (!core.construction.Completed()) continue;
      ++completed;
      const auto rows = Rows();
      bool single = true;
      for (const std::string& answer : c.answers) {
        const int readings = ReadingsOf(rows, answer);
        EXPECT_EQ(readings, 1) << c.name << " seed " << seed << " " << answer;
        single = single && readings == 1;
      }
      // Counts constructions with any answer not read exactly once, giving one total per case
      // beside the per-answer failures.
      twice += single ? 0 : 1;
      // A completed grid must also leave no unresolved cell.
      EXPECT_EQ(core.construction.UnresolvedCells(), 0) << c.name << " seed " << seed;
    }
    EXPECT_GE(completed, c.leastCompleted) << c.name;
    EXPECT_EQ(twice, 0) << c.name << ": constructions with an answer read twice, of " << completed;
  }
}

// An answer that lies inside another one (forwards or backwards), and a line listed twice, are
// placed only inside the answer that holds them: every answer is still read in one place.
TEST_F(ConstructionTest, AnswersInsideOthersAreReadOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
  };
  // The cases cover CAT inside CATS, TAC reversed inside CATS, CAT listed twice, and CAT inside
  // CATS inside CATSUP; 48 of 50 seeds in 8 by 8 must complete.
  const std::vector<Case> cases = {
      {"Inside", {"CAT", "CATS", "DOG", "EMU"}},
      {"Backwards", {"TAC", "DOG", "CATS", "EMU"}},
      {"ListedTwice", {"CAT", "DOG", "CAT", "EMU"}},
      {"Chain", {"CAT", "CATSUP", "CATS", "OWL"}},
  };
  for (const Case& c : cases) {
    LoadAnswers(c.answers);
    int completed = 0;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
      Construct({WizardChoice::Size, 8, 8}, seed);
      if (!core.construction.Completed()) continue;
      ++completed;
      const auto rows = Rows();
      for (const std::string& answer : c.answers) EXPECT_EQ(ReadingsOf(rows, answer), 1) << c.name << " " << seed << " " << answer;
    }
    EXPECT_GE(completed, 48) << c.name;
  }
}

}  // namespace
}  // namespace glimmerset
