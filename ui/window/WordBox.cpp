// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WordBox.h"

#include <QKeyEvent>
#include <QValidator>

#include "files/UnicodeLetters.h"

namespace glimmerset::ui {

namespace {

// Turns every letter into upper case as it is typed, a letter of any alphabet (ß becomes ẞ, one
// letter for one); every text is acceptable.
class UpperCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override {
    const QString upper = UpperLetters(input);
    // Upper-casing keeps the length in UTF-16 units for every letter but a few outside the
    // alphabets in use; the caret then goes to the end.
    if (upper.size() != input.size()) position = static_cast<int>(upper.size());
    input = upper;
    return Acceptable;
  }
};

}  // namespace

WordBox::WordBox(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(MaximumCharacters);
  setMinimumWidth(20);
  setMaximumWidth(300);
  setValidator(new UpperCaseValidator(this));
  setFocusPolicy(Qt::ClickFocus);
}

void WordBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit keyDown(ReturnKey);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace glimmerset::ui
