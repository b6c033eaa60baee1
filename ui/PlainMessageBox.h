// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PlainMessageBox: a message box that shows its text as it is (a file name such as "<b>x</b>.glm"
// is no markup) and never breaks a name joined by hyphens across lines (the package a missing
// language needs, "tesseract-ocr-deu"; a file "an-001.glm"). Ctrl+C copies the message with its
// own hyphens, so a package name pasted into apt is whole.

#include <QMessageBox>

namespace glimmerset::ui {

// The text with every hyphen between two letters or digits made a non-breaking hyphen (U+2011),
// for display only.
QString HyphensKeptTogether(QString text);

class PlainMessageBox : public QMessageBox {
  Q_OBJECT

 public:
  PlainMessageBox(QWidget* parent, Icon icon, const QString& title, const QString& text, StandardButtons buttons);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString copied_;
};

}  // namespace glimmerset::ui
