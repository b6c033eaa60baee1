// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/gridentry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/GridEntryText.h"
#include "ui/ModelText.h"
#include "controls/TextFit.h"

namespace {
// The three buttons share one row at y 96, 80 pixels wide each; lefts of 12, 98 and 184 leave 6
// pixels between them.
QPushButton* MakeButton(const QString& caption, int left, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  // No button becomes the default, so RETURN never presses Accept; the row box's event filter
  // takes RETURN instead.
  button->setAutoDefault(false);
  // A click leaves the keyboard with the row box, where the rows are typed.
  button->setFocusPolicy(Qt::TabFocus);
  button->setGeometry(left, 96, 80, 25);
  return button;
}
}  // namespace

// regular_ is asked again for each accepted row, so a change to the option's tick applies to the
// next row.
TGridEntryForm::TGridEntryForm(glimmerset::Session& session, int& entryColumns, std::function<bool()> regular,
                               QWidget* parent)
    : QDialog(parent), entry_(session, entryColumns), regular_(std::move(regular)) {
  setWindowTitle(tr("Grid Entry"));
  setFixedSize(276, 133);

  Label1 = new QLabel(tr("Enter row and Press RETURN"), this);
  Label1->setGeometry(12, 12, 250, 16);
  Rowofchars = new QLineEdit(this);
  Rowofchars->setObjectName("Rowofchars");
  Rowofchars->setGeometry(12, 36, 200, 24);
  counter = new QLineEdit(this);
  counter->setObjectName("counter");
  counter->setGeometry(220, 36, 41, 24);
  // The counter takes focus only by a click, so Tab from the row box passes it by.
  counter->setFocusPolicy(Qt::ClickFocus);

  Button1 = MakeButton(tr("Accept"), 12, this);
  New = MakeButton(tr("New Grid"), 98, this);
  Button2 = MakeButton(tr("Cancel"), 184, this);

  // The counter follows every change of the row box's text.
  connect(Rowofchars, &QLineEdit::textChanged, this, &TGridEntryForm::RowofcharsChange);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(New, &QPushButton::clicked, this, &TGridEntryForm::NewClick);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  // The filter sees RETURN and Escape before the line edit does.
  Rowofchars->installEventFilter(this);
  Rowofchars->setFocus();
  glimmerset::FitTexts(this);
}

void TGridEntryForm::RowofcharsChange() {
  // The count is CharacterCount of the model text, which need not equal the QString's length.
  counter->setText(QString::number(glimmerset::CharacterCount(glimmerset::ui::toModelText(Rowofchars->text()))));
}

bool TGridEntryForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Rowofchars && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Escape in the row box does what Cancel does.
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
    // RETURN and the keypad's Enter both confirm the row, and neither closes the dialog.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      AcceptTypedRow();
      return true;
    }
  }
  // Every other event passes on unchanged.
  return QDialog::eventFilter(watched, event);
}

void TGridEntryForm::AcceptTypedRow() {
  const std::string typed = glimmerset::ui::toModelText(Rowofchars->text());
  counter->setText(QString::number(glimmerset::CharacterCount(typed)));
  // With no regular function, rows are accepted as if the option were ticked.
  const glimmerset::RowOutcome outcome = entry_.AcceptRow(typed, regular_ ? regular_() : true);
  // The box then shows the text the grid entry rules hand back for this row, and focus returns to
  // it for the next row.
  Rowofchars->setText(glimmerset::ui::fromModelText(outcome.Text));
  Rowofchars->setFocus();
}

void TGridEntryForm::NewClick() {
  // The grid entry rules handle New Grid; the dialog only puts the keyboard back in the row box.
  entry_.NewClick();
  Rowofchars->setFocus();
}
