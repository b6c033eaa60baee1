// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BookPuzzles: the puzzles of a book, from puzzle pairs on disk: each pair read as Load Glimmerset
// reads it (its answer file, then its grid file), with what the maker hid beside it, which also
// says whether it is printed in small letters.

#include <QString>

#include "Book.h"
#include "core/PuzzleModel.h"

namespace glimmerset::page {

// The book's puzzle of a puzzle held in memory.
BookPuzzle BookPuzzleOf(const QString& title, const PuzzleModel& model, const HiddenExtras& hidden);

// The pair GRID.glm with its answer file GRID.ans, titled by the pair's name. Throws CommandError
// "Cannot open file %s" for an answer or grid file that is not there or cannot be read, and the
// grid reader's errors for a broken grid.
BookPuzzle ReadBookPuzzle(const QString& gridFile);

}  // namespace glimmerset::page
