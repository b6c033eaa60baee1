// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PairOutput: the pairs that make and read write under --out NAME: NAME.glm, NAME.ans and, for a
// puzzle that hides a message or bonus words, NAME.hidden. The names are checked before anything
// is made, and each pair is written as a whole; a pair that exists is replaced only with --force,
// and without it a name another run takes meanwhile stops the command as an existing one does.

#include <QString>
#include <string>
#include <vector>

#include "core/LetterGrid.h"
#include "core/PuzzleModel.h"

namespace glimmerset::cli {

// The folder must be there, the name may hold nothing but a regular file, and it may not exist
// without force. Throws as CheckPairOutput; the refusal of an existing file names option (without
// dashes) as the way to another name.
void CheckOutputFile(const QString& file, bool force, const QString& option = QStringLiteral("out"));

// The folder must be there, each name of the pair may hold nothing but a regular file, and none
// may exist without force. Throws CommandError "Cannot create file %s" or the UsageError "%1
// exists already: give --force to replace it, or another --out".
void CheckPairOutput(const QString& stem, bool force);

// Writes the pair (PairFile.h); a batch leaves the disk to its end (waitForDisk false). Throws as
// CheckPairOutput for a name that is taken.
void WriteOutputPair(const LetterGrid& grid, const std::vector<std::string>& answers, const HiddenExtras& hidden,
                     const QString& stem, bool force, bool waitForDisk);

}  // namespace glimmerset::cli
