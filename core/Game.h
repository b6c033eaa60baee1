// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game: the player traces each answer with the mouse, letter by letter. Presses and movements
// are judged against the paths the solver recorded; wrong presses count against AllowedErrors.

#include <optional>
#include <string>

#include "Session.h"
#include "SolveCommands.h"

namespace glimmerset {

class Game {
 public:
  Game(Session& session, SolveCommands& commands) : session_(session), commands_(commands) {}

  // The Play button.
  void StartGame();
  // A mouse button went down on the cell (column, row); positions outside the grid never hit,
  // and a cell without a letter counts neither way.
  void PressCell(int col, int row);
  // The pointer moved over the cell while Tracking is set.
  void MoveOverCell(int col, int row);
  // Stops following the pointer (the keyboard's Escape): the letters of the unfinished answer
  // lose their marks and its trace starts again at its first letter.
  void StopTracing();
  // During a game: counts one hint and gives the cell of the current answer's first letter, which
  // the window flashes. Nothing outside a game or for an answer the game's check did not find.
  std::optional<GridPos> Hint();

  // "Found 2 out of 5  3 To Find  3 Errors"
  std::string ScoreLine() const;
  // "Col 4,Row 0"
  static std::string CoordinateText(int col, int row);
  // What the completion message adds after its own text: "(2 hints used)"; nothing without hints.
  static std::string HintsUsedText(int hints);

 private:
  // The cell holds letter CurrentLetter of the current answer's path, and the answer is one the
  // game's check found.
  bool IsExpectedCell(int col, int row) const;
  // A press on the first letter of another place where the current answer lies: that place
  // becomes the answer's path. True when it did.
  bool TakeOtherPlace(int col, int row);
  void CompleteAnswer();
  // The look a cell has when no unfinished trace lies on it: the mark of a found answer that
  // runs through it, or the grid default.
  void RestoreLook(GridPos cell);

  Session& session_;
  SolveCommands& commands_;
};

}  // namespace glimmerset
