// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key: what it lists, and the page read back from a PDF: its heading and answers as
// text, the rings in the answers' colours and the filler letters lighter, on a rendered PNG.
#include <gtest/gtest.h>

#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "tests/page/PageTestSupport.h"
#include "page/AnswerKeyPage.h"
#include "page/PageLayout.h"
#include "page/PdfExport.h"
#include "core/CommandError.h"
#include "tests/page/PdfProbe.h"

using namespace glimmerset;
using namespace glimmerset::page;
using namespace glimmerset::testing;

namespace {

// CAT across row 0, DOG down column 4, EMU nowhere; the rest filler.
const std::vector<std::string> kRows = {"CATQD", "ZXWKO", "JVYPG"};
const std::vector<std::string> kAnswers = {"CAT", "DOG", "EMU"};

}  // namespace

class AnswerKey : public ::testing::Test {
 protected:
  QString WriteKey() {
    const QString path = dir.filePath(QStringLiteral("key.pdf"));
    const PrintPageText puzzle = FillPrintPage(GridOf(kRows), Lines(kAnswers));
    const AnswerKeyText key = MakeAnswerKey(GridOf(kRows), Lines(kAnswers));
    WritePdf(path, PuzzleAndKeyPages(puzzle, key, QStringLiteral("today")));
    return path;
  }
  // Page 2 of the PDF as a picture at 100 dots an inch.
  QImage KeyPicture(const QString& pdf) {
    const QString stem = dir.filePath(QStringLiteral("key"));
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                                         QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
  }
  // A point of the page, given in millimetres from the top left corner of the bands.
  static QPoint Px(double xMm, double yMm) {
    return {static_cast<int>((layout::kMarginLeft + xMm) * 100 / 25.4), static_cast<int>((layout::kMarginTop + yMm) * 100 / 25.4)};
  }
  QTemporaryDir dir;
};

TEST_F(AnswerKey, ListsEveryAnswerWithItsPlaceAndTheMissingOnesAsMissing) {
  const AnswerKeyText key = MakeAnswerKey(GridOf(kRows), Lines(kAnswers));
  ASSERT_EQ(key.Answers.size(), 3u);
  EXPECT_TRUE(key.Answers[0].Present);
  EXPECT_EQ(key.Answers[1].Cells.front(), (GridPos{0, 4}));
  EXPECT_FALSE(key.Answers[2].Present);
  // Each answer with the row and column of its first letter and its direction, for a print in grey.
  EXPECT_EQ(key.Entries, (QStringList{QStringLiteral("CAT r1 c1 \u2192"), QStringLiteral("DOG r1 c5 \u2193"), QStringLiteral("EMU (missing)")}));
  EXPECT_EQ(key.Page.GridLines, FillPrintPage(GridOf(kRows), Lines(kAnswers)).GridLines);
  EXPECT_EQ(key.Page.Cells[2][4], "G");
}

// The key of a list too long for the page solves and lists only what it prints, then the note.
TEST_F(AnswerKey, ATooLongListIsSolvedAsFarAsItIsPrinted) {
  std::vector<std::string> answers;
  for (int i = 0; i < 5000; ++i) answers.push_back(i % 2 ? "CAT" : "EMU");
  const AnswerKeyText key = MakeAnswerKey(GridOf(kRows), Lines(answers));
  ASSERT_EQ(key.Answers.size(), 999u);
  EXPECT_TRUE(key.Answers[1].Present);
  EXPECT_FALSE(key.Answers[998].Present);
  ASSERT_EQ(key.Entries.size(), 1000);
  EXPECT_EQ(key.Entries[0], QStringLiteral("EMU (missing)"));
  EXPECT_TRUE(key.Entries[1].startsWith(QStringLiteral("CAT r"))) << key.Entries[1].toStdString();
  EXPECT_EQ(key.Entries.back(), QString::fromStdString(MoreAnswersNote(5000 - 999)));
}

// Bonus words share the answers' bound: a hidden words file of 60,000 bonus words (1 MB) lists
// as many as the page takes after the answers, and the last line tells how many more there are of
// both.
TEST_F(AnswerKey, BonusWordsAreBoundedLikeTheAnswers) {
  struct Case {
    std::size_t answers, bonus;
    std::size_t answersListed, bonusListed;
  };
  const Case cases[] = {
      {3, 10, 3, 10},            // all fit
      {3, 997, 3, 997},          // exactly the bound
      {3, 60000, 3, 996},        // the bonus list cut, one line for the note
      {5000, 60000, 999, 0},     // the answers alone fill the page
      {998, 2, 998, 2},          // the bound reached exactly by both together
      {998, 3, 998, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.answers) + " answers, " + std::to_string(c.bonus) + " bonus words");
    std::vector<std::string> answers;
    for (std::size_t i = 0; i < c.answers; ++i) answers.push_back(i % 2 ? "CAT" : "EMU");
    HiddenExtras hidden;
    for (std::size_t i = 0; i < c.bonus; ++i) hidden.Bonus.push_back(i % 2 ? "DOG" : "YAK");
    const AnswerKeyText key = MakeAnswerKey(GridOf(kRows), Lines(answers), hidden);
    EXPECT_EQ(key.Answers.size(), c.answersListed);
    EXPECT_EQ(key.Bonus.size(), c.bonusListed);
    const std::size_t notListed = c.answers + c.bonus - c.answersListed - c.bonusListed;
    EXPECT_EQ(static_cast<std::size_t>(key.Entries.size()), c.answersListed + c.bonusListed + (notListed > 0 ? 1 : 0));
    EXPECT_LE(key.Entries.size(), kMostAnswerLines);
    if (notListed > 0) {
      EXPECT_EQ(key.Entries.back(), QString::fromStdString(MoreAnswersNote(notListed)));
    }
    if (c.bonusListed > 1) {
      EXPECT_TRUE(key.Bonus[1].Present);
    }
  }
}

TEST_F(AnswerKey, PdfHoldsThePuzzlePageThenTheKeyPage) {
  const QString path = WriteKey();
  ASSERT_EQ(PdfPageCount(path), 2);
  const std::vector<PdfWord> words = PdfWords(path);
  const auto onPage = [&](const char* text, int page) {
    return std::count_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.Text == QLatin1String(text) && w.Page == page; });
  };
  EXPECT_EQ(onPage("Marlock-Solutions", 1), 1);
  EXPECT_EQ(onPage("Key", 1), 0);
  for (const char* text : {"Answer", "Key", "CAT", "DOG", "EMU", "(missing)", "Created"}) EXPECT_GE(onPage(text, 2), 1) << text;
  EXPECT_EQ(onPage("(missing)", 2), 1);
}

TEST_F(AnswerKey, RingsAreDrawnInTheAnswersColoursAndFillerLettersAreLighter) {
  const QString path = WriteKey();
  const QImage picture = KeyPicture(path);
  ASSERT_FALSE(picture.isNull());

  // Where the cells stand: the grid block of the page, 18 pt Courier, 7.5 mm lines.
  QPdfWriter probe(dir.filePath(QStringLiteral("probe.pdf")));
  probe.setResolution(1200);
  const GridBlockLayout block = LayoutGridBlock(FillPrintPage(GridOf(kRows), {}).GridLines, probe);
  const double advance = block.WidthMm / static_cast<double>(2 * kRows[0].size() + 1);
  const auto centre = [&](double col, double row) {
    return Px(block.LeftMm + advance * (1.5 + 2 * col), layout::kGridBandTop + block.TopMm + block.LineHeightMm * (row + 0.5));
  };
  // Between two letters of a ring only the ring's translucent fill is painted.
  const auto expectTint = [&](QPoint at, QColor ring) {
    const QColor seen = picture.pixelColor(at);
    for (const auto& [got, want] : {std::pair{seen.red(), ring.red()}, {seen.green(), ring.green()}, {seen.blue(), ring.blue()}})
      EXPECT_NEAR(got, 255 - (255 - want) * 0.28, 14) << "at " << at.x() << "," << at.y() << " saw " << seen.name().toStdString();
  };
  expectTint(centre(0.5, 0), RingColour(1));  // CAT, between C and A
  expectTint(centre(4, 0.5), RingColour(2));  // DOG, between D and O
  EXPECT_NE(RingColour(1), RingColour(2));
  EXPECT_EQ(picture.pixelColor(centre(2.5, 1)), QColor(Qt::white));  // no ring off the answers

  // The darkest ink in a cell: black for an answer letter, grey for a filler letter.
  const auto darkest = [&](double col, double row) {
    const QPoint c = centre(col, row);
    int least = 255;
    for (int y = c.y() - 8; y <= c.y() + 8; ++y)
      for (int x = c.x() - 6; x <= c.x() + 6; ++x) least = std::min(least, qGray(picture.pixel(x, y)));
    return least;
  };
  EXPECT_LT(darkest(1, 0), 60);  // A of CAT
  EXPECT_LT(darkest(4, 2), 60);  // G of DOG
  EXPECT_GT(darkest(1, 1), 110);  // X, a filler letter
  EXPECT_LT(darkest(1, 1), 200);  // but printed
}

TEST_F(AnswerKey, AFailedExportLeavesTheOldFileWhole) {
  // A directory cannot take the file.
  EXPECT_THROW(WritePdf(dir.path(), {}), CommandError);

  // A full disk: a small tmpfs that holds the old file but not the new document.
  const QString mount = dir.filePath(QStringLiteral("small"));
  QDir().mkpath(mount);
  if (RunTool(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("mount -t tmpfs -o size=24k tmpfs '%1' && echo ok").arg(mount)}).trimmed() !=
      QStringLiteral("ok"))
    GTEST_SKIP() << "a small tmpfs could not be mounted here (mounting needs root), so the full-disk case was not run";
  const QString old = mount + QStringLiteral("/puzzle.pdf");
  {
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
  }
  const PrintPageText puzzle = FillPrintPage(GridOf(kRows), Lines(kAnswers));
  const AnswerKeyText key = MakeAnswerKey(GridOf(kRows), Lines(kAnswers));
  try {
    WritePdf(old, PuzzleAndKeyPages(puzzle, key, QStringLiteral("today")));
    ADD_FAILURE() << "the export reported success on a full disk";
  } catch (const CommandError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file " + old.toStdString());
  }
  QFile kept(old);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray(4096, 'x'));
  kept.close();
  RunTool(QStringLiteral("umount"), {mount});
}
