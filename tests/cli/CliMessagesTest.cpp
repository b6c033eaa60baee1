// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli says what is wrong and tries nothing it has no need of: a faulty grid file is
// named with the line at fault, a pair's hidden words file is only tried when there is something
// to hide, and word lists saved by Windows as UTF-16 are read as such.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "CliFolder.h"
#include "CliRun.h"

using namespace glimmerset::testing;

namespace {

class CliMessages : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
};

TEST_F(CliMessages, AFaultyGridFileIsNamedWithItsLine) {
  Write(QStringLiteral("p.ans"), "AB\r\n");
  struct Case {
    QByteArray grid;
    QString fault;
  };
  const Case cases[] = {
      {"2\r\n2\r\nA\r\n", QStringLiteral("List index out of bounds (3): p.glm ends after line 3, before the last cells of its 2 by 2 grid")},
      {"2\r\nX\r\nA\r\n", QStringLiteral("'X' is not a valid integer value: line 2 of p.glm is to hold the grid's count of columns")},
  };
  for (const Case& c : cases) {
    Write(QStringLiteral("p.glm"), c.grid);
    const CliResult result = Run({"print", "p", "--pdf", "p.pdf"});
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.Err.contains(c.fault)) << result.Err.toStdString();
  }
}

// A name that leaves no room for ".hidden" after it within the file system's limit of 255 bytes
// is fine for a pair that hides nothing.
TEST_F(CliMessages, AHiddenWordsFileIsOnlyTriedWhenThereIsSomethingToHide) {
  Write(QStringLiteral("words.txt"), "CAT\nDOG\nBIRD\nFISH\n");
  const QString stem(250, QLatin1Char('n'));
  const CliResult result = Run({"make", "words.txt", "--seed", "1", "--out", stem});
  EXPECT_EQ(result.Status, 0) << result.Err.toStdString();
  EXPECT_TRUE(QFile::exists(Path(stem + QStringLiteral(".glm"))));
  EXPECT_TRUE(QFile::exists(Path(stem + QStringLiteral(".ans"))));
}

// Notepad's "Unicode": UTF-16 with its byte-order mark, little end first.
TEST_F(CliMessages, AWordListSavedAsUtf16IsReadAsUtf16) {
  const QString words = QStringLiteral("CAT\r\nDOG\r\nBIRD\r\nFISH\r\n");
  QByteArray utf16("\xFF\xFE", 2);
  for (const QChar c : words) utf16 += QByteArray(1, char(c.unicode() & 0xFF)) + QByteArray(1, char(c.unicode() >> 8));
  Write(QStringLiteral("words.txt"), utf16);
  const CliResult result = Run({"make", "words.txt", "--seed", "1", "--out", "u"});
  ASSERT_EQ(result.Status, 0) << result.Err.toStdString();
  QList<QByteArray> answers = Read(QStringLiteral("u.ans")).split('\n');
  for (QByteArray& answer : answers) answer = answer.trimmed();
  answers.removeAll(QByteArray());
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (QList<QByteArray>{"BIRD", "CAT", "DOG", "FISH"}));
}

}  // namespace
