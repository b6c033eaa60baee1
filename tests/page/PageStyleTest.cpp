// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The print choices, painted into PDF files and read back: large print measured on the page, a
// typeface of the user's own named among the PDF's fonts, answer keys of the answers' letters
// only, and puzzles for young readers printed in small letters; without choices the page is the
// page it always was.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "page/AnswerKeyPage.h"
#include "page/LargePrint.h"
#include "page/PageLayout.h"
#include "page/PdfExport.h"
#include "tests/page/PageTestSupport.h"
#include "tests/page/PdfProbe.h"

using namespace glimmerset;
using namespace glimmerset::page;
using namespace glimmerset::testing;

namespace {

// CAT across row 0, DOG down column 4; the rest filler.
const std::vector<std::string> kStyledRows = {"CATQD", "ZXWKO", "JVYPG"};

// Each text is "WORD", a letter cycling A to Z, then the index, with no colour: i=0 gives
// "WORDA0", i=27 gives "WORDB27". The index keeps every text unique after the letter wraps.
std::vector<AnswerLine> Words(int count) {
  std::vector<AnswerLine> lines;
  for (int i = 0; i < count; ++i) lines.push_back({"WORD" + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i), std::nullopt});
  return lines;
}

}  // namespace

// Every file a test writes goes into a temporary directory that lasts as long as the test.
class PageStyleTest : public ::testing::Test {
 protected:
  QString Write(const std::vector<PageSet>& pages, const QPageSize& paper = QPageSize(QPageSize::A4)) {
    // The counter is raised before use, so a test's files are styled1.pdf, styled2.pdf and onward
    // and never overwrite one another.
    const QString path = dir.filePath(QStringLiteral("styled%1.pdf").arg(++written));
    WritePdf(path, pages, paper);
    return path;
  }
  // The single letters a page shows, by their line on the page (points from the top), left to right.
  static std::map<int, std::vector<PdfWord>> LetterRows(const std::vector<PdfWord>& words, int page) {
    // Only one-character letters are kept, so list words and the footer's longer words drop out.
    // Words whose tops round to the same point share a row, and the map orders the rows from top
    // to bottom.
    std::map<int, std::vector<PdfWord>> rows;
    for (const PdfWord& word : words)
      if (word.Page == page && word.Text.size() == 1 && word.Text[0].isLetter()) rows[qRound(word.Top)].push_back(word);
    // Each row is sorted by left edge, so index c is the c-th letter across.
    for (auto& [top, row] : rows) std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) { return a.Left < b.Left; });
    return rows;
  }
  // Centres are compared rather than edges because letters differ in width. The distance between
  // two centres is the cell pitch.
  static double CentreX(const PdfWord& word) { return (word.Left + word.Right) / 2; }
  static double CentreY(const PdfWord& word) { return (word.Top + word.Bottom) / 2; }

  QTemporaryDir dir;
  int written = 0;
};

// The same text is painted once straight onto a 1200 dpi A4 writer and once through WritePdf with
// a default PageStyle. The two pdftotext layouts must be equal; the PDF bytes are not compared.
TEST_F(PageStyleTest, WithoutChoicesThePageIsThePageItAlwaysWas) {
  const PrintPageText text = FillPrintPage(GridOf(kStyledRows), Words(12));
  const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
  QPdfWriter pdf(plain);
  pdf.setResolution(1200);
  SetUpA4Page(pdf);
  ASSERT_TRUE(PaintPuzzlePages(pdf, {text}, QStringLiteral("today")));
  EXPECT_EQ(PdfText(Write({PuzzlePageSet(text, QStringLiteral("today"), PageStyle{})})), PdfText(plain));
}

TEST_F(PageStyleTest, LargePrintSetsCellsOf16MmOrMoreAndTheListAt14Points) {
  PageStyle large;
  large.Large = true;
  for (int size : {6, 10, 11}) {
    SCOPED_TRACE(size);
    const QString path = Write({PuzzlePageSet(FillPrintPage(SquareGrid(size), Words(12)), QStringLiteral("today"), large)});
    const std::vector<PdfWord> words = PdfWords(path);
    const auto rows = LetterRows(words, 1);
    // Besides the grid, other single letters on the page may form further lines, so there may be
    // more rows than size.
    ASSERT_GE(rows.size(), static_cast<std::size_t>(size));
    // The grid's rows: the first size lines of single letters, each with size letters.
    std::vector<std::vector<PdfWord>> grid;
    // Only lines holding exactly size letters count, and only the first size of them from the top,
    // which are taken as the grid.
    for (const auto& [top, row] : rows)
      if (static_cast<int>(row.size()) == size && static_cast<int>(grid.size()) < size) grid.push_back(row);
    ASSERT_EQ(static_cast<int>(grid.size()), size);
    // Half a point is allowed for the rounding of the reported boxes. A 16 mm cell is 16 × 72 /
    // 25.4 ≈ 45.35 pt, which would let pitches down to about 44.85 pt pass.
    const double least = MmToPoints(kLargeCellMm) - 0.5;
    // Only the first row's column pitches and the first column's row pitches are measured.
    for (int c = 1; c < size; ++c) EXPECT_GE(CentreX(grid[0][c]) - CentreX(grid[0][c - 1]), least) << "column " << c;
    for (int r = 1; r < size; ++r) EXPECT_GE(CentreY(grid[r][0]) - CentreY(grid[r - 1][0]), least) << "row " << r;
    // The list's words, at 14 pt: their boxes are at least 14 pt high.
    const auto listed = WordsReading(words, QStringLiteral("WORDA0"));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_GE(listed[0].Bottom - listed[0].Top, 14.0);
  }
}

TEST_F(PageStyleTest, ALargeGridFillsItsPageAndItsListGoesOnOnTheNext) {
  PageStyle large;
  large.Large = true;
  // 13 rows fill a Letter page at 16 mm; the list has no room left below.
  const std::vector<AnswerLine> answers = Words(30);
  const QString path =
      Write({PuzzlePageSet(FillPrintPage(GridOf(std::vector<std::string>(13, "ABCDEFGHIJK")), answers), QStringLiteral("today"), large)},
            QPageSize(QPageSize::Letter));
  // With no room left below the grid, the page set takes two pages: the grid on the first and the
  // whole list on the second.
  ASSERT_EQ(PdfPageCount(path), 2);
  EXPECT_FALSE(PdfPageText(path, 1).contains(QStringLiteral("WORD")));
  const QString second = PdfPageText(path, 2);
  for (const AnswerLine& answer : answers) EXPECT_TRUE(second.contains(QString::fromStdString(answer.Text))) << answer.Text;
  // The large cell size holds for 13 by 11 on Letter but not for 15 by 15 on A4, where LargeCellMm
  // returns less than kLargeCellMm.
  EXPECT_GE(LargeCellMm(13, 11, QPageSize(QPageSize::Letter)), kLargeCellMm);
  EXPECT_LT(LargeCellMm(15, 15, QPageSize(QPageSize::A4)), kLargeCellMm);
}

TEST_F(PageStyleTest, AChosenTypefaceIsTheGridsAndTheLists) {
  const QString face = InstalledTypeface(QStringLiteral("opendyslexic"));
  // The test needs the face installed; without it, it skips instead of failing.
  if (face.isEmpty()) GTEST_SKIP() << "OpenDyslexic is not installed (the package fonts-opendyslexic; scripts/install-deps installs it)";
  EXPECT_EQ(face, QStringLiteral("OpenDyslexic"));
  // A name that matches no installed family gives an empty string.
  EXPECT_TRUE(InstalledTypeface(QStringLiteral("No Such Face 9")).isEmpty());
  PageStyle style;
  style.Typeface = face;
  const PrintPageText text = FillPrintPage(GridOf(kStyledRows), Words(5));
  // The puzzle page and its key go into one PDF, so pdffonts checks the fonts of both pages
  // together.
  const QString path = Write(PuzzleAndKeyPages(text, MakeAnswerKey(GridOf(kStyledRows), Words(5)), QStringLiteral("today"), style));
  // RunTool returns an empty string when the tool fails or exits non-zero, so the font checks
  // would then fail.
  const QString fonts = RunTool(QStringLiteral("pdffonts"), {path});
  EXPECT_TRUE(fonts.contains(QStringLiteral("OpenDyslexic-Bold"))) << fonts.toStdString();     // the grid
  EXPECT_TRUE(fonts.contains(QStringLiteral("OpenDyslexic-Regular"))) << fonts.toStdString();  // the list
  // The grid's rows stay straight: each row's letters in one line, five to a row.
  const auto rows = LetterRows(PdfWords(path), 1);
  int fullRows = 0;
  // The comparison adds 1 for each line of exactly five letters; kStyledRows has three such rows.
  for (const auto& [top, row] : rows) fullRows += row.size() == kStyledRows[0].size();
  EXPECT_EQ(fullRows, 3);
  // The same text without a style must name no OpenDyslexic face.
  const QString plain = RunTool(QStringLiteral("pdffonts"), {Write({PuzzlePageSet(text, QStringLiteral("today"))})});
  EXPECT_FALSE(plain.contains(QStringLiteral("OpenDyslexic"))) << "the page's own faces without the choice";
}

// A typeface is found by the family name fontconfig lists (fc-list : family), also where Qt adds
// its foundry to it ("Nimbus Sans [urw]"), in any letter case.
TEST_F(PageStyleTest, ATypefaceIsFoundByTheNameFontconfigLists) {
  // fc-list prints one family per line; only exact whole lines are matched below.
  const QStringList listed = RunTool(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  int checked = 0;
  for (const QString& family : QFontDatabase::families()) {
    const qsizetype foundry = family.lastIndexOf(QStringLiteral(" ["));
    // Only Qt names ending in " [foundry]" are tried. A result of 0 or less means either no
    // foundry part or a name that starts with it.
    if (foundry <= 0 || !family.endsWith(QLatin1Char(']'))) continue;
    const QString plain = family.left(foundry);
    if (!listed.contains(plain)) continue;
    SCOPED_TRACE(plain.toStdString());
    // The bare name, in its own case, in lower case and in upper case, must each resolve to a Qt
    // name starting with that family and " [".
    for (const QString& asked : {plain, plain.toLower(), plain.toUpper()}) {
      const QString found = InstalledTypeface(asked);
      EXPECT_TRUE(found.startsWith(plain + QStringLiteral(" ["))) << asked.toStdString() << " gave " << found.toStdString();
    }
    ++checked;
  }
  // When no family qualifies, the test skips before the partial-name check runs.
  if (checked == 0) GTEST_SKIP() << "no family here is made by several foundries";
  EXPECT_TRUE(InstalledTypeface(QStringLiteral("Nimbus")).isEmpty()) << "a family is named whole";
}

TEST_F(PageStyleTest, AnAnswersOnlyKeyLeavesTheFillerCellsBlank) {
  const AnswerKeyText key = MakeAnswerKey(GridOf(kStyledRows), Lines({"CAT", "DOG"}));
  const auto gridLetters = [&](KeyLetters letters) {
    PageStyle style;
    style.Key = letters;
    const std::vector<PdfWord> words = PdfWords(Write({AnswerKeyPageSet(key, QStringLiteral("today"), style)}));
    QString shown;
    // The window runs from the grid band's top down through three 7.5 mm rows plus 5 mm, 27.5 mm
    // in all, so the key's list letters below it are not counted.
    for (const auto& [top, row] : LetterRows(words, 1))
      for (const PdfWord& word : row)
        if (word.Top > MmToPoints(layout::kMarginTop + layout::kGridBandTop) &&
            word.Top < MmToPoints(layout::kMarginTop + layout::kGridBandTop + 3 * 7.5 + 5))
          shown += word.Text;
    return shown;
  };
  QString all = gridLetters(KeyLetters::All);
  std::sort(all.begin(), all.end());
  // All 15 cells of kStyledRows, sorted.
  EXPECT_EQ(all, QStringLiteral("ACDGJKOPQTVWXYZ"));
  QString answers = gridLetters(KeyLetters::AnswersOnly);
  std::sort(answers.begin(), answers.end());
  // Only the six cells of CAT and DOG remain; the two words share no cell, so no letter appears
  // twice.
  EXPECT_EQ(answers, QStringLiteral("ACDGOT"));
}

TEST_F(PageStyleTest, APuzzleForYoungReadersIsPrintedInSmallLetters) {
  const LetterGrid grid = GridOf({"CATQ", "ZOXW"});
  std::vector<AnswerLine> answers = Lines({"CAT", "OX"});
  // The third argument asks for small letters.
  const PrintPageText small = FillPrintPage(grid, answers, true);
  // The same grid prints in lower case, with the same blanks as the capitals.
  EXPECT_EQ(small.GridLines, (std::vector<std::string>{" c a t q ", " z o x w "}));
  EXPECT_EQ(small.Cells[1][3], "w");
  EXPECT_EQ(small.AnswerColumns[0], (std::vector<std::string>{"cat", "ox"}));
  EXPECT_EQ(FillPrintPage(grid, answers).GridLines[0], " C A T Q ");

  HiddenExtras hidden;
  hidden.SmallLetters = true;
  hidden.Bonus = {"WX"};
  // Entries give the word in lower case, its row and column counted from 1, and its direction. The
  // bonus "WX" starts at the W in row 2 column 4 of "ZOXW" and reads leftward, hence ←.
  const AnswerKeyText key = MakeAnswerKey(grid, answers, hidden);
  EXPECT_EQ(key.Entries, (QStringList{QStringLiteral("cat r1 c1 \u2192"), QStringLiteral("ox r2 c2 \u2192"),
                                      QStringLiteral("wx (bonus) r2 c4 \u2190")}));
  // Answers[1] is "OX"; it is still found although the grid is printed in lower case.
  ASSERT_TRUE(key.Answers[1].Present) << "the key still finds the answers in the capitals";

  const QString path = Write(PuzzleAndKeyPages(small, key, QStringLiteral("today")));
  // Page 1 is the puzzle and page 2 the key; both must show the grid in lower case only.
  for (int page : {1, 2}) {
    const QString text = PdfPageText(path, page);
    EXPECT_TRUE(text.contains(QStringLiteral("c a t q"))) << page;
    EXPECT_FALSE(text.contains(QStringLiteral("C A T Q"))) << page;
  }
  EXPECT_TRUE(PdfPageText(path, 1).contains(QStringLiteral("cat")));
}
