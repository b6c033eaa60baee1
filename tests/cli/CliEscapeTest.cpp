// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Terminal escapes in a grid file, a word list or a file name come out of glimmerset-cli escaped
// (\x1b), on standard output and standard error alike, so none reaches the terminal; JSON stays
// valid and names the file as it is.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "CliFolder.h"
#include "CliRun.h"

using namespace glimmerset::testing;

namespace {

class CliEscape : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Write(QStringLiteral("words.txt"), "CAT\nDOG\nBIRD\nFISH\n");
    ASSERT_EQ(Run({"make", "words.txt", "--seed", "4", "--out", "plain", "--quiet"}).Status, 0);
  }
  // The bytes that make a terminal act: ESC, BEL and the C1 control CSI (in UTF-8).
  static bool HoldsControls(const QByteArray& bytes) { return bytes.contains('\x1b') || bytes.contains('\x07') || bytes.contains("\xc2\x9b"); }
};

TEST_F(CliEscape, EscapesFromFilesComeOutEscaped) {
  // A grid file whose first line sets the terminal's title and rings its bell.
  Write(QStringLiteral("titled.glm"), "\x1b]0;owned\x07\r\n2\r\n");
  QFile::copy(Path(QStringLiteral("plain.ans")), Path(QStringLiteral("titled.ans")));
  Write(QStringLiteral("coloured.txt"), "R\x1b[31mED\nCAT\nDOG\nBIRD\n");
  const QString cleared = QStringLiteral("c\x1b[2J");
  struct Case {
    QStringList arguments;
    QString error;  // standard error as it is to read
  };
  const Case cases[] = {
      {{"solve", "titled"}, "titled.glm: line 1: '\\x1b]0;owned\\x07' is not a valid integer value\n"},
      {{"make", "coloured.txt", "--out", "coloured", "--quiet"}, "coloured.txt: line 1: \"R\\x1b[31mED\" is read as RMED\n"},
      {{"solve", cleared + ".glm"}, "Cannot open file c\\x1b[2J.ans\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QProcess cli;
    cli.setWorkingDirectory(dir.path());
    cli.start(QStringLiteral(GLIMMERSET_CLI), c.arguments);
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QByteArray out = cli.readAllStandardOutput(), err = cli.readAllStandardError();
    EXPECT_FALSE(HoldsControls(out)) << out.toStdString();
    EXPECT_FALSE(HoldsControls(err)) << err.toStdString();
    EXPECT_EQ(err.toStdString(), c.error.toStdString());
  }
}

TEST_F(CliEscape, JsonNamesAFileWithControlsAndStaysValid) {
  const QString name = QStringLiteral("c\u009b2J\x1b[0m");
  for (const char* extension : {".glm", ".ans"})
    ASSERT_TRUE(QFile::copy(Path(QStringLiteral("plain") + QLatin1String(extension)), Path(name + QLatin1String(extension))));
  QProcess cli;
  cli.setWorkingDirectory(dir.path());
  cli.start(QStringLiteral(GLIMMERSET_CLI), {"solve", name, "--json"});
  ASSERT_TRUE(cli.waitForFinished(60000));
  const QByteArray out = cli.readAllStandardOutput();
  EXPECT_FALSE(HoldsControls(out)) << out.toStdString();
  QJsonParseError error;
  const QJsonDocument report = QJsonDocument::fromJson(out, &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_EQ(report.object().value("grid").toObject().value("file").toString(), name + QStringLiteral(".glm"));
}

}  // namespace
