// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/demoUnit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "controls/OvalButton.h"
#include "files/CoreTexts.h"
#include "controls/TextFit.h"

TDemoForm::TDemoForm(std::function<void(int tag)> load, const QString& actressTopic, const QString& moviesTopic,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), load_(std::move(load)) {
  setWindowTitle(tr("The Glimmerset Demos"));
  setFixedSize(373, 261);
  setAutoFillBackground(true);
  QPalette look = palette();
  look.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  look.setColor(QPalette::WindowText, Qt::black);
  setPalette(look);
  QFont font("MS Sans Serif");
  font.setPointSize(8);
  setFont(font);

  // The captions and topics are paired by index, and each button's tag is its index plus 1.
  const QString captions[5] = {tr("Citys"), tr("Actress"), tr("Family"), tr("Simple"), tr("Movies")};
  // Only the topics of demos 2 and 5 come from the caller, through TranslateCoreText; the other
  // three are this dialog's own texts.
  const QString topics[5] = {tr("Find capital citys across theworld"), glimmerset::TranslateCoreText(actressTopic), tr("Who is in your family"),
                             tr("As easy as it gets"), glimmerset::TranslateCoreText(moviesTopic)};
  for (int i = 0; i < 5; ++i) {
    const int tag = i + 1;
    auto* button = new TOvalButton(captions[i], this);
    button->setObjectName(QString("DemoButton%1").arg(tag));
    button->setFaceColor(QColor(0x00, 0x00, 0x80));
    button->setTextColor(Qt::white);
    // The buttons are stacked 48 pixels apart. For example, tag 3 (i = 2) has its top at 16 + 96 =
    // 112, and its label at 30 + 96 = 126, about halfway down the 40-pixel button.
    button->setGeometry(24, 16 + 48 * i, 50, 40);
    // The tag is captured by value, so each button keeps its own number.
    connect(button, &TOvalButton::clicked, this, [this, tag] { OvalButton1Click(tag); });
    DemoButtons[static_cast<std::size_t>(i)] = button;

    auto* label = new QLabel(topics[i], this);
    label->move(92, 30 + 48 * i);
    // No size is set for the label, so it takes the size of its text.
    label->adjustSize();
    Labels[static_cast<std::size_t>(i)] = label;
  }

  OvalButton11 = new TOvalButton(tr("Return to Glimmerset"), this);
  OvalButton11->setFaceColor(QColor(0x80, 0x00, 0x80));
  OvalButton11->setTextColor(Qt::white);
  OvalButton11->setGeometry(232, 112, 129, 41);
  connect(OvalButton11, &TOvalButton::clicked, this, &TDemoForm::OvalButton11Click);
  glimmerset::FitTexts(this);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

// An empty load function makes a demo button do nothing. The chooser is never closed here, so
// several demos can be loaded in turn.
void TDemoForm::OvalButton1Click(int tag) {
  if (load_) load_(tag);
}

// Only this button ends the dialog with Accepted.
void TDemoForm::OvalButton11Click() { accept(); }
