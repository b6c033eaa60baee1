// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The notes the game gives assistive technology: what a screen reader says after each event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"

namespace glimmerset {
namespace {

using testing::CoreFixture;

class GameAnnouncementTest : public CoreFixture {
 protected:
  // CAT across row 0, DOG down column 3.
  void LoadPuzzle() {
    LoadGrid({"CATD", "XXXO", "XXXG", "XDOG"});
    LoadAnswers({"CAT", "DOG"});
  }
  // Presses the first cell, then moves over every cell including the first, as a drag does.
  void Trace(const std::vector<std::pair<int, int>>& cells) {
    core.game.PressCell(cells.front().first, cells.front().second);
    for (const auto& [col, row] : cells) core.game.MoveOverCell(col, row);
  }
};

TEST_F(GameAnnouncementTest, EachEventOfTheGameIsAnnounced) {
  const std::vector<std::pair<int, int>> cat = {{0, 0}, {1, 0}, {2, 0}}, dog = {{3, 0}, {3, 1}, {3, 2}};
  struct Case {
    const char* name;
    int allowedErrors;
    std::function<void()> before;  // after Play, unheard
    std::function<void()> event;
    std::vector<std::string> heard;
  };
  // With allowedErrors 0 the first wrong press ends the game, and Escape with nothing traced must
  // say nothing.
  const std::vector<Case> cases = {
      {"Play", 10, [] {}, [] {}, {}},
      {"a wrong press", 10, [] {}, [&] { core.game.PressCell(1, 1); }, {"Wrong press, 1 of 10 errors allowed"}},
      {"the press that ends the game", 0, [] {}, [&] { core.game.PressCell(1, 1); }, {"Game over after 1 errors"}},
      {"a found answer", 10, [] {}, [&] { Trace(cat); }, {"Found CAT, 1 of 2. Next: DOG"}},
      {"the last answer", 10, [&] { Trace(cat); }, [&] { Trace(dog); },
       {"Found DOG. Glimmerset completed: all 2 answers found with 0 errors and 0 hints"}},
      {"Escape half way", 10, [&] { core.game.PressCell(0, 0); }, [&] { core.keys.Stop(); }, {"Trace stopped"}},
      {"Escape with nothing traced", 10, [] {}, [&] { core.keys.Stop(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadPuzzle();
    model.AllowedErrors = c.allowedErrors;
    model.Tracking = false;
    port.Forget();
    core.game.StartGame();
    // Every case first checks the start announcement, which names the answer count and the first
    // answer.
    EXPECT_EQ(port.announcements, std::vector<std::string>{"Game started: 2 answers to find. First: CAT"});
    c.before();
    // Cleared after the setup step, so only what the event itself says is compared.
    port.Forget();
    c.event();
    EXPECT_EQ(port.announcements, c.heard);
    core.commands.Clear();
  }
}

}  // namespace
}  // namespace glimmerset
