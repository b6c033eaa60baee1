// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderLock.h"

#include <atomic>
#include <thread>

#include "FileNames.h"
#include "SafeFile.h"
#include "SafeFileCalls.h"
#include "TextFile.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glimmerset {

namespace {
std::atomic<long long> waitMilliseconds{kDefaultFolderLockWait.count()};
}  // namespace

FolderBusyError::FolderBusyError(const QString& fileName, const QByteArray& folder)
    : CommandError("Cannot create file " + DisplayName(fileName) + ": another program holds the folder " +
                   DisplayName(FileNameFromBytes(folder))) {}

void SetFolderLockWait(std::chrono::milliseconds wait) { waitMilliseconds = wait.count(); }
std::chrono::milliseconds FolderLockWait() { return std::chrono::milliseconds(waitMilliseconds.load()); }

#ifdef Q_OS_UNIX

namespace {

// The lock file may be opened for writing by those who may write into the folder, no others.
void ShareLikeTheFolder(int handle, const QByteArray& folder) {
  struct stat status {};
  if (::stat(folder.constData(), &status) != 0) return;
  mode_t mode = S_IRUSR | S_IWUSR;
  if (status.st_mode & S_IWGRP) mode |= S_IRGRP | S_IWGRP;
  if (status.st_mode & S_IWOTH) mode |= S_IROTH | S_IWOTH;
  ::fchmod(handle, mode);
}

// The folder's lock file opened for writing, made when it is not there; -1 where none can be made
// (the folder cannot be written into at all, which the write itself then reports). Throws when
// one is there but cannot be opened for writing: it is not this user's to lock.
int OpenLockFile(const QByteArray& name, const QByteArray& folder, const QString& fileName) {
  constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int handle = ::open(name.constData(), kFlags);
  if (handle < 0 && errno == ENOENT) {
    handle = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (handle >= 0) ShareLikeTheFolder(handle, folder);
    if (handle < 0 && errno == EEXIST) handle = ::open(name.constData(), kFlags);
    if (handle < 0 && errno != EEXIST) return -1;
  }
  if (handle < 0 && errno == EROFS) return -1;
  struct stat status {};
  if (handle >= 0 && ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) return handle;
  const int error = handle < 0 ? errno : EINVAL;
  if (handle >= 0) ::close(handle);
  throw FileWriteError("Cannot create file " + DisplayName(fileName),
                       "the folder's lock " + DisplayName(FileNameFromBytes(name)) + " cannot be taken: " +
                           safefiles::SystemReason(error).toStdString());
}

// True while the open lock file is still the one at its name (the holder before removes it as it
// lets go, and a lock on a removed file keeps no one out).
bool StillAtItsName(int handle, const QByteArray& name) {
  struct stat open {}, named {};
  return ::fstat(handle, &open) == 0 && ::lstat(name.constData(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

}  // namespace

FolderLock::FolderLock(const QByteArray& folder, const QString& fileName)
    : folder_(folder), name_(folder + "/" + kFolderLockName) {
  const auto deadline = std::chrono::steady_clock::now() + FolderLockWait();
  for (;;) {
    handle_ = OpenLockFile(name_, folder, fileName);
    if (handle_ < 0) return;
    int locked;
    while ((locked = ::flock(handle_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0 && StillAtItsName(handle_, name_)) return;
    const bool withoutLocks = locked != 0 && errno != EWOULDBLOCK;
    ::close(std::exchange(handle_, -1));
    if (withoutLocks) return;  // a file system without locks: written without, as it always was
    if (locked == 0) continue;  // it was let go and removed meanwhile: the next one is free
    if (std::chrono::steady_clock::now() >= deadline) throw FolderBusyError(fileName, folder);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The lock file goes while it is held, so no folder keeps one once the program is done in it.
FolderLock::~FolderLock() {
  if (handle_ < 0) return;
  ::unlink(name_.constData());
  ::close(handle_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)), name_(std::move(other.name_)), handle_(std::exchange(other.handle_, -1)) {}

void FolderLock::Sync() const {
  const int folder = ::open(folder_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

#else

FolderLock::FolderLock(const QByteArray& folder, const QString&) : folder_(folder) {}
FolderLock::~FolderLock() = default;
FolderLock::FolderLock(FolderLock&& other) noexcept : folder_(std::move(other.folder_)), name_(std::move(other.name_)) {}
void FolderLock::Sync() const {}

#endif

}  // namespace glimmerset
