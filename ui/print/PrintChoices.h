// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPrintChoicesForm: File > "Print Choices…", what the user chooses about the printed pages
// beyond the page as it always prints: large print, a typeface for the grid and the list (the
// page's own faces, or any installed one such as OpenDyslexic), and whether the answer key shows
// every letter or only the answers'. Print, Print Preview, Export PDF and Book follow the choices
// for the rest of the run; the web page takes the typeface.

#include <QDialog>

#include "page/PageStyle.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace glimmerset::ui {

class TPrintChoicesForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPrintChoicesForm(const page::PageStyle& shown, QWidget* parent = nullptr);

  // The choices as the dialog shows them.
  page::PageStyle Style() const;

  QCheckBox* LargePrint;
  QComboBox* Typeface;  // the page's own faces first, then the installed families
  QRadioButton* EveryLetter;
  QRadioButton* AnswersOnly;
  QPushButton* OkButton;
  QPushButton* CancelButton;
};

}  // namespace glimmerset::ui
