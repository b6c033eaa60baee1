// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli writing onto a full disk says why it cannot ("Cannot create file %s: No space
// left on device"), ends with status 2 and leaves nothing of what it began on the disk. The full
// disk is a real one: a small tmpfs, mounted in the test's folder (as root).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstring>

#include "CliFolder.h"

using namespace glimmerset::testing;

namespace {

class CliFullDisk : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("disk")));
    if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=16k", "tmpfs", Path(QStringLiteral("disk"))}) != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here (the full-disk tests need root): skipped";
    mounted = true;
  }
  void TearDown() override {
    if (mounted) QProcess::execute(QStringLiteral("umount"), {Path(QStringLiteral("disk"))});
  }
  // Fills the disk to its last byte.
  void Fill() const {
    QFile fill(Path(QStringLiteral("disk/fill")));
    ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'f');
    while (fill.write(block) == block.size()) {
    }
  }
  bool mounted = false;
};

TEST_F(CliFullDisk, AWriteOntoAFullDiskNamesTheReasonAndLeavesNothing) {
  Write(QStringLiteral("words.txt"), "CAT\nDOG\nBIRD\nFISH\n");
  ASSERT_EQ(Run({"make", "words.txt", "--out", "p", "--seed", "1"}).Status, 0);
  Fill();
  const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
  struct Case {
    QStringList arguments;
    QString failing;  // the file the message names
  };
  const Case cases[] = {
      {{"make", "words.txt", "--out", "disk/f"}, "disk/f.glm"},
      {{"make", "words.txt", "--out", "disk/f", "--count", "3"}, "disk/f-001.glm"},
      {{"export", "p", "--html", "disk/p.html"}, "disk/p.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Err, QStringLiteral("Cannot create file %1: %2\n").arg(c.failing, noSpace));
    EXPECT_EQ(QDir(Path(QStringLiteral("disk"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("fill")});
  }
}

}  // namespace
