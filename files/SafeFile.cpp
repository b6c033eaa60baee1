// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <QFileDevice>
#include <cerrno>

#include "FileNames.h"
#include "SafeFileSet.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace glimmerset {

namespace {

// Asks the system to put the file's data on the disk; a file system that cannot do so is fine.
bool SyncToDisk(QFileDevice& file) {
#ifdef Q_OS_UNIX
  const int handle = file.handle();
  // A device without a system handle counts as success.
  if (handle < 0) return true;
  if (::fsync(handle) == 0) return true;
  // These errno values mean the file system cannot sync or is read-only, and are not treated as
  // failures.
  return errno == EINVAL || errno == ENOTSUP || errno == EROFS;
#else
  Q_UNUSED(file);
  return true;
#endif
}

}  // namespace

bool WriteAllBytes(QIODevice& device, std::string_view bytes, bool waitForDisk) {
  const char* next = bytes.data();
  qint64 left = static_cast<qint64>(bytes.size());
  while (left > 0) {
    const qint64 written = device.write(next, left);
    // A write that takes nothing counts as failure, so the loop cannot spin forever.
    if (written <= 0) return false;
    next += written;
    left -= written;
  }
  // Only file devices are flushed and synced; other devices are done once every byte is written.
  if (auto* file = qobject_cast<QFileDevice*>(&device)) {
    if (!file->flush() || file->error() != QFileDevice::NoError) return false;
    if (waitForDisk && !SyncToDisk(*file)) return false;
  }
  return true;
}

void ReplaceFile(const QString& fileName, std::string_view bytes) {
  // waitForDisk is true, so the new content is synced before it replaces the old file.
  WriteFileSet({{fileName, std::string(bytes)}}, ExistingFiles::Replace, true);
}

void PlaceFilesQuickly(const std::vector<std::pair<QString, std::string>>& files) {
  std::vector<FileChange> changes;
  for (const auto& [fileName, bytes] : files) changes.push_back({fileName, bytes});
  // No sync per file; callers finish the batch with SyncFolder.
  WriteFileSet(changes, ExistingFiles::Replace, false);
}

bool SyncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  // O_DIRECTORY makes open fail on a path that is not a folder, which returns false.
  const int handle = ::open(FileNameBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return false;
#ifdef Q_OS_LINUX
  // syncfs flushes the whole file system holding the folder. Elsewhere, sync() flushes everything
  // but reports no failure, so the result is true.
  const bool synced = ::syncfs(handle) == 0;
#else
  ::sync();
  const bool synced = true;
#endif
  ::close(handle);
  return synced;
#else
  Q_UNUSED(folder);
  return true;
#endif
}

}  // namespace glimmerset
