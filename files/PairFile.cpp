// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PairFile.h"

#include "FileNames.h"
#include "GridText.h"
#include "HiddenExtras.h"
#include "TextLines.h"

namespace glimmerset {

void WritePuzzlePair(const LetterGrid& grid, const std::vector<std::string>& answers, const HiddenExtras& hidden,
                     const QString& gridFile, const QString& answerFile, PairWriting how) {
  std::vector<FileChange> files;
  const bool withGrid = grid.RowCount() >= 2;
  if (withGrid) files.push_back({gridFile, JoinTextLines(GridFileLines(grid))});
  files.push_back({answerFile, JoinTextLines(answers)});
  // The hidden words file's name is only tried when there is something to hide, or an old file
  // (or link) of that name to remove: a name too long for it then fails nothing.
  const QString hiddenFile = HiddenExtrasFileOf(gridFile);
  if (withGrid && !hidden.Empty()) files.push_back({hiddenFile, HiddenExtrasText(hidden)});
  else if (withGrid && NameIsTaken(hiddenFile)) files.push_back({hiddenFile, std::nullopt});
  WriteFileSet(files, how.Existing, how.WaitForDisk);
}

}  // namespace glimmerset
