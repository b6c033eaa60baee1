// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HiddenExtras file: what a made puzzle hides beyond its answer list, kept beside the puzzle pair
// as NAME.hidden so that its answer key can show it (see HiddenExtrasText.h for its text).

#include <QString>
#include <string>
#include <vector>

#include "HiddenExtrasText.h"
#include "core/PuzzleModel.h"

namespace glimmerset {

// NAME, NAME.glm or NAME.ans: the extras file beside the pair, NAME.hidden.
QString HiddenExtrasFileOf(const QString& pair);
// Writes the file safely, or removes an old one when nothing is hidden. Throws CommandError
// "Cannot create file %s".
void WriteHiddenExtras(const QString& fileName, const HiddenExtras& extras);
// The extras of the file; none when there is no such file. Throws CommandError "Cannot open file
// %s" for a file that cannot be read, and the size refusal for one larger than 1 MB.
HiddenExtras ReadHiddenExtras(const QString& fileName);
// After a pair's grid file was read into the model: what the hidden words file beside it holds
// becomes the grid's, so that the answer key shows it while the grid stays as it was read. Throws
// as ReadHiddenExtras; the grid then hides nothing.
void TakeHiddenExtras(PuzzleModel& model, const QString& gridFile);

}  // namespace glimmerset
