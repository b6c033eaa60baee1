// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PuzzleCore: the window-free puzzle of one run: the session (model and port) with the commands
// that work on it. The main window holds one and forwards its input to it.

#include "Construction.h"
#include "Game.h"
#include "KeyboardPlay.h"
#include "Session.h"
#include "SolveCommands.h"

namespace glimmerset {

class PuzzleCore {
 public:
  explicit PuzzleCore(UiPort& port) : session(port), commands(session), game(session, commands), keys(session, game), construction(session) {}

  Session session;
  SolveCommands commands;
  Game game;
  KeyboardPlay keys;
  Construction construction;
};

}  // namespace glimmerset
