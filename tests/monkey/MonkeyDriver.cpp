// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonkeyDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "controls/OvalButton.h"
#include "ui/window/AnswerListView.h"
#include "ui/window/GridView.h"
#include "ui/window/WordBox.h"
#include "ui/window/words.h"

namespace glimmerset::monkey {

namespace {

// A tick every 15 ms drives one action.
constexpr int kTickMs = 15;
// The heartbeat timer sets lastBeat_ every 100 ms, as long as some event loop still serves timers.
constexpr int kHeartbeatMs = 100;
// Actions nest inside the event loops of dialogs and long operations; deeper than this only the
// open dialogs are answered, so the nesting unwinds.
constexpr int kMaxDepth = 6;
// A dialog gets this many answers before it is cancelled, so none stays open for ever.
constexpr int kAnswersPerDialog = 8;
// Only the last 30 notes are kept for RecentActions; older ones are dropped from the front.
constexpr std::size_t kRecentKept = 30;

// findChildren searches all descendants of root, and only those visible at this moment are
// returned, in findChildren's order.
template <typename T>
std::vector<T*> Shown(QWidget& root) {
  std::vector<T*> shown;
  for (T* widget : root.findChildren<T*>())
    if (widget->isVisible()) shown.push_back(widget);
  return shown;
}

}  // namespace

// Every random choice below draws from random_, seeded with seed. The heartbeat's slot only
// records the time of the last beat.
MonkeyDriver::MonkeyDriver(TWordForm& window, const MonkeyFixtures& fixtures, std::uint64_t seed, MonkeyLimits limits)
    : window_(window), fixtures_(fixtures), random_(seed), limits_(limits) {
  heartbeat_.setInterval(kHeartbeatMs);
  connect(&heartbeat_, &QTimer::timeout, this, [this] { lastBeat_ = Now(); });
}

// The steady clock is used, so a change of the wall clock moves neither the heartbeat times nor
// finishStarted_.
qint64 MonkeyDriver::Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void MonkeyDriver::Start() {
  // lastBeat_ is set before the heartbeat starts, so the first interval is counted from the start
  // of the run.
  lastBeat_ = Now();
  clock_.start();
  heartbeat_.start();
  ScheduleTick();
}

void MonkeyDriver::ScheduleTick() {
  // A timer is not run again while its own slot still runs: each tick is a timer of its own,
  // set before the action, so the next one fires inside the dialog or operation it opens.
  QTimer::singleShot(kTickMs, this, &MonkeyDriver::Tick);
}

void MonkeyDriver::Note(const QString& action) {
  const std::lock_guard<std::mutex> lock(recentLock_);
  // A note reads like "42 (busy) grid press 3,5". The count is the action number Act has already
  // raised, and "(busy)" marks a long operation in progress.
  recent_.push_back(QStringLiteral("%1 %2%3").arg(counts_.Actions).arg(window_.Model().Busy ? QStringLiteral("(busy) ") : QString(), action));
  static const bool verbose = qEnvironmentVariableIsSet("MONKEY_VERBOSE");
  if (verbose) std::fprintf(stderr, "monkey: %s\n", recent_.back().toLocal8Bit().constData());
  // recentLock_ guards recent_ in both Note and RecentActions. Trimming after the push keeps at
  // most 30 lines.
  if (recent_.size() > kRecentKept) recent_.pop_front();
}

QString MonkeyDriver::RecentActions() const {
  const std::lock_guard<std::mutex> lock(recentLock_);
  QStringList lines(recent_.begin(), recent_.end());
  return lines.join(QLatin1Char('\n'));
}

// This returns a number from 0 to n-1. For n of 1 or less it gives 0 without drawing, so no random
// number is used. Below(3) - 1, for example, gives -1, 0 or 1.
int MonkeyDriver::Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

// The index is chosen with chance proportional to its weight. With weights {26, 16, 12, ...}
// summing to 102, index 0 comes up 26 times in 102.
int MonkeyDriver::Pick(std::initializer_list<int> weights) {
  std::discrete_distribution<int> pick(weights.begin(), weights.end());
  return pick(random_);
}

QString MonkeyDriver::RandomLetters(int minLength, int maxLength) {
  QString text;
  // The length is uniform from minLength to maxLength, and the letters are uppercase A to Z.
  // RandomLetters(1, 8) gives 1 + Below(8), which is 1 to 8 letters; a minimum of 0 can give an
  // empty string.
  const int length = minLength + Below(maxLength - minLength + 1);
  for (int i = 0; i < length; ++i) text += QChar('A' + Below(26));
  return text;
}

void MonkeyDriver::Tick() {
  // Once Finish has run, no tick schedules another, so the ticks stop.
  if (finishing_) return;
  ScheduleTick();
  // depth_ counts Ticks nested inside the event loop of a dialog or operation opened by an outer
  // Act. At the limit, only a modal QDialog is rejected; any other modal widget is left as it is.
  if (depth_ >= kMaxDepth) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        Note(QStringLiteral("cancel %1 (deep)").arg(QString::fromLatin1(dialog->metaObject()->className())));
        dialog->reject();
      }
    }
    return;
  }
  // A negative limit means no limit. With Actions set to 1000, the run finishes on the tick after
  // the 1000th action.
  const bool limitReached = (limits_.Actions >= 0 && counts_.Actions >= limits_.Actions) ||
                            (limits_.Milliseconds >= 0 && clock_.elapsed() >= limits_.Milliseconds);
  if (limitReached) {
    Finish();
    return;
  }
  ++depth_;
  counts_.DeepestNesting = std::max(counts_.DeepestNesting, depth_);
  Act();
  --depth_;
}

void MonkeyDriver::Act() {
  const bool busy = window_.Model().Busy;
  // LongOperations counts only changes from not busy to busy. A long operation seen by many ticks
  // is counted once.
  if (busy && !wasBusy_) ++counts_.LongOperations;
  wasBusy_ = busy;
  ++counts_.Actions;
  if (busy) ++counts_.ActionsDuringLongOperations;

  // An open popup menu is closed first, then an open modal is answered. Only when neither is open
  // does the monkey act on the main window.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    Note(QStringLiteral("close a menu"));
    popup->close();
    return;
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    AnswerModal(modal);
    return;
  }
  // With no modal open, the next dialog starts with a fresh count of answers.
  answering_ = nullptr;
  // The weights sum to 102: button 26, grid 16, word box, list and menu 12 each, keys 8, long
  // operation and keyboard play 6 each, Escape 4.
  switch (Pick({26, 16, 12, 12, 12, 8, 6, 6, 4})) {
    case 0: ClickButton(); break;
    case 1: PlayGrid(); break;
    case 2: TypeInWordBox(); break;
    case 3: PickListLine(); break;
    case 4: TriggerMenuCommand(); break;
    case 5: PressKeys(); break;
    case 6: StartLongOperation(); break;
    case 7: PlayByKeyboard(); break;
    default:
      Note(QStringLiteral("Escape in the window"));
      QTest::keyClick(window_.GridPan()->view(), Qt::Key_Escape);
      break;
  }
}

void MonkeyDriver::ClickButton() {
  std::vector<QWidget*> buttons;
  // Oval buttons and check boxes are clicked even when greyed out; the note marks those clicks.
  for (TOvalButton* button : Shown<TOvalButton>(window_))
    if (button != window_.ExitBtn) buttons.push_back(button);  // leaving is the end of the run
  for (QCheckBox* box : Shown<QCheckBox>(window_)) buttons.push_back(box);
  // Returnbtn is added on its own when it is visible.
  if (window_.Returnbtn->isVisible()) buttons.push_back(window_.Returnbtn);
  if (buttons.empty()) return;
  QWidget* button = buttons[static_cast<std::size_t>(Below(static_cast<int>(buttons.size())))];
  Note(QStringLiteral("click %1%2").arg(button->objectName(), button->isEnabled() ? QString() : QStringLiteral(" (greyed)")));
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void MonkeyDriver::PlayGrid() {
  ui::GridView* grid = window_.GridPan()->view();
  const PuzzleModel& model = window_.Model();
  // rows and cols are at least 1 and pitch at least 2. An empty grid therefore still yields a
  // point inside the view.
  const int rows = std::max(model.Grid.RowCount(), 1), cols = std::max(model.Grid.ColCount(), 1);
  const int pitch = std::max(model.Layout.CellPitch, 2);
  // The centre of cell (col, row) is col*pitch + pitch/2. With a pitch of 20, cell 3,1 is pressed
  // at (70, 30).
  const auto centre = [pitch](int col, int row) { return QPoint(col * pitch + pitch / 2, row * pitch + pitch / 2); };
  int col = Below(cols), row = Below(rows);
  Note(QStringLiteral("grid press %1,%2").arg(col).arg(row));
  QTest::mousePress(grid, Qt::LeftButton, {}, centre(col, row));
  // Half the time the pointer goes on along a line, as when tracing an answer.
  if (Below(2) == 0) {
    // Each step is -1, 0 or 1 per axis, and both 0 keeps the pointer on one cell. Clamping stops
    // the line at the grid's edge.
    const int colStep = Below(3) - 1, rowStep = Below(3) - 1;
    for (int steps = 1 + Below(8); steps > 0; --steps) {
      col = std::clamp(col + colStep, 0, cols - 1);
      row = std::clamp(row + rowStep, 0, rows - 1);
      const QPoint at = centre(col, row);
      // Each move carries the held left button, so the view sees a drag from the pressed cell.
      QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(grid, &move);
    }
  }
  QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(col, row));
}

void MonkeyDriver::PlayByKeyboard() {
  // The grid view's own keys: the cursor's steps, Space or Return to press a letter, Escape to
  // drop a half trace, H for a hint.
  static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Home, Qt::Key_End,
                                 Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_H,      Qt::Key_PageUp};
  ui::GridView* grid = window_.GridPan()->view();
  // Focus goes to the grid first, so the keys arrive as they would after the user clicked into it.
  grid->setFocus(Qt::TabFocusReason);
  QString pressed;
  for (int n = 1 + Below(6); n > 0; --n) {
    const Qt::Key key = keys[Below(static_cast<int>(std::size(keys)))];
    // One key in eight carries Shift.
    const Qt::KeyboardModifiers modifiers = Below(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    pressed += QLatin1Char(' ') + QKeySequence(key | modifiers).toString();
    QTest::keyClick(grid, key, modifiers);
  }
  Note(QStringLiteral("keyboard play:%1").arg(pressed));
}

void MonkeyDriver::TypeInWordBox() {
  QLineEdit* word = window_.word;
  // One time in ten nothing is typed, and only a click reaches the box. The letters are typed in
  // lowercase.
  const QString letters = Below(10) == 0 ? QString() : RandomLetters(1, 8);
  Note(QStringLiteral("word box: %1").arg(letters));
  QTest::mouseClick(word, Qt::LeftButton, {}, word->rect().center());
  // One time in three the old text is selected, so the new letters replace it.
  if (Below(3) == 0) word->selectAll();
  QTest::keyClicks(word, letters.toLower());
  // Return follows two times in five, when Below(5) is 0 or 1.
  if (Below(5) < 2) QTest::keyClick(word, Qt::Key_Return);
}

void MonkeyDriver::PickListLine() {
  ui::AnswerListView* list = window_.AList;
  // With an empty or hidden list, only a click near the viewport's top left corner is made, at (5,
  // 5).
  if (list->count() == 0 || !list->isVisible()) {
    Note(QStringLiteral("list: empty"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    return;
  }
  if (Below(3) == 0) {
    Note(QStringLiteral("list: key"));
    QTest::keyClick(list, Below(2) ? Qt::Key_Down : Qt::Key_Up);
    return;
  }
  // Only the first 20 lines are ever clicked, however long the list is.
  const int row = Below(std::min(list->count(), 20));
  Note(QStringLiteral("list: line %1").arg(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->LineRect(row).center());
}

void MonkeyDriver::TriggerMenuCommand() {
  std::vector<QAction*> commands;
  // Separators, submenu entries, actions without text and Exit are skipped. Greyed-out commands
  // stay in the choice and are triggered all the same.
  for (QAction* action : window_.findChildren<QAction*>())
    if (!action->isSeparator() && !action->menu() && !action->text().isEmpty() && action != window_.ExitAction)
      commands.push_back(action);
  if (commands.empty()) return;
  QAction* command = commands[static_cast<std::size_t>(Below(static_cast<int>(commands.size())))];
  Note(QStringLiteral("menu %1%2").arg(command->text(), command->isEnabled() ? QString() : QStringLiteral(" (greyed)")));
  command->trigger();
}

void MonkeyDriver::PressKeys() {
  static const Qt::Key keys[] = {Qt::Key_A,    Qt::Key_H,        Qt::Key_Z,     Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backtab,
                                 Qt::Key_Left, Qt::Key_Right,    Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Home, Qt::Key_End,
                                 Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete};
  QWidget* target = QApplication::focusWidget();
  // Keys go to the focused widget when it belongs to the main window; otherwise they go to the
  // grid view.
  if (!target || target->window() != &window_) target = window_.GridPan()->view();
  const Qt::Key key = keys[Below(static_cast<int>(std::size(keys)))];
  Note(QStringLiteral("key %1 to %2").arg(QKeySequence(key).toString(), target->objectName()));
  QTest::keyClick(target, key);
}

void MonkeyDriver::StartLongOperation() {
  // The big puzzle and the huge list in, then Solve, Play, Make, the maker, a picture read or the
  // pages over them.
  switch (Pick({3, 2, 4, 2, 2, 2, 2, 2})) {
    // The weights sum to 19: Solve 4 in 19, the big puzzle 3 in 19, each of the others 2 in 19.
    case 0:
      Note(QStringLiteral("long: load the 40 by 40 grid and its 100 answers"));
      // preferredFiles_ is set before the actions. The open dialogs they bring up take these names
      // in order: the grid first, then its answers.
      preferredFiles_ = {fixtures_.Folder + QStringLiteral("/big.glm"), fixtures_.Folder + QStringLiteral("/big.ans")};
      window_.LoadGridAction->trigger();
      window_.LoadAnswerListAction->trigger();
      break;
    case 1:
      Note(QStringLiteral("long: read the 100,000-line list"));
      preferredFiles_ = {fixtures_.Folder + QStringLiteral("/huge.txt")};
      window_.LoadAnswerListAction->trigger();
      break;
    case 2:
      Note(QStringLiteral("long: Solve"));
      QTest::mouseClick(window_.ScanAll, Qt::LeftButton, {}, window_.ScanAll->rect().center());
      break;
    case 3:
      Note(QStringLiteral("long: Play"));
      QTest::mouseClick(window_.GameBtn, Qt::LeftButton, {}, window_.GameBtn->rect().center());
      break;
    case 4:
      Note(QStringLiteral("long: Make"));
      preferredFiles_ = {fixtures_.Folder + QStringLiteral("/make.ans")};
      window_.LoadAnswerListAction->trigger();
      window_.MakeBtnClick();
      break;
    case 5:
      // The maker dialog, where the window has it: its own list, shapes and sizes, then Make.
      if (QAction* maker = window_.findChild<QAction*>(QStringLiteral("PuzzleMaker"))) {
        Note(QStringLiteral("long: the puzzle maker"));
        preferredFiles_ = {fixtures_.Folder + QStringLiteral("/make.ans"), fixtures_.Folder + QStringLiteral("/page.png")};
        maker->trigger();
        break;
      }
      // Without a maker action this choice reads a picture instead.
      [[fallthrough]];
    case 6: {
      // The PNG and the PDF of the page are each read half of the time.
      const QString picture = fixtures_.Folder + (Below(2) ? QStringLiteral("/page.png") : QStringLiteral("/page.pdf"));
      Note(QStringLiteral("long: read the puzzle picture %1").arg(picture));
      preferredFiles_ = {picture};
      window_.ReadPictureAction->trigger();
      break;
    }
    default: {
      // The page and the web page of whatever puzzle is in, the huge list's too.
      QAction* const pages[] = {window_.PrintPreviewAction, window_.PrintAction, window_.ExportPdfAction, window_.ExportWebAction};
      // Each of the four page actions is chosen one time in four.
      QAction* page = pages[Below(static_cast<int>(std::size(pages)))];
      Note(QStringLiteral("long: %1").arg(page->text()));
      page->trigger();
      break;
    }
  }
}

void MonkeyDriver::AnswerModal(QWidget* modal) {
  // Every modal answer is counted, including the ones that cancel or close.
  ++counts_.DialogAnswers;
  auto* dialog = qobject_cast<QDialog*>(modal);
  // A modal that is not a QDialog is just closed.
  if (!dialog) {
    Note(QStringLiteral("close %1").arg(QString::fromLatin1(modal->metaObject()->className())));
    modal->close();
    return;
  }
  // The count restarts whenever a different dialog is on top. A dialog that stays open gets 8
  // answers, and the 9th rejects it.
  if (dialog != answering_) {
    answering_ = dialog;
    answersToDialog_ = 0;
  }
  const QString kind = QString::fromLatin1(dialog->metaObject()->className());
  if (++answersToDialog_ > kAnswersPerDialog) {
    Note(QStringLiteral("cancel %1").arg(kind));
    dialog->reject();
    return;
  }
  if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
    AnswerFileDialog(*files);
    return;
  }
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    const QList<QAbstractButton*> buttons = box->buttons();
    // A message box gets a random button three times in four, and Escape otherwise.
    if (!buttons.isEmpty() && Below(4) != 0) {
      QAbstractButton* button = buttons[Below(static_cast<int>(buttons.size()))];
      Note(QStringLiteral("message \"%1\": %2").arg(box->text().left(60), button->text()));
      QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    } else {
      Note(QStringLiteral("message \"%1\": Escape").arg(box->text().left(60)));
      QTest::keyClick(box, Qt::Key_Escape);
    }
    return;
  }
  // The weights sum to 110: a button or an edit 30 each, Tab 10, Return 15, Escape 15, an edit of
  // a table or text 10.
  switch (Pick({30, 30, 10, 15, 15, 10})) {
    case 0: {
      std::vector<QAbstractButton*> buttons;
      for (QAbstractButton* button : Shown<QAbstractButton>(*dialog))
        if (button->isEnabled()) buttons.push_back(button);
      // With no enabled button the switch falls through to Escape at the end.
      if (buttons.empty()) break;
      QAbstractButton* button = buttons[static_cast<std::size_t>(Below(static_cast<int>(buttons.size())))];
      Note(QStringLiteral("%1: click %2").arg(kind, button->text()));
      QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
      return;
    }
    case 1: {
      std::vector<QWidget*> edits;
      for (QLineEdit* edit : Shown<QLineEdit>(*dialog)) edits.push_back(edit);
      for (QAbstractSpinBox* spin : Shown<QAbstractSpinBox>(*dialog)) edits.push_back(spin);
      if (edits.empty()) break;
      QWidget* edit = edits[static_cast<std::size_t>(Below(static_cast<int>(edits.size())))];
      // One time in three a number from -500 to 1499 is typed; otherwise 1 to 12 letters.
      const QString text = Below(3) == 0 ? QString::number(Below(2000) - 500) : RandomLetters(1, 12);
      Note(QStringLiteral("%1: type %2").arg(kind, text));
      edit->setFocus();
      QTest::keyClicks(edit, text);
      if (Below(3) == 0) QTest::keyClick(edit, Qt::Key_Return);
      return;
    }
    case 2:
      Note(QStringLiteral("%1: Tab").arg(kind));
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Tab);
      return;
    case 3:
      Note(QStringLiteral("%1: Return").arg(kind));
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Return);
      return;
    case 4:
      break;
    default:
      // When EditInDialog finds nothing to edit, Escape is pressed instead.
      if (EditInDialog(*dialog, kind)) return;
      break;
  }
  // This Escape ends the Escape choice, and every other choice that found nothing to act on.
  Note(QStringLiteral("%1: Escape").arg(kind));
  QTest::keyClick(dialog, Qt::Key_Escape);
}

bool MonkeyDriver::EditInDialog(QDialog& dialog, const QString& kind) {
  // A table of cells (the letters read off a picture): a click on a cell, then a key.
  const std::vector<QAbstractItemView*> tables = Shown<QAbstractItemView>(dialog);
  const std::vector<QPlainTextEdit*> texts = Shown<QPlainTextEdit>(dialog);
  // A table is chosen when there is one and either no text field or a coin toss favours it.
  if (!tables.empty() && (texts.empty() || Below(2) == 0)) {
    QAbstractItemView* table = tables[static_cast<std::size_t>(Below(static_cast<int>(tables.size())))];
    const QAbstractItemModel* model = table->model();
    // An empty or missing model returns false, and the caller then presses Escape.
    if (!model || model->rowCount() == 0 || model->columnCount() == 0) return false;
    const QModelIndex cell = model->index(Below(model->rowCount()), Below(model->columnCount()));
    const QRect place = table->visualRect(cell);
    // One key in four is Delete; the others are a single letter.
    const QString key = Below(4) == 0 ? QStringLiteral("Delete") : RandomLetters(1, 1);
    Note(QStringLiteral("%1: cell %2,%3 then %4").arg(kind).arg(cell.row()).arg(cell.column()).arg(key));
    // A cell scrolled out of view has an invalid rectangle. The click is skipped then, but the key
    // is still sent to the table.
    if (place.isValid()) QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, place.center());
    if (key == QStringLiteral("Delete"))
      QTest::keyClick(table, Qt::Key_Delete);
    else
      QTest::keyClicks(table, key);
    return true;
  }
  if (texts.empty()) return false;
  // A text of many lines (the word list read off a picture): lines typed, or all of it replaced.
  QPlainTextEdit* text = texts[static_cast<std::size_t>(Below(static_cast<int>(texts.size())))];
  text->setFocus();
  // One time in four Ctrl+A selects everything, so the lines typed replace the whole text.
  if (Below(4) == 0) QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
  // Each line typed, then Return: QTest types only what a key makes, and no key makes a line feed.
  QStringList lines;
  // There are 1 to 3 lines of 0 to 9 letters each. An empty line adds only a line break.
  for (int n = 1 + Below(3); n > 0; --n) lines << RandomLetters(0, 9);
  Note(QStringLiteral("%1: lines %2").arg(kind, lines.join(QLatin1Char(' '))));
  for (const QString& line : lines) {
    QTest::keyClicks(text, line);
    QTest::keyClick(text, Qt::Key_Return);
  }
  return true;
}

void MonkeyDriver::AnswerFileDialog(QDialog& dialog) {
  auto& files = static_cast<QFileDialog&>(dialog);
  const bool saving = files.acceptMode() == QFileDialog::AcceptSave;
  // One file dialog in twelve is cancelled.
  if (Below(12) == 0) {
    Note(QStringLiteral("file dialog: cancel"));
    files.reject();
    return;
  }
  QString name;
  // Open dialogs take the queued names of the long operation first, one per dialog. Save dialogs,
  // and open dialogs once the queue is empty, get a random fixture name.
  if (!saving && !preferredFiles_.isEmpty()) {
    name = preferredFiles_.takeFirst();
  } else {
    const QStringList& names = saving ? fixtures_.SaveNames : fixtures_.OpenNames;
    name = names[Below(static_cast<int>(names.size()))];
  }
  Note(QStringLiteral("file dialog: %1").arg(name));
  // selectFile puts the name in the dialog as if the user had typed it.
  files.selectFile(name);
  // As the user's Open or Save: the dialog checks the name as it would then.
  QMetaObject::invokeMethod(&files, "accept");
}

void MonkeyDriver::Finish() {
  // finishing_ stops all further ticks. finishStarted_ records when the ending began.
  finishing_ = true;
  finishStarted_ = Now();
  const bool dialogOpen = QApplication::activeModalWidget() || QApplication::activePopupWidget();
  // With a dialog or popup open, the run always ends by SIGTERM. Otherwise Exit, closing the
  // window and SIGTERM each come up one time in three. std::raise sends the signal to this
  // process.
  switch (dialogOpen ? 2 : Pick({1, 1, 1})) {
    case 0:
      Note(QStringLiteral("end: Exit"));
      QTest::mouseClick(window_.ExitBtn, Qt::LeftButton, {}, window_.ExitBtn->rect().center());
      break;
    case 1:
      Note(QStringLiteral("end: close the window"));
      window_.close();
      break;
    default:
      Note(QStringLiteral("end: SIGTERM"));
      std::raise(SIGTERM);
      break;
  }
}

}  // namespace glimmerset::monkey
