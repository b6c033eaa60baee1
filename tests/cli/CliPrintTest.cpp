// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli print: puzzle pages into one PDF, answer keys after all the puzzles, a real print
// queue, and bad input that leaves an existing output file whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CliFolder.h"
#include "CliRun.h"
#include "tests/page/PdfProbe.h"
#include "tests/ui/PrivateCups.h"

using namespace glimmerset::testing;
using glimmerset::ui::testing::PrivateCups;

namespace {

// Each test runs in a fresh temporary folder holding copies of three demo pairs; CliFolder's Run
// starts the program in that folder.
class CliPrint : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Three demo pairs beside each other; the capitals' answers also under the grid's name.
    for (const char* name : {"Citys.glm", "CityAns.ans", "Simple.glm", "Simple.ans", "family.glm", "family.ans"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Demo/") + QLatin1String(name), dir.filePath(QLatin1String(name))));
    // With the copy, "Citys" alone finds both files, while CityAns.ans stays so the grid can also
    // be paired with an answer file of another name.
    ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("CityAns.ans")), dir.filePath(QStringLiteral("Citys.ans"))));
  }
  // Which puzzle each page of the PDF shows: C for the capitals, S for Simple, F for family.
  QString Puzzles(const QString& pdf) const {
    // Checks PARIS, then MOTHER, then SUN, and takes the first found; a key page maps to its own
    // puzzle's letter, so a keyed booklet of the capitals and Simple reads "CSCS", and '?' marks a
    // page none of them matches.
    QString shown;
    for (int page = 1; page <= PdfPageCount(pdf); ++page) {
      const QString text = PdfPageText(pdf, page);
      shown += text.contains(QStringLiteral("PARIS")) ? QLatin1Char('C') : text.contains(QStringLiteral("MOTHER")) ? QLatin1Char('F')
               : text.contains(QStringLiteral("SUN"))  ? QLatin1Char('S') : QLatin1Char('?');
    }
    return shown;
  }
};

TEST_F(CliPrint, PairsIntoOnePdfWithTheKeysAfterAllThePuzzles) {
  const CliResult plain = Run({"print", "Citys", "Simple.glm", "--pdf", "plain.pdf"});
  ASSERT_EQ(plain.Status, 0) << plain.Err.toStdString();
  // Without --key each puzzle fills one page.
  EXPECT_EQ(PdfPageCount(dir.filePath(QStringLiteral("plain.pdf"))), 2);

  const CliResult keyed = Run({"print", "Citys", "Simple", "--key", "--pdf", "booklet.pdf"});
  ASSERT_EQ(keyed.Status, 0) << keyed.Err.toStdString();
  const QString booklet = dir.filePath(QStringLiteral("booklet.pdf"));
  ASSERT_EQ(PdfPageCount(booklet), 4);
  // The two puzzle pages carry the credit line and the two key pages the "Answer Key" heading, so
  // the keys come only after every puzzle.
  for (int page : {1, 2}) EXPECT_TRUE(PdfPageText(booklet, page).contains(QStringLiteral("Glimmerset by Marlock-Solutions"))) << page;
  for (int page : {3, 4}) EXPECT_TRUE(PdfPageText(booklet, page).contains(QStringLiteral("Answer Key"))) << page;
  EXPECT_TRUE(PdfPageText(booklet, 1).contains(QStringLiteral("PARIS")));
  // The first key belongs to the first puzzle, as its capital city shows.
  EXPECT_TRUE(PdfPageText(booklet, 3).contains(QStringLiteral("PARIS")));
  // The puzzle pages are the ones Print makes: the same text without the keys.
  EXPECT_EQ(PdfPageText(booklet, 2).section(QStringLiteral("Glimmerset Created"), 0, 0),
            PdfPageText(dir.filePath(QStringLiteral("plain.pdf")), 2).section(QStringLiteral("Glimmerset Created"), 0, 0));
}

TEST_F(CliPrint, EachPairNamedInAnyFormIsPrintedOnceInTheOrderFirstNamed) {
  const struct {
    QStringList pairs;
    const char* pages;
  } cases[] = {
      {{"Citys.glm", "Citys.ans"}, "C"},
      {{"Simple", "Simple.glm", "Simple.ans", "./Simple"}, "S"},
      {{"Citys.glm", "CityAns.ans"}, "C"},
      // as a shell pattern names them: every pair's .ans before its .glm
      {{"Citys.ans", "Citys.glm", "Simple.ans", "Simple.glm", "family.ans", "family.glm"}, "CSF"},
      {{"Simple.glm", "Citys.glm", "Simple.ans", "Citys.ans"}, "SC"},
      {{"family", "Citys.glm", "CityAns.ans", "family.glm", "Simple.ans"}, "FCS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pairs.join(QLatin1Char(' ')).toStdString());
    // --force lets each case replace forms.pdf left by the case before, and --quiet keeps the
    // per-pair output out of the way.
    const CliResult printed = Run(QStringList{"print"} + c.pairs + QStringList{"--pdf", "forms.pdf", "--quiet", "--force"});
    ASSERT_EQ(printed.Status, 0) << printed.Err.toStdString();
    EXPECT_EQ(Puzzles(dir.filePath(QStringLiteral("forms.pdf"))), QString::fromLatin1(c.pages));
  }
  const CliResult keyed = Run({"print", "Citys.ans", "Citys.glm", "Simple.ans", "Simple.glm", "--key", "--pdf", "keyed.pdf"});
  ASSERT_EQ(keyed.Status, 0) << keyed.Err.toStdString();
  // Named as a shell pattern would, .ans before .glm, the pairs still print in the order first
  // named, keys last.
  EXPECT_EQ(Puzzles(dir.filePath(QStringLiteral("keyed.pdf"))), QStringLiteral("CSCS"));
  // The summary on standard error gives the count, the names joined as NameRange joins them, the
  // pages and the destination.
  EXPECT_EQ(keyed.Err, QStringLiteral("printed 2 puzzles (Citys and Simple) on 4 pages into keyed.pdf\n"));
}

TEST_F(CliPrint, DashWritesThePdfToStandardOutput) {
  // "-" as the --pdf name sends the PDF's bytes to standard output; the summary still goes to
  // standard error.
  const CliResult printed = Run({"print", "Citys", "--key", "--pdf", "-"});
  ASSERT_EQ(printed.Status, 0) << printed.Err.toStdString();
  EXPECT_TRUE(printed.OutBytes.startsWith("%PDF-"));
  EXPECT_EQ(printed.Err, QStringLiteral("printed 1 puzzle (Citys) on 2 pages to standard output\n"));
  // The bytes are written to a file so the PDF probes, which read files, can check them.
  QFile pdf(dir.filePath(QStringLiteral("piped.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  pdf.write(printed.OutBytes);
  pdf.close();
  EXPECT_EQ(Puzzles(pdf.fileName()), QStringLiteral("CC"));
  EXPECT_TRUE(PdfPageText(pdf.fileName(), 2).contains(QStringLiteral("Answer Key")));
  // The pattern "-*" finds any file whose name starts with a dash.
  EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("-*")}, QDir::Files), QStringList()) << "no file named -";
}

TEST_F(CliPrint, BadInputLeavesAnExistingPdfWhole) {
  // out.pdf starts with known bytes; every refused case below must leave them as they are.
  QFile old(dir.filePath(QStringLiteral("out.pdf")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old pages");
  old.close();
  struct Case {
    QStringList arguments;
    const char* message;
  };
  // A missing answer file is refused even with --force, and so are no pair, no destination, two
  // destinations, a folder that does not exist and an existing file without --force.
  const Case cases[] = {
      {{"print", "Citys", "Nowhere", "--pdf", "out.pdf", "--force"}, "Cannot open file Nowhere.ans"},
      {{"print", "--pdf", "out.pdf"}, "at least one puzzle pair"},
      {{"print", "Citys"}, "one of --pdf OUT.pdf, --printer QUEUE and --book OUT.pdf"},
      {{"print", "Citys", "--pdf", "out.pdf", "--printer", "q"}, "one of --pdf OUT.pdf, --printer QUEUE and --book OUT.pdf"},
      {{"print", "Citys", "--pdf", "no-such-folder/out.pdf"}, "Cannot create file no-such-folder/out.pdf"},
      {{"print", "Citys", "--pdf", "out.pdf"}, "out.pdf exists already: give --force to replace it, or another --pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(c.arguments);
    // Every refusal here exits with status 2.
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.Err.contains(QString::fromLatin1(c.message))) << result.Err.toStdString();
  }
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old pages"));
}

TEST_F(CliPrint, OnAPrintQueueOfTheRealPrintSystem) {
  PrivateCups cups;
  // The test runs against a private print system started for it and is skipped, not failed, when
  // that cannot be started.
  if (!cups.Start()) GTEST_SKIP() << "A private CUPS print system could not be started: " << cups.Error().toStdString();
  // RunCli is called with the folder as its working directory, so bare pair names resolve there.
  const CliResult unknown = RunCli({"print", "Citys", "--printer", "NoSuchQueue"}, dir.path());
  EXPECT_EQ(unknown.Status, 2);
  EXPECT_TRUE(unknown.Err.contains(QStringLiteral("\"NoSuchQueue\" cannot be found"))) << unknown.Err.toStdString();

  const CliResult printed = RunCli({"print", "Citys", "Simple", "--key", "--printer", QString::fromLatin1(PrivateCups::kQueue)}, dir.path());
  ASSERT_EQ(printed.Status, 0) << printed.Err.toStdString();
  // WaitForJobs returns the spooled job files once there are that many; a keyed booklet of two
  // puzzles goes as one job of four pages.
  const QStringList jobs = cups.WaitForJobs(1);
  ASSERT_EQ(jobs.size(), 1);
  EXPECT_EQ(PdfPageCount(jobs[0]), 4);
  EXPECT_TRUE(PdfPageText(jobs[0], 3).contains(QStringLiteral("Answer Key")));
  // A booklet is named after its first and last puzzle, one puzzle after itself.
  EXPECT_EQ(PrivateCups::JobTitle(jobs[0]), QStringLiteral("Glimmerset – Citys … Simple"));
  // The summary names the queue in place of a file.
  EXPECT_EQ(printed.Err, QStringLiteral("printed 2 puzzles (Citys and Simple) on 4 pages on the print queue %1\n").arg(PrivateCups::kQueue));

  // The second job holds one puzzle, so its title is that puzzle's name alone; both[1] is the new
  // job, since the list keeps the earlier one first.
  const CliResult one = RunCli({"print", "Citys.glm", "CityAns.ans", "--printer", QString::fromLatin1(PrivateCups::kQueue)}, dir.path());
  ASSERT_EQ(one.Status, 0) << one.Err.toStdString();
  const QStringList both = cups.WaitForJobs(2);
  ASSERT_EQ(both.size(), 2);
  EXPECT_EQ(PrivateCups::JobTitle(both[1]), QStringLiteral("Glimmerset – Citys"));
}

}  // namespace
