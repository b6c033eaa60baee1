// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// A book of puzzles painted into a PDF file and read back: its pages in order, a number in every
// footer, the contents pointing at the right pages, the keys at the back several to a page in
// letters no smaller than 6 pt, and a key too large for its slot on a page of its own.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <algorithm>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "page/AnswerKeyPage.h"
#include "page/Book.h"
#include "page/BookKeys.h"
#include "page/PageStyle.h"
#include "page/PdfExport.h"
#include "tests/page/PageTestSupport.h"
#include "tests/page/PdfProbe.h"

using namespace glimmerset;
using namespace glimmerset::page;
using namespace glimmerset::testing;

namespace {

// A size by size grid with CAT across its first row and DOG down its last column.
LetterGrid PuzzleGrid(int size) {
  LetterGrid grid = SquareGrid(size);
  for (int i = 0; i < 3; ++i) {
    grid.SetText(i, 0, std::string(1, "CAT"[i]));
    grid.SetText(size - 1, i, std::string(1, "DOG"[i]));
  }
  return grid;
}

BookPuzzle Puzzle(const QString& title, int size = 8) {
  const LetterGrid grid = PuzzleGrid(size);
  const std::vector<AnswerLine> answers = Lines({"CAT", "DOG", "EMU"});
  return {title, FillPrintPage(grid, answers), MakeAnswerKey(grid, answers)};
}

std::vector<BookPuzzle> Puzzles(int count, int size = 8) {
  std::vector<BookPuzzle> puzzles;
  for (int i = 1; i <= count; ++i) puzzles.push_back(Puzzle(QStringLiteral("p-%1").arg(i, 2, 10, QLatin1Char('0')), size));
  return puzzles;
}

}  // namespace

class BookTest : public ::testing::Test {
 protected:
  QString Write(std::vector<BookPuzzle> puzzles, const BookOptions& options, const QPageSize& paper = QPageSize(QPageSize::A4)) {
    const QString path = dir.filePath(QStringLiteral("book%1.pdf").arg(++written));
    WritePdf(path, {BookPageSet(std::move(puzzles), options, QStringLiteral("today"))}, paper);
    return path;
  }
  // The puzzle headings a page shows ("Puzzle 7: p-07" gives 7), in order.
  static std::vector<int> Headings(const QString& text) {
    std::vector<int> numbers;
    static const QRegularExpression heading(QStringLiteral("Puzzle (\\d+): p-\\d+"));
    for (auto it = heading.globalMatch(text); it.hasNext();) numbers.push_back(it.next().captured(1).toInt());
    return numbers;
  }
  QTemporaryDir dir;
  int written = 0;
};

TEST_F(BookTest, TitleContentsPuzzlesThenKeysEveryPageNumbered) {
  const QString path = Write(Puzzles(12), {QStringLiteral("Summer Puzzles"), 4, {}});
  ASSERT_EQ(PdfPageCount(path), 1 + 1 + 12 + 3);
  for (int page = 1; page <= 17; ++page) EXPECT_EQ(LastTextWord(PdfPageText(path, page)), QString::number(page)) << page;

  EXPECT_TRUE(PdfPageText(path, 1).contains(QStringLiteral("Summer Puzzles")));
  EXPECT_TRUE(PdfPageText(path, 1).contains(QStringLiteral("12 puzzles with their answers")));

  // The contents: every puzzle with its title and the page it is on, and where the keys begin.
  const QString contents = PdfPageText(path, 2);
  ASSERT_TRUE(contents.contains(QStringLiteral("Contents")));
  static const QRegularExpression line(QStringLiteral("^\\s*(\\d+)\\s+(p-\\d+)\\s+(\\d+)\\s*$"), QRegularExpression::MultilineOption);
  int listed = 0;
  for (auto it = line.globalMatch(contents); it.hasNext(); ++listed) {
    const auto match = it.next();
    const int number = match.captured(1).toInt();
    EXPECT_EQ(match.captured(2), QStringLiteral("p-%1").arg(number, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(Headings(PdfPageText(path, match.captured(3).toInt())), std::vector<int>{number}) << match.captured(0).toStdString();
  }
  EXPECT_EQ(listed, 12);
  const auto keys = QRegularExpression(QStringLiteral("Answer Keys\\s+(\\d+)")).match(contents);
  ASSERT_TRUE(keys.hasMatch());
  EXPECT_EQ(keys.captured(1).toInt(), 15);

  // The keys at the back, four to a page, in the puzzles' order.
  std::vector<int> keyed;
  for (int page = 15; page <= 17; ++page) {
    const QString text = PdfPageText(path, page);
    EXPECT_TRUE(text.contains(QStringLiteral("Answer Keys"))) << page;
    const std::vector<int> headings = Headings(text);
    EXPECT_EQ(headings.size(), 4u) << page;
    keyed.insert(keyed.end(), headings.begin(), headings.end());
    EXPECT_TRUE(text.contains(QStringLiteral("CAT r1 c1"))) << page;
  }
  EXPECT_EQ(keyed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Every page's number stands on its footer's line, at its right end, well clear of the footer's
// other texts (the date of printing, the note) and inside the page's body, on A4 and on Letter,
// whatever the length of the date.
TEST_F(BookTest, ThePageNumberStandsOnTheFooterLineClearOfItsOtherTexts) {
  const struct {
    const char* name;
    QPageSize paper;
    QString date;
  } cases[] = {
      {"A4", QPageSize(QPageSize::A4), QStringLiteral("14 Dec 2026 09:44:19 UTC")},
      {"Letter", QPageSize(QPageSize::Letter), QStringLiteral("12/14/26 9:44:19 AM Coordinated Universal Time")},
  };
  constexpr double kPointsPerMm = 72.0 / 25.4;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("footer-%1.pdf").arg(QLatin1String(c.name)));
    WritePdf(path, {BookPageSet(Puzzles(12), {QStringLiteral("Summer Puzzles"), 4, {}}, c.date)}, c.paper);
    const QSizeF size = PdfPageSize(path);
    const double bandRight = (size.width() + 190.1 * kPointsPerMm) / 2;
    const std::vector<PdfWord> words = PdfWords(path);
    const int pages = PdfPageCount(path);
    ASSERT_EQ(pages, 17);
    for (int page = 1; page <= pages; ++page) {
      // The footer: the words in the lowest 20 mm of the page.
      std::vector<PdfWord> footer;
      for (const PdfWord& word : words)
        if (word.Page == page && word.Top > size.height() - 20 * kPointsPerMm) footer.push_back(word);
      ASSERT_GE(footer.size(), 3u) << page;
      std::sort(footer.begin(), footer.end(), [](const PdfWord& a, const PdfWord& b) { return a.Left < b.Left; });
      const PdfWord number = footer.back();
      EXPECT_EQ(number.Text, QString::number(page));
      const PdfWord& first = footer.front();  // "Glimmerset", on the footer's line
      EXPECT_NEAR(number.Bottom, first.Bottom, 2.0) << "on the footer's line, page " << page;
      for (std::size_t i = 0; i + 1 < footer.size(); ++i)
        EXPECT_GE(number.Left - footer[i].Right, 3 * kPointsPerMm) << "clear of " << footer[i].Text.toStdString() << ", page " << page;
      EXPECT_LE(number.Right, bandRight + 0.5) << page;
      EXPECT_LE(number.Bottom, size.height() - 5 * kPointsPerMm) << page;
    }
  }
}

// A title of any length stays on its page: a long one is set smaller, a word longer than a line
// is broken, and one too long even at the smallest size ends in an ellipsis. The title and
// contents pages carry no note on finding words; the puzzles' pages do.
TEST_F(BookTest, ALongTitleStaysOnItsPageAndTheFrontPagesHaveNoPuzzleNote) {
  const QString longWord = QString(70, QLatin1Char('W'));
  const struct {
    const char* name;
    QString title;
    bool whole;  // every word of it is printed
  } cases[] = {
      {"short", QStringLiteral("Animals"), true},
      {"long", QStringLiteral("Animals of the forest, the field and the river, for the long winter evenings of the year 2026"), true},
      {"a long word", QStringLiteral("Animals ") + longWord, false},
      {"five hundred characters", QStringLiteral("Puzzles ").repeated(62), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(Puzzles(11), {c.title, 4, {}});
    const QSizeF size = PdfPageSize(path);
    QString printed;
    for (const PdfWord& word : PdfWords(path)) {
      if (word.Page != 1) continue;
      EXPECT_GE(word.Left, 0) << word.Text.toStdString();
      EXPECT_LE(word.Right, size.width()) << word.Text.toStdString();
      printed += word.Text;
    }
    if (c.whole) {
      EXPECT_TRUE(printed.contains(QString(c.title).remove(QLatin1Char(' ')))) << printed.toStdString();
    } else {
      EXPECT_TRUE(printed.contains(QStringLiteral("…")) || printed.contains(QString(c.title).remove(QLatin1Char(' '))))
          << printed.toStdString();
    }
    const QString note = QStringLiteral("Find every word hidden in the grid");
    EXPECT_FALSE(PdfPageText(path, 1).contains(note));
    EXPECT_FALSE(PdfPageText(path, 2).contains(note));
    EXPECT_TRUE(PdfPageText(path, 3).contains(note));
  }
}

// A large-print book prints its keys in large print too, one to a page, as print --key --large
// prints a key; a book in the page's own print keeps several small keys to a page.
TEST_F(BookTest, ALargePrintBookHasLargePrintKeys) {
  const auto letterHeight = [](const std::vector<PdfWord>& words, int page) {
    double tallest = 0;
    for (const PdfWord& word : words)
      if (word.Page == page && word.Text.size() == 1 && word.Text.at(0).isUpper()) tallest = std::max(tallest, word.Bottom - word.Top);
    return tallest;
  };
  PageStyle large;
  large.Large = true;
  // The key of one puzzle as a large-print key page of its own.
  const BookPuzzle one = Puzzle(QStringLiteral("p-01"));
  const QString alone = dir.filePath(QStringLiteral("alone.pdf"));
  WritePdf(alone, {AnswerKeyPageSet(one.Key, QStringLiteral("today"), large)});
  const double largeKeyLetters = letterHeight(PdfWords(alone), 1);

  const QString path = Write(Puzzles(3), {QString(), 4, large});
  const std::vector<PdfWord> words = PdfWords(path);
  int keyPages = 0;
  for (int page = 1; page <= PdfPageCount(path); ++page) {
    const QString text = PdfPageText(path, page);
    if (!text.contains(QStringLiteral("CAT r1 c1"))) continue;
    ++keyPages;
    EXPECT_EQ(Headings(text).size(), 1u) << page;
    EXPECT_NEAR(letterHeight(words, page), largeKeyLetters, 0.5) << page;
  }
  EXPECT_EQ(keyPages, 3);
  const QString normal = Write(Puzzles(3), {QString(), 4, {}});
  EXPECT_LT(letterHeight(PdfWords(normal), PdfPageCount(normal)) * 1.5, largeKeyLetters);
}

TEST_F(BookTest, TenPuzzlesWithoutTitleHaveNoContentsAndSixKeysFitAPage) {
  const QString path = Write(Puzzles(10, 15), {QString(), 6, {}}, QPageSize(QPageSize::Letter));
  ASSERT_EQ(PdfPageCount(path), 10 + 2);
  EXPECT_NEAR(PdfPageSize(path).width(), 612, 1);
  EXPECT_NEAR(PdfPageSize(path).height(), 792, 1);
  EXPECT_EQ(Headings(PdfPageText(path, 1)), std::vector<int>{1});
  EXPECT_EQ(Headings(PdfPageText(path, 11)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Headings(PdfPageText(path, 12)), (std::vector<int>{7, 8, 9, 10}));

  // Every key letter at least 6 pt high, as its box in the PDF shows.
  int letters = 0;
  for (const PdfWord& word : PdfWords(path))
    if (word.Page >= 11 && word.Text.size() == 1 && word.Text[0].isUpper()) {
      ++letters;
      EXPECT_GE(word.Bottom - word.Top, 6.0) << word.Text.toStdString() << " on page " << word.Page;
    }
  EXPECT_GE(letters, 10 * 15 * 15 / 2);
}

TEST_F(BookTest, AKeyTooLargeForItsSlotTakesAPageOfItsOwnInItsPlace) {
  std::vector<BookPuzzle> puzzles = Puzzles(3);
  puzzles.insert(puzzles.begin() + 1, Puzzle(QStringLiteral("p-big"), 40));
  QPdfWriter probe(dir.filePath(QStringLiteral("probe.pdf")));
  probe.setResolution(1200);
  const std::vector<QRectF> boxes = KeySlots(PageFrame::OfPaper(QPageSize(QPageSize::A4)), 4);
  EXPECT_FALSE(LayoutKeySlot(puzzles[1].Key, boxes[0].width(), boxes[0].height(), probe, {}));
  const auto small = LayoutKeySlot(puzzles[0].Key, boxes[0].width(), boxes[0].height(), probe, {});
  ASSERT_TRUE(small);
  EXPECT_GE(small->GridPoints, kSmallestKeyPoints);

  const QString path = Write(std::move(puzzles), {QString(), 4, {}});
  // Puzzles 1 to 4, then the key of 1, the big key's own page, the keys of 3 and 4.
  ASSERT_EQ(PdfPageCount(path), 4 + 3);
  EXPECT_EQ(Headings(PdfPageText(path, 5)), std::vector<int>{1});
  EXPECT_TRUE(PdfPageText(path, 6).contains(QStringLiteral("Puzzle 2: p-big")));
  EXPECT_TRUE(PdfPageText(path, 6).contains(QStringLiteral("CAT r1 c1")));
  EXPECT_EQ(Headings(PdfPageText(path, 7)), (std::vector<int>{3, 4}));
}
