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
#include "TextFile.h"
#include "core/CommandError.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace glimmerset {

namespace {

// The old content is kept for an undo only up to this size; a bigger file cannot be put back.
constexpr qint64 kMaxKeptBytes = 64LL * 1024 * 1024;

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

std::optional<std::string> OldContent(const QString& fileName) {
  QFile file;
  if (!OpenRegularFile(file, fileName)) return std::nullopt;
  const qint64 size = file.size();
  if (size > kMaxKeptBytes) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError || bytes.size() != size) return std::nullopt;
  return bytes.toStdString();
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

// Creates a file that must not exist yet, by the bytes of its name; false with the system's
// reason when it cannot.
bool CreateNewFile(QFile& file, const QString& fileName, QString& reason) {
#ifdef Q_OS_UNIX
  const int handle = ::open(FileNameBytes(fileName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (handle < 0) {
    reason = SystemReason(errno);
    return false;
  }
  if (file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) return true;
  reason = file.errorString();
  ::close(handle);
  return false;
#else
  file.setFileName(fileName);
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::NewOnly)) return true;
  reason = file.errorString();
  return false;
#endif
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

void PendingFile::KeepOldContent() {
  existed_ = FileExists(fileName_);
  oldBytes_ = OldContent(fileName_);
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

bool PendingFile::Restore() {
  if (!existed_) return RemoveFile(fileName_);
  if (!oldBytes_) return false;
  try {
    ReplaceFile(fileName_, *oldBytes_);
  } catch (const CommandError&) {
    return false;
  }
  return true;
}

void ReplaceFile(const QString& fileName, std::string_view bytes) { PendingFile(fileName, bytes).Commit(); }

void ReplaceFilesTogether(PendingFile* const* files, std::size_t count) {
  // The last one is never undone: only the ones before it keep their old content.
  for (std::size_t i = 0; i + 1 < count; ++i) files[i]->KeepOldContent();
  for (std::size_t i = 0; i < count; ++i) {
    try {
      files[i]->Commit();
    } catch (const CommandError&) {
      for (std::size_t done = i; done > 0; --done) files[done - 1]->Restore();
      throw;
    }
  }
}

void PlaceFilesQuickly(const std::vector<std::pair<QString, std::string>>& files) {
  // A file that is not there yet is written in its place (and removed again on failure); one
  // that is there gets its new content beside it, renamed over it once every file is written, so
  // there is no moment without either.
  std::vector<QString> written;
  const auto removeWritten = [&written] {
    for (const QString& file : written) RemoveFile(file);
  };
  for (const auto& [fileName, bytes] : files) {
    try {
      RefuseSpecialTarget(fileName);
    } catch (const CommandError&) {
      removeWritten();
      throw;
    }
    const QString place = FileExists(fileName) ? fileName + QStringLiteral(".part") : fileName;
    QFile file;
    QString reason;
    const bool opened = CreateNewFile(file, place, reason);
    if (opened) written.push_back(place);
    if (!opened || !WriteAllBytes(file, bytes, false)) {
      if (opened) reason = file.errorString();
      file.close();
      removeWritten();
      CannotCreate(fileName, reason);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (written[i] == files[i].first) continue;
    QString reason;
    if (!RenameFile(written[i], files[i].first, reason)) {
      removeWritten();
      CannotCreate(files[i].first, reason);
    }
  }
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
