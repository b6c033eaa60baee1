// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli export: the web page of puzzle pairs, its exit statuses and its refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CliFolder.h"
#include "CliRun.h"

using namespace glimmerset::testing;

namespace {

class CliExport : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // CAT across the top row of a 2 by 3 grid; DOG is not in it.
    Write(QStringLiteral("p.glm"), "2\r\n3\r\nC\r\nA\r\nT\r\n\r\nX\r\nY\r\nZ\r\n\r\n\r\n\r\n\r\n\r\n");
    // p's list holds only CAT, which the grid holds, so a run on p alone has every answer found.
    Write(QStringLiteral("p.ans"), "CAT\r\n");
    Write(QStringLiteral("q.glm"), "2\r\n3\r\nC\r\nA\r\nT\r\n\r\nX\r\nY\r\nZ\r\n\r\n\r\n\r\n\r\n\r\n");
    // q shares p's grid but its list adds DOG, so any run that includes q ends with status 1 even
    // though the page is written.
    Write(QStringLiteral("q.ans"), "CAT\r\nDOG\r\n");
  }
  // A file that cannot be opened reads as empty text, so a missing page fails the content checks
  // rather than the test's setup.
  QString ReadText(const QString& name) const { return QString::fromUtf8(Read(name)); }
};

TEST_F(CliExport, WritesOnePageForAllPairsWithOrWithoutAnswers) {
  // p is named without an extension and q with .glm; both titles on the page show that either form
  // names a pair.
  const CliResult both = Run({"export", "p", "q.glm", "--html", "both.html"});
  EXPECT_EQ(both.Status, 1) << "DOG is not in q's grid";
  EXPECT_TRUE(both.Err.contains(QStringLiteral("DOG is not in the grid"))) << both.Err.toStdString();
  const QString page = ReadText(QStringLiteral("both.html"));
  EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
  EXPECT_TRUE(page.contains(QStringLiteral(R"("title":"p")")));
  EXPECT_TRUE(page.contains(QStringLiteral(R"("title":"q")")));
  // CAT fills row 0 from column 0 to column 2, so its line runs from cell [0,0] to cell [0,2].
  EXPECT_TRUE(page.contains(QStringLiteral(R"("line":[[0,0],[0,2]])")));

  // With the answer lines dropped, nothing can be unfound, so status 0 is expected while the word
  // text stays on the page.
  const CliResult quiet = Run({"export", "p", "--html", "quiet.html", "--no-answers"});
  EXPECT_EQ(quiet.Status, 0) << quiet.Err.toStdString();
  const QString quietPage = ReadText(QStringLiteral("quiet.html"));
  EXPECT_TRUE(quietPage.contains(QStringLiteral(R"("text":"CAT")")));
  EXPECT_FALSE(quietPage.contains(QStringLiteral(R"("line")")));
  // This looks for the coordinates alone, so it would also catch them under a key other than
  // "line".
  EXPECT_FALSE(quietPage.contains(QRegularExpression(QStringLiteral(R"(\[\[0,0\],\[0,2\]\])"))));
  EXPECT_TRUE(quietPage.contains(QStringLiteral(R"("showAnswers":false)")));
}

TEST_F(CliExport, RefusesBadInputWithStatusTwoAndWritesNothing) {
  struct Case {
    QStringList arguments;
    QString message;
  };
  const Case cases[] = {
      {{"export", "p"}, "export takes --html OUT.html"},
      {{"export", "--html", "x.html"}, "export takes at least one puzzle pair"},
      {{"export", "missing", "--html", "x.html"}, "Cannot open file missing.ans"},
      {{"export", "p", "--html", "no-such-folder/x.html"}, "Cannot create file no-such-folder/x.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.Err.contains(c.message)) << result.Err.toStdString();
  }
  // Three of the refused runs name x.html in the test's folder, and none of them may leave that
  // file behind.
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("x.html"))));
}

TEST_F(CliExport, IsInTheUsageAndAnswersHelp) {
  const CliResult usage = Run({"--help"});
  // The top-level usage carries export's synopsis without asking for export's own help.
  EXPECT_TRUE(usage.Out.contains(QStringLiteral("export PAIR... --html OUT.html [--no-answers]"))) << usage.Out.toStdString();
  const CliResult help = Run({"export", "--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_TRUE(help.Out.contains(QStringLiteral("--no-answers")));
  EXPECT_TRUE(help.Out.contains(QStringLiteral("--html")));
}

}  // namespace
