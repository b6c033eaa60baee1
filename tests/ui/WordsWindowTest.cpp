// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls, start-up, switches and close.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include "WordsFixture.h"
#include "controls/KURL2.h"
#include "controls/OvalButton.h"
#include "core/CommandError.h"
#include "ui/window/WindowBackground.h"
#include "ui/window/WordBox.h"

namespace glimmerset::ui::testing {
namespace {

using WordsWindowTest = WordsWindowFixture;

// One expected oval button: its object name, caption, geometry in its parent's coordinates (as
// QWidget::geometry reports it), face and caption colours, and tooltip; an empty hint means no
// tooltip at all.
struct ButtonCase {
  const char* name;
  const char* caption;
  QRect place;
  QColor face;
  QColor text;
  const char* hint;
};

// ASSERT_NE inside the loop returns from the whole test, so a button missing by object name stops
// the remaining cases from being checked, not just this one.
TEST_F(WordsWindowTest, EveryOvalButtonHasItsCaptionPlaceColoursAndHint) {
  TWordForm& form = Open();
  const ButtonCase cases[] = {
      {"ExitBtn", "Exit", {8, 48, 89, 25}, QColor(0x80, 0, 0x80), Qt::white, "Leave Glimmerset"},
      {"ScanBtn", "Find", {103, 48, 89, 25}, QColor(0, 0x80, 0), Qt::white, "Scan for Word"},
      {"ScanAll", "Solve", {198, 48, 89, 25}, QColor(0, 0x80, 0), Qt::black, "Find All Answers"},
      {"GameBtn", "Play", {292, 48, 89, 25}, QColor(0, 0x80, 0x80), Qt::black, "Play the  Glimmerset Game"},
      {"ClearBtn", "Clear", {387, 48, 89, 25}, QColor(0, 0xFF, 0xFF), Qt::black, "Clear Answers"},
      {"DemoBtn", "Demos", {483, 48, 89, 25}, Qt::white, Qt::black, "Play Demo Game"},
      {"OptionsBtn", "Options", {584, 48, 89, 25}, QColor(0x80, 0x80, 0x80), Qt::white, "Glimmerset Options"},
      {"helpBtn", "Help", {685, 48, 89, 25}, QColor(0xFF, 0, 0xFF), Qt::black, "Glimmerset Help"},
      {"ScannerBtn", "Aquire", {16, 48, 89, 25}, QColor(0, 0x80, 0x80), Qt::black, "Scan Glimmerset"},
      {"answerbutton", "Answers", {120, 48, 89, 25}, QColor(0xFF, 0xFF, 0), Qt::black, "Enter or Edit an Answer List"},
      {"EditGrid", "EDIT", {16, 80, 89, 25}, QColor(0x80, 0x80, 0), Qt::white, "Edit the existing Grid"},
      {"NewGridBtn", "New", {120, 80, 89, 25}, QColor(0xFF, 0, 0), Qt::black, "Enter a New Grid"},
      {"MakeBtn", "Make", {16, 112, 89, 25}, QColor(0xC0, 0xC0, 0xC0), Qt::black, "Make a Glimmerset Game"},
      {"PrintBtn", "Print", {120, 112, 89, 25}, QColor(0, 0xFF, 0), Qt::black, ""},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* button = form.findChild<TOvalButton*>(QLatin1String(c.name));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->caption(), QLatin1String(c.caption));
    EXPECT_EQ(button->geometry(), c.place);
    EXPECT_EQ(button->faceColor(), c.face);
    EXPECT_EQ(button->textColor(), c.text);
    EXPECT_EQ(button->toolTip(), QLatin1String(c.hint));
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus) << "the Tab key reaches every button";
  }
  // Fonts are checked on a few buttons only: the top row is expected at 16 pixels and bold, EDIT
  // at 13 pixels, and Print not bold.
  EXPECT_EQ(form.ExitBtn->font().pixelSize(), 16);
  EXPECT_TRUE(form.ExitBtn->font().bold());
  EXPECT_EQ(form.EditGrid->font().pixelSize(), 13);
  EXPECT_FALSE(form.PrintBtn->font().bold());
}

TEST_F(WordsWindowTest, StartUpShowsTheAlwaysAvailableControlsWithoutMenuOrStatusBar) {
  TWordForm& form = Open();
  form.show();
  EXPECT_TRUE(form.StartupDone());
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form.minimumSize(), QSize(750, 550));
  EXPECT_EQ(form.maximumSize(), QSize(1024, 768));
  EXPECT_TRUE(form.windowTitle().endsWith(QLatin1String("  by Marlock")));
  EXPECT_TRUE(form.windowTitle().contains(QLatin1String(" Version ")));
  EXPECT_FALSE(form.menuBar()->isVisible());
  EXPECT_FALSE(form.statusBar()->isVisible());
  // isHidden is used rather than isVisible because it reports only an explicit hide: ShowMenu and
  // ShowStatus sit in the option panel, which is not visible yet, but they must not have been
  // hidden themselves.
  for (QWidget* shown : {static_cast<QWidget*>(form.ScanAll), static_cast<QWidget*>(form.ScannerBtn),
                         static_cast<QWidget*>(form.answerbutton), static_cast<QWidget*>(form.MakeBtn),
                         static_cast<QWidget*>(form.PrintBtn), static_cast<QWidget*>(form.ShowMenu),
                         static_cast<QWidget*>(form.ShowStatus)})
    EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
  EXPECT_TRUE(form.OcrSoftwareAction->isEnabled());
  EXPECT_FALSE(form.OptionPanel->isVisible());
  EXPECT_FALSE(form.AList->isVisible());
  // The word box and EDIT start disabled; loading a puzzle enables the word box, as the word box
  // test checks before typing.
  EXPECT_FALSE(form.word->isEnabled());
  EXPECT_FALSE(form.EditGrid->isEnabled());
  EXPECT_TRUE(form.Sound->isChecked());
  EXPECT_TRUE(form.Regular->isChecked());
  EXPECT_FALSE(form.Maximise->isChecked());
  // Start-up must raise no message box; joining the messages with '|' prints all of them if any
  // appear.
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();
  // The background picture covers the client area; seven of the eight small boxes hold a picture.
  EXPECT_FALSE(form.Image1->picture().isNull());
  // The background label is the central widget, so it fills the client area under the other
  // controls.
  EXPECT_EQ(form.centralWidget(), form.Image1);
  int withPicture = 0;
  for (const QLabel* box : form.Pictures) withPicture += box->pixmap().isNull() ? 0 : 1;
  EXPECT_EQ(withPicture, 7);
  EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("AL"))->pixmap().isNull());

  // A later activation only maximises again.
  const QString caption = form.windowTitle();
  form.FormCreate();
  // The caption is built once; calling FormCreate again must not rebuild or extend it.
  EXPECT_EQ(form.windowTitle(), caption);
  EXPECT_TRUE(form.windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(WordsWindowTest, StatusBarHasSixPanelsWithTheirWidthsAndFirstTexts) {
  TWordForm& form = Open();
  const int widths[] = {180, 120, 100, 80, 110, 50};
  const char* texts[] = {"Message", "Rows 0  Cols 0:", "Sound Enabled", "", "0 Words", "Score"};
  for (int i = 0; i < 6; ++i) {
    // All six panels are at least their set width, but only the first five are held to it exactly:
    // the last, the score panel, may stretch to the end of the bar.
    EXPECT_GE(form.StatusPanels[static_cast<std::size_t>(i)]->width(), widths[i]) << i;
    if (i < 5) {
      EXPECT_EQ(form.StatusPanels[static_cast<std::size_t>(i)]->width(), widths[i]) << i;
    }
    // Panel index 3 starts empty; the others start with their labels, for example "Rows 0  Cols
    // 0:" for a grid of no size.
    EXPECT_EQ(Panel(i), QLatin1String(texts[i])) << i;
  }
  // Status texts reach the panels through the session, not by setting the label directly.
  form.session().SetStatus(ScorePanel, "Found 1 out of 2");
  EXPECT_EQ(Panel(5), QStringLiteral("Found 1 out of 2"));
}

// The panels lie edge to edge, and the score panel runs to the end of the bar, so the whole score
// line can be read.
TEST_F(WordsWindowTest, TheScorePanelRunsToTheEndOfTheBar) {
  TWordForm& form = Open();
  form.show();
  form.ShowStatus->setChecked(true);
  form.session().SetStatus(ScorePanel, "Found 2 out of 5  3 To Find  3 Errors");
  // Processing events lets the freshly shown status bar lay out its panels before their positions
  // are measured.
  QApplication::processEvents();
  const QStatusBar* bar = form.statusBar();
  ASSERT_TRUE(bar->isVisible());
  // Positions are mapped into the bar's coordinates; up to 3 pixels are allowed at each end for
  // the bar's own frame.
  int left = form.StatusPanels[0]->mapTo(bar, QPoint(0, 0)).x();
  EXPECT_LE(left, 3) << "the first panel starts at the bar's left end";
  for (const QLabel* panel : form.StatusPanels) {
    // Each panel must start exactly where the previous one ended, so there is no gap and no
    // overlap between panels.
    EXPECT_EQ(panel->mapTo(bar, QPoint(0, 0)).x(), left) << panel->objectName().toStdString();
    left += panel->width();
  }
  EXPECT_GE(left, bar->width() - 3) << "the last panel ends at the bar's right end";
  const QLabel* score = form.StatusPanels[5];
  // The score panel's inner width must fit the whole line's horizontal advance, so a long score
  // such as "Found 2 out of 5  3 To Find  3 Errors" is never cut off.
  EXPECT_GE(score->contentsRect().width(), score->fontMetrics().horizontalAdvance(score->text()));
}

// Lists a menu's entries in order, writing each separator as "-" so the position of separators is
// compared along with the texts.
QStringList EntryTextsAndSeparators(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  return texts;
}

TEST_F(WordsWindowTest, MenusHoldEveryEntryInOrder) {
  TWordForm& form = Open();
  QStringList titles;
  for (const QAction* action : form.menuBar()->actions()) titles << action->text();
  // Six titles are on the bar, but Solve has no drop-down, so Menus skips it: Menus[2] is the
  // Options menu and Menus[4] is Help.
  EXPECT_EQ(titles, QStringList({"&File", "Glimmerset", "&Solve", "&Options", "Answers", "&Help"}));
  EXPECT_EQ(EntryTextsAndSeparators(form.Menus[0]),
            QStringList({"&Load Glimmerset Grid ", "L&oad Answer List", "Load Gli&mmerset", "-", "&Save Word Grid",
                         "Save &Answer List", "Save &Glimmerset", "-", "&Capture", "Load &Grid Scan", "Load Answer &Scan",
                         "Read Puzzle &Picture…", "-", "&Print", "Print Pre&view", "Printer &Setup", "Print C&hoices…", "&Book…",
                         "Export P&DF…", "Export &Web Page…", "-", "&Exit"}));
  EXPECT_EQ(EntryTextsAndSeparators(form.Menus[1]), QStringList({"Manual Entry", "Edit", "Scan Grid", "Puzzle &Maker…", "-", "&Hint"}));
  EXPECT_EQ(EntryTextsAndSeparators(form.Menus[2]),
            QStringList({"Demo", "Answer Font", "Grid Font", "Sound", "Regular", "OCR Software", "Locate Files",
                         "Load Last Glimmerset", "Allowed Errors", "Maximise"}));
  // Checked separately because it is a menu of its own, with two entries.
  EXPECT_EQ(EntryTextsAndSeparators(form.GridFontMenu), QStringList({"Font", "Background"}));
  EXPECT_EQ(EntryTextsAndSeparators(form.Menus[3]), QStringList({"Manual Entry", "Scan Answers", "-", "Search Words Help"}));
  EXPECT_EQ(EntryTextsAndSeparators(form.Menus[4]), QStringList({"&Glimmerset Help", "&About", "Email Marlock", "Visit our Website"}));
  // The Solve title acts directly when chosen; it carries no menu, so its menu() is null.
  EXPECT_EQ(form.SolveMenu->menu(), nullptr);
}

TEST_F(WordsWindowTest, TheTwoCheckBoxesShowAndHideTheMenuAndTheStatusBar) {
  TWordForm& form = Open();
  form.show();
  form.ShowMenu->setChecked(true);
  EXPECT_TRUE(form.menuBar()->isVisible());
  // Showing the bar is not enough: every top-level action must also become visible, and each must
  // hide again with the bar.
  for (const QAction* action : form.menuBar()->actions()) EXPECT_TRUE(action->isVisible()) << action->text().toStdString();
  form.ShowMenu->setChecked(false);
  EXPECT_FALSE(form.menuBar()->isVisible());
  for (const QAction* action : form.menuBar()->actions()) EXPECT_FALSE(action->isVisible()) << action->text().toStdString();
  form.ShowStatus->setChecked(true);
  EXPECT_TRUE(form.statusBar()->isVisible());
  form.ShowStatus->setChecked(false);
  EXPECT_FALSE(form.statusBar()->isVisible());
}

TEST_F(WordsWindowTest, OptionsShowsThePanelOverTheListAndReturnHidesIt) {
  TWordForm& form = Open();
  form.show();
  Click(form.OptionsBtn);
  EXPECT_TRUE(form.OptionPanel->isVisible());
  // The panel is expected at a fixed place, over the answer list; the Return button's geometry is
  // relative to the panel.
  EXPECT_EQ(form.OptionPanel->geometry(), QRect(512, 104, 273, 409));
  EXPECT_EQ(form.Returnbtn->geometry(), QRect(32, 352, 209, 41));
  EXPECT_TRUE(form.Returnbtn->isFlat());
  // The leading spaces in the check-box texts are part of the expected captions.
  EXPECT_EQ(form.SoundOn->text(), QStringLiteral("      Sound effects"));
  EXPECT_EQ(form.ShowMenu->text(), QStringLiteral("      Show Windows Menu"));
  EXPECT_EQ(form.ShowStatus->text(), QStringLiteral("      Show Windows Status Bar"));
  form.Returnbtn->click();
  EXPECT_FALSE(form.OptionPanel->isVisible());
}

TEST_F(WordsWindowTest, WordBoxUpperCasesTakesThirtyCharactersAndIsReachedByTab) {
  TWordForm& form = Open();
  form.show();
  // Loading a puzzle enables the word box, which starts disabled.
  LoadPuzzle(CapitalsPuzzle());
  ASSERT_TRUE(form.word->isEnabled());
  EXPECT_EQ(form.word->geometry(), QRect(528, 112, 220, 37));
  EXPECT_EQ(form.word->focusPolicy(), Qt::StrongFocus);
  // Lower-case keys are upper-cased as typed, and input stops at 30 characters: of the 42 typed,
  // the box keeps "PARIS AND MORE LETTERS THAN TH".
  QTest::keyClicks(form.word, QStringLiteral("paris and more letters than thirty of them"));
  EXPECT_EQ(form.word->text(), QStringLiteral("PARIS AND MORE LETTERS THAN THIRTY OF THEM").left(30));
  EXPECT_EQ(form.word->text().size(), 30);
  // The box's text is written back into the model's WordText, so a scan reads exactly what the box
  // shows.
  EXPECT_EQ(form.Model().WordText, form.word->text().toStdString());
}

// Cells of a grid file may hold controls; picked into the word box they show as symbols.
TEST_F(WordsWindowTest, TheWordBoxShowsControlsFromTheGridAsSymbols) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  form.Model().WordText = "\x1b]0;OWNED\x07OSLO\u202e";
  // Changed tells the window which model field moved, so only the word box is refreshed from
  // WordText.
  form.Changed(ModelChange::WordText);
  // The escape and bell controls appear as their visible picture symbols, and the final
  // direction-override character as the replacement character, so nothing in the box acts on how
  // the text is laid out.
  EXPECT_EQ(form.word->text(), QStringLiteral("␛]0;OWNED␇OSLO\uFFFD"));
}

TEST_F(WordsWindowTest, HelpMenuLinksCarryAWebAndAMailTarget) {
  TWordForm& form = Open();
  EXPECT_TRUE(form.Panel1->isHidden());
  // Only the scheme of each link is checked: an http or https page for the web link and a mailto
  // address for the mail link.
  EXPECT_TRUE(form.web->Target().toString().startsWith(QLatin1String("http")));
  EXPECT_TRUE(form.email->Target().toString().startsWith(QLatin1String("mailto:")));
  EXPECT_EQ(form.web->toolTip(), QStringLiteral("Browse our website"));
  EXPECT_EQ(form.email->toolTip(), QStringLiteral("email Marlock"));
}

TEST_F(WordsWindowTest, MaximiseTwiceEndsBorderlessCentredAtEightHundredBySixHundred) {
  TWordForm& form = Open();
  form.show();
  // Triggering flips the checked state: the first trigger gives the window a border and maximises
  // it; the second removes the border again.
  form.Maximise->trigger();
  EXPECT_TRUE(form.Maximise->isChecked());
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(form.windowState().testFlag(Qt::WindowMaximized));
  form.Maximise->trigger();
  EXPECT_FALSE(form.Maximise->isChecked());
  // What counts is the window once the re-show after the border change has been handled.
  SettleEvents();
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(form.windowState().testFlag(Qt::WindowMaximized));
  EXPECT_EQ(form.size(), QSize(800, 600));
  const QRect screen = form.screen()->geometry();
  // The window counts as centred when its left and right gaps to the screen edge differ by at most
  // one pixel; the same holds for the top and bottom gaps. QRect::right() is left plus width minus
  // one, which the one pixel absorbs.
  EXPECT_LE(std::abs((form.x() - screen.left()) - (screen.right() - form.geometry().right())), 1);
  EXPECT_LE(std::abs((form.y() - screen.top()) - (screen.bottom() - form.geometry().bottom())), 1);
  // Becoming active again maximises it once more.
  form.FormCreate();
  EXPECT_TRUE(form.windowState().testFlag(Qt::WindowMaximized));
}

// The activation a border change brings is the window's own, and it arrives late: it must not
// undo the 800 by 600 window.
TEST_F(WordsWindowTest, TheActivationAfterTheBorderChangeKeepsTheEightHundredBySixHundredWindow) {
  TWordForm& form = Open();
  form.show();
  form.Maximise->trigger();
  SettleEvents();
  form.Maximise->trigger();
  // The activation is sent by hand right after the second trigger, before the border change has
  // settled, standing for the one the border change itself causes.
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(&form, &activation);
  SettleEvents();
  EXPECT_FALSE(form.windowState().testFlag(Qt::WindowMaximized));
  EXPECT_EQ(form.size(), QSize(800, 600));
  // A later activation is the user coming back: maximised again.
  QApplication::sendEvent(&form, &activation);
  EXPECT_TRUE(form.windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(WordsWindowTest, ACommandErrorIsShownInAMessageBoxAndTheWindowGoesOn) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  // RunCommand catches the CommandError and passes its text to a message box, here recorded by the
  // fixture's dialogs; the exception does not escape.
  form.RunCommand([] { throw CommandError("Cannot open file /nowhere/x.glm"); });
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages.front(), QStringLiteral("Cannot open file /nowhere/x.glm"));
  // Both the box and the model are set, so the scan searches for OSLO whether it reads the widget
  // or the model.
  form.word->setText(QStringLiteral("OSLO"));
  form.Model().WordText = "OSLO";
  Click(form.ScanBtn);
  // A normal scan still works after the error, and its result shows in the first panel.
  EXPECT_EQ(Panel(0), QStringLiteral("Found OSLO"));
}

TEST_F(WordsWindowTest, WhileBusyTheModelChangingCommandsAreOffAndComeBackAfter) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  form.show();
  {
    // BusyScope marks the session busy for the enclosing block; leaving the block ends the busy
    // state, and the checks after the block rely on that.
    Session::BusyScope busy(form.session());
    for (QWidget* control : {static_cast<QWidget*>(form.ScanBtn), static_cast<QWidget*>(form.ScanAll),
                             static_cast<QWidget*>(form.GameBtn), static_cast<QWidget*>(form.ClearBtn),
                             static_cast<QWidget*>(form.word)})
      EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(form.LoadGridAction->isEnabled());
    // A command that slips through (a key, a menu accelerator) is refused.
    form.Model().WordText = "OSLO";
    form.ScanbtnClick();
    // The first panel still holds its start-up text "Message", so the scan did nothing while busy.
    EXPECT_EQ(Panel(0), QStringLiteral("Message"));
    // Closing waits for the running operation.
    form.close();
    // The close request is held while busy: the window stays open and the cell records stay in
    // place.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Model().CellsReady);
  }
  for (QWidget* control : {static_cast<QWidget*>(form.ScanBtn), static_cast<QWidget*>(form.ScanAll),
                           static_cast<QWidget*>(form.GameBtn), static_cast<QWidget*>(form.ClearBtn),
                           static_cast<QWidget*>(form.word)})
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
  // After the busy scope ends, the held close runs once events are processed; the window then
  // closes and the cell records are released.
  QApplication::processEvents();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.Model().CellsReady);
}

TEST_F(WordsWindowTest, ClosingReleasesTheCellRecords) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  form.show();
  ASSERT_TRUE(form.Model().CellsReady);
  // Exit1Click closes the window; the model then reports its cells not ready and a grid record
  // reads back as null.
  form.Exit1Click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.Model().CellsReady);
  EXPECT_EQ(form.Model().Grid.Record(0, 0), nullptr);
}

}  // namespace
}  // namespace glimmerset::ui::testing
