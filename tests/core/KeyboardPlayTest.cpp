// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The game from the keyboard: cursor steps, presses at the cursor and Escape, judged by the same
// PressCell and MoveOverCell as the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"

namespace glimmerset {
namespace {

using testing::CoreFixture;

// Each test drives play only through core.keys, so the model and port results show what keyboard
// input alone does.
class KeyboardPlayTest : public CoreFixture {
 protected:
  // CAT across row 0, DOG down column 3, GOD right to left in row 3 (its G is the rightmost cell).
  void LoadPuzzle(const std::vector<std::string>& answers) {
    // Rows run top to bottom, so the bottom right cell (row 3, column 3) holds the G that starts
    // GOD, one cell below DOG's G.
    LoadGrid({"CATD", "XXXO", "XXXG", "XDOG"});
    LoadAnswers(answers);
  }

  // Keys as letters: L R U D the arrows, 7 9 1 3 the keypad's diagonals (Home, Page Up, End,
  // Page Down), a blank the press (Space or Return), E Escape.
  void Type(const std::string& keys) {
    // Keys are handled strictly in string order, so each case's string is one exact sequence of
    // steps and presses.
    for (const char key : keys) {
      switch (key) {
        case 'L': core.keys.Step(CursorStep::Left); break;
        case 'R': core.keys.Step(CursorStep::Right); break;
        case 'U': core.keys.Step(CursorStep::Up); break;
        case 'D': core.keys.Step(CursorStep::Down); break;
        case '7': core.keys.Step(CursorStep::UpLeft); break;
        case '9': core.keys.Step(CursorStep::UpRight); break;
        case '1': core.keys.Step(CursorStep::DownLeft); break;
        case '3': core.keys.Step(CursorStep::DownRight); break;
        case ' ': core.keys.Press(); break;
        case 'E': core.keys.Stop(); break;
        // FAIL() returns from Type, so any keys after an unknown one are never sent.
        default: FAIL() << "no key " << key;
      }
    }
  }
};

// The fields after keys are the state expected once all keys are typed; messages holds only what
// the port got after the game started. In these cases CurrentLetter is one past the letters traced
// so far: after " R" on CAT it is 3.
struct SequenceCase {
  const char* name;
  std::vector<std::string> answers;
  bool play;
  std::string keys;
  int found;
  int errors;
  bool tracking;
  int currentAnswer;
  int currentLetter;
  int marked;
  std::vector<std::string> messages;
};

// After the last answer, the expected found count and current answer go back to 0 while every
// traced cell stays marked (6 for CAT and DOG).
TEST_F(KeyboardPlayTest, KeySequencesPlayByTheMouseRules) {
  const std::vector<SequenceCase> cases = {
      {"outside a game a press asks for Play", {"CAT"}, false, " RR", 0, 0, false, 1, 1, 0,
       {"Press \"Play\" to start the game"}},
      {"whole answer", {"CAT", "DOG"}, true, " RR", 1, 0, false, 2, 1, 3, {"Found CAT"}},
      {"half an answer", {"CAT", "DOG"}, true, " R", 0, 0, true, 1, 3, 2, {}},
      {"detours off the path change nothing", {"CAT", "DOG"}, true, " DURR", 1, 0, false, 2, 1, 3, {"Found CAT"}},
      {"a miss", {"CAT", "DOG"}, true, "R ", 0, 1, false, 1, 1, 0, {}},
      {"a miss half way keeps the trace", {"CAT", "DOG"}, true, " RD ", 0, 1, true, 1, 3, 2, {}},
      {"escape drops the half trace", {"CAT", "DOG"}, true, " RE", 0, 0, false, 1, 1, 0, {}},
      {"after escape steps trace nothing", {"CAT", "DOG"}, true, " ERR", 0, 0, false, 1, 1, 0, {}},
      {"after escape the answer is traced again", {"CAT", "DOG"}, true, " RELL RR", 1, 0, false, 2, 1, 3, {"Found CAT"}},
      {"stepping on into the next answer needs its press", {"CAT", "DOG"}, true, " RRR", 1, 0, false, 2, 1, 3, {"Found CAT"}},
      {"tracing into a second answer", {"CAT", "DOG"}, true, " RRR DD", 0, 0, false, 0, 1, 6,
       {"Found CAT", "Found DOG Glimmerset Completed "}},
      {"a diagonal step is no shortcut along a line", {"CAT", "DOG"}, true, " 3", 0, 0, true, 1, 2, 1, {}},
      {"right to left from the rightmost cell", {"GOD"}, true, "333 LL", 0, 0, false, 0, 1, 3,
       {"Found GOD Glimmerset Completed "}},
  };
  // Every case reloads the puzzle and resets the cursor and Tracking, so no case inherits state
  // from the one before.
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadPuzzle(c.answers);
    model.KeyCursor = GridPos{0, 0};
    model.Tracking = false;
    // Cases with play false skip StartGame, so a press only gives the prompt to press Play.
    if (c.play) core.game.StartGame();
    // Port output up to this point is forgotten, so only output from the keys is compared.
    port.Forget();
    Type(c.keys);
    EXPECT_EQ(model.FoundCount, c.found);
    EXPECT_EQ(model.ErrorCount, c.errors);
    EXPECT_EQ(model.Tracking, c.tracking);
    EXPECT_EQ(model.CurrentAnswer, c.currentAnswer);
    EXPECT_EQ(model.CurrentLetter, c.currentLetter);
    EXPECT_EQ(MarkedCells(), c.marked);
    EXPECT_EQ(port.messages, c.messages);
    core.commands.Clear();
  }
}

// "D " steps from C down to the X at row 1 and presses there, which is not the first letter of any
// answer.
TEST_F(KeyboardPlayTest, AMissSoundsCountsAndIsAnnounced) {
  LoadPuzzle({"CAT", "DOG"});
  core.game.StartGame();
  port.Forget();
  Type("D ");
  EXPECT_EQ(port.sounds, std::vector<SoundEffect>{SoundEffect::Bad});
  EXPECT_EQ(model.Status[ScorePanel], "Found 0 out of 2  2 To Find  1 Errors");
  // The cell panel gives the column first, so the cursor at row 1, column 0 reads "Col 0,Row 1".
  EXPECT_EQ(model.Status[CellPanel], "Col 0,Row 1");
  EXPECT_EQ(port.announcements, std::vector<std::string>{"Wrong press, 1 of 10 errors allowed"});
}

// After CAT is found, pressing its T again and stepping right starts TOP over the shared cell.
// Escape must then give that cell back CAT's highlight, and must return O, which only TOP used, to
// the default look. CellColour takes the column, then the row.
TEST_F(KeyboardPlayTest, EscapeGivesBackTheLookOfAFoundAnswerItCrossed) {
  // CAT down column 0 and TOP across row 2 share the T at (0, 2).
  LoadGrid({"CXX", "AXX", "TOP"});
  LoadAnswers({"CAT", "TOP"});
  core.game.StartGame();
  model.KeyCursor = GridPos{0, 0};
  Type(" DD");
  ASSERT_EQ(model.FoundCount, 1);
  Type(" R");
  ASSERT_EQ(CellColour(0, 2), HighlightFor(2));
  Type("E");
  EXPECT_EQ(CellColour(0, 2), HighlightFor(1)) << "the crossing keeps CAT's mark";
  EXPECT_EQ(CellColour(1, 2), model.DefaultLook().Colour);
  EXPECT_EQ(port.announcements.back(), "Trace stopped");
}

// GridPos is {row, column}. A step that would leave the grid returns false and leaves the cursor
// where it was, with no wrapping: from (3, 0), DownLeft stays put while UpRight goes to (2, 1).
TEST_F(KeyboardPlayTest, StepsStayInsideTheGrid) {
  LoadPuzzle({"CAT"});
  struct Case {
    GridPos from;
    CursorStep step;
    bool moves;
    GridPos to;
  };
  const std::vector<Case> cases = {
      {{1, 1}, CursorStep::Left, true, {1, 0}},      {{1, 1}, CursorStep::Right, true, {1, 2}},
      {{1, 1}, CursorStep::Up, true, {0, 1}},        {{1, 1}, CursorStep::Down, true, {2, 1}},
      {{1, 1}, CursorStep::UpLeft, true, {0, 0}},    {{1, 1}, CursorStep::UpRight, true, {0, 2}},
      {{1, 1}, CursorStep::DownLeft, true, {2, 0}},  {{1, 1}, CursorStep::DownRight, true, {2, 2}},
      {{0, 0}, CursorStep::Left, false, {0, 0}},     {{0, 0}, CursorStep::Up, false, {0, 0}},
      {{0, 0}, CursorStep::UpRight, false, {0, 0}},  {{0, 0}, CursorStep::DownLeft, false, {0, 0}},
      {{3, 3}, CursorStep::Right, false, {3, 3}},    {{3, 3}, CursorStep::DownRight, false, {3, 3}},
      {{3, 0}, CursorStep::DownLeft, false, {3, 0}}, {{3, 0}, CursorStep::UpRight, true, {2, 1}},
  };
  for (const Case& c : cases) {
    model.KeyCursor = c.from;
    EXPECT_EQ(core.keys.Step(c.step), c.moves) << c.from.Row << "," << c.from.Col;
    EXPECT_EQ(core.keys.Cursor(), c.to) << c.from.Row << "," << c.from.Col;
  }
}

// PlaceCursor takes the column, then the row, so PlaceCursor(0, 1) gives GridPos{1, 0}.
TEST_F(KeyboardPlayTest, TheCursorFollowsTheGridAndMousePresses) {
  LoadPuzzle({"CAT"});
  model.KeyCursor = GridPos{3, 3};
  // Loading a 2 by 2 grid pulls the cursor at (3, 3) back to the nearest corner, (1, 1).
  LoadGrid({"AB", "CD"});
  EXPECT_EQ(core.keys.Cursor(), (GridPos{1, 1})) << "a smaller grid brings the cursor inside";
  core.keys.PlaceCursor(0, 1);
  EXPECT_EQ(core.keys.Cursor(), (GridPos{1, 0}));
  core.keys.PlaceCursor(5, 0);
  EXPECT_EQ(core.keys.Cursor(), (GridPos{1, 0})) << "a cell outside the grid is ignored";
}

}  // namespace
}  // namespace glimmerset
