// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFileLeftovers.h"

#ifdef Q_OS_UNIX

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "CommitRecord.h"
#include "SafeFileCalls.h"

namespace glimmerset {

using namespace safefiles;

namespace {

// The record a killed run left in the folder, when it is one this run may complete: a whole
// record naming only files of that folder and parts of the program's own names. Anything else (a
// record cut short, one naming files elsewhere) completes nothing.
std::optional<CommitRecord> LeftRecord(const QByteArray& recordFile) {
  Handle file(::open(recordFile.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  constexpr qsizetype kMostBytes = 1 << 20;
  QByteArray bytes;
  char buffer[4096];
  for (ssize_t got; (got = ::read(file.get(), buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || bytes.size() + got > kMostBytes) return std::nullopt;
    bytes.append(buffer, got);
  }
  std::optional<CommitRecord> record = ParseCommitRecord(bytes);
  const QByteArray folder = FolderOf(recordFile);
  if (record)
    for (const CommitRecord::File& entry : record->Files) {
      const QByteArray part = BaseOf(entry.Part);
      if (FolderOf(entry.Path) != folder || FolderOf(entry.Part) != folder || BaseOf(entry.Path).isEmpty() ||
          !part.startsWith('.') || !EndsWith(part.constData(), kPartSuffix))
        return std::nullopt;
    }
  return record;
}

// True for a file of this user; another user's leftovers are theirs to finish.
bool OwnFile(const QByteArray& path) {
  struct stat status {};
  return ::lstat(path.constData(), &status) == 0 && status.st_uid == ::geteuid();
}

// Completes the commit that a killed run recorded: every new file takes its place (or, when a
// name a run meant to claim was taken meanwhile, none does), and the record goes.
void FinishCommit(const QByteArray& recordFile) {
  if (!OwnFile(recordFile)) return;
  const std::optional<CommitRecord> record = LeftRecord(recordFile);
  bool claimed = true;
  for (const CommitRecord::File& file : record ? record->Files : std::vector<CommitRecord::File>{}) {
    const std::optional<ino_t> part = InodeAt(file.Part);
    if (!file.Write) {
      // Removed once its file moved to the part's name; not yet while it stands at its own.
      if (InodeAt(file.Path) == file.PartNumber) ::unlink(file.Path.constData());
      ::unlink(file.Part.constData());
    } else if (part == file.PartNumber) {
      const bool placed = record->Existing == ExistingFiles::Replace ? ::rename(file.Part.constData(), file.Path.constData()) == 0
                                                                      : ClaimName(file.Part, file.Path);
      if (!placed && errno == EEXIST) {
        claimed = false;
        break;
      }
    } else if (part) {
      ::unlink(file.Part.constData());  // the old file, changed places with the new one
    }
  }
  if (!claimed)
    for (const CommitRecord::File& file : record->Files) {
      if (file.Write && InodeAt(file.Path) == file.PartNumber) ::unlink(file.Path.constData());
      ::unlink(file.Part.constData());
    }
  ::unlink(recordFile.constData());
}

}  // namespace

void FinishLeftovers(const QByteArray& folder) {
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  std::vector<QByteArray> records, parts;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] != '.') continue;
    if (EndsWith(entry->d_name, kCommitSuffix)) records.push_back(folder + "/" + entry->d_name);
    if (EndsWith(entry->d_name, kPartSuffix)) parts.push_back(folder + "/" + entry->d_name);
  }
  ::closedir(dir);
  for (const QByteArray& record : records) FinishCommit(record);
  for (const QByteArray& part : parts)
    if (OwnFile(part)) ::unlink(part.constData());
}

}  // namespace glimmerset

#endif
