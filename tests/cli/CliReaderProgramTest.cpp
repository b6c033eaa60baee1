// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// read runs in the picture reader's program, which glimmerset-cli puts in its place: the other
// commands start without the reader's libraries, and a reader's program that cannot be started
// is said to be so.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "CliRun.h"

namespace glimmerset::testing {
namespace {

// The shared libraries a program loads as it starts, as ldd lists them.
QString LoadedLibraries(const QString& program) {
  QProcess ldd;
  ldd.start(QStringLiteral("ldd"), {program});
  if (!ldd.waitForFinished(60000)) return {};
  return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

TEST(CliReaderProgram, OnlyTheReadersProgramLoadsTheReadersLibraries) {
  const QString cli = QStringLiteral(GLIMMERSET_CLI);
  const QString reader = QFileInfo(cli).dir().filePath(QStringLiteral("glimmerset-read-picture"));
  ASSERT_TRUE(QFileInfo(reader).isExecutable()) << reader.toStdString();
  const QString cliLibraries = LoadedLibraries(cli);
  const QString readerLibraries = LoadedLibraries(reader);
  ASSERT_TRUE(cliLibraries.contains(QStringLiteral("libQt6Core"))) << cliLibraries.toStdString();
  for (const char* library : {"libtesseract", "libopencv_dnn"}) {
    EXPECT_FALSE(cliLibraries.contains(QLatin1String(library))) << library;
    EXPECT_TRUE(readerLibraries.contains(QLatin1String(library))) << library;
  }
}

TEST(CliReaderProgram, ReadWithoutTheReadersProgramIsRefusedWithItsName) {
  // The companion alone, in a folder without the reader's program beside it or below it.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString alone = folder.filePath(QStringLiteral("glimmerset-cli"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMERSET_CLI), alone));
  ASSERT_TRUE(QFile::setPermissions(alone, QFile::permissions(alone) | QFile::ExeOwner));

  QProcess cli;
  cli.start(alone, {QStringLiteral("read"), QStringLiteral("page.png")});
  ASSERT_TRUE(cli.waitForFinished(60000));
  EXPECT_EQ(cli.exitCode(), 2);
  const QString error = QString::fromLocal8Bit(cli.readAllStandardError());
  EXPECT_TRUE(error.startsWith(QStringLiteral("Pictures cannot be read: "))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("glimmerset-read-picture could not be started (No such file or directory)")))
      << error.toStdString();

  // The other commands need no reader.
  cli.start(alone, {QStringLiteral("--version")});
  ASSERT_TRUE(cli.waitForFinished(60000));
  EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace glimmerset::testing
