// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// File > Read Puzzle Picture: a picture made at test time is read in the review dialog; OK takes
// the grid and list in as Load Grid Scan and Load Answer Scan do together, Cancel changes nothing.
#include <QAction>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QSignalSpy>
#include <QStatusBar>

#include "../picture/PuzzlePainter.h"
#include "WordsFixture.h"
#include "ui/picture/PictureReviewDialog.h"
#include "ui/picture/PictureView.h"

namespace glimmerset::ui::testing {
namespace {

using glimmerset::testing::MakeTestPuzzle;
using glimmerset::testing::PaintPuzzle;
using glimmerset::testing::PictureLayout;

class WordsPictureTest : public WordsWindowFixture {
 protected:
  QString PaintedPicture(const glimmerset::testing::TestPuzzle& puzzle, const PictureLayout& layout = {}) {
    const QString file = QDir(folder.path()).filePath(QStringLiteral("puzzle.png"));
    EXPECT_TRUE(PaintPuzzle(puzzle, layout).save(file));
    return file;
  }
  // The review dialog's script: waits for the reading, then ends the dialog with OK or Cancel.
  static std::function<void(QDialog&)> Review(bool ok, const QString& screenshot = {}) {
    return [ok, screenshot](QDialog& dialog) {
      auto& review = static_cast<PictureReviewDialog&>(dialog);
      QSignalSpy finished(&review, &PictureReviewDialog::readingFinished);
      // A reading that failed at once (a file that is no picture) may be over before the dialog
      // is shown: then there is nothing to wait for.
      const bool over = !review.Failure().isEmpty() || review.LetterTable()->rowCount() > 0;
      if (!over && finished.isEmpty()) finished.wait(120000);
      if (!screenshot.isEmpty()) review.grab().save(screenshot);
      if (ok)
        review.accept();
      else
        review.reject();
    };
  }
};

TEST_F(WordsPictureTest, OkTakesTheGridAndListInAsTheScanImportsDo) {
  TWordForm& form = Open();
  form.Settings().GridFileName = QStringLiteral("remembered.glm");
  form.Settings().AnswerFileName = QStringLiteral("remembered.ans");
  const auto puzzle = MakeTestPuzzle(10, 11, {"LION", "TIGER", "ZEBRA", "Curling Iron", "OTTER"}, 11);
  dialogs->files.push_back(PaintedPicture(puzzle));
  dialogs->dialogScripts.push_back(Review(true));
  form.findChild<QAction*>(QStringLiteral("ReadPicture"))->trigger();

  const PuzzleModel& model = form.Model();
  ASSERT_EQ(model.Grid.RowCount(), 10);
  ASSERT_EQ(model.Grid.ColCount(), 11);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(model.Grid.RowText(r), puzzle.Grid[static_cast<std::size_t>(r)]);
  EXPECT_EQ(model.AnswersList, puzzle.Answers);
  EXPECT_EQ(model.AnswerCount, 5);
  EXPECT_TRUE(model.GridPresent);
  EXPECT_TRUE(model.Commands.PlayEnabled && model.Commands.SolveEnabled && model.Commands.FindEnabled && model.Commands.EditGridEnabled);
  EXPECT_TRUE(model.Commands.AnswerListVisible);
  EXPECT_TRUE(model.Commands.WordBoxEnabled);
  EXPECT_NE(model.Grid.Record(0, 0), nullptr);
  EXPECT_EQ(form.Settings().GridFileName, QStringLiteral("remembered.glm"));
  EXPECT_EQ(form.Settings().AnswerFileName, QStringLiteral("remembered.ans"));
  EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(WordsPictureTest, CancelChangesNothingAndAFileWithoutAGridIsRefused) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  const std::string before = form.Model().Grid.RowText(0);
  const auto answers = form.Model().AnswersList;
  const auto puzzle = MakeTestPuzzle(9, 9, {"LION", "TIGER", "ZEBRA"}, 12);
  dialogs->files.push_back(PaintedPicture(puzzle));
  dialogs->dialogScripts.push_back(Review(false));
  form.findChild<QAction*>(QStringLiteral("ReadPicture"))->trigger();
  EXPECT_EQ(form.Model().Grid.RowText(0), before);
  EXPECT_EQ(form.Model().AnswersList, answers);

  const QString text = QDir(folder.path()).filePath(QStringLiteral("words.txt"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("LION\n");
  file.close();
  dialogs->files.push_back(text);
  dialogs->dialogScripts.push_back(Review(true));
  form.findChild<QAction*>(QStringLiteral("ReadPicture"))->trigger();
  EXPECT_EQ(form.Model().Grid.RowText(0), before);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages.front(), text + QStringLiteral(" is not a picture Glimmerset can read"));
}

// Cancel before the reading ends: the reading stops, its thread is waited for and deleted with
// the dialog (a thread left behind is a leak the sanitizer run reports), and nothing changes.
TEST_F(WordsPictureTest, CancelWhileReadingStopsTheReadingAndChangesNothing) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  const std::string before = form.Model().Grid.RowText(0);
  const auto answers = form.Model().AnswersList;
  dialogs->files.push_back(PaintedPicture(MakeTestPuzzle(12, 12, {"LION", "TIGER", "ZEBRA"}, 13)));
  dialogs->dialogScripts.push_back([](QDialog& dialog) { dialog.reject(); });
  form.findChild<QAction*>(QStringLiteral("ReadPicture"))->trigger();
  EXPECT_EQ(form.Model().Grid.RowText(0), before);
  EXPECT_EQ(form.Model().AnswersList, answers);
  EXPECT_TRUE(dialogs->messages.empty());
}

// A look at the review dialog as a user sees it, for a photo of a page at an angle under a
// shadow: run with GLIMMERSET_REVIEW_SHOT=FILE.png (under Xvfb) to keep a picture of it.
TEST_F(WordsPictureTest, ReviewOfAPhotoLikePicture) {
  const QString shot = qEnvironmentVariable("GLIMMERSET_REVIEW_SHOT");
  if (shot.isEmpty()) GTEST_SKIP() << "GLIMMERSET_REVIEW_SHOT names no file for the picture of the dialog";
  TWordForm& form = Open();
  PictureLayout layout;
  layout.Perspective = true;
  layout.RuledCells = true;
  const auto puzzle = MakeTestPuzzle(12, 12, {"LION", "TIGER", "ZEBRA", "Curling Iron", "OTTER", "New Mexico"}, 13);
  dialogs->files.push_back(PaintedPicture(puzzle, layout));
  dialogs->dialogScripts.push_back([shot](QDialog& dialog) {
    auto& review = static_cast<PictureReviewDialog&>(dialog);
    QSignalSpy finished(&review, &PictureReviewDialog::readingFinished);
    finished.wait(120000);
    review.resize(1000, 640);
    QTest::qWait(300);
    review.grab().save(shot);
    review.accept();
  });
  form.findChild<QAction*>(QStringLiteral("ReadPicture"))->trigger();
  EXPECT_EQ(form.Model().Grid.RowCount(), 12);
}

TEST_F(WordsPictureTest, TypingALetterCorrectsTheSelectedCellAndTheListIsEditable) {
  PictureReviewDialog review;
  picture::PuzzleReading reading;
  reading.Rows = 3;
  reading.Cols = 3;
  for (const char c : std::string("CATOXDOGE")) reading.Cells.push_back({static_cast<char32_t>(c), U'\0', 95, c == 'X'});
  reading.Answers = {"CAT", "DOG"};
  reading.Found = {true, true};
  reading.Printed = {"Cat", "Dog"};
  reading.Picture = QImage(90, 90, QImage::Format_RGB32);
  reading.CellToPicture = picture::Homography({30, 0, 15, 0, 30, 15, 0, 0, 1});
  review.ShowReading(reading);
  EXPECT_EQ(review.LetterTable()->item(1, 1)->background().color(), QColor(255, 214, 102));
  // A click on the picture selects the cell on both sides.
  review.show();
  QPoint middle(-1, -1);
  for (int y = 0; y < review.Picture()->height() && middle.x() < 0; y += 2)
    for (int x = 0; x < review.Picture()->width() && middle.x() < 0; x += 2)
      if (review.Picture()->CellAt({x, y}) == QPoint(1, 1)) middle = {x, y};
  ASSERT_GE(middle.x(), 0);
  QTest::mouseClick(review.Picture(), Qt::LeftButton, {}, middle);
  EXPECT_EQ(review.LetterTable()->currentRow(), 1);
  EXPECT_EQ(review.LetterTable()->currentColumn(), 1);
  QTest::keyClick(&review, Qt::Key_W);
  EXPECT_EQ(review.GridRows(), (std::vector<std::string>{"CAT", "OWD", "OGE"}));
  review.ListEdit()->setPlainText(QStringLiteral("Cat\nhot dog\nx"));
  EXPECT_EQ(review.Answers(), (std::vector<std::string>{"CAT", "HOTDOG"}));
}

}  // namespace
}  // namespace glimmerset::ui::testing
