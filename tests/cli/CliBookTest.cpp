// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli print --book, as a puzzle-book maker runs it: thirty puzzles made from one list
// printed as a book with a title page, contents, page numbers and the keys at the back, read back
// with pdfinfo and pdftotext; the book's options refused where they do not fit.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "CliFolder.h"
#include "CliRun.h"
#include "tests/page/PdfProbe.h"

using namespace glimmerset::testing;

namespace {

class CliBook : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Write(QStringLiteral("animals.txt"), "LION\nTIGER\nZEBRA\nGIRAFFE\nELEPHANT\nMONKEY\nPANDA\nKOALA\nOTTER\nBEAVER\n"
                                         "RABBIT\nHORSE\nCAMEL\nLLAMA\nMOOSE\nBISON\nHIPPO\nRHINO\nWOLF\nFOX\n");
  }
  void MakePuzzles(int count) {
    const CliResult made = Run({"make", "animals.txt", "--count", QString::number(count), "--size", "15", "--seed", "7",
                                "--out", "animals", "--quiet"});
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  }
  // "Puzzle 7: animals-007" gives 7, for each heading of the page, in order.
  static std::vector<int> Headings(const QString& text) {
    std::vector<int> numbers;
    static const QRegularExpression heading(QStringLiteral("Puzzle (\\d+): animals-(\\d+)"));
    for (auto it = heading.globalMatch(text); it.hasNext();) {
      const auto match = it.next();
      EXPECT_EQ(match.captured(1).toInt(), match.captured(2).toInt()) << "numbered in the order given";
      numbers.push_back(match.captured(1).toInt());
    }
    return numbers;
  }
};

TEST_F(CliBook, ThirtyPuzzlesWithTitleContentsPageNumbersAndTheKeysAtTheBack) {
  MakePuzzles(30);
  // As a shell expands animals-0*: the test names every pair itself.
  QStringList pairs;
  for (int i = 1; i <= 30; ++i) pairs << QStringLiteral("animals-%1").arg(i, 3, 10, QLatin1Char('0'));
  const CliResult book = Run(QStringList{"print"} + pairs + QStringList{"--book", "book.pdf", "--title", "Animal Puzzles"});
  ASSERT_EQ(book.Status, 0) << book.Err.toStdString();
  const QString pdf = Path(QStringLiteral("book.pdf"));
  // A title page, one page of contents, thirty puzzles, and their keys four to a page.
  ASSERT_EQ(PdfPageCount(pdf), 1 + 1 + 30 + 8);
  EXPECT_EQ(book.Err, QStringLiteral("printed 30 puzzles (animals-001 … animals-030) on 40 pages into book.pdf\n"));
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Animal Puzzles")));

  std::vector<QString> pages(41);
  for (int page = 1; page <= 40; ++page) {
    pages[static_cast<std::size_t>(page)] = PdfPageText(pdf, page);
    EXPECT_EQ(LastTextWord(pages[static_cast<std::size_t>(page)]), QString::number(page)) << "the footer of page " << page;
  }
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Animal Puzzles")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("30 puzzles with their answers")));

  // Each line of the contents gives the page its puzzle is on.
  static const QRegularExpression line(QStringLiteral("^\\s*(\\d+)\\s+animals-(\\d+)\\s+(\\d+)\\s*$"), QRegularExpression::MultilineOption);
  std::vector<int> listed;
  for (auto it = line.globalMatch(pages[2]); it.hasNext();) {
    const auto match = it.next();
    const int number = match.captured(1).toInt(), page = match.captured(3).toInt();
    listed.push_back(number);
    ASSERT_GE(page, 1);
    ASSERT_LE(page, 40);
    EXPECT_EQ(Headings(pages[static_cast<std::size_t>(page)]), std::vector<int>{number}) << "contents line " << number;
  }
  EXPECT_EQ(listed.size(), 30u);
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("Answer Keys\\s+33")).match(pages[2]).hasMatch()) << pages[2].toStdString();

  // Every puzzle page first, in the order given, then the keys four to a page in the same order.
  for (int page = 3; page <= 32; ++page) EXPECT_EQ(Headings(pages[static_cast<std::size_t>(page)]), std::vector<int>{page - 2});
  std::vector<int> keys;
  for (int page = 33; page <= 40; ++page) {
    const std::vector<int> onPage = Headings(pages[static_cast<std::size_t>(page)]);
    EXPECT_EQ(onPage.size(), page < 40 ? 4u : 2u) << page;
    keys.insert(keys.end(), onPage.begin(), onPage.end());
    EXPECT_TRUE(pages[static_cast<std::size_t>(page)].contains(QStringLiteral("Answer Keys")));
  }
  ASSERT_EQ(keys.size(), 30u);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(keys[static_cast<std::size_t>(i)], i + 1);

  // A key's letters, measured in the PDF, are at least 6 pt high; its list names rows, columns
  // and directions, which a print in grey still shows.
  int measured = 0;
  for (const PdfWord& word : PdfWords(pdf))
    if (word.Page >= 33 && word.Text.size() == 1 && word.Text[0].isUpper()) {
      ++measured;
      EXPECT_GE(word.Bottom - word.Top, 6.0) << word.Text.toStdString() << " on page " << word.Page;
    }
  EXPECT_GE(measured, 30 * 15 * 15 / 2);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("ELEPHANT r\\d+ c\\d+ [←→↑↓↖↗↘↙]")).match(pages[33]).hasMatch());
}

TEST_F(CliBook, SixKeysToALetterPage) {
  MakePuzzles(7);
  QStringList pairs;
  for (int i = 1; i <= 7; ++i) pairs << QStringLiteral("animals-%1").arg(i, 3, 10, QLatin1Char('0'));
  const CliResult book = Run(QStringList{"print"} + pairs + QStringList{"--book", "-", "--keys-per-page", "6", "--paper", "letter"});
  ASSERT_EQ(book.Status, 0) << book.Err.toStdString();
  const QString pdf = Write(QStringLiteral("six.pdf"), book.OutBytes);
  // Seven puzzles need no contents; no title was given.
  ASSERT_EQ(PdfPageCount(pdf), 7 + 2);
  EXPECT_NEAR(PdfPageSize(pdf).width(), 612, 1);
  EXPECT_EQ(Headings(PdfPageText(pdf, 1)), std::vector<int>{1});
  EXPECT_EQ(Headings(PdfPageText(pdf, 8)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Headings(PdfPageText(pdf, 9)), std::vector<int>{7});
  EXPECT_EQ(LastTextWord(PdfPageText(pdf, 9)), QStringLiteral("9"));
}

TEST_F(CliBook, OptionsThatDoNotFitAreRefused) {
  MakePuzzles(1);
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{"animals", "--book", "b.pdf", "--keys-per-page", "5"}, "--keys-per-page takes 4 or 6, not \"5\""},
      {{"animals", "--pdf", "b.pdf", "--keys-per-page", "6"}, "--keys-per-page goes with --book"},
      {{"animals", "--pdf", "b.pdf", "--title", "Mine"}, "--title goes with --book"},
      {{"animals", "--book", "b.pdf", "--pdf", "c.pdf"}, "print takes one of --pdf OUT.pdf, --printer QUEUE and --book OUT.pdf"},
      {{"animals", "--book", "b.pdf", "--key=everything"}, "--key takes answers-only or nothing, not \"everything\""},
      {{"animals", "--book", "b.pdf", "--font", "No Such Face 9"}, "The typeface \"No Such Face 9\" is not installed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(QStringList{"print"} + c.arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.Err.contains(QString::fromUtf8(c.message))) << result.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("b.pdf"))));
  }
}

}  // namespace
