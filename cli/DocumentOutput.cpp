// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentOutput.h"

#include <QDir>
#include <QFileInfo>

#include "CliSupport.h"
#include "PairOutput.h"
#include "files/HiddenExtras.h"

namespace glimmerset::cli {

namespace {

// Only the suffix is looked at, case-insensitively, so OUT.GLM is refused and a name with no
// suffix passes here.
bool IsPuzzleFileName(const QString& file) {
  const QString suffix = QFileInfo(file).suffix().toLower();
  return suffix == QLatin1String("glm") || suffix == QLatin1String("ans") || suffix == QLatin1String("hidden");
}

// Two spellings of one file, or a link and what it leads to, are one file.
bool SameFile(const QString& one, const QString& other) {
  // Cleaned absolute paths match even when neither file exists ("./a.pdf" and "a.pdf"). Canonical
  // paths resolve links but are empty for a missing file, which is why both must exist before they
  // are compared.
  const QFileInfo a(one), b(other);
  if (QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath())) return true;
  return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

// The hidden words file of each grid counts as an input too; "-" is skipped because it names a
// stream, not a file.
bool IsInput(const QString& file, const std::vector<PairFiles>& pairs) {
  for (const PairFiles& pair : pairs)
    for (const QString& input : {pair.Grid, pair.Answers, HiddenExtrasFileOf(pair.Grid)})
      if (input != kStandardStream && SameFile(file, input)) return true;
  return false;
}

QString Example(const QString& option) {
  return option == QLatin1String("html") ? QStringLiteral("puzzles.html") : QStringLiteral("puzzles.pdf");
}

}  // namespace

// Standard output passes first; then the puzzle-file names and the inputs are refused, and only
// then does CheckOutputFile look at an existing file and force.
void CheckDocumentOutput(const QString& file, const QString& option, const std::vector<PairFiles>& pairs, bool force) {
  if (file == kStandardStream) return;
  if (IsPuzzleFileName(file))
    throw UsageError{Cli::tr("%1 %2 names a puzzle file (.glm, .ans or .hidden) and would write over it: give %1 a "
                             "file of its own, such as %1 %3")
                         .arg(OptionName(option), file, Example(option))};
  if (IsInput(file, pairs))
    throw UsageError{Cli::tr("%1 %2 is a file of a puzzle it is given and would write over it: give %1 a file of its "
                             "own, such as %1 %3")
                         .arg(OptionName(option), file, Example(option))};
  CheckOutputFile(file, force, option);
}

}  // namespace glimmerset::cli
