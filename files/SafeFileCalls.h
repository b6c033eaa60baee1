// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SafeFileCalls: the system calls a set of files (SafeFileSet.h) is written and finished with, on
// names in their own bytes: an open handle that closes with its owner, a name's folder and base,
// the names of the program's own files beside a file, a file's number, and claiming a name only
// while it is free.

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>
#include <utility>

namespace glimmerset::safefiles {

QString SystemReason(int error);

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

QByteArray FolderOf(const QByteArray& path);
QByteArray BaseOf(const QByteArray& path);
// A name beside the path for its new content (or its old file while it is removed), or for the
// set's commit record: hidden, marked as the program's own by its suffix, and unique.
QByteArray NameBeside(const QByteArray& path, const char* suffix);
bool EndsWith(const char* name, const char* suffix);
// The file number of what lies at the path (a link itself, not followed); none when nothing does.
std::optional<ino_t> InodeAt(const QByteArray& path);
// Gives the file at from the name to, unless to is taken: false with errno EEXIST when it is.
bool ClaimName(const QByteArray& from, const QByteArray& to);

}  // namespace glimmerset::safefiles
