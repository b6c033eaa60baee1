// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FoundCells: which found answers run through a cell, as the grid shows them, so that what the
// grid tells assistive technology matches what it paints: during a game (and after it, until the
// marks are cleared) the answers the player has completed; otherwise the answers that Solve or
// Find marked in their colour.

#include <vector>

#include "PuzzleModel.h"

namespace glimmerset {

// The numbers (from 1) of the found answers whose recorded path runs through the cell, in list
// order; empty for a cell that is part of no found answer.
std::vector<int> FoundAnswersAt(const PuzzleModel& model, int col, int row);

}  // namespace glimmerset
