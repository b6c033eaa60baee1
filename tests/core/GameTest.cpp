// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"

namespace glimmerset {
namespace {

using testing::CoreFixture;

// Tests share one 4x4 grid and differ in their answer lists; Start clears recorded output so each
// check sees only what the moves caused.
class GameTest : public CoreFixture {
 protected:
  // CAT across row 0, DOG down column 3, GOD right to left in row 3 (its G is the rightmost cell).
  void LoadPuzzle(const std::vector<std::string>& answers) {
    LoadGrid({"CATD", "XXXO", "XXXG", "XDOG"});
    LoadAnswers(answers);
  }
  // Start forgets the port output of StartGame, such as its status message and any "None of the
  // listed answers" message.
  void Start() {
    core.game.StartGame();
    port.Forget();
  }
  // Presses the first letter and moves over the rest of the current answer's path.
  void Trace(const std::vector<std::pair<int, int>>& cells) {
    core.game.PressCell(cells.front().first, cells.front().second);
    for (const auto& [col, row] : cells) core.game.MoveOverCell(col, row);
  }
};

// Cell paths as (col, row) pairs for CAT and DOG in the fixture grid, ready for Trace.
const std::vector<std::pair<int, int>> kCat = {{0, 0}, {1, 0}, {2, 0}};
const std::vector<std::pair<int, int>> kDog = {{3, 0}, {3, 1}, {3, 2}};

// The first two cases show that a missing answer list is reported ahead of a missing grid; a
// refused Play leaves the message panel at its default "Message" and Play still enabled.
TEST_F(GameTest, PlayRefusesWithoutListOrGrid) {
  struct Case {
    std::vector<std::string> answers;
    bool gridPresent;
    std::string message;
  };
  for (const Case& c : {Case{{}, false, "No Answer list present"}, Case{{}, true, "No Answer list present"},
                        Case{{"CAT"}, false, "No Grid Present"}}) {
    LoadPuzzle(c.answers);
    // GridPresent is overridden after loading, so the grid is reported missing even though its
    // cells are filled.
    model.GridPresent = c.gridPresent;
    port.Forget();
    core.game.StartGame();
    EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
    EXPECT_FALSE(model.GameRunning);
    EXPECT_TRUE(model.Commands.PlayEnabled);
    EXPECT_EQ(model.Status[MessagePanel], "Message");
  }
}

// ToFindCount counts only the answers found in the grid, and the score says "out of" that count;
// for example, 7 listed less EMU and GNU gives 5. A missing first answer is still shown in
// WordText.
TEST_F(GameTest, PlayChecksTheListAndReports) {
  struct Case {
    std::vector<std::string> answers;
    std::string status;
    std::vector<std::string> messages;
    int toFind;
    std::string score;
  };
  const std::vector<Case> cases = {
      {{"CAT", "DOG", "GOD", "TAC", "ODX", "XX", "CA"}, "All 7 words are present", {}, 7, "Found 0 out of 7  7 To Find"},
      {{"CAT", "EMU", "DOG", "GOD", "GNU", "TAC", "CA"}, "Some Answers are Missing", {}, 5, "Found 0 out of 5  5 To Find"},
      {{"EMU", "GNU"},
       "All Answers are Missing",
       {"None of the listed answers are present in the Grid"},
       0,
       "Found 0 out of 0  0 To Find"},
  };
  for (const Case& c : cases) {
    LoadPuzzle(c.answers);
    port.Forget();
    core.game.StartGame();
    EXPECT_EQ(model.Status[MessagePanel], c.status);
    EXPECT_EQ(port.messages, c.messages);
    EXPECT_EQ(model.ToFindCount, c.toFind);
    EXPECT_EQ(model.Status[ScorePanel], c.score);
    // WordText is the first listed answer even when that answer is missing.
    EXPECT_EQ(model.WordText, c.answers.front());
    EXPECT_EQ(model.AnswerCount, static_cast<int>(c.answers.size()));
    EXPECT_TRUE(model.GameRunning);
    EXPECT_FALSE(model.Commands.PlayEnabled);
    EXPECT_EQ(model.CurrentAnswer, 1);
    EXPECT_EQ(model.CurrentLetter, 1);
    EXPECT_EQ(MarkedCells(), 0);
  }
}

// Each Play repeats the search: once Clear has ended the first game and the C of CAT has been
// overwritten, only DOG counts. Missing lines turn Red and present ones Blue.
TEST_F(GameTest, SecondPlayAfterClearChecksEveryAnswerAgain) {
  LoadPuzzle({"CAT", "EMU", "DOG"});
  core.game.StartGame();
  core.commands.Clear();
  model.Grid.SetText(0, 0, "E");  // CAT is gone now
  core.game.StartGame();
  EXPECT_EQ(model.ToFindCount, 1);
  EXPECT_EQ(model.Answers[0].LineColour, colours::Red);
  EXPECT_EQ(model.Answers[2].LineColour, colours::Blue);
}

TEST_F(GameTest, PressOutsideAGameOnlyAsksForPlay) {
  LoadPuzzle({"CAT", "DOG"});
  core.game.PressCell(0, 0);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Press \"Play\" to start the game"});
  EXPECT_EQ(model.ErrorCount, 0);
  EXPECT_FALSE(model.Tracking);
  EXPECT_EQ(MarkedCells(), 0);
}

// After the press, the moves go (0,0) to C, then (2,0) out of turn, then (1,1) off the path, then
// (1,0) to A, then (3,3), then (2,0) to T, which finds CAT; the cell panel follows every move.
TEST_F(GameTest, TracingAnAnswerFindsItAndMovesOn) {
  LoadPuzzle({"CAT", "DOG", "GOD"});
  Start();
  core.game.PressCell(0, 0);
  EXPECT_TRUE(model.Tracking);
  EXPECT_EQ(model.CurrentLetter, 1) << "the press itself does not advance";
  EXPECT_EQ(CellColour(0, 0), HighlightFor(1));
  EXPECT_EQ(model.Status[CellPanel], "Col 0,Row 0");
  // Detours and letters out of turn change nothing.
  for (const auto& [col, row] : std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {1, 1}, {1, 0}, {3, 3}, {2, 0}})
    core.game.MoveOverCell(col, row);
  EXPECT_EQ(model.Status[CellPanel], "Col 2,Row 0");
  EXPECT_EQ(port.messages, std::vector<std::string>{"Found CAT"});
  EXPECT_EQ(port.sounds, std::vector<SoundEffect>{SoundEffect::Won});
  EXPECT_FALSE(model.Tracking);
  EXPECT_EQ(model.FoundCount, 1);
  EXPECT_EQ(model.Answers[0].LineColour, colours::Green);
  EXPECT_EQ(model.Answers[1].LineColour, colours::Blue);
  EXPECT_EQ(model.CurrentAnswer, 2);
  EXPECT_EQ(model.WordText, "DOG");
  EXPECT_EQ(model.CurrentLetter, 1);
  // Once something has been found, the score line gains an errors part.
  EXPECT_EQ(model.Status[ScorePanel], "Found 1 out of 3  2 To Find  0 Errors");
  EXPECT_EQ(MarkedCells(), 3);
}

// GOD is read right to left in "XDOG", so its first letter G is at column 3, and a press on the D
// at column 1 counts as an error.
TEST_F(GameTest, AnswerLaidRightToLeftStartsAtItsRightmostCell) {
  LoadGrid({"XDOG", "XXXX"});
  LoadAnswers({"GOD", "EMU"});
  Start();
  core.game.PressCell(1, 0);  // D, its last letter
  EXPECT_EQ(model.ErrorCount, 1);
  Trace({{3, 0}, {2, 0}, {1, 0}});
  EXPECT_EQ(model.Answers[0].LineColour, colours::Green);
  // The next current answer is EMU even though it is missing from this grid.
  EXPECT_EQ(model.CurrentAnswer, 2);
  EXPECT_EQ(model.WordText, "EMU");
}

TEST_F(GameTest, CompletingTheLastAnswerEndsTheGame) {
  LoadPuzzle({"CAT", "EMU", "DOG"});
  Start();
  model.ErrorCount = 0;
  Trace(kCat);
  EXPECT_EQ(model.CurrentAnswer, 2) << "a missing answer can become current";
  core.commands.SelChange(2);
  port.Forget();
  Trace(kDog);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Found DOG Glimmerset Completed "});
  EXPECT_TRUE(model.Commands.PlayEnabled);
  EXPECT_FALSE(model.GameRunning);
  // Ending the game resets FoundCount, so the score reads 0 found out of the 2 present answers,
  // while CurrentAnswer and WordText still point at EMU.
  EXPECT_EQ(model.Status[ScorePanel], "Found 0 out of 2  2 To Find  0 Errors");
  EXPECT_EQ(model.CurrentAnswer, 2);
  EXPECT_EQ(model.WordText, "EMU");
}

// When no answer remains unfound, CurrentAnswer drops to 0 and WordText keeps the last answer
// found.
TEST_F(GameTest, WhenEveryAnswerIsGreenNoAnswerIsCurrent) {
  LoadPuzzle({"CAT", "DOG"});
  Start();
  Trace(kCat);
  Trace(kDog);
  EXPECT_EQ(model.CurrentAnswer, 0);
  EXPECT_EQ(model.WordText, "DOG");
  port.Forget();
  core.commands.SelChange(0);  // green lines cannot be picked
  EXPECT_EQ(model.CurrentAnswer, 0);
}

// G at (3,3) is never CAT's first letter, so every press there is wrong; up to AllowedErrors
// presses keep the game running, and one press more ends it. Each wrong press plays one sound.
TEST_F(GameTest, WrongPressesCountUntilGameOver) {
  for (int allowed : {0, 10, 999}) {
    LoadPuzzle({"CAT", "DOG"});
    model.AllowedErrors = allowed;
    Start();
    for (int i = 1; i <= allowed; ++i) core.game.PressCell(3, 3);
    EXPECT_TRUE(model.GameRunning) << allowed;
    EXPECT_EQ(model.ErrorCount, allowed);
    // With 0 allowed no press has been made, so the score still has the start-of-game text, which
    // has no errors part.
    if (allowed > 0) {
      EXPECT_EQ(model.Status[ScorePanel], "Found 0 out of 2  2 To Find  " + std::to_string(allowed) + " Errors");
    }
    EXPECT_TRUE(port.messages.empty());
    core.game.PressCell(3, 3);
    EXPECT_EQ(port.messages, std::vector<std::string>{"You made " + std::to_string(allowed + 1) + " Errors, GAME OVER"});
    EXPECT_FALSE(model.GameRunning);
    EXPECT_TRUE(model.Commands.PlayEnabled);
    EXPECT_EQ(model.ErrorCount, 0) << "Clear resets the count";
    EXPECT_EQ(port.sounds.size(), static_cast<std::size_t>(allowed + 1));
  }
}

// A wrong press in the middle of a trace counts an error but keeps CurrentLetter at 3 and keeps
// the trace going; a press on the next expected cell is not an error.
TEST_F(GameTest, WrongPressHalfWayKeepsTheTrace) {
  LoadPuzzle({"CAT", "DOG"});
  Start();
  core.game.PressCell(0, 0);
  core.game.MoveOverCell(0, 0);
  core.game.MoveOverCell(1, 0);
  core.game.PressCell(3, 3);
  EXPECT_EQ(model.ErrorCount, 1);
  EXPECT_EQ(model.CurrentLetter, 3);
  core.game.PressCell(2, 0);  // the next expected cell is a hit
  EXPECT_EQ(model.ErrorCount, 1);
  core.game.MoveOverCell(2, 0);
  EXPECT_EQ(model.FoundCount, 1);
}

// With SoundSwitch off, neither the error nor the find plays a sound, yet the find still counts.
TEST_F(GameTest, SoundSwitchSilencesTheGame) {
  LoadPuzzle({"CAT", "DOG"});
  model.SoundSwitch = false;
  Start();
  core.game.PressCell(3, 3);
  Trace(kCat);
  EXPECT_TRUE(port.sounds.empty());
  EXPECT_EQ(model.FoundCount, 1);
}

// Positions outside every cell never hit, whatever the path table holds for them.
TEST_F(GameTest, PressesAndMovesOutsideTheGridNeverHit) {
  LoadGrid({"A"});
  LoadAnswers({"AA"});
  Start();
  const std::vector<GridPos> outside = {{-1, -1}, {0, 1}, {1, 0}, {-1, 0}, {40, 40}};
  for (const GridPos& pos : outside) {
    model.Paths.Set(1, 1, pos);
    model.Paths.Set(1, 2, pos);
    const int errors = model.ErrorCount;
    core.game.PressCell(pos.Col, pos.Row);
    EXPECT_EQ(model.ErrorCount, errors + 1) << pos.Col << "," << pos.Row;
    EXPECT_FALSE(model.Tracking);
    // Tracking is forced on so that MoveOverCell gets past its tracking check; the cell panel
    // still shows the outside coordinates.
    model.Tracking = true;
    core.game.MoveOverCell(pos.Col, pos.Row);
    EXPECT_EQ(model.CurrentLetter, 1);
    EXPECT_EQ(model.Status[CellPanel], Game::CoordinateText(pos.Col, pos.Row));
    model.Tracking = false;
  }
  EXPECT_EQ(MarkedCells(), 0);
}

// A cell without a letter (outside a shaped puzzle) is neither a hit nor an error, in the middle
// of a trace or before it; the trace goes on past it.
TEST_F(GameTest, ACellWithoutALetterCountsNeitherWay) {
  LoadGrid({"CATD", "XXXO", "XXXG", "XDOG"});
  model.Grid.SetText(1, 1, "");
  model.Grid.SetText(0, 3, "");
  LoadAnswers({"CAT", "DOG"});
  Start();
  for (const auto& [col, row] : std::vector<std::pair<int, int>>{{1, 1}, {0, 3}}) {
    core.game.PressCell(col, row);
    EXPECT_EQ(model.ErrorCount, 0);
    EXPECT_FALSE(model.Tracking);
    EXPECT_TRUE(port.sounds.empty());
  }
  core.game.PressCell(0, 0);
  core.game.PressCell(1, 1);
  EXPECT_EQ(model.ErrorCount, 0);
  EXPECT_TRUE(model.Tracking);
  EXPECT_EQ(model.CurrentLetter, 1);
  Trace(kCat);
  EXPECT_EQ(model.FoundCount, 1);
  EXPECT_EQ(MarkedCells(), 3);
}

// Picking another line in the middle of a trace starts the new answer from letter 1 and keeps
// tracking on, so DOG can be traced by moves alone, without a press.
TEST_F(GameTest, PickingDuringAGameSwitchesTheTrace) {
  LoadPuzzle({"CAT", "DOG"});
  Start();
  core.game.PressCell(0, 0);
  core.game.MoveOverCell(0, 0);
  core.commands.SelChange(1);
  EXPECT_EQ(model.CurrentAnswer, 2);
  EXPECT_EQ(model.CurrentLetter, 1);
  EXPECT_TRUE(model.Tracking);
  EXPECT_EQ(CellColour(0, 0), HighlightFor(1)) << "the half-traced mark stays";
  for (const auto& [col, row] : kDog) core.game.MoveOverCell(col, row);
  EXPECT_EQ(model.Answers[1].LineColour, colours::Green);
  // After DOG is found, CAT becomes current again because it is the only answer not yet found.
  EXPECT_EQ(model.WordText, "CAT");
}

// After a game ends mid-answer the pointer is still followed, but nothing is marked or found.
TEST_F(GameTest, MovesAfterTheGameEndedOnlyReportThePosition) {
  std::vector<std::string> answers(20, "XX");
  answers.push_back("CAT");  // answer 21 keeps its path through Clear
  LoadPuzzle(answers);
  Start();
  core.commands.SelChange(20);
  core.game.PressCell(0, 0);
  core.game.MoveOverCell(0, 0);
  core.commands.Clear();
  port.Forget();
  for (const auto& [col, row] : kCat) core.game.MoveOverCell(col, row);
  EXPECT_EQ(model.Status[CellPanel], "Col 2,Row 0");
  // The moves over A and T would advance a running game, but here CurrentLetter stays at 2, and
  // the mark Clear removed from (0,0) does not return.
  EXPECT_EQ(model.CurrentLetter, 2);
  EXPECT_EQ(model.FoundCount, 0);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(MarkedCells(), 0);
}

// Tracking survives Clear: in the next game the first letter is taken up without a press.
TEST_F(GameTest, TrackingCarriesIntoTheNextGame) {
  LoadPuzzle({"CAT", "DOG"});
  Start();
  core.game.PressCell(0, 0);
  core.commands.Clear();
  EXPECT_TRUE(model.Tracking);
  core.game.StartGame();
  core.game.MoveOverCell(0, 0);
  EXPECT_EQ(model.CurrentLetter, 2);
  EXPECT_EQ(CellColour(0, 0), HighlightFor(1));
}

// The cells a missing answer's failed search left behind are no path to follow.
TEST_F(GameTest, AMissingAnswerCannotBeTracedThroughWhatItsSearchLeft) {
  struct Case {
    std::vector<std::string> grid, answers;
    int pick;  // the list line made current before tracing
  };
  for (const Case& c : {Case{{"ABXX", "XXXC"}, {"ABC"}, 0}, Case{{"ABXX", "XXXC", "CATX"}, {"CAT", "ABC"}, 1}}) {
    LoadGrid(c.grid);
    LoadAnswers(c.answers);
    Start();
    core.commands.SelChange(c.pick);
    std::vector<std::pair<int, int>> leftovers;
    // Paths is indexed by answer number from 1, which is the list index plus 1, and by letter from
    // 1.
    for (int k = 1; k <= 3; ++k) {
      const GridPos pos = model.Paths.Get(c.pick + 1, k);
      ASSERT_TRUE(pos.IsSet()) << "the failed search leaves its letters";
      leftovers.emplace_back(pos.Col, pos.Row);
    }
    Trace(leftovers);
    EXPECT_TRUE(port.messages.empty()) << c.answers.back();
    EXPECT_EQ(model.FoundCount, 0);
    EXPECT_EQ(model.ErrorCount, 1) << "the press on its first letter is a wrong one";
    EXPECT_FALSE(model.Tracking);
    EXPECT_TRUE(model.GameRunning);
    EXPECT_EQ(model.Answers[static_cast<std::size_t>(c.pick)].LineColour, colours::Red);
  }
  // The present answer still ends the game on its own.
  core.commands.SelChange(0);
  Trace({{0, 2}, {1, 2}, {2, 2}});
  EXPECT_EQ(port.messages, std::vector<std::string>{"Found CAT Glimmerset Completed "});
}

// An answer that lies in the grid more than once is found at any of its places.
TEST_F(GameTest, AnyPlaceOfAnAnswerCanBeTraced) {
  struct Case {
    std::vector<std::string> grid;
    std::vector<std::pair<int, int>> trace;
  };
  const std::vector<Case> cases = {
      {{"CATXX", "XXXXX", "XXCAT"}, {{2, 2}, {3, 2}, {4, 2}}},  // the second place, left to right
      {{"CATXX", "XXXXX", "XXCAT"}, {{0, 0}, {1, 0}, {2, 0}}},  // the place the check found
      {{"CATXX", "XXXXX", "TACXX"}, {{2, 2}, {1, 2}, {0, 2}}},  // a second place read right to left
      {{"CATXC", "XXXXA", "XXXXT"}, {{4, 0}, {4, 1}, {4, 2}}},  // a second place going down
  };
  for (const Case& c : cases) {
    LoadGrid(c.grid);
    LoadAnswers({"CAT"});
    Start();
    Trace(c.trace);
    EXPECT_EQ(port.messages, std::vector<std::string>{"Found CAT Glimmerset Completed "}) << c.grid[2];
    EXPECT_EQ(model.ErrorCount, 0) << c.grid[2];
    for (const auto& [col, row] : c.trace) EXPECT_EQ(CellColour(col, row), HighlightFor(1)) << c.grid[2];
  }
  // Only a first letter starts a place: a press on the middle of one is wrong.
  LoadGrid({"CATXX", "XXXXX", "XXCAT"});
  LoadAnswers({"CAT"});
  Start();
  core.game.PressCell(3, 2);
  EXPECT_EQ(model.ErrorCount, 1);
  EXPECT_FALSE(model.Tracking);
}

// No fixture is used here: FoundCount 2 of ToFindCount 5 leaves 3 to find, and the errors part
// shows ErrorCount 3.
TEST(GameTextTest, ScoreAndCoordinateTexts) {
  testing::RecordingPort port;
  PuzzleCore core(port);
  core.session.Model.FoundCount = 2;
  core.session.Model.ToFindCount = 5;
  core.session.Model.ErrorCount = 3;
  EXPECT_EQ(core.game.ScoreLine(), "Found 2 out of 5  3 To Find  3 Errors");
  EXPECT_EQ(Game::CoordinateText(4, 0), "Col 4,Row 0");
  EXPECT_EQ(Game::CoordinateText(12, 39), "Col 12,Row 39");
}

}  // namespace
}  // namespace glimmerset
