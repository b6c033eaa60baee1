// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PairFile.h"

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
  if (withGrid) {
    FileChange hiddenFile{HiddenExtrasFileOf(gridFile), std::nullopt};
    if (!hidden.Empty()) hiddenFile.Bytes = HiddenExtrasText(hidden);
    files.push_back(std::move(hiddenFile));
  }
  WriteFileSet(files, how.Existing, how.WaitForDisk);
}

}  // namespace glimmerset
