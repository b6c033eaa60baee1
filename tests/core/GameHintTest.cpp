// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Hints: the first letter of the current answer, counted, and named in the completion message.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CoreFixture.h"

namespace glimmerset {
namespace {

using testing::CoreFixture;

// Each test loads the puzzle itself through LoadPuzzle, so one case's grid and answers can be
// replaced before the next case runs.
class GameHintTest : public CoreFixture {
 protected:
  // CAT lies across row 0 from (0,0) to (2,0), and DOG lies down column 3 from (3,0) to (3,2); CAT
  // is answer 1 and DOG is answer 2.
  void LoadPuzzle() {
    LoadGrid({"CATD", "XXXO", "XXXG", "XDOG"});
    LoadAnswers({"CAT", "DOG"});
  }
  // The loop moves over the pressed cell too, because a press does not take up a letter; only the
  // move over the expected cell advances CurrentLetter.
  void Trace(const std::vector<std::pair<int, int>>& cells) {
    core.game.PressCell(cells.front().first, cells.front().second);
    for (const auto& [col, row] : cells) core.game.MoveOverCell(col, row);
  }
};

// The completion message ends in a trailing space when no hint was used; with hints it adds "(1
// hint used)" or "(N hints used)", counting hints taken on every answer, not only on the last one.
TEST_F(GameHintTest, TheCompletionMessageNamesTheHintsUsed) {
  struct Case {
    int hintsOnCat;
    int hintsOnDog;
    std::string message;
  };
  const std::vector<Case> cases = {
      {0, 0, "Found DOG Glimmerset Completed "},
      {1, 0, "Found DOG Glimmerset Completed (1 hint used)"},
      {0, 1, "Found DOG Glimmerset Completed (1 hint used)"},
      {2, 1, "Found DOG Glimmerset Completed (3 hints used)"},
  };
  for (const Case& c : cases) {
    LoadPuzzle();
    core.game.StartGame();
    for (int i = 0; i < c.hintsOnCat; ++i) EXPECT_EQ(core.game.Hint(), (GridPos{0, 0}));
    Trace({{0, 0}, {1, 0}, {2, 0}});
    for (int i = 0; i < c.hintsOnDog; ++i) EXPECT_EQ(core.game.Hint(), (GridPos{0, 3}));
    // Output from finding CAT is dropped here, so only the message from finishing DOG is compared.
    port.Forget();
    Trace({{3, 0}, {3, 1}, {3, 2}});
    EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(model.HintCount, c.hintsOnCat + c.hintsOnDog);
    ASSERT_FALSE(port.announcements.empty());
    // The announcement is searched for "N hints", plural even for a count of one, unlike the
    // message checked above.
    EXPECT_NE(port.announcements.back().find(std::to_string(c.hintsOnCat + c.hintsOnDog) + " hints"), std::string::npos)
        << port.announcements.back();
  }
}

// After C and A are traced CurrentLetter is 3, and a hint must leave it at 3 with tracking still
// on.
TEST_F(GameHintTest, AHintCountsButLeavesTheScoreTheTraceAndTheCellsAlone) {
  LoadPuzzle();
  core.game.StartGame();
  Trace({{0, 0}, {1, 0}});
  const std::string score = model.Status[ScorePanel];
  const int marked = MarkedCells();
  port.Forget();
  EXPECT_EQ(core.game.Hint(), (GridPos{0, 0}));
  EXPECT_EQ(model.HintCount, 1);
  EXPECT_EQ(model.Status[ScorePanel], score);
  // Two letters taken from a start of 1 gives 3.
  EXPECT_EQ(model.CurrentLetter, 3);
  EXPECT_TRUE(model.Tracking);
  EXPECT_EQ(MarkedCells(), marked);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_TRUE(port.sounds.empty());
  EXPECT_EQ(port.announcements, std::vector<std::string>{"Hint: CAT starts at row 1, column 1"});
}

// "before Play" never calls StartGame; "missing answer" starts a game whose current answer, COW
// (the first on the list), is not in the grid.
TEST_F(GameHintTest, DoesNothingOutsideAGameOrForAnAnswerNotInTheGrid) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    bool play;
  };
  for (const Case& c : std::vector<Case>{{"before Play", {"CAT"}, false}, {"missing answer", {"COW", "CAT"}, true}}) {
    SCOPED_TRACE(c.name);
    LoadGrid({"CATD", "XXXO", "XXXG", "XDOG"});
    LoadAnswers(c.answers);
    if (c.play) core.game.StartGame();
    port.Forget();
    EXPECT_EQ(core.game.Hint(), std::nullopt);
    EXPECT_EQ(model.HintCount, 0);
    EXPECT_TRUE(port.announcements.empty());
    EXPECT_TRUE(port.messages.empty());
  }
}

// Clear ends the game, so the third hint returns nullopt; the count of two survives until the next
// StartGame sets it back to 0.
TEST_F(GameHintTest, ANewGameStartsWithoutHintsAndAFinishedOneTakesNone) {
  LoadPuzzle();
  core.game.StartGame();
  core.game.Hint();
  core.game.Hint();
  core.commands.Clear();
  EXPECT_EQ(core.game.Hint(), std::nullopt) << "Clear ended the game";
  EXPECT_EQ(model.HintCount, 2);
  core.game.StartGame();
  EXPECT_EQ(model.HintCount, 0);
}

}  // namespace
}  // namespace glimmerset
