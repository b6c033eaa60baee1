// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFileCalls.h"

#include <cerrno>
#include <cstring>

#include "SafeFile.h"
#include "TextFile.h"

namespace glimmerset::safefiles {

// The C library's text for the error number, decoded with the local 8-bit encoding.
QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

void CannotCreate(const QString& fileName, const QString& reason) {
  // The message carries DisplayName's form of the file name, and the system's reason is kept apart
  // in FileWriteError.
  throw FileWriteError("Cannot create file " + DisplayName(fileName), reason.toStdString());
}

}  // namespace glimmerset::safefiles

#ifdef Q_OS_UNIX

#include <QRandomGenerator>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimmerset::safefiles {

Handle::~Handle() {
  if (handle_ >= 0) ::close(handle_);
}

// handle_ becomes -1 before the close, so the destructor never closes the handle again, even when
// this close fails.
bool Handle::Close() { return ::close(std::exchange(handle_, -1)) == 0; }

bool WriteAll(int handle, std::string_view bytes, bool waitForDisk) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t written = ::write(handle, bytes.data() + done, bytes.size() - done);
    // A write interrupted by a signal is retried.
    if (written < 0 && errno == EINTR) continue;
    // A write that took nothing is reported as ENOSPC, so the reason names a full disk.
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  if (!waitForDisk || ::fsync(handle) == 0) return true;
  // The same errno values as SyncToDisk are tolerated: no sync possible, or read-only.
  return errno == EINVAL || errno == ENOTSUP || errno == EROFS;
}

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  // A name without a slash lies in the current folder "."; "/x" lies in "/".
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// With no slash, lastIndexOf gives -1 and mid(0) returns the whole path.
QByteArray BaseOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

QByteArray NameBeside(const QByteArray& path, const char* suffix) {
  constexpr qsizetype kKeptBytes = 200;  // so that the name stays within the file system's limit
  // A 32-bit random number in hex, padded to eight digits. Example: "/d/grid.txt" with suffix S
  // gives "/d/.grid.txt.0000a3f1S".
  const QByteArray tag = QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
  return FolderOf(path) + "/." + BaseOf(path).left(kKeptBytes) + "." + tag + suffix;
}

bool EndsWith(const char* name, const char* suffix) {
  const std::size_t length = std::strlen(name), suffixLength = std::strlen(suffix);
  // The name must be longer than the suffix, so a name that is only the suffix does not count.
  return length > suffixLength && std::strcmp(name + length - suffixLength, suffix) == 0;
}

std::optional<ino_t> InodeAt(const QByteArray& path) {
  struct stat status {};
  // lstat gives the number of a link itself, not of its target.
  if (::lstat(path.constData(), &status) != 0) return std::nullopt;
  return status.st_ino;
}

bool ClaimName(const QByteArray& from, const QByteArray& to) {
#ifdef Q_OS_LINUX
  // RENAME_NOREPLACE fails with EEXIST when the name is taken. Only "unsupported" errors fall
  // through to link().
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
#endif
  // A system or file system that cannot rename without replacing can still link a second name.
  if (::link(from.constData(), to.constData()) != 0) return false;
  ::unlink(from.constData());
  return true;
}

bool ExchangeNames(const QByteArray& one, const QByteArray& other) {
#ifdef Q_OS_LINUX
  if (::renameat2(AT_FDCWD, one.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE) == 0) return true;
  // Unsupported is mapped to EINVAL, so callers check one errno for "cannot exchange here".
  if (errno == ENOSYS || errno == EOPNOTSUPP) errno = EINVAL;
  return false;
#else
  // Without renameat2, no system here can exchange two names in one step.
  errno = EINVAL;
  return false;
#endif
}

}  // namespace glimmerset::safefiles

#endif
