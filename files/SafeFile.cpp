// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <QFile>
#include <QFileDevice>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "FileNames.h"
#include "SafeFileSet.h"
#include "TextFile.h"
#include "core/CommandError.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace glimmerset {

namespace {

[[noreturn]] void CannotCreate(const QString& fileName, const QString& reason) {
  throw FileWriteError("Cannot create file " + DisplayName(fileName), reason.toStdString());
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Asks the system to put the file's data on the disk; a file system that cannot do so is fine.
bool SyncToDisk(QFileDevice& file) {
#ifdef Q_OS_UNIX
  const int handle = file.handle();
  if (handle < 0) return true;
  if (::fsync(handle) == 0) return true;
  return errno == EINVAL || errno == ENOTSUP || errno == EROFS;
#else
  Q_UNUSED(file);
  return true;
#endif
}

// A file is replaced by renaming a new one over it: what lies at the name must be a regular file
// (or a link to one), or nothing. A device, a pipe, a socket or a folder there would be replaced
// by a regular file, so it is refused and left as it is.
void RefuseSpecialTarget(const QString& fileName) {
  const FileKind kind = KindOf(fileName);
  if (kind == FileKind::Folder) CannotCreate(fileName, QStringLiteral("it is a folder"));
  if (kind == FileKind::Other) CannotCreate(fileName, QStringLiteral("it is not a regular file"));
}

bool RemoveFile(const QString& fileName) {
#ifdef Q_OS_UNIX
  return ::unlink(FileNameBytes(fileName).constData()) == 0;
#else
  return QFile::remove(fileName);
#endif
}

bool RenameFile(const QString& from, const QString& to, QString& reason) {
  std::error_code failed;
  std::filesystem::rename(FileNameBytes(from).toStdString(), FileNameBytes(to).toStdString(), failed);
  if (failed) reason = QString::fromStdString(failed.message());
  return !failed;
}

// Where the new content of a file is written before it takes the file's place. Qt's file
// functions cannot spell a name holding bytes that are not UTF-8: such a file's new content is
// written under a plain name beside it and renamed to the name's own bytes at the end.
QString WrittenName(const QString& fileName) {
  if (!HasRawBytes(fileName)) return fileName;
  const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
  const QString folder = fileName.left(slash + 1);
  if (HasRawBytes(folder)) CannotCreate(fileName, QStringLiteral("the name of its folder is not UTF-8"));
  return folder + QStringLiteral(".glimmerset-%1.new").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

}  // namespace

bool WriteAllBytes(QIODevice& device, std::string_view bytes, bool waitForDisk) {
  const char* next = bytes.data();
  qint64 left = static_cast<qint64>(bytes.size());
  while (left > 0) {
    const qint64 written = device.write(next, left);
    if (written <= 0) return false;
    next += written;
    left -= written;
  }
  if (auto* file = qobject_cast<QFileDevice*>(&device)) {
    if (!file->flush() || file->error() != QFileDevice::NoError) return false;
    if (waitForDisk && !SyncToDisk(*file)) return false;
  }
  return true;
}

PendingFile::PendingFile(const QString& fileName, std::string_view bytes) : fileName_(fileName) {
  RefuseSpecialTarget(fileName);
  writtenName_ = WrittenName(fileName);
  file_ = std::make_unique<QSaveFile>(writtenName_);
  file_->setDirectWriteFallback(false);
  if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) CannotCreate(fileName, file_->errorString());
  errno = 0;
  if (!WriteAllBytes(*file_, bytes)) {
    const QString reason = file_->error() != QFileDevice::NoError ? file_->errorString() : SystemReason(errno);
    file_->cancelWriting();
    CannotCreate(fileName, reason);
  }
}

PendingFile::~PendingFile() = default;

void PendingFile::Commit() {
  // QSaveFile may still report success after a failed write: its error state decides.
  if (file_->error() != QFileDevice::NoError) {
    const QString reason = file_->errorString();
    file_->cancelWriting();
    CannotCreate(fileName_, reason);
  }
  RefuseSpecialTarget(fileName_);  // something else may have taken the name since
  if (!file_->commit()) CannotCreate(fileName_, file_->errorString());
  if (writtenName_ == fileName_) return;
  QString reason;
  if (!RenameFile(writtenName_, fileName_, reason)) {
    RemoveFile(writtenName_);
    CannotCreate(fileName_, reason);
  }
}

void ReplaceFile(const QString& fileName, std::string_view bytes) { PendingFile(fileName, bytes).Commit(); }

void PlaceFilesQuickly(const std::vector<std::pair<QString, std::string>>& files) {
  std::vector<FileChange> changes;
  for (const auto& [fileName, bytes] : files) changes.push_back({fileName, bytes});
  WriteFileSet(changes, ExistingFiles::Replace, false);
}

bool SyncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  const int handle = ::open(FileNameBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return false;
  const bool synced = ::syncfs(handle) == 0;
  ::close(handle);
  return synced;
#else
  Q_UNUSED(folder);
  return true;
#endif
}

}  // namespace glimmerset
