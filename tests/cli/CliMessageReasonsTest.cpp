// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli's error reports say why: a file that cannot be opened or created gives the
// system's reason, a faulty grid file the line and what it should hold; and a grid file written
// by hand in small letters holds its words.
#include <gtest/gtest.h>

#include "CliFolder.h"
#include "CliRun.h"

using namespace glimmerset::testing;

namespace {

class CliMessageReasons : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Write(QStringLiteral("words.txt"), "CAT\nDOG\nEMU\n");
    Write(QStringLiteral("only.ans"), "CAT\r\n");
    Write(QStringLiteral("short.glm"), "3\r\n3\r\nC\r\nA\r\nT\r\n");
    Write(QStringLiteral("short.ans"), "CAT\r\n");
    Write(QStringLiteral("minus.glm"), "-3\r\n3\r\nC\r\n");
    Write(QStringLiteral("minus.ans"), "CAT\r\n");
  }
};

TEST_F(CliMessageReasons, EveryReportSaysWhy) {
  const struct {
    QStringList arguments;
    const char* error;  // standard error as it reads
  } cases[] = {
      {{"solve", "only"}, "Cannot open file only.glm: No such file or directory\n"},
      {{"solve", "short"}, "List index out of bounds (5): short.glm ends after line 5, before the last cells of its 3 by 3 grid\n"},
      {{"solve", "minus"}, "List index out of bounds (3): line 1 of minus.glm gives a count of -3: a grid has at least 1 row and 1 "
                           "column\n"},
      {{"make", "words.txt", "--out", "nodir/x"}, "Cannot create file nodir/x.glm: the folder nodir does not exist\n"},
      {{"make", "missing.txt", "--out", "x"}, "Cannot open file missing.txt: No such file or directory\n"},
      {{"print", "only.glm", "--pdf", "nodir/x.pdf"}, "Cannot create file nodir/x.pdf: the folder nodir does not exist\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Err, QString::fromUtf8(c.error));
  }
}

TEST_F(CliMessageReasons, AGridWrittenInSmallLettersHoldsItsWords) {
  Write(QStringLiteral("hand.glm"), "2\r\n3\r\nc\r\na\r\nt\r\n\r\nd\r\no\r\ng\r\n\r\n\r\n\r\n\r\n\r\n");
  Write(QStringLiteral("hand.ans"), "CAT\r\ndog\r\n");
  const CliResult solved = Run({"solve", "hand"});
  EXPECT_EQ(solved.Status, 0) << solved.Out.toStdString();
  EXPECT_TRUE(solved.Out.contains(QStringLiteral("CAT: found at (row 1"))) << solved.Out.toStdString();
  EXPECT_TRUE(solved.Out.contains(QStringLiteral("DOG: found at (row 2"))) << solved.Out.toStdString();
}

}  // namespace
