// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureReaderProgram.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "CliSupport.h"
#include "files/HelperPrograms.h"

namespace glimmerset::cli {

namespace {
constexpr char kReaderName[] = "glimmerset-read-picture";
}  // namespace

int RunPictureReaderProgram(int argc, char** argv) {
  const QString program = HelperProgram(QLatin1String(kReaderName));
  const QByteArray file = QFile::encodeName(program);
  // The arguments are passed on whole, argv[0] included, followed by the null entry that execv
  // requires.
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(nullptr);
  ::execv(file.constData(), arguments.data());
  // execv returns only when it fails, so reaching this line means the helper never started, and
  // errno still holds execv's reason.
  const QString reason = QString::fromLocal8Bit(std::strerror(errno));
  PrintError(Cli::tr("Pictures cannot be read: %1 could not be started (%2)").arg(program, reason));
  return kBadInput;
}

}  // namespace glimmerset::cli
