// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelperPrograms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace glimmerset {

QString HelperProgram(const QString& name) {
  const QString folder = QCoreApplication::applicationDirPath();
  const QString beside = folder + QLatin1Char('/') + name;
  // An executable beside the running program, as in a build tree, wins; otherwise the helpers'
  // folder path is returned without checking that it exists.
  if (QFileInfo(beside).isExecutable()) return beside;
  return QDir::cleanPath(folder + QStringLiteral("/" GLIMMERSET_HELPER_FOLDER "/") + name);
}

}  // namespace glimmerset
