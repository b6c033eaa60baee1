// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/AnswerEntry.h"
#include "files/CoreTexts.h"
#include "ui/ModelText.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include "controls/TextFit.h"

namespace {
QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}
// Only Return, keypad Enter, Escape and Delete go to the rules. Any other key gives 0, and the
// event filter passes that key on to the word box untouched.
int KeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return glimmerset::ReturnKey;
    case Qt::Key_Escape:
      return glimmerset::EscapeKey;
    case Qt::Key_Delete:
      return glimmerset::DeleteKey;
    default:
      return 0;
  }
}
}  // namespace

TAnswersEntry::TAnswersEntry(glimmerset::Session& session, QWidget* parent)
    : QDialog(parent), session_(session), entry_(session) {
  setWindowTitle(tr("AnswersEntry"));
  setFixedSize(287, 289);

  AnswerName = new QLineEdit(this);
  AnswerName->setObjectName("AnswerName");
  AnswerName->setGeometry(16, 12, 255, 24);
  Label3 = new QLabel(tr("Hit <RETURN> to Accept Word"), this);
  Label3->setFont(Bold(Label3->font()));
  Label3->setGeometry(16, 40, 255, 18);
  AnswersList = new QListWidget(this);
  AnswersList->setObjectName("AnswersList");
  AnswersList->setSelectionMode(QAbstractItemView::SingleSelection);
  AnswersList->setGeometry(16, 62, 255, 176);
  counter = new QLabel(tr("0 Words"), this);
  counter->setFont(Bold(counter->font()));
  counter->setGeometry(16, 252, 80, 18);
  Button2 = new QPushButton(tr("Clear All"), this);
  Button2->setGeometry(100, 248, 80, 25);
  Button2->setAutoDefault(false);
  Button2->setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard with the word box
  Button1 = new QPushButton(tr("Close"), this);
  Button1->setGeometry(191, 248, 80, 25);
  Button1->setAutoDefault(false);

  // currentRowChanged covers moves by keyboard. itemClicked also covers a click on the row that is
  // already current, which changes no row and so emits no currentRowChanged. Both signals end in
  // AnswersListClick.
  connect(AnswersList, &QListWidget::currentRowChanged, this, &TAnswersEntry::AnswersListClick);
  connect(AnswersList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { AnswersListClick(AnswersList->row(item)); });
  connect(Button2, &QPushButton::clicked, this, &TAnswersEntry::Button2Click);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  // The filter sees the word box's keys before the line edit does, so Return, Escape and Delete
  // reach the rules first.
  AnswerName->installEventFilter(this);
  AnswerName->setFocus();
  glimmerset::FitTexts(this);
}

void TAnswersEntry::Refill() {
  entry_.Refill();
  Mirror();
}

void TAnswersEntry::Run(const std::function<int(QDialog&)>& runModal) {
  // Refill runs before the dialog shows, so every opening starts from the main window's current
  // answers.
  Refill();
  if (runModal)
    runModal(*this);
  else
    exec();
  // TakeBackAnswers runs however the dialog closed, by Close, by Escape or by the window's close.
  // The runner's int result is not used.
  glimmerset::TakeBackAnswers(session_);
}

void TAnswersEntry::showEvent(QShowEvent* event) {
  // The dialog is centred on the primary screen at each showing. With no primary screen, the
  // dialog stays where it was.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  QDialog::showEvent(event);
}

void TAnswersEntry::Mirror() {
  // The blocker keeps clear() and setCurrentRow() from emitting currentRowChanged into
  // AnswersListClick, which would change the rules while they are being shown.
  const QSignalBlocker blocker(AnswersList);
  AnswersList->clear();
  for (const auto& word : entry_.List()) AnswersList->addItem(glimmerset::ui::fromModelText(word));
  // When Selected is -1 there is no current row. clearSelection also removes any highlight left in
  // the list.
  AnswersList->setCurrentRow(entry_.Selected);
  if (entry_.Selected < 0) AnswersList->clearSelection();
  // The text is compared in model form and replaced only when it differs. Without this check,
  // every mirror while the user types would reset the cursor to the end.
  if (glimmerset::ui::toModelText(AnswerName->text()) != entry_.WordText) AnswerName->setText(glimmerset::ui::fromModelText(entry_.WordText));
  glimmerset::SetFittedText(counter, glimmerset::TranslateCoreText(entry_.CounterText));
}

bool TAnswersEntry::eventFilter(QObject* watched, QEvent* event) {
  if (watched == AnswerName && event->type() == QEvent::KeyPress) {
    const int code = KeyCode(static_cast<QKeyEvent*>(event)->key());
    if (code == 0) return QDialog::eventFilter(watched, event);
    // The box's text is copied into the rules before the key is handled, because AnswerNameKeyDown
    // works on WordText.
    entry_.WordText = glimmerset::ui::toModelText(AnswerName->text());
    switch (entry_.AnswerNameKeyDown(code)) {
      case glimmerset::KeyOutcome::CloseDialog:
        reject();
        return true;
      // The filter returns false here, so after the rules have acted and the state is mirrored,
      // the key still reaches the line edit.
      case glimmerset::KeyOutcome::PassToEdit:
        Mirror();
        return false;
      case glimmerset::KeyOutcome::Handled:
        Mirror();
        AnswerName->setFocus();
        return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TAnswersEntry::AnswersListClick(int row) {
  // A row of -1 means there is no current row, so there is nothing to pick.
  if (row < 0) return;
  entry_.AnswersListClick(row);
  Mirror();
  AnswerName->setFocus();
}

void TAnswersEntry::Button2Click() {
  entry_.ClearAll();
  Mirror();
  AnswerName->setFocus();
}
