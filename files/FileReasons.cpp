// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileReasons.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "CoreTexts.h"
#include "SafeFile.h"

namespace glimmerset {

namespace {

// strerror's text is in the local 8-bit encoding, so it is decoded from that before it becomes
// UTF-8.
std::string SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)).toStdString(); }

// What the name holds when it is no regular file; empty for a regular file or nothing at all.
std::string NotARegularFile(const QFileInfo& info) {
  // exists() follows the link, so a link whose target is gone is a link that does not exist.
  if (info.isSymLink() && !info.exists()) return "it is a link to nothing";
  if (info.isDir()) return "it is a folder";
  if (info.exists() && !info.isFile()) return "it is not a regular file";
  return {};
}

}  // namespace

std::string OpenFailureReason(const QString& fileName) {
  const QFileInfo info(fileName);
  if (std::string kind = NotARegularFile(info); !kind.empty()) return kind;
  const QByteArray name = QFile::encodeName(fileName);
  // access fails with the system's reason, for example "No such file or directory" or "Permission
  // denied".
  if (::access(name.constData(), R_OK) != 0) return SystemReason(errno);
  QFile file(fileName);
  // When access allows the read but the open still fails, Qt's own error text is given.
  if (!file.open(QIODevice::ReadOnly)) return file.errorString().toStdString();
  return "it could not be read";
}

std::string CreateFailureReason(const QString& fileName) {
  const QFileInfo info(fileName);
  const QByteArray folder = QFile::encodeName(info.absolutePath());
  // The folder is checked first, so a missing folder is reported rather than the state of the
  // name.
  if (::access(folder.constData(), F_OK) != 0) return "the folder " + info.path().toStdString() + " does not exist";
  if (!QFileInfo(info.absolutePath()).isDir()) return info.path().toStdString() + " is not a folder";
  if (std::string kind = NotARegularFile(info); !kind.empty()) return kind;
  // Writing into the folder is what creating or replacing the file needs.
  if (::access(folder.constData(), W_OK) != 0) return SystemReason(errno);
  return "it could not be written";
}

QString CommandErrorText(const CommandError& error) {
  QString text = TranslateCoreText(std::string(error.what()));
  std::string why = error.Why();
  // A write error with no Why of its own gives its Reason instead, so the user still sees why.
  if (const auto* write = dynamic_cast<const FileWriteError*>(&error); write && why.empty()) why = write->Reason();
  if (!why.empty()) text += QStringLiteral(": ") + TranslateCoreText(why);
  return text;
}

}  // namespace glimmerset
