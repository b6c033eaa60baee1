// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SolveCommands: Find (the word in the word box), Solve (every answer of the list), Clear,
// picking an answer in the list and selecting a grid cell, with their status texts, messages
// and sounds.

#include "Session.h"
#include "WordFinder.h"

namespace glimmerset {

class SolveCommands {
 public:
  explicit SolveCommands(Session& session) : session_(session), finder_(session) {}

  // Find: looks for the word box text as answer 1 and marks it.
  void Find();
  // A key pressed in the word box: RETURN (13) runs Find; true when the key was handled.
  bool WordKeyDown(int key);
  // Solve: solves and marks the whole list.
  void Solve();
  // Runs the finder over every answer, recolours the list and returns how many were found. When
  // the user stops it, the answers solved so far keep their colours, the others lose theirs, and
  // Stopped() tells so until the next run.
  int SolveList(bool mark);
  bool Stopped() const { return stopped_; }
  // Clear: takes every mark off the grid and ends a game.
  void Clear();
  // The user moved the caret or selection to a line of the answer list.
  void SelChange(int line);
  // Selecting a grid cell has no effect of its own.
  void GridSelectCell(int col, int row);

 private:
  Session& session_;
  WordFinder finder_;
  bool stopped_ = false;
};

}  // namespace glimmerset
