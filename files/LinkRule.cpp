// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkRule.h"

#ifdef Q_OS_UNIX

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#include "SafeFileCalls.h"

namespace glimmerset {

namespace {

// As the system gives up on a chain of links.
constexpr int kMostLinks = 40;

// Why the one link at path may not be followed; none when it may.
std::optional<QString> RefusalOf(const QByteArray& path, const struct stat& link) {
  if (link.st_uid != ::geteuid()) return QStringLiteral("it is a link that another user owns");
  struct stat folder {};
  if (::stat(safefiles::FolderOf(path).constData(), &folder) != 0) return safefiles::SystemReason(errno);
  if (folder.st_mode & (S_IWGRP | S_IWOTH)) return QStringLiteral("it is a link in a folder that others may write to");
  return std::nullopt;
}

}  // namespace

std::optional<QString> LinkRefusal(const QByteArray& path) {
  QByteArray at = path;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat status {};
    if (::lstat(at.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::nullopt;
    if (std::optional<QString> refusal = RefusalOf(at, status)) return refusal;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(at.constData(), target, sizeof target);
    if (length < 0) return safefiles::SystemReason(errno);
    if (length == sizeof target) return safefiles::SystemReason(ENAMETOOLONG);
    const QByteArray next(target, length);
    at = next.startsWith('/') ? next : safefiles::FolderOf(at) + "/" + next;
  }
  return safefiles::SystemReason(ELOOP);
}

}  // namespace glimmerset

#else

namespace glimmerset {
std::optional<QString> LinkRefusal(const QByteArray&) { return std::nullopt; }
}  // namespace glimmerset

#endif
