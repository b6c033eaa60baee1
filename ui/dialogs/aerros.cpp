// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/aerros.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include "controls/TextFit.h"

namespace {
constexpr int MaximumAllowed = 999;
}

// The text is trimmed and read as a 64-bit whole number before clamping, so an entry too large for
// int still comes to 999. Examples: " 12 " gives 12, "-5" gives 0, "5000" gives 999, and "abc" or
// empty text gives 0.
int AllowedErrorsFromText(const QString& text) {
  bool number = false;
  const qlonglong value = text.trimmed().toLongLong(&number);
  if (!number) return 0;
  return static_cast<int>(std::clamp<qlonglong>(value, 0, MaximumAllowed));
}

QValidator::State TAllowedSpin::validate(QString& input, int&) const {
  // Anything may be typed; the text is corrected when the field is left.
  bool number = false;
  const qlonglong value = input.trimmed().toLongLong(&number);
  // Typing is never refused: text that is not a whole number in range is Intermediate, not
  // Invalid, so fixup corrects it once the field is left.
  return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

// Rewrites the text by the same rule, so "1200" becomes "999" and "x" becomes "0".
void TAllowedSpin::fixup(QString& input) const { input = QString::number(AllowedErrorsFromText(input)); }

// Uses the same rule, so any text gives a value and interpretText cannot fail.
int TAllowedSpin::valueFromText(const QString& text) const { return AllowedErrorsFromText(text); }

TAllowed::TAllowed(int allowedErrors, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Allowed Errors"));
  setFixedSize(425, 118);
  setAutoFillBackground(true);
  QPalette look = palette();
  look.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  setPalette(look);

  Label1 = new QLabel(tr("Enter the number of wrongs selections allowed in Game mode "), this);
  QFont labelFont("Arial");
  labelFont.setPixelSize(13);
  labelFont.setBold(true);
  Label1->setFont(labelFont);
  Label1->setGeometry(16, 12, 400, 20);

  SpinEdit1 = new TAllowedSpin(this);
  SpinEdit1->setObjectName("SpinEdit1");
  // The field's range and AllowedErrorsFromText share MaximumAllowed, so the spin box's bounds and
  // the text rule agree.
  SpinEdit1->setRange(0, MaximumAllowed);
  SpinEdit1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  QFont numberFont = SpinEdit1->font();
  numberFont.setPixelSize(19);
  numberFont.setBold(true);
  SpinEdit1->setFont(numberFont);
  SpinEdit1->setGeometry(16, 48, 49 + 20, 32);
  // The starting number is brought into range as well, so -3 opens as 0.
  SpinEdit1->setValue(std::clamp(allowedErrors, 0, MaximumAllowed));

  Button1 = new QPushButton(tr("OK"), this);
  Button1->setGeometry(320, 70, 89, 34);
  // RETURN does what OK does (the field passes it on); Escape closes the dialog without it.
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  // Centres the dialog on the primary screen; it stays where it is when there is no screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  SpinEdit1->setFocus();
  glimmerset::FitTexts(this);
}

int TAllowed::Value() {
  // Takes in text still being typed, for example "42" followed by RETURN before the field has lost
  // focus.
  SpinEdit1->interpretText();
  return SpinEdit1->value();
}
