// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MadeGrid: a puzzle the maker made, brought into the program: as a letter grid (cells outside
// the shape empty), shown in the window the way Make shows a new grid, and the cells of a hidden
// message found again in any grid that holds it.

#include <string>
#include <vector>

#include "LetterGrid.h"
#include "PathTable.h"
#include "PuzzleMaker.h"
#include "Session.h"

namespace glimmerset {

LetterGrid GridOf(const MadePuzzle& made);

// Puts the made grid into the model as Make does: the size panel, the grid view laid out, fresh
// records in the grid's default look, the grid shown, Play, Find, Solve and EDIT enabled, a
// redraw; the answer list keeps its words. The hidden message and bonus words go with the grid.
// The puzzle has no name and starts afresh (StartAfresh).
void PresentMadePuzzle(Session& session, const MadePuzzle& made, const HiddenExtras& hidden);

// The cells of a message: the first cells in reading order that hold a letter and lie on no word
// of words (each word's cells), as many as the message has letters. Empty when those cells do not
// spell the message (the grid is not the one made for it).
std::vector<GridPos> HiddenMessageCells(const LetterGrid& grid, const std::vector<std::vector<GridPos>>& words,
                                        const std::string& messageLetters);

}  // namespace glimmerset
