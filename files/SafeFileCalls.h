// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SafeFileCalls: the system calls files are written and finished with (SafeFileSet.h), on names
// in their own bytes: an open handle that closes with its owner, the one write loop, a name's
// folder and base, the names of the program's own files beside a file, a file's number, claiming
// a name only while it is free and exchanging two names, and the one way a failed write is
// reported: "Cannot create file %s" with the system's reason.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>
#include <sys/types.h>
#include <utility>

namespace glimmerset::safefiles {

QString SystemReason(int error);
// Throws FileWriteError "Cannot create file %s" with the reason.
[[noreturn]] void CannotCreate(const QString& fileName, const QString& reason);

// An open file handle, closed with its owner.
class Handle {
 public:
  explicit Handle(int handle = -1) : handle_(handle) {}
  ~Handle();
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
  Handle& operator=(Handle&&) = delete;
  int get() const { return handle_; }
  // Closes it, reporting a failed close (a write the system could not finish) as false.
  bool Close();

 private:
  int handle_;
};

// Writes every byte (a short write goes on with the rest) and, with waitForDisk, asks the system
// to put the file on the disk; a file system that cannot do that is fine. False with errno set on
// failure (ENOSPC for a write that took nothing).
bool WriteAll(int handle, std::string_view bytes, bool waitForDisk);

QByteArray FolderOf(const QByteArray& path);
QByteArray BaseOf(const QByteArray& path);
// A name beside the path for its new content (or its old file while it is removed), or for the
// set's commit record: hidden, marked as the program's own by its suffix, and unique. The one
// scheme of temporary names, which the cleanup of killed runs knows.
QByteArray NameBeside(const QByteArray& path, const char* suffix);
bool EndsWith(const char* name, const char* suffix);
// The file number of what lies at the path (a link itself, not followed); none when nothing does.
std::optional<ino_t> InodeAt(const QByteArray& path);
// Gives the file at from the name to, unless to is taken: false with errno EEXIST when it is.
bool ClaimName(const QByteArray& from, const QByteArray& to);
// Exchanges the files at the two names in one step; false with errno EINVAL where the system
// cannot.
bool ExchangeNames(const QByteArray& one, const QByteArray& other);

}  // namespace glimmerset::safefiles
