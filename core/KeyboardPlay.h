// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KeyboardPlay: the game played from the keyboard. A cell cursor stands in for the pointer: a
// press at the cursor is the mouse's PressCell, and while an answer is being traced each step of
// the cursor is MoveOverCell on the cell it reaches, so the rules are the mouse's own.

#include "Game.h"
#include "Session.h"

namespace glimmerset {

// The eight steps of the cursor; the diagonals are the keypad's Home, Page Up, End, Page Down.
enum class CursorStep { Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };

class KeyboardPlay {
 public:
  KeyboardPlay(Session& session, Game& game) : session_(session), game_(game) {}

  // The cursor's cell, brought inside the grid when the grid changed under it.
  GridPos Cursor() const;
  // Puts the cursor on a cell of the grid (a mouse press moves it there); other cells are ignored.
  void PlaceCursor(int col, int row);
  // One step; a step that would leave the grid leaves the cursor where it is. False then.
  bool Step(CursorStep step);
  // Space or Return: a press on the cursor's cell, the pointer then resting on it.
  void Press();
  // Escape: stops the trace.
  void Stop() { game_.StopTracing(); }

 private:
  Session& session_;
  Game& game_;
};

}  // namespace glimmerset
