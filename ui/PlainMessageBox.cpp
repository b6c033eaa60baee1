// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlainMessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>

namespace glimmerset::ui {

// Lookbehind and lookahead make only the hyphen itself match. In "tesseract-ocr-deu" both hyphens
// change. A hyphen at the start or end, or beside a space or another hyphen, stays plain: in
// "a--b" neither hyphen has alphanumerics on both sides.
QString HyphensKeptTogether(QString text) {
  static const QRegularExpression hyphen(QStringLiteral("(?<=[[:alnum:]])-(?=[[:alnum:]])"),
                                         QRegularExpression::UseUnicodePropertiesOption);
  return text.replace(hyphen, QString(QChar(0x2011)));
}

PlainMessageBox::PlainMessageBox(QWidget* parent, Icon icon, const QString& title, const QString& text, StandardButtons buttons)
    : QMessageBox(icon, title, HyphensKeptTogether(text), buttons, parent), copied_(text) {
  setTextFormat(Qt::PlainText);
}

void PlainMessageBox::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) {
    // Returning without the base handler keeps QMessageBox from acting on the same copy key.
    QGuiApplication::clipboard()->setText(copied_);
    return;
  }
  QMessageBox::keyPressEvent(event);
}

}  // namespace glimmerset::ui
