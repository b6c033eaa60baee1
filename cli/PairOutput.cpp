// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PairOutput.h"

#include <QFileInfo>

#include "CliTexts.h"
#include "OptionMessages.h"
#include "core/CommandError.h"
#include "files/FileReasons.h"
#include "files/PairFile.h"

namespace glimmerset::cli {

namespace {

// option defaults to "out", so the refusal points to --out.
UsageError ExistsAlready(const QString& file, const QString& option = QStringLiteral("out")) {
  return UsageError{Cli::tr("%1 exists already: give --force to replace it, or another %2").arg(file, OptionName(option))};
}

}  // namespace

// The checks run in order. A missing parent folder, or a name held by something other than a
// regular file, is a CommandError carrying CreateFailureReason's explanation. A symbolic link
// whose target is missing gets past the exists test through isSymLink and is then refused as not a
// file. An existing regular file is refused unless force is given.
void CheckOutputFile(const QString& file, bool force, const QString& option) {
  const QFileInfo info(file);
  const auto cannotCreate = [&file] { return CommandError("Cannot create file " + file.toStdString(), CreateFailureReason(file)); };
  if (!QFileInfo(info.absolutePath()).isDir()) throw cannotCreate();
  if (!info.exists() && !info.isSymLink()) return;
  if (!info.isFile()) throw cannotCreate();
  if (!force) throw ExistsAlready(file, option);
}

void CheckPairOutput(const QString& stem, bool force) {
  // .hidden is checked for every pair, whether or not the puzzle writes one.
  for (const char* extension : {".glm", ".ans", ".hidden"}) CheckOutputFile(stem + QLatin1String(extension), force);
}

void WriteOutputPair(const LetterGrid& grid, const std::vector<std::string>& answers, const HiddenExtras& hidden,
                     const QString& stem, bool force, bool waitForDisk) {
  const PairWriting how{force ? ExistingFiles::Replace : ExistingFiles::Refuse, waitForDisk};
  // A file that appears between the check and the write comes back as FileExistsError and becomes
  // the same refusal the check gives.
  try {
    WritePuzzlePair(grid, answers, hidden, stem + QStringLiteral(".glm"), stem + QStringLiteral(".ans"), how);
  } catch (const FileExistsError& taken) {
    throw ExistsAlready(taken.Name);
  }
}

}  // namespace glimmerset::cli
