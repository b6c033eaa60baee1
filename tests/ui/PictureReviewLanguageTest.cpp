// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle's language in the review of a picture: it shows the language read in; choosing
// another reads the picture again in it; a reading again that fails for missing recognition data
// or is stopped keeps the earlier reading and says why; corrections are not lost unasked; a
// reading made elsewhere, with no file, cannot be read again.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <ostream>

#include "../picture/PuzzlePainter.h"
#include "files/Translations.h"
#include "ui/picture/PictureReviewDialog.h"

// Texts compared in a failing check are shown as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace glimmerset::ui::testing {
namespace {

using glimmerset::testing::MakeTestPuzzle;
using glimmerset::testing::PaintPuzzle;
using glimmerset::testing::PictureLayout;
using glimmerset::testing::TestPuzzle;

// Where the Debian package installed Tesseract's recognition data; empty when it is not.
QString TrainedData(const QString& package) {
  QProcess dpkg;
  dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-L"), package});
  if (!dpkg.waitForFinished(60000)) return {};
  for (const QString& line : QString::fromLocal8Bit(dpkg.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (line.endsWith(QStringLiteral(".traineddata")) && QFile::exists(line)) return line;
  return {};
}

// Sets an environment variable for the time of a scope, then puts back what was there.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), was_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name_, value);
  }
  ~ScopedEnvironment() {
    if (was_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  bool was_;
  QByteArray old_;
};

// The message box shown now, if any.
QMessageBox* ShownMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

// Once the events queued now are handled (inside a question's own event loop when one is asked),
// notes the text of the message box shown, if any, and answers it with the button.
void AnswerNextQuestion(QMessageBox::StandardButton answer, QString* asked) {
  QTimer::singleShot(0, [answer, asked] {
    if (QMessageBox* box = ShownMessageBox()) {
      *asked = box->text();
      box->button(answer)->click();
    }
  });
}

// Chooses the language from the box's list, as the user does with the mouse or the keyboard.
void Choose(QComboBox* box, const QString& code) {
  box->showPopup();
  QAbstractItemView* list = box->view();
  list->setCurrentIndex(list->model()->index(box->findData(code), 0));
  QTest::keyClick(list, Qt::Key_Return);
}

class PictureReviewLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    english_ = TrainedData(QStringLiteral("tesseract-ocr-eng"));
    if (english_.isEmpty() || TrainedData(QStringLiteral("tesseract-ocr-deu")).isEmpty())
      GTEST_SKIP() << "Tesseract's English and German recognition data (tesseract-ocr-eng, tesseract-ocr-deu) are not "
                      "installed; scripts/install-deps installs them";
    ASSERT_TRUE(folder_.isValid());
    picture_ = folder_.filePath(QStringLiteral("puzzle.png"));
    ASSERT_TRUE(PaintPuzzle(puzzle_, PictureLayout{}).save(picture_));
  }

  // Reads the picture in the dialog, shows it and waits for the reading's end.
  void ReadFirst(PictureReviewDialog& review) {
    QSignalSpy finished(&review, &PictureReviewDialog::readingFinished);
    review.StartReading(picture_);
    review.show();
    ASSERT_TRUE(finished.wait(120000)) << "the reading did not end";
    ASSERT_EQ(review.GridRows(), puzzle_.Grid);
    ASSERT_EQ(review.LanguageBox()->currentData().toString(), QStringLiteral("en"));
  }

  const TestPuzzle puzzle_ = MakeTestPuzzle(9, 9, {"LION", "TIGER", "ZEBRA", "OTTER", "BADGER"}, 21);
  QTemporaryDir folder_;
  QString picture_;
  QString english_;
};

TEST_F(PictureReviewLanguage, ChoosingAnotherLanguageReadsThePictureAgainInIt) {
  PictureReviewDialog review;
  ASSERT_NO_FATAL_FAILURE(ReadFirst(review));
  QComboBox* box = review.LanguageBox();
  EXPECT_EQ(box->currentText(), QStringLiteral("English"));
  EXPECT_TRUE(box->isEnabled());

  QSignalSpy finished(&review, &PictureReviewDialog::readingFinished);
  QString asked;
  AnswerNextQuestion(QMessageBox::No, &asked);
  Choose(box, QStringLiteral("de"));
  EXPECT_TRUE(asked.isEmpty()) << "nothing was corrected, yet the user was asked: " << asked.toStdString();
  // The progress shows instead of the reading while the picture is read again.
  EXPECT_FALSE(review.LetterTable()->isVisible());
  ASSERT_TRUE(finished.wait(120000)) << "the reading again did not end";
  EXPECT_TRUE(review.isVisible());
  EXPECT_TRUE(review.LetterTable()->isVisible());
  EXPECT_EQ(box->currentData().toString(), QStringLiteral("de"));
  EXPECT_EQ(box->currentText(), QStringLiteral("German"));
  EXPECT_EQ(review.GridRows(), puzzle_.Grid);
  EXPECT_EQ(review.Answers(), puzzle_.Answers);
}

// Data missing for the language chosen, or the reading stopped with Cancel: the dialog stays
// open on the earlier reading, back on its language, and a failure is said.
TEST_F(PictureReviewLanguage, AReadingAgainThatFailsOrIsStoppedKeepsTheEarlierReading) {
  // Only English data where Tesseract looks for it: the engine is started without a folder of
  // its own, and each reading runs on a thread of its own, so the next engine looks there.
  QTemporaryDir onlyEnglish;
  ASSERT_TRUE(onlyEnglish.isValid());
  ASSERT_TRUE(QFile::link(english_, QDir(onlyEnglish.path()).filePath(QStringLiteral("eng.traineddata"))));
  struct Case {
    const char* name;
    bool onlyEnglishData;
    bool cancel;
    QString said;  // empty: nothing said
  };
  const Case cases[] = {
      // The package's name is shown with non-breaking hyphens, so that it stays on one line.
      {"German data missing", true, false, QStringLiteral("The German recognition data of Tesseract is missing: install tesseract\u2011ocr\u2011deu")},
      {"stopped with Cancel", false, true, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<ScopedEnvironment> data;
    if (c.onlyEnglishData) data.emplace("TESSDATA_PREFIX", QFile::encodeName(onlyEnglish.path()));
    PictureReviewDialog review;
    ASSERT_NO_FATAL_FAILURE(ReadFirst(review));
    // A correction before: the user agrees to lose it.
    review.LetterTable()->setCurrentCell(0, 0);
    const char corrected = puzzle_.Grid[0][0] == 'X' ? 'Y' : 'X';
    QTest::keyClick(review.LetterTable(), static_cast<char>(corrected - 'A' + 'a'));
    std::vector<std::string> before = puzzle_.Grid;
    before[0][0] = corrected;
    ASSERT_EQ(review.GridRows(), before);

    QSignalSpy finished(&review, &PictureReviewDialog::readingFinished);
    QString asked;
    AnswerNextQuestion(QMessageBox::Yes, &asked);
    Choose(review.LanguageBox(), QStringLiteral("de"));
    EXPECT_FALSE(asked.isEmpty());
    if (c.cancel) review.reject();
    ASSERT_TRUE(finished.wait(120000)) << "the reading again did not end";
    EXPECT_TRUE(review.isVisible());
    EXPECT_TRUE(review.LetterTable()->isVisible());
    EXPECT_EQ(review.GridRows(), before);
    EXPECT_EQ(review.Answers(), puzzle_.Answers);
    EXPECT_EQ(review.LanguageBox()->currentData().toString(), QStringLiteral("en"));
    EXPECT_TRUE(review.Failure().isEmpty()) << "a failure to hand to the window, which would drop the reading";
    QMessageBox* shown = ShownMessageBox();
    EXPECT_EQ(shown ? shown->text() : QString(), c.said);
    if (shown) shown->accept();
  }
}

// Choosing another language after the letters or the list were changed asks first; No keeps
// what was changed and reads nothing, Yes reads again.
TEST_F(PictureReviewLanguage, CorrectionsAreNotLostUnasked) {
  struct Case {
    const char* name;
    bool editList;  // else a cell is corrected
    QMessageBox::StandardButton answer;
  };
  const Case cases[] = {
      {"cell corrected, kept", false, QMessageBox::No},
      {"list edited, kept", true, QMessageBox::No},
      {"cell corrected, read again", false, QMessageBox::Yes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureReviewDialog review;
    ASSERT_NO_FATAL_FAILURE(ReadFirst(review));
    std::vector<std::string> grid = puzzle_.Grid;
    std::vector<std::string> answers = puzzle_.Answers;
    if (c.editList) {
      review.ListEdit()->appendPlainText(QStringLiteral("Walrus"));
      answers.push_back("WALRUS");
    } else {
      review.LetterTable()->setCurrentCell(1, 2);
      grid[1][2] = grid[1][2] == 'Q' ? 'K' : 'Q';
      QTest::keyClick(review.LetterTable(), static_cast<char>(grid[1][2] - 'A' + 'a'));
    }
    ASSERT_EQ(review.GridRows(), grid);
    ASSERT_EQ(review.Answers(), answers);

    QSignalSpy finished(&review, &PictureReviewDialog::readingFinished);
    QString asked;
    AnswerNextQuestion(c.answer, &asked);
    Choose(review.LanguageBox(), QStringLiteral("fr"));
    EXPECT_EQ(asked, QStringLiteral("Read the picture again in French? The corrections made to the letters and the list are lost."));
    if (c.answer == QMessageBox::No) {
      EXPECT_TRUE(review.LetterTable()->isVisible()) << "the picture is being read again";
      EXPECT_EQ(review.LanguageBox()->currentData().toString(), QStringLiteral("en"));
      EXPECT_EQ(review.GridRows(), grid);
      EXPECT_EQ(review.Answers(), answers);
      EXPECT_TRUE(finished.isEmpty());
    } else {
      ASSERT_TRUE(finished.wait(120000)) << "the reading again did not end";
      EXPECT_EQ(review.LanguageBox()->currentData().toString(), QStringLiteral("fr"));
      EXPECT_EQ(review.GridRows(), puzzle_.Grid);
      EXPECT_EQ(review.Answers(), puzzle_.Answers);
    }
  }
}

// A reading made elsewhere has no file to read again: its language is shown, not offered.
TEST(PictureReviewLanguageOfAReadingMadeElsewhere, IsShownButCannotBeChanged) {
  picture::PuzzleReading reading;
  reading.Rows = reading.Cols = 2;
  for (const char32_t letter : std::u32string(U"ÇAÉT")) reading.Cells.push_back({letter, U'\0', 95, false});
  reading.Language = QStringLiteral("fr");
  reading.Picture = QImage(90, 90, QImage::Format_RGB32);
  reading.Picture.fill(Qt::white);
  reading.CellToPicture = picture::Homography({30, 0, 30, 0, 30, 30, 0, 0, 1});
  PictureReviewDialog review;
  review.ShowReading(reading);
  review.show();
  EXPECT_EQ(review.LanguageBox()->currentText(), QStringLiteral("French"));
  EXPECT_FALSE(review.LanguageBox()->isEnabled());
}

// A look at the language box as a user sees it, its list open, after a German puzzle was read in
// the language guessed, in the desktop's language (LANG); then at the question and the progress
// of a reading again. Run under Xvfb with
// GLIMMERSET_REVIEW_LANGUAGE_SHOT=FILE.png to keep a picture of the screen.
TEST_F(PictureReviewLanguage, TheLanguageBoxAsAUserSeesIt) {
  const QString shot = qEnvironmentVariable("GLIMMERSET_REVIEW_LANGUAGE_SHOT");
  if (shot.isEmpty()) GTEST_SKIP() << "GLIMMERSET_REVIEW_LANGUAGE_SHOT names no file for the picture of the dialog";
  InstallTranslations(QLocale(), QStringLiteral(GLIMMERSET_PROGRAM_DIR "/translations"));
  PictureLayout layout;
  layout.Perspective = true;
  layout.RuledCells = true;
  layout.Title = QStringLiteral("Auf dem Markt");
  const TestPuzzle german = MakeTestPuzzle(12, 12, {"ÄPFEL", "KÄSE", "MÖHRE", "BRÜCKE", "MÜHLE", "VÖGEL", "KÖNIG"}, 4,
                                           "ABCDEFGHIKLMNOPRSTUVWZÄÖÜ");
  ASSERT_TRUE(PaintPuzzle(german, layout).save(picture_));
  PictureReviewDialog review;
  review.resize(PictureReviewDialog::SizeFor({1280, 800}));
  QSignalSpy finished(&review, &PictureReviewDialog::readingFinished);
  review.StartReading(picture_);
  review.show();
  ASSERT_TRUE(finished.wait(120000));
  EXPECT_EQ(review.LanguageBox()->currentData().toString(), QStringLiteral("de"));
  review.LanguageBox()->showPopup();
  QTest::qWait(300);
  EXPECT_TRUE(review.screen()->grabWindow(0).save(shot));
  review.LanguageBox()->hidePopup();

  // Beside it (FILE-question.png, FILE-again.png): the question before a correction is lost, and
  // the progress of the reading again.
  const QString named = shot.chopped(QFileInfo(shot).suffix().size() + 1);
  review.LetterTable()->setCurrentCell(0, 0);
  QTest::keyClick(review.LetterTable(), 'x');
  QTimer::singleShot(300, [&] {
    EXPECT_TRUE(review.screen()->grabWindow(0).save(named + QStringLiteral("-question.png")));
    if (QMessageBox* box = ShownMessageBox()) box->button(QMessageBox::Yes)->click();
  });
  Choose(review.LanguageBox(), QStringLiteral("fr"));
  QTest::qWait(100);
  EXPECT_TRUE(review.screen()->grabWindow(0).save(named + QStringLiteral("-again.png")));
  EXPECT_TRUE(finished.wait(120000));
}

}  // namespace
}  // namespace glimmerset::ui::testing
