// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FolderLock: keeps two runs of the program from writing files into one folder at the same time.
// The lock is a file of the program's own in the folder, there only while it is held, that only
// those who may write into the folder may open: one who may only read the folder cannot hold up
// the others' writes. A run waits for another's lock a few seconds at most and then gives up with a
// message that another program holds the folder. A folder where no lock can be kept (a file
// system without locks) is written without one.

#include <QByteArray>
#include <QString>
#include <chrono>

#include "core/CommandError.h"

namespace glimmerset {

// "Cannot create file %s: another program holds the folder %s"
class FolderBusyError : public CommandError {
 public:
  FolderBusyError(const QString& fileName, const QByteArray& folder);
};

// The name of the lock file in each folder the program writes into.
inline constexpr const char* kFolderLockName = ".glimmerset-lock";

// How long a write waits for a folder that another run holds. The command line waits a few
// seconds; the window, whose every moment of waiting shows as a frozen window, a short moment.
inline constexpr std::chrono::milliseconds kDefaultFolderLockWait{5000};
void SetFolderLockWait(std::chrono::milliseconds wait);
std::chrono::milliseconds FolderLockWait();

class FolderLock {
 public:
  // Takes the folder's lock (the folder a path from the root) for writing fileName into it.
  // Throws FolderBusyError when another run holds it for longer than the wait, or when a lock
  // file there cannot be opened to lock.
  FolderLock(const QByteArray& folder, const QString& fileName);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  FolderLock& operator=(FolderLock&&) = delete;

  const QByteArray& Folder() const { return folder_; }
  // Asks the system to put the folder's entries on the disk.
  void Sync() const;

 private:
  QByteArray folder_;
  QByteArray name_;
  int handle_ = -1;
};

}  // namespace glimmerset
