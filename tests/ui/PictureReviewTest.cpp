// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a puzzle read from a picture: a letter typed into the letters corrects the
// selected cell; the picture zooms about the pointer far enough to check small letters and pans
// by dragging; uncertain cells are tinted on the picture; a missing list is said; a 25 by 25 grid
// shows whole at 1280 by 800 however long the labels; Show answers rings what the grid holds.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "../picture/PuzzlePainter.h"
#include "picture/PictureReader.h"
#include "ui/picture/PictureReviewDialog.h"
#include "ui/picture/PictureView.h"

namespace glimmerset::ui::testing {
namespace {

// A reading of the rows, each cell 30 pixels square on a white page with a 15 pixel margin;
// the cells named in uncertain (row, column) are uncertain with runner-up 'Q'.
picture::PuzzleReading MakeReading(const std::vector<std::string>& rows, const std::vector<std::string>& answers,
                                   const std::vector<QPoint>& uncertain = {}) {
  picture::PuzzleReading reading;
  reading.Rows = static_cast<int>(rows.size());
  reading.Cols = static_cast<int>(rows.front().size());
  for (const auto& row : rows)
    for (const char c : row) reading.Cells.push_back({static_cast<char32_t>(c), U'\0', 95, false});
  for (const QPoint& cell : uncertain) {
    reading.Cell(cell.x(), cell.y()).Uncertain = true;
    reading.Cell(cell.x(), cell.y()).RunnerUp = 'Q';
  }
  reading.Answers = answers;
  reading.Printed = answers;
  reading.Found.assign(answers.size(), true);
  reading.Picture = QImage(reading.Cols * 30 + 30, reading.Rows * 30 + 30, QImage::Format_RGB32);
  reading.Picture.fill(Qt::white);
  reading.CellToPicture = picture::Homography({30, 0, 30, 0, 30, 30, 0, 0, 1});
  return reading;
}

QPoint WidgetPointOf(const PictureView& view, double col, double row) {
  return view.ToWidget().map(QPointF(30 + 30 * col, 30 + 30 * row)).toPoint();
}

TEST(PictureReview, TypingIntoTheLettersCorrectsTheSelectedCell) {
  PictureReviewDialog review;
  review.ShowReading(MakeReading({"CAT", "OXD", "OGE"}, {"CAT", "DOG"}, {{1, 1}}));
  review.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&review));
  QTableWidget* table = review.LetterTable();
  struct Case {
    int row, col;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::vector<std::string> grid;
  };
  const Case cases[] = {
      {1, 1, Qt::Key_W, Qt::NoModifier, "w", {"CAT", "OWD", "OGE"}},     // a small letter is taken as its capital
      {0, 2, Qt::Key_O, Qt::ShiftModifier, "O", {"CAO", "OWD", "OGE"}},  // a letter the grid holds elsewhere
      {2, 0, Qt::Key_7, Qt::NoModifier, "7", {"CAO", "OWD", "OGE"}},     // no letter: nothing changes
      {2, 0, Qt::Key_A, Qt::ControlModifier, "a", {"CAO", "OWD", "OGE"}},  // a shortcut, not a letter
      // ß is one letter with its capital ẞ, as ä is with Ä
      {0, 0, Qt::Key_ssharp, Qt::NoModifier, "ß", {"ẞAO", "OWD", "OGE"}},
      {0, 1, Qt::Key_Adiaeresis, Qt::NoModifier, "ä", {"ẞÄO", "OWD", "OGE"}},
      {2, 2, static_cast<Qt::Key>(0x1E9E), Qt::ShiftModifier, "ẞ", {"ẞÄO", "OWD", "OGẞ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    review.Picture()->SetSelected(-1, -1);
    table->setCurrentCell(c.row, c.col);
    table->setFocus();
    QTest::sendKeyEvent(QTest::Click, table, c.key, c.text, c.modifiers);
    EXPECT_EQ(review.GridRows(), c.grid);
    // The selection stays on the cell typed into, on both sides.
    EXPECT_EQ(table->currentRow(), c.row);
    EXPECT_EQ(table->currentColumn(), c.col);
  }
  // The corrected cell is no longer marked uncertain, in the table nor on the picture.
  EXPECT_EQ(table->item(1, 1)->background().style(), Qt::NoBrush);
  EXPECT_FALSE(review.Picture()->Uncertain(1, 1));
  // The note under the picture counts rows and columns from 1, as the headers do.
  table->setCurrentCell(2, 1);
  EXPECT_EQ(review.CellNote()->text(), "Row 3, column 2: G");
}

TEST(PictureReview, UncertainCellsAreTintedOnThePicture) {
  PictureReviewDialog review;
  review.ShowReading(MakeReading({"CAT", "OXD", "OGE"}, {"CAT"}, {{1, 1}, {2, 0}}));
  review.resize(900, 600);
  review.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&review));
  const PictureView& view = *review.Picture();
  const QImage shot = review.Picture()->grab().toImage();
  const auto tinted = [&](int row, int col) {
    const QColor c = shot.pixelColor(WidgetPointOf(view, col + 0.3, row + 0.3));
    return c.blue() < 200 && c.red() > 200;  // amber over the white page
  };
  EXPECT_TRUE(tinted(1, 1));
  EXPECT_TRUE(tinted(2, 0));
  EXPECT_FALSE(tinted(1, 0));
  EXPECT_FALSE(tinted(2, 2));
  review.LetterTable()->setCurrentCell(1, 1);
  EXPECT_EQ(review.CellNote()->text(), "Row 2, column 2: X, uncertain, runner-up Q");
}

TEST(PictureReview, ThePictureZoomsAboutThePointerAndPansByDragging) {
  PictureReviewDialog review;
  std::vector<std::string> rows(25, std::string(25, 'A'));
  review.ShowReading(MakeReading(rows, {"AAA"}));
  review.resize(1000, 700);
  review.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&review));
  PictureView& view = *review.Picture();
  const QPoint pointer = WidgetPointOf(view, 20, 4);
  const QPoint cellBefore = view.CellAt(pointer);
  ASSERT_EQ(cellBefore, QPoint(20, 4));
  const double cellPixelsBefore = view.ToWidget().m11() * 30;
  view.ZoomAbout(8, pointer);
  EXPECT_EQ(view.CellAt(pointer), cellBefore);  // the place under the pointer stays under it
  EXPECT_NEAR(view.ToWidget().m11() * 30, 8 * cellPixelsBefore, 0.01);
  // Far enough in for letters a few pixels high, no farther than 16 screen pixels a pixel.
  view.ZoomAbout(1000, pointer);
  EXPECT_NEAR(view.ToWidget().m11(), 16, 0.01);
  view.ZoomAbout(4, pointer);

  // A drag moves the picture and selects nothing; a click selects.
  review.LetterTable()->setCurrentCell(0, 0);
  const QPoint middle = view.rect().center();
  const QPoint under = view.CellAt(middle);
  QTest::mousePress(&view, Qt::LeftButton, {}, middle);
  QTest::mouseMove(&view, middle + QPoint(60, 0));
  QTest::mouseMove(&view, middle + QPoint(120, 0));
  QTest::mouseRelease(&view, Qt::LeftButton, {}, middle + QPoint(120, 0));
  EXPECT_LT(view.CellAt(middle).x(), under.x());
  EXPECT_EQ(review.LetterTable()->currentRow(), 0);
  EXPECT_EQ(review.LetterTable()->currentColumn(), 0);
  QTest::mouseClick(&view, Qt::LeftButton, {}, middle);
  EXPECT_EQ(review.LetterTable()->currentColumn(), view.CellAt(middle).x());

  // A cell chosen in the table while zoomed in is brought into view.
  review.LetterTable()->setCurrentCell(24, 24);
  EXPECT_TRUE(view.rect().contains(WidgetPointOf(view, 24, 24)));
  view.ZoomToFit();
  EXPECT_EQ(view.Zoom(), 1);
}

TEST(PictureReview, SaysWhenNoListWasFound) {
  for (const bool withList : {false, true}) {
    PictureReviewDialog review;
    review.ShowReading(MakeReading({"CAT", "DOG"}, withList ? std::vector<std::string>{"CAT"} : std::vector<std::string>{}));
    review.show();
    EXPECT_EQ(review.ListNote()->text(), withList ? "Word list read (one answer a line):"
                                                  : "No word list was found in the picture. Type the answers here, one a line:");
  }
}

TEST(PictureReview, A25By25GridShowsWholeAt1280By800HoweverLongTheLabels) {
  PictureReviewDialog review;
  std::vector<std::string> rows(25, std::string("ABCDEFGHIJKLMNOPQRSTUVWXY"));
  review.ShowReading(MakeReading(rows, {}));
  review.resize(PictureReviewDialog::SizeFor({1280, 800}));
  review.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&review));
  for (const bool longLabels : {false, true}) {
    SCOPED_TRACE(longLabels ? "long labels" : "labels as they are");
    if (longLabels)
      for (QLabel* label : review.findChildren<QLabel*>()) label->setText(QString(40, QLatin1Char('W')) + QString(" word").repeated(50));
    QTest::qWait(50);
    QTableWidget* table = review.LetterTable();
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(table->verticalScrollBar()->isVisible());
    const QRect last = table->visualItemRect(table->item(24, 24));
    EXPECT_TRUE(table->viewport()->rect().contains(last)) << last.x() << "," << last.y();
    EXPECT_GE(review.Picture()->width(), review.width() * 2 / 5);
    EXPECT_GE(review.Picture()->height(), 400);
  }
}

TEST(PictureReview, ShowAnswersRingsWhatTheGridHoldsAsItNowStands) {
  PictureReviewDialog review;
  review.ShowReading(MakeReading({"CAT", "EXU", "DOG"}, {"CAT", "DOG", "EMU"}));
  review.show();
  EXPECT_TRUE(review.Picture()->Rings().empty());
  review.ShowAnswersButton()->click();
  ASSERT_EQ(review.Picture()->Rings().size(), 2u);
  // Correcting the middle letter completes EMU across the middle row.
  review.LetterTable()->setCurrentCell(1, 1);
  QTest::keyClick(review.LetterTable(), Qt::Key_M);
  ASSERT_EQ(review.Picture()->Rings().size(), 3u);
  EXPECT_EQ(review.Picture()->Rings()[2].Answer, "EMU");
  // The list as edited counts too.
  review.ListEdit()->setPlainText(QStringLiteral("Dog"));
  ASSERT_EQ(review.Picture()->Rings().size(), 1u);
  EXPECT_EQ(review.Picture()->Rings()[0].Answer, "DOG");
  review.ShowAnswersButton()->click();
  EXPECT_TRUE(review.Picture()->Rings().empty());
}

// A look at the review of a photo as a user sees it at 1280 by 800: zoomed in on a cell, the
// answers shown. Run with GLIMMERSET_REVIEW_ZOOM_SHOT=FILE.png (under Xvfb) to keep a picture of it.
TEST(PictureReview, ZoomedReviewOfAPhoto) {
  const QString shot = qEnvironmentVariable("GLIMMERSET_REVIEW_ZOOM_SHOT");
  if (shot.isEmpty()) GTEST_SKIP() << "GLIMMERSET_REVIEW_ZOOM_SHOT names no file for the picture of the dialog";
  glimmerset::testing::PictureLayout layout;
  layout.Perspective = true;
  layout.RuledCells = true;
  layout.CellPixels = 24;
  const auto puzzle = glimmerset::testing::MakeTestPuzzle(25, 25, {"LION", "TIGER", "ZEBRA", "GIRAFFE", "OTTER", "New Mexico"}, 13);
  PictureReviewDialog review;
  review.ShowReading(picture::ReadPuzzleImage(glimmerset::testing::PaintPuzzle(puzzle, layout), QStringLiteral("photo")));
  review.resize(PictureReviewDialog::SizeFor({1280, 800}));
  review.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&review));
  review.ShowAnswersButton()->click();
  review.LetterTable()->setCurrentCell(6, 8);
  PictureView& view = *review.Picture();
  view.ZoomAbout(5, WidgetPointOf(view, 0, 0));
  review.LetterTable()->setCurrentCell(7, 9);
  QTest::qWait(300);
  EXPECT_TRUE(review.grab().save(shot));
}

}  // namespace
}  // namespace glimmerset::ui::testing
