// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/PrintChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace glimmerset::ui {

TPrintChoicesForm::TPrintChoicesForm(const page::PageStyle& shown, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PrintChoicesForm"));
  setWindowTitle(tr("Print Choices"));

  LargePrint = new QCheckBox(tr("&Large print: cells of 16 mm or more, the list at 14 pt"), this);
  Typeface = new QComboBox(this);
  Typeface->setAccessibleName(tr("Typeface"));
  // The first entry stands for the page's own faces; its data is a null string, which Style()
  // hands on as the typeface.
  Typeface->addItem(tr("The page's own faces"), QString());
  // Families that Qt marks as private are left out of the list.
  for (const QString& family : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(family)) Typeface->addItem(family, family);
  // A saved family that is no longer listed makes findData return -1, and the max below falls back
  // to the first entry.
  const int chosen = shown.Typeface.isEmpty() ? 0 : Typeface->findData(shown.Typeface);
  Typeface->setCurrentIndex(std::max(chosen, 0));

  EveryLetter = new QRadioButton(tr("&Every letter, the filler lighter"), this);
  AnswersOnly = new QRadioButton(tr("&Only the answers' letters, the filler left blank"), this);
  auto* key = new QVBoxLayout;
  key->addWidget(EveryLetter);
  key->addWidget(AnswersOnly);

  auto* form = new QFormLayout;
  form->addRow(tr("Size:"), LargePrint);
  form->addRow(tr("&Typeface:"), Typeface);
  form->addRow(tr("Answer key:"), key);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  OkButton = buttons->button(QDialogButtonBox::Ok);
  // The button texts are set through tr so that they follow this program's translations.
  OkButton->setText(tr("OK"));
  CancelButton = buttons->button(QDialogButtonBox::Cancel);
  CancelButton->setText(tr("Cancel"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  // Both radio buttons have the dialog as parent, so Qt's auto-exclusivity leaves one checked; any
  // key setting other than AnswersOnly shows as EveryLetter.
  LargePrint->setChecked(shown.Large);
  (shown.Key == page::KeyLetters::AnswersOnly ? AnswersOnly : EveryLetter)->setChecked(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

page::PageStyle TPrintChoicesForm::Style() const {
  page::PageStyle style;
  style.Large = LargePrint->isChecked();
  // This reads the item's data, not its text, so the first entry yields no family name.
  style.Typeface = Typeface->currentData().toString();
  style.Key = AnswersOnly->isChecked() ? page::KeyLetters::AnswersOnly : page::KeyLetters::All;
  return style;
}

}  // namespace glimmerset::ui
