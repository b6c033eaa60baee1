// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// A new puzzle in the window: Export PDF and Export Web Page suggest the puzzle's own name (its
// file's, or "Puzzle" for one made, read or typed since the last load), and a puzzle made by the
// Puzzle Maker or read from a picture starts afresh: no game, score or errors, an empty word box,
// and status panels that tell its size and answer count.
#include <QAction>
#include <QCheckBox>
#include <QSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include "../picture/PuzzlePainter.h"
#include "DialogTestHelpers.h"
#include "MakerScript.h"
#include "WordsFixture.h"
#include "controls/OvalButton.h"
#include "files/AnswerFile.h"
#include "files/GridFile.h"
#include "ui/dialogs/MakerDialog.h"
#include "ui/dialogs/gridentry.h"
#include "ui/picture/PictureReviewDialog.h"

namespace glimmerset::ui::testing {
namespace {

using glimmerset::testing::MakeTestPuzzle;
using glimmerset::testing::PaintPuzzle;

class WordsFreshPuzzleTest : public WordsWindowFixture {
 public:
  // Writes NAME.glm and NAME.ans of the capitals puzzle and loads them as Load Glimmerset does.
  void LoadPair(const QString& name) {
    const PuzzleText puzzle = CapitalsPuzzle();
    LetterGrid grid(static_cast<int>(puzzle.rows.size()), static_cast<int>(puzzle.rows.front().size()));
    for (int r = 0; r < grid.RowCount(); ++r)
      for (int c = 0; c < grid.ColCount(); ++c) grid.SetText(c, r, std::string(1, puzzle.rows[r][c]));
    WriteGridFile(grid, Path(name + QStringLiteral(".glm")));
    WriteAnswerFile(puzzle.answers, Path(name + QStringLiteral(".ans")));
    window->Settings().GridFileName = Path(name + QStringLiteral(".glm"));
    window->Settings().AnswerFileName = Path(name + QStringLiteral(".ans"));
    window->LoadGlimmersetClick();
  }
  QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
  // The file names Export PDF and Export Web Page suggest (both dialogs cancelled).
  QStringList SuggestedExportNames() {
    window->ExportPdfAction->trigger();
    const QString pdf = dialogs->requests.back().FileName;
    window->ExportWebAction->trigger();
    return {pdf, dialogs->requests.back().FileName};
  }
  // A picture of a 10 by 11 puzzle with five answers, read and taken with OK.
  void ReadPicture() {
    const QString file = Path(QStringLiteral("puzzle.png"));
    ASSERT_TRUE(PaintPuzzle(MakeTestPuzzle(10, 11, {"LION", "TIGER", "ZEBRA", "OTTER", "MOUSE"}, 11), {}).save(file));
    dialogs->files.push_back(file);
    dialogs->dialogScripts.push_back([](QDialog& dialog) {
      auto& review = static_cast<PictureReviewDialog&>(dialog);
      QSignalSpy finished(&review, &PictureReviewDialog::readingFinished);
      // The reading may be shown already when the dialog's script runs.
      if (review.LetterTable()->rowCount() == 0) finished.wait(120000);
      review.accept();
    });
    window->ReadPictureAction->trigger();
  }
  // A 12 by 12 puzzle of the list shown, made by the Puzzle Maker.
  void MakeWithTheMaker() {
    dialogs->dialogScripts.push_back(MakeAtSize(12, 12));
    window->PuzzleMakerAction->trigger();
  }
  void MakeWithMake() {
    window->SetGridSizeWizard([](int) { return SizeAnswer{WizardChoice::Size, 9, 8}; });
    window->MakeBtnClick();
  }
  void TypeNewGrid() {
    dialogs->dialogScripts.push_back([](QDialog& dialog) {
      auto& entry = dynamic_cast<TGridEntryForm&>(dialog);
      for (const char* row : {"abc", "def", "ghi"}) dialogtest::TypeLine(entry.Rowofchars, QString::fromLatin1(row));
      dialogtest::ClickCentre(entry.Button1);
    });
    window->EnterGridClick();
  }
  void SaveAs(const QString& name) {
    dialogs->files.push_back(Path(name));
    window->SaveGlimmersetClick();
  }
};

TEST_F(WordsFreshPuzzleTest, ExportsSuggestThePuzzlesOwnName) {
  struct Case {
    const char* how;
    std::function<void(WordsFreshPuzzleTest&)> bringIn;
    QString name;
  };
  const std::vector<Case> cases = {
      {"loaded", [](WordsFreshPuzzleTest&) {}, QStringLiteral("zoo")},
      {"made with Make", [](WordsFreshPuzzleTest& t) { t.MakeWithMake(); }, QStringLiteral("Puzzle")},
      {"made with the Puzzle Maker", [](WordsFreshPuzzleTest& t) { t.MakeWithTheMaker(); }, QStringLiteral("Puzzle")},
      {"read from a picture", [](WordsFreshPuzzleTest& t) { t.ReadPicture(); }, QStringLiteral("Puzzle")},
      {"typed", [](WordsFreshPuzzleTest& t) { t.TypeNewGrid(); }, QStringLiteral("Puzzle")},
      {"made, then saved", [](WordsFreshPuzzleTest& t) { t.MakeWithMake(); t.SaveAs(QStringLiteral("mine")); }, QStringLiteral("mine")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Open();
    LoadPair(QStringLiteral("zoo"));
    ASSERT_EQ(window->Model().Grid.RowText(0), "PARISXQ");
    c.bringIn(*this);
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(SuggestedExportNames(), (QStringList{c.name + QStringLiteral(".pdf"), c.name + QStringLiteral(".html")}));
    window.reset();
  }
}

// A game with a wrong press and a word in the word box, then a puzzle from the Puzzle Maker or a
// picture: everything of the old game is gone and the panels tell of the new puzzle.
TEST_F(WordsFreshPuzzleTest, AMadeOrReadPuzzleStartsAfresh) {
  struct Case {
    const char* how;
    std::function<void(WordsFreshPuzzleTest&)> bringIn;
    QString size, answers;
  };
  const std::vector<Case> cases = {
      {"made with the Puzzle Maker", [](WordsFreshPuzzleTest& t) { t.MakeWithTheMaker(); }, QStringLiteral(" ROWS: 12 COLS: 12"),
       QStringLiteral("5 Answers")},
      {"read from a picture", [](WordsFreshPuzzleTest& t) { t.ReadPicture(); }, QStringLiteral(" ROWS: 10 COLS: 11"),
       QStringLiteral("5 Answers")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Open();
    window->ShowStatus->click();
    LoadPair(QStringLiteral("zoo"));
    Click(window->GameBtn);
    PressCell(6, 5);  // B of CAIROVB: no first letter
    const PuzzleModel& model = window->Model();
    ASSERT_EQ(model.ErrorCount, 1);
    ASSERT_TRUE(Panel(ScorePanel).endsWith(QStringLiteral("1 Errors"))) << Panel(ScorePanel).toStdString();
    ASSERT_EQ(window->word->text(), QStringLiteral("PARIS"));
    dialogs->messages.clear();

    c.bringIn(*this);
    EXPECT_FALSE(model.GameRunning);
    EXPECT_FALSE(model.Tracking);
    EXPECT_EQ(model.ErrorCount, 0);
    EXPECT_EQ(model.FoundCount, 0);
    EXPECT_TRUE(model.Commands.PlayEnabled);
    EXPECT_TRUE(window->word->text().isEmpty());
    EXPECT_TRUE(model.WordText.empty());
    EXPECT_EQ(Panel(ScorePanel), QStringLiteral("Score"));
    EXPECT_EQ(Panel(SizePanel), c.size);
    EXPECT_EQ(Panel(WordsPanel), c.answers);
    for (const AnswerLine& line : model.Answers) EXPECT_FALSE(line.LineColour) << line.Text;
    // The new game counts from nothing.
    Click(window->GameBtn);
    EXPECT_TRUE(Panel(ScorePanel).startsWith(QStringLiteral("Found 0 out of"))) << Panel(ScorePanel).toStdString();
    window.reset();
  }
}

}  // namespace
}  // namespace glimmerset::ui::testing
