// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Long operations the user does not wait for: Escape stops a Solve, a list read, a Make and a
// web export's search, leaving the model as before or consistently partial; closing the window
// stops the operation and then closes; clicks made on greyed commands while an operation ends
// are dropped, not run afterwards; a shutdown request closes the window even while a dialog is
// open; Options > Maximise keeps the framed window inside the screen's free area.
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include "WordsFixture.h"
#include "controls/OvalButton.h"
#include "core/Construction.h"

namespace glimmerset::ui::testing {
namespace {

// A 40 by 40 grid of one letter and 100 answers that all lie in it: a Solve that takes a while.
PuzzleText LongPuzzle() {
  PuzzleText puzzle;
  for (int r = 0; r < 40; ++r) puzzle.rows.push_back(std::string(39, 'A') + 'B');
  for (int i = 0; i < 100; ++i) puzzle.answers.push_back(std::string(3 + i % 30, 'A') + "B");
  return puzzle;
}

class WordsStopTest : public WordsWindowFixture {
 protected:
  // Presses Escape in the window as soon as the running operation lets events run.
  void EscapeOnceBusy() {
    QTimer::singleShot(0, window.get(), [this] {
      stoppedWhileBusy = window->Model().Busy;
      QTest::keyClick(&Grid(), Qt::Key_Escape);
    });
  }
  QString WriteList(const QString& name, int lines) {
    const QString path = QDir(folder.path()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < lines; ++i) file.write(QByteArray("WORD") + QByteArray::number(i % 977) + "X\n");
    return path;
  }
  bool stoppedWhileBusy = false;
};

TEST_F(WordsStopTest, EscapeStopsASolveLeavingTheSolvedLinesColouredAndTheRestPlain) {
  TWordForm& form = Open();
  form.show();
  LoadPuzzle(LongPuzzle());
  EscapeOnceBusy();
  Click(form.ScanAll);
  ASSERT_TRUE(stoppedWhileBusy);
  EXPECT_FALSE(form.Model().Busy);
  EXPECT_TRUE(Panel(0).startsWith(QStringLiteral("Solve stopped, Found "))) << Panel(0).toStdString();
  // Every line is still there; the solved ones are blue, the rest have no colour.
  const auto& answers = form.Model().Answers;
  ASSERT_EQ(answers.size(), 100u);
  std::size_t coloured = 0;
  while (coloured < answers.size() && answers[coloured].LineColour) ++coloured;
  EXPECT_LT(coloured, answers.size());
  for (std::size_t i = coloured; i < answers.size(); ++i) EXPECT_FALSE(answers[i].LineColour) << i;
  // The commands are back, and a second Solve runs to its end.
  EXPECT_TRUE(form.ScanAll->isEnabled());
  Click(form.ScanAll);
  EXPECT_EQ(Panel(0), QStringLiteral("Found All 100 words"));
}

TEST_F(WordsStopTest, EscapeStopsAListReadLeavingTheOldList) {
  TWordForm& form = Open();
  form.show();
  LoadPuzzle(CapitalsPuzzle());
  const QString before = form.Settings().AnswerFileName;
  dialogs->files = {WriteList(QStringLiteral("long.txt"), 200000)};
  EscapeOnceBusy();
  form.LoadAnswerListAction->trigger();
  ASSERT_TRUE(stoppedWhileBusy);
  EXPECT_EQ(Panel(0), QStringLiteral("Reading stopped"));
  EXPECT_EQ(form.Model().Answers.size(), 5u);
  EXPECT_EQ(form.Model().AnswerCount, 5);
  EXPECT_EQ(form.AList->count(), 5);
  EXPECT_EQ(form.Settings().AnswerFileName, before);
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();
}

TEST_F(WordsStopTest, EscapeStopsAMakeAndPutsTheOldGridBack) {
  TWordForm& form = Open();
  form.show();
  LoadPuzzle(CapitalsPuzzle());
  // Long words in a small grid: the passes fail and fail, letting events run between attempts.
  form.Model().Answers.clear();
  for (int i = 0; i < 30; ++i) form.Model().Answers.push_back({std::string(5, static_cast<char>('A' + i % 26)) + "QZ", std::nullopt});
  form.Model().AnswerCount = 30;
  form.SetGridSizeWizard([](int) { return SizeAnswer{WizardChoice::Size, 7, 7}; });
  const std::string rowsBefore = form.Model().Grid.RowText(0) + form.Model().Grid.RowText(5);
  const QString sizeBefore = Panel(1);
  EscapeOnceBusy();
  Click(form.MakeBtn);
  ASSERT_TRUE(stoppedWhileBusy);
  EXPECT_EQ(Panel(0), QStringLiteral("Make stopped"));
  EXPECT_EQ(form.Model().Grid.RowCount(), 6);
  EXPECT_EQ(form.Model().Grid.ColCount(), 7);
  EXPECT_EQ(form.Model().Grid.RowText(0) + form.Model().Grid.RowText(5), rowsBefore);
  EXPECT_EQ(Panel(1), sizeBefore);
  EXPECT_TRUE(form.Model().GridPresent);
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();
}

TEST_F(WordsStopTest, EscapeStopsAWebExportWritingNothingAndTheNextOneRunsToItsEnd) {
  TWordForm& form = Open();
  form.show();
  LoadPuzzle(LongPuzzle());
  const QString exported = QDir(folder.path()).filePath(QStringLiteral("long.html"));
  dialogs->files.push_back(exported);
  EscapeOnceBusy();
  form.ExportWebAction->trigger();
  ASSERT_TRUE(stoppedWhileBusy);
  EXPECT_EQ(Panel(0), QStringLiteral("Export stopped"));
  EXPECT_FALSE(QFile::exists(exported));
  EXPECT_FALSE(form.Model().Busy);
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();

  dialogs->files.push_back(exported);
  form.ExportWebAction->trigger();
  EXPECT_TRUE(QFile::exists(exported));
}

TEST_F(WordsStopTest, ClosingTheWindowDuringASolveStopsItThenClosesAndSaves) {
  TWordForm& form = Open();
  form.show();
  LoadPuzzle(LongPuzzle());
  QTimer::singleShot(0, &form, [&form] { form.close(); });
  Click(form.ScanAll);
  EXPECT_TRUE(Panel(0).startsWith(QStringLiteral("Solve stopped"))) << Panel(0).toStdString();
  SettleEvents();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).allKeys().size(), 16);
}

// Posts a click on a button, as input that waits in the queue while the window is busy.
void PostClick(QWidget* button) {
  const QPointF at = QRectF(button->rect()).center();
  const QPointF global = button->mapToGlobal(at);
  QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The window, with a click on Solve arriving just as a list read finishes its last, long step
// (the list is complete, the commands are still greyed and no events run).
class ClickedWhileFinishing : public TWordForm {
 public:
  using TWordForm::TWordForm;
  void Changed(ModelChange what) override {
    if (what == ModelChange::AnswerList && Model().Busy && !Model().Answers.empty() && !clicked) {
      clicked = true;
      PostClick(ScanAll);
    }
    TWordForm::Changed(what);
  }
  bool clicked = false;
};

TEST_F(WordsStopTest, AClickOnAGreyedCommandWhileAReadEndsIsDroppedNotRunAfterwards) {
  WindowSetup setup;
  setup.ProgramFolder = folder.path();
  setup.Dialogs = dialogs;
  auto log = players;
  setup.Players = [log] { return std::make_unique<RecordingPlayer>(log); };
  const QString file = settingsFile;
  setup.SettingsStore = [file] { return std::make_unique<QSettings>(file, QSettings::IniFormat); };
  auto* form = new ClickedWhileFinishing(setup);
  window.reset(form);
  form->FormCreate();
  form->show();
  LoadPuzzle(CapitalsPuzzle());
  form->Model().Status[0] = "before";
  dialogs->files = {WriteList(QStringLiteral("list.txt"), 2000)};
  form->LoadAnswerListAction->trigger();
  ASSERT_TRUE(form->clicked);
  SettleEvents();
  // Solve did not run: no line is coloured, no message, the status is as it was.
  EXPECT_EQ(form->Model().AnswerCount, 2000);
  for (const AnswerLine& line : form->Model().Answers) ASSERT_FALSE(line.LineColour) << line.Text;
  EXPECT_EQ(Panel(0), QStringLiteral("before"));
  EXPECT_TRUE(form->ScanAll->isEnabled());
}

// Dialogs that open a real modal message box, as the program's own do.
class ModalMessages : public ScriptedDialogs {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override {
    messages.push_back(text);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Glimmerset"), text, QMessageBox::Ok, parent);
    box.exec();
  }
};

TEST_F(WordsStopTest, AShutdownRequestClosesAnOpenMessageBoxSavesAndCloses) {
  dialogs = std::make_shared<ModalMessages>();
  TWordForm& form = Open();
  form.show();
  form.Model().AllowedErrors = 7;
  bool boxWasOpen = false;
  QTimer::singleShot(0, &form, [&] {
    boxWasOpen = QApplication::activeModalWidget() != nullptr;
    EXPECT_TRUE(form.RequestShutdown());
  });
  Click(form.ScanBtn);  // an empty word box: "No valid word selected" waits for OK
  EXPECT_TRUE(boxWasOpen);
  EXPECT_TRUE(form.ShuttingDown());
  SettleEvents();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("Allowed")).toString(), QStringLiteral("7"));
}

TEST(WordsMaximiseTest, TheFramedWindowFitsItsFrameInsideTheFreeAreaOfTheScreen) {
  struct Case {
    QRect available;
    QMargins frame;
    QSize client;
  };
  const Case cases[] = {
      {{0, 0, 1024, 768}, {}, {1024, 768}},
      // A panel takes 28 pixels at the top; the title bar 24 and the borders 1.
      {{0, 28, 1024, 740}, {1, 24, 1, 1}, {1022, 715}},
      // A larger screen: held to the window's largest size.
      {{0, 0, 1920, 1050}, {2, 30, 2, 2}, {1024, 768}},
      // A small one: held to its smallest.
      {{0, 0, 800, 560}, {1, 24, 1, 1}, {798, 550}},
  };
  for (const Case& c : cases) EXPECT_EQ(TWordForm::FramedClientSize(c.available, c.frame), c.client) << c.available.height();
}

}  // namespace
}  // namespace glimmerset::ui::testing
