// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings kept between runs, the last puzzle at start-up and the file commands of the menus,
// through the window.
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>

#include "WordsFixture.h"
#include "controls/OvalButton.h"
#include "ui/ColourConvert.h"

namespace glimmerset::ui::testing {
namespace {

// Gives each test a Demo folder inside the temporary folder, holding copies of the capital-cities
// grid and answer file from the program's own Demo folder.
class WordsFilesTest : public WordsWindowFixture {
 protected:
  void SetUp() override {
    WordsWindowFixture::SetUp();
    QDir(folder.path()).mkpath(QStringLiteral("Demo"));
    // A failed copy stops SetUp with a fatal failure, so the test body never runs on a half-filled
    // Demo folder.
    for (const char* name : {"Citys.glm", "CityAns.ans"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Demo/") + QLatin1String(name),
                              QDir(folder.path()).filePath(QStringLiteral("Demo/") + QLatin1String(name))));
  }

  // Each helper opens its own QSettings on the INI file and drops it at the end of the statement,
  // which writes it out; so values stored here are on disk before Open, and Stored reads what the
  // window wrote at close.
  void Store(const QString& name, const QString& value) { QSettings(settingsFile, QSettings::IniFormat).setValue(name, value); }
  QString Stored(const QString& name) { return QSettings(settingsFile, QSettings::IniFormat).value(name).toString(); }
  QString DemoPath(const char* name) { return QDir(folder.path()).filePath(QStringLiteral("Demo/") + QLatin1String(name)); }
};

TEST_F(WordsFilesTest, StoredSwitchesTakeEffectAtStartUpAndChangesAreStoredAtClose) {
  // Written before Open because the window reads these switches during start-up.
  Store(QStringLiteral("Show Menu"), QStringLiteral("1"));
  Store(QStringLiteral("Sound"), QStringLiteral("0"));
  Store(QStringLiteral("Regular"), QStringLiteral("0"));
  Store(QStringLiteral("Allowed"), QStringLiteral("3"));
  TWordForm& form = Open();
  form.show();
  EXPECT_TRUE(form.ShowMenu->isChecked());
  EXPECT_TRUE(form.menuBar()->isVisible());
  EXPECT_FALSE(form.statusBar()->isVisible());
  EXPECT_FALSE(form.SoundOn->isChecked());
  // One stored Sound value of 0 clears both sound ticks and puts Sound Disabled in status panel 2.
  EXPECT_FALSE(form.Sound->isChecked());
  EXPECT_EQ(Panel(2), QStringLiteral("Sound Disabled"));
  EXPECT_FALSE(form.Regular->isChecked());
  EXPECT_EQ(form.Model().AllowedErrors, 3);

  // Show Status is set directly; Regular and Load Last are triggered, flipping each from the
  // stored 0 to 1.
  form.ShowStatus->setChecked(true);
  form.Regular->trigger();
  form.LoadLast->trigger();
  // Exit1Click hides the window, and the values are then read back from the file.
  form.Exit1Click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Stored(QStringLiteral("Show Status")), QStringLiteral("1"));
  EXPECT_EQ(Stored(QStringLiteral("Show Menu")), QStringLiteral("1"));
  EXPECT_EQ(Stored(QStringLiteral("Sound")), QStringLiteral("0"));
  EXPECT_EQ(Stored(QStringLiteral("Regular")), QStringLiteral("1"));
  EXPECT_EQ(Stored(QStringLiteral("Load Last")), QStringLiteral("1"));
  // Allowed was not touched, so the stored 3 remains.
  EXPECT_EQ(Stored(QStringLiteral("Allowed")), QStringLiteral("3"));
}

TEST_F(WordsFilesTest, LoadLastBringsBackTheRememberedPuzzleAtStartUp) {
  Store(QStringLiteral("Load Last"), QStringLiteral("1"));
  // The remembered pair points at the demo copies, so start-up has real files to load.
  Store(QStringLiteral("answerfile"), DemoPath("CityAns.ans"));
  Store(QStringLiteral("gridfile"), DemoPath("Citys.glm"));
  TWordForm& form = Open();
  form.show();
  // Lets work queued by showing the window run before the checks.
  QApplication::processEvents();
  // No message means both files loaded; any message that came instead is printed joined.
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();
  EXPECT_TRUE(form.Model().GridPresent);
  EXPECT_TRUE(form.GridPan()->isVisible());
  EXPECT_EQ(form.Model().Grid.RowCount(), 16);
  EXPECT_TRUE(form.AList->isVisible());
  ASSERT_GT(form.AList->count(), 2);
  EXPECT_EQ(form.AList->LineText(0), QStringLiteral("PARIS"));
  // One list line per answer read.
  EXPECT_EQ(form.AList->count(), form.Model().AnswerCount);

  Click(form.ScanAll);
  // Every demo answer lies in its grid, so solving finds them all.
  EXPECT_TRUE(Panel(0).startsWith(QLatin1String("Found All "))) << Panel(0).toStdString();
}

TEST_F(WordsFilesTest, AGridNamedAtStartLoadsInPlaceOfTheLastPuzzle) {
  Store(QStringLiteral("Load Last"), QStringLiteral("1"));
  // Neither last.ans nor last.glm is ever created.
  Store(QStringLiteral("answerfile"), QDir(folder.path()).filePath(QStringLiteral("last.ans")));
  Store(QStringLiteral("gridfile"), QDir(folder.path()).filePath(QStringLiteral("last.glm")));
  // The remembered pair is missing: loading it would say so twice; the named grid comes instead.
  const QString grid = QDir(folder.path()).filePath(QStringLiteral("cities.glm"));
  const QString answers = QDir(folder.path()).filePath(QStringLiteral("cities.ans"));
  ASSERT_TRUE(QFile::copy(DemoPath("Citys.glm"), grid));
  ASSERT_TRUE(QFile::copy(DemoPath("CityAns.ans"), answers));
  TWordForm& form = Open(grid);
  // Start-up is already complete when Open returns.
  EXPECT_TRUE(form.StartupFinished());
  form.show();
  QApplication::processEvents();
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();
  EXPECT_TRUE(form.Model().GridPresent);
  EXPECT_EQ(form.Model().Grid.RowCount(), 16);
  EXPECT_TRUE(form.GameBtn->isEnabled());
  EXPECT_TRUE(form.EditGrid->isEnabled());
  ASSERT_GT(form.AList->count(), 2);
  EXPECT_EQ(form.AList->LineText(0), QStringLiteral("PARIS"));
  form.Exit1Click();
  // At close the named grid is remembered, and with it cities.ans, the answer file copied beside
  // it under the same base name.
  EXPECT_EQ(Stored(QStringLiteral("gridfile")), grid);
  EXPECT_EQ(Stored(QStringLiteral("answerfile")), answers);
}

TEST_F(WordsFilesTest, AMissingGridNamedAtStartSaysSoEvenWithLoadLastOff) {
  const QString missing = QDir(folder.path()).filePath(QStringLiteral("nowhere.glm"));
  TWordForm& form = Open(missing);  // the fixture's settings have Load Last off
  // Exactly one message, naming the missing path.
  EXPECT_EQ(dialogs->messages, QStringList{QStringLiteral("Unable to load Glimmerset ") + missing});
  EXPECT_FALSE(form.Model().GridPresent);
}

TEST_F(WordsFilesTest, TheDemoEntryLoadsTheCapitalCitiesAndSolvesThem) {
  TWordForm& form = Open();
  form.show();
  form.DemoAction->trigger();
  ASSERT_EQ(dialogs->messages.size(), 2);
  // The demo entry loads and solves at once; its second message invites the user to clear and
  // play.
  EXPECT_EQ(dialogs->messages[1], QStringLiteral("Now you can Clear the answers and try to solve it yourself !"));
  EXPECT_TRUE(form.GridPan()->isVisible());
  ASSERT_GT(form.AList->count(), 0);
  EXPECT_EQ(Panel(0), QStringLiteral("Found All %1 words").arg(form.AList->count()));
  // Blue marks a line found by solving.
  for (int line = 0; line < form.AList->count(); ++line) EXPECT_EQ(ListLineColour(line), QColor(0, 0, 0xFF)) << line;
  // The first answer's first letter carries the palette colour of answer 1.
  const GridPos first = form.Model().Paths.Get(1, 1);
  ASSERT_TRUE(first.IsSet());
  EXPECT_EQ(PaintedCell(first.Col, first.Row), toQColor(HighlightFor(1)));
}

TEST_F(WordsFilesTest, LoadGridAsksForTheFileAndShowsTheGridOrLeavesAllAloneOnCancel) {
  TWordForm& form = Open();
  form.show();
  // An empty optional stands for Cancel in the scripted file dialog; the grid stays absent.
  dialogs->files.push_back(std::nullopt);
  form.LoadGridAction->trigger();
  ASSERT_EQ(dialogs->requests.size(), 1u);
  // The request reaching the dialog carries a file filter.
  EXPECT_FALSE(dialogs->requests[0].Filter.isEmpty());
  EXPECT_FALSE(form.Model().GridPresent);

  dialogs->files.push_back(DemoPath("Citys.glm"));
  form.LoadGridAction->trigger();
  EXPECT_TRUE(form.Model().GridPresent);
  EXPECT_TRUE(form.GridPan()->isVisible());
  EXPECT_TRUE(form.word->isEnabled());
  EXPECT_TRUE(form.EditGrid->isEnabled());
  // Sixteen rows at the 22-pixel cell pitch the fixture's helpers use give 352 pixels each way.
  EXPECT_EQ(form.GridPan()->view()->size(), QSize(352, 352));
}

TEST_F(WordsFilesTest, ALoadedListSitsAtTheRightEdgeAsWideAsTheWordBoxForItsLongestAnswer) {
  TWordForm& form = Open();
  form.show();
  // WriteFile creates the file with four bytes; the block below reopens it WriteOnly, which
  // truncates it, and writes three answers with CRLF line ends.
  WriteFile(QStringLiteral("Demo/eight.txt"));
  {
    QFile list(DemoPath("eight.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Oslo\r\nCanberra\r\nRome\r\n");
  }
  dialogs->files.push_back(DemoPath("eight.txt"));
  form.LoadAnswerListAction->trigger();
  ASSERT_EQ(form.AList->count(), 3);
  // The line end is not kept: the second answer reads as CANBERRA with nothing after it.
  EXPECT_EQ(form.AList->LineText(1), QStringLiteral("CANBERRA"));
  // White: not yet found.
  EXPECT_EQ(ListLineColour(1), QColor(Qt::white));
  // CANBERRA, the longest answer, sets the width; word box and list both take it, 192 pixels.
  EXPECT_EQ(form.word->width(), 192);
  EXPECT_EQ(form.AList->width(), 192);
  const int clientWidth = form.centralWidget()->width();
  // Flush right with a 10-pixel margin: an 800-pixel client width gives x = 800 - 192 - 10 = 598.
  EXPECT_EQ(form.word->x(), clientWidth - 192 - 10);
  EXPECT_EQ(form.AList->x(), form.word->x());
  EXPECT_EQ(Panel(4), QStringLiteral("3 Answers"));
}

TEST_F(WordsFilesTest, AFileThatCannotBeOpenedIsReportedAndTheWindowGoesOn) {
  TWordForm& form = Open();
  form.show();
  const QString missing = QDir(folder.path()).filePath(QStringLiteral("nowhere.glm"));
  dialogs->files.push_back(missing);
  form.LoadGridAction->trigger();
  ASSERT_EQ(dialogs->messages.size(), 1);
  // Only the start of the message is fixed; the whole text is printed on failure.
  EXPECT_TRUE(dialogs->messages[0].startsWith(QLatin1String("Cannot open file"))) << dialogs->messages[0].toStdString();
  EXPECT_FALSE(form.Model().GridPresent);
}

TEST_F(WordsFilesTest, ASettingsStoreThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
  // A file where the store's folder should be: nothing can be written below it.
  WriteFile(QStringLiteral("blocked"));
  settingsFile = QDir(folder.path()).filePath(QStringLiteral("blocked/settings.ini"));
  TWordForm& form = Open();
  form.show();
  // Start-up messages are dropped so that only what closing reports is checked.
  dialogs->messages.clear();
  // close() rather than Exit1Click: the save and its message come from closing the window itself.
  form.close();
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(dialogs->messages.size(), 1);
  // The message names the store's file and the reason.
  EXPECT_EQ(dialogs->messages[0], QStringLiteral("Cannot save the settings in %1: Not a directory").arg(settingsFile));
}

}  // namespace
}  // namespace glimmerset::ui::testing
