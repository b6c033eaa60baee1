// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FreshPuzzle: a puzzle that comes in whole, grid and list together (made by the Puzzle Maker,
// read from a picture), starts afresh, as a newly loaded pair does: no game, no marks, no score,
// no errors, an empty word box, and status panels that tell its size and its answer count.

#include "Session.h"

namespace glimmerset {

// Ends a running game and takes every trace of it and of earlier searches off the puzzle: the
// found paths, the marks, the list's colours, the found, error and hint counts; empties the word
// box; the size panel shows the grid's size, the words panel the answer count and the score
// panel its first text. Play is enabled.
void StartAfresh(Session& session);

}  // namespace glimmerset
