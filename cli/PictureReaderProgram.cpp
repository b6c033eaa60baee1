// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureReaderProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "CliSupport.h"

namespace glimmerset::cli {

namespace {
constexpr char kReaderName[] = "glimmerset-read-picture";
}  // namespace

QString PictureReaderProgram() {
  const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kReaderName);
  if (QFileInfo(beside).isExecutable()) return beside;
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" GLIMMERSET_HELPER_FOLDER "/") +
                         QLatin1String(kReaderName));
}

int RunPictureReaderProgram(int argc, char** argv) {
  const QString program = PictureReaderProgram();
  const QByteArray file = QFile::encodeName(program);
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(nullptr);
  ::execv(file.constData(), arguments.data());
  const QString reason = QString::fromLocal8Bit(std::strerror(errno));
  PrintError(Cli::tr("Pictures cannot be read: %1 could not be started (%2)").arg(program, reason));
  return kBadInput;
}

}  // namespace glimmerset::cli
