// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SafeFileSet: files that belong together (a puzzle's grid, answer list and hidden words) written,
// or replaced, as a whole. With the folder locked against other runs of the program, every new
// file is written in full under a name of its own beside its place; a commit record then names
// what is to happen, and the files take their places. Replacing, each new file changes places
// with the old one in one step, so a failure half-way puts the old ones back. Creating, each name
// is claimed only if it is still free, so of two runs writing the same names one succeeds and the
// other changes nothing.
//
// A run killed at any moment leaves the old set, or a commit record from which the next set
// written into the folder completes the new one: that run first finishes every recorded commit
// and removes the files a killed run left half-written, so nothing left behind stops it.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "SafeFile.h"

namespace glimmerset {

// One file of a set: its new content, or none to remove the file that is there.
struct FileChange {
  QString Name;
  std::optional<std::string> Bytes;
};

enum class ExistingFiles { Replace, Refuse };

// A name of the set that is taken, when existing files are refused.
class FileExistsError : public CommandError {
 public:
  explicit FileExistsError(const QString& name);
  QString Name;
};

// Writes the set as a whole. Only a regular file (or a link to one, written through) is replaced
// or removed; a name that holds anything else is refused. Throws FileWriteError "Cannot create
// file %s" with the system's reason, naming the file that failed, or FileExistsError; nothing of
// the set is changed then. waitForDisk waits until the files are on the disk; without it a batch
// leaves that to the system (and may call SyncFolder at its end).
void WriteFileSet(const std::vector<FileChange>& files, ExistingFiles existing, bool waitForDisk);

// The part of a temporary file's or commit record's name that marks it as the program's own.
inline constexpr const char* kPartSuffix = ".glimmerset-part";
inline constexpr const char* kCommitSuffix = ".glimmerset-commit";

}  // namespace glimmerset
