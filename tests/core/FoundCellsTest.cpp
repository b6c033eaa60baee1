// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Which found answers run through a cell, as the grid shows them after Solve and in a game.
#include <gtest/gtest.h>

#include <vector>

#include "CoreFixture.h"
#include "core/FoundCells.h"

namespace glimmerset {
namespace {

using testing::CoreFixture;

class FoundCellsTest : public CoreFixture {
 protected:
  // CAT down column 0 and TOP across row 2 share the T at (0, 2); COW is not in the grid.
  void LoadPuzzle() {
    LoadGrid({"CXX", "AXX", "TOP"});
    LoadAnswers({"CAT", "TOP", "COW"});
  }
};

struct CellCase {
  int col, row;
  std::vector<int> found;
};

TEST_F(FoundCellsTest, AfterSolveEveryMarkedAnswerCounts) {
  LoadPuzzle();
  core.commands.Solve();
  for (const CellCase& c : std::vector<CellCase>{{0, 0, {1}}, {0, 1, {1}}, {0, 2, {1, 2}}, {2, 2, {2}}, {1, 1, {}}, {3, 0, {}}})
    EXPECT_EQ(FoundAnswersAt(model, c.col, c.row), c.found) << c.col << "," << c.row;
  core.commands.Clear();
  EXPECT_TRUE(FoundAnswersAt(model, 0, 0).empty()) << "Clear takes the marks away";
}

TEST_F(FoundCellsTest, InAGameOnlyCompletedAnswersCount) {
  LoadPuzzle();
  core.game.StartGame();
  EXPECT_TRUE(FoundAnswersAt(model, 0, 0).empty()) << "the game's check marks nothing";
  core.game.PressCell(0, 0);
  core.game.MoveOverCell(0, 0);
  core.game.MoveOverCell(0, 1);
  for (const CellCase& c : std::vector<CellCase>{{0, 0, {}}, {0, 1, {}}, {0, 2, {}}})
    EXPECT_EQ(FoundAnswersAt(model, c.col, c.row), c.found) << "half traced: " << c.col << "," << c.row;
  core.game.MoveOverCell(0, 2);
  for (const CellCase& c : std::vector<CellCase>{{0, 0, {1}}, {0, 2, {1}}, {1, 2, {}}})
    EXPECT_EQ(FoundAnswersAt(model, c.col, c.row), c.found) << "CAT found: " << c.col << "," << c.row;
}

}  // namespace
}  // namespace glimmerset
