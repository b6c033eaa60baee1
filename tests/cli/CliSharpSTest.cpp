// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// ß and ẞ are one letter all the way round: a German list made into a puzzle, printed and read
// back from its page keeps STRAẞE whole, however the page's text gives the letter.
#include <gtest/gtest.h>

#include "CliFolder.h"
#include "CliRun.h"

using namespace glimmerset::testing;

namespace {

class CliSharpS : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
};

TEST_F(CliSharpS, AListWordWithSharpSIsReadBackWholeFromAPrintedPage) {
  ASSERT_TRUE(dir.isValid());
  Write(QStringLiteral("de.txt"), "Straße\nKÄFER\nMÖWE\nBÄR\nBROT\nMILCH\nSCHULE\nHUND\nKATZE\n");
  const CliResult made = Run({"make", "de.txt", "--out", "de", "--seed", "5", "--size", "12", "--quiet"});
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  EXPECT_TRUE(Read(QStringLiteral("de.ans")).startsWith("STRAẞE\r\n"));
  const CliResult printed = Run({"print", "de", "--pdf", "de.pdf", "--quiet"});
  ASSERT_EQ(printed.Status, 0) << printed.Err.toStdString();

  const CliResult read = Run({"read", "de.pdf", "--out", "back"});
  ASSERT_TRUE(read.Status == 0 || read.Status == 1) << read.Err.toStdString();
  const QStringList answers = QString::fromUtf8(Read(QStringLiteral("back.ans"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  EXPECT_TRUE(answers.contains(QStringLiteral("STRAẞE"))) << answers.join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(answers.contains(QStringLiteral("STRAE"))) << answers.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(answers.contains(QStringLiteral("KÄFER"))) << answers.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
