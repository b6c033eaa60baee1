// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AvoidList.h"

#include <QFileInfo>

#include "AnswerText.h"
#include "ProgramFolder.h"
#include "TextFile.h"
#include "core/CommandError.h"
#include "stringutils.h"

namespace glimmerset {

QString BlockListPath() { return ProgramFolderPath() + QStringLiteral("/BlockedWords.txt"); }

std::vector<std::string> AvoidWords(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (const std::string& line : lines) {
    const std::string_view text = TrimControl(line);
    // Blanks and control characters are trimmed first, so an indented # line is still a note.
    if (text.empty() || text.front() == '#') continue;
    CutAnswerLine(text, words);
  }
  return words;
}

// This is read with the same size limit as an answer file.
std::vector<std::string> ReadAvoidList(const QString& fileName) {
  return AvoidWords(ReadFileLines(fileName, kWordListLimit));
}

std::vector<std::string> ShippedBlockList() {
  // A missing list gives no words, without trying to read it.
  if (!QFileInfo(BlockListPath()).isFile()) return {};
  try {
    return ReadAvoidList(BlockListPath());
  } catch (const CommandError&) {
    return {};
  }
}

}  // namespace glimmerset
