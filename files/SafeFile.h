// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SafeFile: replacing a file only once its new content is surely on the disk. A single file is
// written as a set of one (SafeFileSet.h): the new bytes go to a file of their own beside the old
// one, every write and the flush to the disk are checked, and only then does the new file take the
// old one's place. Any failure leaves the old file byte for byte as it was. Only a regular file
// is ever replaced, and through a link only as LinkRule.h allows; anything else is refused with
// "Cannot create file %s" and left untouched.

#include <QIODevice>
#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CommandError.h"

namespace glimmerset {

// "Cannot create file %s", with the reason the system gave ("No space left on device"), for
// callers that say more than the file name.
class FileWriteError : public CommandError {
 public:
  FileWriteError(const std::string& text, std::string reason) : CommandError(text), reason_(std::move(reason)) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// Writes every byte to a device (a settings probe, a file of a system without the set's calls),
// checking each write (a short write goes on with the rest).
// For a file it then flushes its buffer and asks the system to put the file on the disk. False
// on any failure.
// Without waitForDisk the file is left to the system to put on the disk in its own time.
bool WriteAllBytes(QIODevice& device, std::string_view bytes, bool waitForDisk = true);

// Replaces the file with the bytes, safely. Throws FileWriteError "Cannot create file %s" with
// the reason, or FolderBusyError (FolderLock.h) when another program holds the folder.
void ReplaceFile(const QString& fileName, std::string_view bytes);

// For batches of files: writes the files as one set (WriteFileSet in SafeFileSet.h), replacing
// those that are there, without waiting for the disk after each one; the batch then asks once for
// everything to reach the disk (SyncFolder). Throws CommandError "Cannot create file %s" naming
// the file that failed, leaving none of the new files behind.
void PlaceFilesQuickly(const std::vector<std::pair<QString, std::string>>& files);
// Asks the system to put everything written below the folder on the disk; false on failure.
bool SyncFolder(const QString& folder);

}  // namespace glimmerset
