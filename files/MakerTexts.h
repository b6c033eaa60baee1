// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MakerTexts: what the puzzle maker tells the user, in the user's language: notes on the words it
// was given (a line cleaned, a word listed twice or lying inside another, a word to avoid in the
// list, a bonus word left out) and why a puzzle could not be completed. The command line prints
// them on standard error; the maker dialog lists them.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "AnswerText.h"
#include "core/PuzzleMaker.h"

namespace glimmerset {

QString MakerNoteText(const MakerNote& note);
// "line 3: "R2D2" is read as RD"
QString CleanedLineText(const CleanedLine& line);
// Why the made puzzle falls short: the answers without a place, a message too long for the free
// cells or one that spelled a word again. Empty for a completed puzzle.
QString ShortfallText(const MadePuzzle& made, const MakerRequest& request);

}  // namespace glimmerset
