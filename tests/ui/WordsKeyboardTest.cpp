// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The window played from the keyboard: the grid view's keys, its cursor ring, the Tab order,
// the Hint command with its flash, and what assistive technology is told.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include "WordsFixture.h"
#include "controls/OvalButton.h"
#include "core/KeyboardPlay.h"
#include "ui/ColourConvert.h"

namespace glimmerset::ui::testing {
namespace {

// Adds to the window fixture a way to open the window truly active, and a reader of one pixel of a
// cell as the grid view paints it, 22 pixels a cell.
class WordsKeyboardTest : public WordsWindowFixture {
 protected:
  // The window shown and active, so that the keyboard focus is real.
  TWordForm& OpenActive() {
    TWordForm& form = Open();
    form.show();
    form.activateWindow();
    // Key clicks reach the focused widget only once the window is active; EXPECT rather than
    // ASSERT is used because the helper must still return the form.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
  }
  // A cell's fill where neither the cursor's ring (its outer three pixels) nor a letter reaches.
  QColor Fill(int col, int row) { return Grid().grab().toImage().pixelColor(col * 22 + 17, row * 22 + 4); }
};

// ROME across row 1 from column 1, OSLO across row 2 from column 0.
PuzzleText TwoWordPuzzle() { return {{"ABCDE", "XROME", "OSLOQ"}, {"ROME", "OSLO"}}; }

// One key and what the grid view should emit for it: step is compared with the first argument of
// cursorStepped, presses with the count of cursorPressed, and stops with the count of
// traceStopped.
struct KeyCase {
  Qt::Key key;
  int step;  // a CursorStep, or -1
  int presses;
  int stops;
};

// The view is built on a bare 3 by 3 model with no window around it, so each key's signals are
// counted by themselves.
TEST(GridViewKeys, ForwardsCursorKeysPressesAndEscape) {
  PuzzleModel model;
  model.Grid.SetSize(3, 3);
  model.ResetHighlights(true);
  GridView view(model);
  // The four arrows give the straight steps and Home, PageUp, End and PageDown the diagonals;
  // Space, Return and Enter each give one press, Escape one stop, and a letter nothing.
  const KeyCase cases[] = {
      {Qt::Key_Left, static_cast<int>(CursorStep::Left), 0, 0},
      {Qt::Key_Right, static_cast<int>(CursorStep::Right), 0, 0},
      {Qt::Key_Up, static_cast<int>(CursorStep::Up), 0, 0},
      {Qt::Key_Down, static_cast<int>(CursorStep::Down), 0, 0},
      {Qt::Key_Home, static_cast<int>(CursorStep::UpLeft), 0, 0},
      {Qt::Key_PageUp, static_cast<int>(CursorStep::UpRight), 0, 0},
      {Qt::Key_End, static_cast<int>(CursorStep::DownLeft), 0, 0},
      {Qt::Key_PageDown, static_cast<int>(CursorStep::DownRight), 0, 0},
      {Qt::Key_Space, -1, 1, 0},
      {Qt::Key_Return, -1, 1, 0},
      {Qt::Key_Enter, -1, 1, 0},
      {Qt::Key_Escape, -1, 0, 1},
      {Qt::Key_A, -1, 0, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    // The spies are made afresh for each key, so every count belongs to that key alone.
    QSignalSpy steps(&view, &GridView::cursorStepped);
    QSignalSpy presses(&view, &GridView::cursorPressed);
    QSignalSpy stops(&view, &GridView::traceStopped);
    QTest::keyClick(&view, c.key);
    // ASSERT here keeps steps[0] from being read when no step was sent.
    ASSERT_EQ(steps.count(), c.step >= 0 ? 1 : 0);
    if (c.step >= 0) {
      EXPECT_EQ(steps[0][0].toInt(), c.step);
    }
    EXPECT_EQ(presses.count(), c.presses);
    EXPECT_EQ(stops.count(), c.stops);
  }
}

// The same puzzle is traced through the window with keys only: arrows move the cursor, Space or
// Return press, and later steps extend the trace as mouse movements would.
TEST_F(WordsKeyboardTest, AnAnswerIsTracedFromTheKeyboardWithTheMousesRules) {
  TWordForm& form = OpenActive();
  LoadPuzzle(TwoWordPuzzle());
  Click(form.GameBtn);
  Grid().setFocus(Qt::TabFocusReason);
  // A press on the A is wrong: one error, the bad sound, no message.
  QTest::keyClick(&Grid(), Qt::Key_Right);
  QTest::keyClick(&Grid(), Qt::Key_Space);
  EXPECT_EQ(Panel(5), QStringLiteral("Found 0 out of 2  2 To Find  1 Errors"));
  EXPECT_TRUE(dialogs->messages.isEmpty());
  // The count of allowed errors in the description comes from the model, here 10 when nothing sets
  // it.
  EXPECT_EQ(Grid().accessibleDescription(), QStringLiteral("Wrong press, 1 of 10 errors allowed"));
  // Down to the R, press, step along ROME.
  QTest::keyClick(&Grid(), Qt::Key_Down);
  QTest::keyClick(&Grid(), Qt::Key_Return);
  EXPECT_EQ(Fill(1, 1), toQColor(HighlightFor(1)));
  // From the R at column 1, three steps right reach the E at column 4, which completes ROME.
  for (int i = 0; i < 3; ++i) QTest::keyClick(&Grid(), Qt::Key_Right);
  EXPECT_EQ(dialogs->messages, QStringList({"Found ROME"}));
  EXPECT_EQ(Grid().accessibleDescription(), QStringLiteral("Found ROME, 1 of 2. Next: OSLO"));
  // Down and left to the O of OSLO, a start, then Escape undoes it.
  QTest::keyClick(&Grid(), Qt::Key_Down);
  // Down puts the cursor at column 4 of row 2, and four steps left bring it to column 0, as
  // checked next.
  for (int i = 0; i < 4; ++i) QTest::keyClick(&Grid(), Qt::Key_Left);
  EXPECT_EQ(Grid().cursorCell(), QPoint(0, 2));
  QTest::keyClick(&Grid(), Qt::Key_Space);
  QTest::keyClick(&Grid(), Qt::Key_Right);
  // Escape after one step drops the whole trace, so both the start and the stepped cell return to
  // the background.
  QTest::keyClick(&Grid(), Qt::Key_Escape);
  EXPECT_FALSE(form.Model().Tracking);
  EXPECT_EQ(Fill(0, 2), toQColor(form.Model().Look.BCol));
  EXPECT_EQ(Fill(1, 2), toQColor(form.Model().Look.BCol));
  // The step right before Escape left the cursor at column 1, so one step left returns it to the
  // O.
  QTest::keyClick(&Grid(), Qt::Key_Left);
  QTest::keyClick(&Grid(), Qt::Key_Space);
  for (int i = 0; i < 3; ++i) QTest::keyClick(&Grid(), Qt::Key_Right);
  EXPECT_EQ(dialogs->messages.back(), QStringLiteral("Found OSLO Glimmerset Completed "));
  EXPECT_TRUE(Grid().accessibleDescription().startsWith(QStringLiteral("Found OSLO. Glimmerset completed")));
}

// The ring is tested by two pixels near a cell's left edge, which differ from any fill only while
// the ring is drawn.
TEST_F(WordsKeyboardTest, TheCursorRingShowsForTheKeyboardAndNotForTheMouse) {
  TWordForm& form = OpenActive();
  LoadPuzzle(TwoWordPuzzle());
  const auto ring = [&] {
    const QImage picture = Grid().grab().toImage();
    const QPoint cell = Grid().cursorCell();
    // The ring's second pixel inside the cell is white, its fourth black, on any cell colour.
    return std::pair{picture.pixelColor(cell.x() * 22 + 1, cell.y() * 22 + 8), picture.pixelColor(cell.x() * 22 + 2, cell.y() * 22 + 8)};
  };
  // Focus gained by the mouse must not bring the ring; the first key press does.
  Grid().setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(Grid().cursorShown());
  QTest::keyClick(&Grid(), Qt::Key_Right);
  ASSERT_TRUE(Grid().cursorShown());
  EXPECT_EQ(ring(), (std::pair{QColor(Qt::white), QColor(Qt::black)}));
  PressCell(3, 2);
  EXPECT_FALSE(Grid().cursorShown()) << "a mouse press hides the ring";
  EXPECT_EQ(Grid().cursorCell(), QPoint(3, 2)) << "and brings the cursor to its cell";
  // With the ring hidden, the pixel that was white shows the plain background of the pressed cell,
  // since no game runs.
  EXPECT_EQ(ring().first, toQColor(form.Model().Look.BCol));
  form.word->setFocus();
  Grid().setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(Grid().cursorShown()) << "Tab shows it again";
}

// Walks the focus chain as Tab does, skipping widgets that take no Tab focus or are hidden in the
// window.
TEST_F(WordsKeyboardTest, TabGoesFromTheButtonsToTheGridTheWordBoxAndTheList) {
  TWordForm& form = Open();
  form.show();
  LoadPuzzle(TwoWordPuzzle());
  std::vector<QWidget*> order;
  QWidget* at = form.helpBtn;
  for (int i = 0; i < 4; ++i) {
    at = at->nextInFocusChain();
    while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisibleTo(&form)) at = at->nextInFocusChain();
    order.push_back(at);
  }
  EXPECT_EQ(order, (std::vector<QWidget*>{&Grid(), form.word, form.AList, form.ExitBtn}));
  at = form.ExitBtn;
  std::vector<QString> buttons;
  // Seven stops after Exit come round to the help button, so the chain closes into a loop.
  for (int i = 0; i < 7; ++i) {
    at = at->nextInFocusChain();
    while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisibleTo(&form)) at = at->nextInFocusChain();
    buttons.push_back(at->objectName());
  }
  EXPECT_EQ(buttons, (std::vector<QString>{"ScanBtn", "ScanAll", "GameBtn", "ClearBtn", "DemoBtn", "OptionsBtn", "helpBtn"}));
}

// Hint works only in a game, flashes the first cell of the next answer, and counts hints in the
// model; H typed elsewhere is a letter.
TEST_F(WordsKeyboardTest, HintFlashesTheFirstLetterAndCountsInTheGridOnly) {
  TWordForm& form = OpenActive();
  LoadPuzzle(TwoWordPuzzle());
  EXPECT_EQ(form.HintAction->text(), QStringLiteral("&Hint"));
  EXPECT_EQ(form.HintAction->shortcut(), QKeySequence(Qt::Key_H));
  QMenu* menu = qobject_cast<QMenu*>(form.ScanGridAction->parent());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions().last(), form.HintAction) << "the Glimmerset menu ends with Hint";

  form.HintAction->trigger();
  EXPECT_FALSE(Grid().isFlashing()) << "outside a game a hint does nothing";
  EXPECT_EQ(form.Model().HintCount, 0);

  Click(form.GameBtn);
  const QColor before = Fill(1, 1);
  Grid().setFocus(Qt::TabFocusReason);
  QTest::keyClick(&Grid(), Qt::Key_H);
  EXPECT_EQ(form.Model().HintCount, 1);
  ASSERT_TRUE(Grid().isFlashing());
  const QColor flashed = Fill(1, 1);
  // XOR with 0xFFFFFF inverts each colour channel, so a fill of 0x00FF00 flashes as 0xFF00FF.
  EXPECT_EQ(flashed.rgb(), before.rgb() ^ 0xFFFFFF)
      << "the R of ROME shows its complement: " << before.name().toStdString() << " became " << flashed.name().toStdString();
  EXPECT_EQ(Fill(0, 0), toQColor(form.Model().Look.BCol)) << "other cells stay";
  // The description counts rows and columns from 1, so cell (1, 1) is named row 2, column 2.
  EXPECT_EQ(Grid().accessibleDescription(), QStringLiteral("Hint: ROME starts at row 2, column 2"));
  EXPECT_EQ(Panel(5), QStringLiteral("Found 0 out of 2  2 To Find")) << "the score line is unchanged";
  QTRY_VERIFY_WITH_TIMEOUT(!Grid().isFlashing(), 10000);  // six phases of 170 ms, with room for a busy machine
  EXPECT_EQ(Fill(1, 1), before);

  // H in the word box is a letter, not a hint.
  form.word->setFocus();
  form.word->clear();
  QTest::keyClick(form.word, Qt::Key_H);
  EXPECT_EQ(form.word->text(), QStringLiteral("H"));
  EXPECT_EQ(form.Model().HintCount, 1);

  // The hint is named when the game is won.
  PressCell(1, 1);
  for (int col = 1; col <= 4; ++col) MoveOver(col, 1);
  PressCell(0, 2);
  for (int col = 0; col <= 3; ++col) MoveOver(col, 2);
  EXPECT_EQ(dialogs->messages.back(), QStringLiteral("Found OSLO Glimmerset Completed (1 hint used)"));
}

// The grid is exposed as an accessible table whose cells carry their letter, their place and any
// found answer through them.
TEST_F(WordsKeyboardTest, TheGridIsATableOfLettersThatKnowsItsFoundAnswers) {
  TWordForm& form = Open();
  form.show();
  LoadPuzzle(TwoWordPuzzle());
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&Grid());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::Table);
  EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Puzzle grid"));
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 3);
  EXPECT_EQ(table->columnCount(), 5);
  // One child per cell: 3 rows by 5 columns gives 15.
  EXPECT_EQ(grid->childCount(), 15);
  // Solve marks every answer as found, which makes their cells selected for assistive technology.
  Click(form.ScanAll);
  struct Case {
    int row, col;
    const char* name;
    const char* description;
    bool selected;
  };
  const Case cases[] = {{0, 0, "A", "Row 1, column 1", false},
                        {1, 1, "R", "Row 2, column 2, found: ROME", true},
                        {2, 3, "O", "Row 3, column 4, found: OSLO", true},
                        {2, 4, "Q", "Row 3, column 5", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* cell = table->cellAt(c.row, c.col);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), QLatin1String(c.name));
    EXPECT_EQ(cell->text(QAccessible::Description), QLatin1String(c.description));
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.col);
    EXPECT_EQ(cell->state().selected, c.selected);
    // Children are numbered row by row, so the O at row 2, column 3 is child 2 * 5 + 3 = 13.
    EXPECT_EQ(grid->indexOfChild(cell), c.row * 5 + c.col);
    EXPECT_EQ(grid->child(c.row * 5 + c.col), cell);
  }
  // Four cells of ROME and four of OSLO, with no cell shared, give 8 selected cells.
  EXPECT_EQ(table->selectedCellCount(), 8);
}

TEST_F(WordsKeyboardTest, ControlsCarryNamesForAssistiveTechnology) {
  TWordForm& form = Open();
  LoadPuzzle(TwoWordPuzzle());
  const std::pair<QWidget*, const char*> named[] = {
      {form.word, "Word"},           {form.AList, "Answers"},           {form.StatusPanels[0], "Message"},
      {form.StatusPanels[1], "Grid size"}, {form.StatusPanels[2], "Sound"}, {form.StatusPanels[3], "Cell"},
      {form.StatusPanels[4], "Words"},     {form.StatusPanels[5], "Score"}, {form.GameBtn, "Play"},
      {form.ScanAll, "Solve"},       {form.NewGridBtn, "New"},
  };
  for (const auto& [widget, name] : named) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(face, nullptr) << name;
    EXPECT_EQ(face->text(QAccessible::Name), QLatin1String(name));
  }
  // The score panel's description follows its text: the plain "Score" before a game, the score
  // line once Play starts.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form.StatusPanels[5])->text(QAccessible::Description), QStringLiteral("Score"));
  Click(form.GameBtn);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form.StatusPanels[5])->text(QAccessible::Description),
            QStringLiteral("Found 0 out of 2  2 To Find"));
  EXPECT_EQ(form.AList->LineDescription(0), QStringLiteral("in the grid"));
}

}  // namespace
}  // namespace glimmerset::ui::testing
