// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The program asked to stop (SIGTERM, as at the end of a desktop session) while a message box
// waits for an answer: it saves its settings and ends all the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace glimmerset::app {
namespace {

TEST(StopRequestTest, SigtermWhileAMessageBoxIsOpenSavesTheSettingsAndEnds) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // The last puzzle is gone: the start-up shows "Unable to load ..." and waits for OK.
  const QString ini = home.filePath(QStringLiteral("config/Marlock/Glimmerset.conf"));
  {
    QSettings settings(ini, QSettings::IniFormat);
    settings.setValue(QStringLiteral("gridfile"), home.filePath(QStringLiteral("gone.glm")));
    settings.setValue(QStringLiteral("answerfile"), home.filePath(QStringLiteral("gone.ans")));
    settings.setValue(QStringLiteral("Allowed"), QStringLiteral("4"));
  }
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(GLIMMERSET_PROGRAM_FILE), QStringList{});
  ASSERT_TRUE(program.waitForStarted());

  // The box is up once the start-up has read the settings; the request may come before that
  // too, and is then taken once they are read.
  QThread::msleep(4000);
  ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end on SIGTERM";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);

  // All sixteen values were written, the ones read at start among them.
  QSettings saved(ini, QSettings::IniFormat);
  EXPECT_EQ(saved.allKeys().size(), 16) << saved.allKeys().join(' ').toStdString();
  EXPECT_EQ(saved.value(QStringLiteral("Allowed")).toString(), QStringLiteral("4"));
  EXPECT_EQ(saved.value(QStringLiteral("gridfile")).toString(), home.filePath(QStringLiteral("gone.glm")));
}

}  // namespace
}  // namespace glimmerset::app
