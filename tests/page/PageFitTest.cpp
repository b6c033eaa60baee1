// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The page on every list and paper, read back from PDF files: long answers never run into the
// next column or past the margin, a long list keeps a type of 8 pt or more and goes on on a
// second page headed like the first, Letter paper has its footer inside, and the key's rings of
// the palest colour show on a rendered picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>

#include "page/AnswerKeyPage.h"
#include "page/PageLayout.h"
#include "page/PdfExport.h"
#include "page/PuzzlePage.h"
#include "tests/page/PageTestSupport.h"
#include "tests/page/PdfProbe.h"

using namespace glimmerset;
using namespace glimmerset::page;
using namespace glimmerset::testing;

namespace {

// count different answers of the given length: a letter pattern, then the number in letters.
std::vector<AnswerLine> LongAnswers(int count, int length) {
  std::vector<AnswerLine> lines;
  for (int i = 0; i < count; ++i) {
    std::string text;
    for (int k = 0; k < length; ++k) text += static_cast<char>('A' + (k * 7 + i) % 26);
    text[0] = static_cast<char>('A' + i / 26);
    text[1] = static_cast<char>('A' + i % 26);
    lines.push_back({text, std::nullopt});
  }
  return lines;
}

}  // namespace

class PageFit : public ::testing::Test {
 protected:
  QString Write(const std::vector<PageSet>& pages, const QPageSize& paper = QPageSize(QPageSize::A4)) {
    const QString path = dir.filePath(QStringLiteral("page%1.pdf").arg(++written));
    WritePdf(path, pages, paper);
    return path;
  }
  // The words of the answer area of each page: below the grid band's answers top on a puzzle
  // page, below the title band on a continuation page.
  static std::vector<PdfWord> ListWords(const std::vector<PdfWord>& words, int page, double top) {
    std::vector<PdfWord> list;
    for (const PdfWord& word : words)
      if (word.Page == page && word.Top >= top && word.Bottom < MmToPoints(layout::kMarginTop + layout::kFooterTop)) list.push_back(word);
    return list;
  }
  // No two words of the list overlap, and every word lies inside the margins.
  static void ExpectApartAndInside(const std::vector<PdfWord>& words, double paperWidth) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_GE(words[i].Left, MmToPoints(layout::kMarginLeft) - 0.5) << words[i].Text.toStdString();
      EXPECT_LE(words[i].Right, paperWidth - MmToPoints(layout::kMarginRight) + 0.5) << words[i].Text.toStdString();
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        const PdfWord& a = words[i];
        const PdfWord& b = words[j];
        const bool sameLine = a.Top < b.Bottom - 0.5 && b.Top < a.Bottom - 0.5;
        const bool overlap = a.Left < b.Right - 0.3 && b.Left < a.Right - 0.3;
        EXPECT_FALSE(sameLine && overlap) << a.Text.toStdString() << " runs into " << b.Text.toStdString();
      }
    }
  }
  // pdftotext's word box is the face's ascent and descent: 1.117 times the type size in Arial and
  // Liberation Sans.
  static double TypeSize(const PdfWord& word) { return (word.Bottom - word.Top) / 1.117; }

  QTemporaryDir dir;
  int written = 0;
};

// Forty-one answers of twenty letters: the puzzle page and the key (each answer with its start
// cell and direction) keep every column clear of the next and of the right margin.
TEST_F(PageFit, TwentyLetterAnswersNeverRunIntoTheNextColumn) {
  const std::vector<AnswerLine> answers = LongAnswers(41, 20);
  std::vector<std::string> rows;
  for (int r = 0; r < 20; ++r) rows.push_back(std::string(20, static_cast<char>('A' + r)));
  rows[0] = answers[0].Text;  // the first answer lies in row 0; the rest are missing
  const LetterGrid grid = GridOf(rows);
  const QString path = Write(PuzzleAndKeyPages(FillPrintPage(grid, answers), MakeAnswerKey(grid, answers), QStringLiteral("today")));
  // The key's lines are longer ("(missing)" after each): they may take fewer, wider columns and
  // go on on a page of their own.
  const int pages = PdfPageCount(path);
  ASSERT_GE(pages, 2);
  const std::vector<PdfWord> words = PdfWords(path);
  const double answersTop = MmToPoints(layout::kMarginTop + layout::kGridBandTop + layout::kAnswersTop) - 1;
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const std::vector<PdfWord> list = ListWords(words, page, page <= 2 ? answersTop : MmToPoints(layout::kMarginTop + layout::kGridBandTop));
    ASSERT_FALSE(list.empty());
    ExpectApartAndInside(list, 595);
    for (const PdfWord& word : list) EXPECT_GE(TypeSize(word), 7.9) << word.Text.toStdString();
  }
  EXPECT_EQ(ListWords(words, 1, answersTop).size(), 41u) << "the puzzle page holds the whole list";
  for (const AnswerLine& answer : answers) EXPECT_EQ(WordsReading(words, QString::fromStdString(answer.Text)).size(), 2u);
  EXPECT_EQ(WordsReading(words, QStringLiteral("r1")).size(), 1u);  // the key's start cell of the first answer
}

// 120 answers: never below 8 pt; the list goes on on a second page with the title band and the
// footer of the first; every answer printed once.
TEST_F(PageFit, ALongListGoesOnOnASecondPageHeadedLikeTheFirst) {
  std::vector<AnswerLine> answers;
  for (int i = 1; i <= 120; ++i) answers.push_back({"WORD" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i), std::nullopt});
  const QString path = Write({PuzzlePageSet(FillPrintPage(GridOf({"CAT", "DOG", "EMU"}), answers), QStringLiteral("today"))});
  ASSERT_EQ(PdfPageCount(path), 2);
  const std::vector<PdfWord> words = PdfWords(path);
  int onFirst = 0;
  for (const AnswerLine& answer : answers) {
    const auto found = WordsReading(words, QString::fromStdString(answer.Text));
    ASSERT_EQ(found.size(), 1u) << answer.Text;
    EXPECT_GE(TypeSize(found[0]), 7.9) << answer.Text;
    onFirst += found[0].Page == 1;
  }
  EXPECT_GT(onFirst, 30);
  EXPECT_LT(onFirst, 120);
  for (const char* heading : {"Marlock-Solutions", "Created", "Find"}) {
    const auto found = WordsReading(words, QString::fromLatin1(heading));
    ASSERT_EQ(found.size(), 2u) << heading;
    EXPECT_EQ(found[0].Page, 1);
    EXPECT_EQ(found[1].Page, 2);
    EXPECT_NEAR(found[0].Top, found[1].Top, 0.5) << heading;
  }
  // The second page holds no grid: its list starts below the title band.
  const auto second = WordsReading(words, QString::fromStdString(answers[static_cast<std::size_t>(onFirst)].Text));
  EXPECT_LT(second[0].Top, MmToPoints(layout::kMarginTop + layout::kGridBandTop + 20));
  ExpectApartAndInside(ListWords(words, 2, MmToPoints(layout::kMarginTop + layout::kGridBandTop)), 595);
}

// On Letter paper the page keeps its size and margins: 612 by 792 points, the grid and the
// columns centred across the wider sheet, the footer at its foot.
TEST_F(PageFit, LetterPaperCentresThePageAndKeepsTheFooterInside) {
  const PrintPageText text = FillPrintPage(GridOf({"CAT", "DOG", "EMU"}), LongAnswers(41, 8));
  const QString letter = Write({PuzzlePageSet(text, QStringLiteral("today"))}, QPageSize(QPageSize::Letter));
  const QString a4 = Write({PuzzlePageSet(text, QStringLiteral("today"))});
  const QSizeF size = PdfPageSize(letter);
  EXPECT_NEAR(size.width(), 612, 1);
  EXPECT_NEAR(size.height(), 792, 1);
  const auto onLetter = PdfWords(letter), onA4 = PdfWords(a4);
  const PdfWord c = WordsReading(onLetter, QStringLiteral("C")).front(), t = WordsReading(onLetter, QStringLiteral("T")).front();
  EXPECT_NEAR((c.Left + t.Right) / 2, 306, 1.5);
  // The same layout, moved across by half the wider band: (215.9 - 210) / 2 mm; on the shorter
  // sheet the list keeps clear of the footer, so its last line stands no lower than on A4.
  const PdfWord a4Word = WordsReading(onA4, QString::fromStdString(LongAnswers(41, 8)[40].Text)).front();
  const PdfWord letterWord = WordsReading(onLetter, QString::fromStdString(LongAnswers(41, 8)[40].Text)).front();
  EXPECT_NEAR(letterWord.Left - a4Word.Left, MmToPoints(2.95), 0.5);
  EXPECT_LE(letterWord.Top, a4Word.Top + 0.5);
  const PdfWord created = WordsReading(onLetter, QStringLiteral("Created")).front();
  EXPECT_NEAR(created.Top, MmToPoints(279.4 - layout::kMarginBottom - layout::kFooterHeight + layout::kCreatedTop), 1.5);
  EXPECT_LT(created.Bottom, 792 - MmToPoints(layout::kMarginBottom));
  ExpectApartAndInside(ListWords(onLetter, 1, MmToPoints(layout::kMarginTop + layout::kGridBandTop + layout::kAnswersTop) - 1), 612);
}

// The first palette colour (0xFFEEEE, answer 20) is nearly white: its ring keeps a dark edge
// that shows on the rendered key, and the list says where it lies in words.
TEST_F(PageFit, ThePalestRingShowsOnTheKey) {
  std::vector<AnswerLine> answers = LongAnswers(19, 5);  // none of them in the grid
  answers.push_back({"CAT", std::nullopt});              // answer 20: palette colour 0
  const std::vector<std::string> rows = {"QCATQ", "QQQQQ", "QQQQQ"};
  const QString path = Write({AnswerKeyPageSet(MakeAnswerKey(GridOf(rows), answers), QStringLiteral("today"))});
  EXPECT_TRUE(PdfText(path).contains(QStringLiteral("CAT r1 c2 \u2192")));
  const QString stem = dir.filePath(QStringLiteral("key"));
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-singlefile"), path, stem});
  const QImage picture(stem + QStringLiteral(".png"));
  ASSERT_FALSE(picture.isNull());

  // Between C and A, a vertical line from well above the row to its middle crosses the ring's
  // upper edge: somewhere on it the ring's edge is dark.
  QPdfWriter probe(dir.filePath(QStringLiteral("probe.pdf")));
  probe.setResolution(1200);
  const GridBlockLayout block = LayoutGridBlock(FillPrintPage(GridOf(rows), {}).GridLines, probe);
  const double advance = block.WidthMm / 11.0;
  const double xMm = layout::kMarginLeft + block.LeftMm + advance * (1.5 + 2 * 1.5);
  const double rowMiddleMm = layout::kMarginTop + layout::kGridBandTop + block.TopMm + block.LineHeightMm / 2;
  const auto px = [](double mm) { return static_cast<int>(mm * 150 / 25.4); };
  int darkest = 255;
  for (int y = px(rowMiddleMm - block.LineHeightMm * 0.6); y <= px(rowMiddleMm); ++y)
    darkest = std::min(darkest, qGray(picture.pixel(px(xMm), y)));
  EXPECT_LT(darkest, 170) << "the ring's edge of palette colour 0 shows on white";
  EXPECT_GT(qGray(picture.pixel(px(xMm), px(rowMiddleMm))), 200) << "its fill stays pale";
}
