// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli print and export never write over the puzzles they are given: an output that is
// one of their files, or that goes by a puzzle file's name, is refused, as is an existing file
// without --force; every refusal names the file and leaves every file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <map>

#include "CliFolder.h"
#include "CliRun.h"

using namespace glimmerset::testing;

namespace {

class CliDocumentOutput : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // CAT across the top row of a 2 by 3 grid, as two pairs made in a batch, and a word list.
    const QByteArray grid = "2\r\n3\r\nC\r\nA\r\nT\r\n\r\nX\r\nY\r\nZ\r\n\r\n\r\n\r\n\r\n\r\n";
    for (const char* name : {"an-001", "an-002"}) {
      Write(QLatin1String(name) + QStringLiteral(".glm"), grid);
      Write(QLatin1String(name) + QStringLiteral(".ans"), "CAT\r\n");
    }
    Write(QStringLiteral("an-002.hidden"), "");
    Write(QStringLiteral("list.txt"), "CAT\r\nTAX\r\n");
    Write(QStringLiteral("old.pdf"), "old pages");
    Write(QStringLiteral("old.html"), "old page");
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("an-001.ans")), Path(QStringLiteral("link.pdf"))));
  }
  // Every file of the folder with its bytes, to show that nothing changed.
  std::map<QString, QByteArray> Files() const {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::System)) files[name] = Read(name);
    return files;
  }
  // The names a shell gives a pattern such as an-00*, in its order.
  QStringList Glob(const QString& pattern) const { return QDir(dir.path()).entryList({pattern}, QDir::Files, QDir::Name); }
};

TEST_F(CliDocumentOutput, AnOutputThatIsAPuzzleFileIsRefusedAndNothingChanges) {
  struct Case {
    QStringList arguments;
    const char* message;
  };
  const QStringList pattern = Glob(QStringLiteral("an-00*"));
  ASSERT_EQ(pattern.value(0), QStringLiteral("an-001.ans"));
  const Case cases[] = {
      // the shell hands the first name of the pattern to the option
      {QStringList{"print", "--pdf"} + pattern, "--pdf an-001.ans names a puzzle file"},
      {QStringList{"print", "--book"} + pattern, "--book an-001.ans names a puzzle file"},
      {QStringList{"export", "--html"} + pattern, "--html an-001.ans names a puzzle file"},
      {{"print", "an-001", "--key", "--pdf", "an-001.glm"}, "--pdf an-001.glm names a puzzle file"},
      {{"print", "an-001", "--pdf", "AN-002.GLM", "--force"}, "--pdf AN-002.GLM names a puzzle file"},
      {{"print", "an-002", "--pdf", "an-002.hidden", "--force"}, "--pdf an-002.hidden names a puzzle file"},
      {{"export", "an-001", "--html", "new.ans"}, "--html new.ans names a puzzle file"},
      // an input under a name of another kind, or reached through a link
      {{"print", "an-001.glm", "list.txt", "--pdf", "list.txt", "--force"}, "--pdf list.txt is a file of a puzzle it is given"},
      {{"export", "an-001.glm", "list.txt", "--html", "./list.txt", "--force"}, "--html ./list.txt is a file of a puzzle it is given"},
      {{"print", "an-001", "--pdf", "link.pdf", "--force"}, "--pdf link.pdf is a file of a puzzle it is given"},
  };
  const auto before = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.Err.contains(QString::fromUtf8(c.message))) << result.Err.toStdString();
    EXPECT_FALSE(result.Err.contains(QStringLiteral("printed"))) << result.Err.toStdString();
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(CliDocumentOutput, AnExistingOutputIsReplacedOnlyWithForce) {
  struct Case {
    QStringList arguments;
    QString file;
    const char* refusal;
    QByteArray start;  // how the replaced file begins
  };
  const Case cases[] = {
      {{"print", "an-001", "--pdf", "old.pdf"}, "old.pdf", "old.pdf exists already: give --force to replace it, or another --pdf", "%PDF-"},
      {{"print", "an-001", "an-002", "--book", "old.pdf"}, "old.pdf", "old.pdf exists already: give --force to replace it, or another --book", "%PDF-"},
      {{"export", "an-001", "--html", "old.html"}, "old.html", "old.html exists already: give --force to replace it, or another --html", "<!DOCTYPE html>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    Write(c.file, "old");
    const CliResult refused = Run(c.arguments);
    EXPECT_EQ(refused.Status, 2);
    EXPECT_TRUE(refused.Err.contains(QString::fromUtf8(c.refusal))) << refused.Err.toStdString();
    EXPECT_EQ(Read(c.file), QByteArray("old"));

    const CliResult forced = Run(c.arguments + QStringList{"--force"});
    EXPECT_EQ(forced.Status, 0) << forced.Err.toStdString();
    EXPECT_TRUE(Read(c.file).startsWith(c.start));
  }
  // A new file needs no --force, and standard output is never refused.
  EXPECT_EQ(Run({"print", "an-001", "--pdf", "new.pdf"}).Status, 0);
  const CliResult piped = Run({"print", "an-001", "--pdf", "-"});
  EXPECT_EQ(piped.Status, 0) << piped.Err.toStdString();
  EXPECT_TRUE(piped.OutBytes.startsWith("%PDF-"));
}

}  // namespace
