// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FittedLabel: a label of a fixed size whose text changes as the program runs (a status panel).
// It keeps its whole text and shows what fits of it: in its own type, else smaller down to a
// floor, else cut short with an ellipsis, the tooltip then showing the whole text (TextFit).

#include <QLabel>

#include "TextFit.h"

class FittedLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // The room the text is drawn in: the contents less the margin and the indent.
  QRect textRoom() const;
  // The text and type as drawn now, on one line.
  glimmerset::FittedText shown() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};
