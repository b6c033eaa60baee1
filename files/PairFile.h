// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PairFile: writes a puzzle pair, the grid file and the answer file of one name, together with the
// hidden words file (NAME.hidden) of a puzzle that hides a message or bonus words, as one set
// (SafeFileSet.h): every new file is written in full before any takes its place, and a failure,
// or a run killed at any moment, leaves the old pair or the new one, never one of each. A pair
// that hides nothing removes an old NAME.hidden, which belonged to the grid it replaces.

#include <QString>
#include <string>
#include <vector>

#include "SafeFileSet.h"
#include "core/LetterGrid.h"
#include "core/PuzzleModel.h"

namespace glimmerset {

struct PairWriting {
  // Replace, as Save Glimmerset does; or refuse, claiming every name only while it is free.
  ExistingFiles Existing = ExistingFiles::Replace;
  // False for a batch, which asks once at its end for everything to reach the disk (SyncFolder).
  bool WaitForDisk = true;
};

// A grid of fewer than two rows is not written, as Save Glimmerset leaves it out, and its hidden
// words file stays as it is. Throws FileWriteError "Cannot create file %s" naming the file that
// failed, or FileExistsError.
void WritePuzzlePair(const LetterGrid& grid, const std::vector<std::string>& answers, const HiddenExtras& hidden,
                     const QString& gridFile, const QString& answerFile, PairWriting how = {});

}  // namespace glimmerset
