// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FittedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

QRect FittedLabel::textRoom() const {
  QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  // A label's indent: the one set, or half an x beside a frame.
  int indent = this->indent();
  if (indent < 0) indent = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
  if (align & Qt::AlignRight) room.setRight(room.right() - indent);
  return room;
}

glimmerset::FittedText FittedLabel::shown() const {
  // One line: a text's line breaks are shown as blanks.
  QString line = text();
  line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return glimmerset::FitText(line, font(), textRoom().width());
}

void FittedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const glimmerset::FittedText fitted = shown();
  painter.setFont(fitted.Font);
  style()->drawItemText(&painter, textRoom(), QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextSingleLine,
                        palette(), isEnabled(), fitted.Text, foregroundRole());
}

bool FittedLabel::event(QEvent* event) {
  // A text cut short shows whole in the tooltip, above the label's own.
  if (event->type() == QEvent::ToolTip) {
    if (const glimmerset::FittedText fitted = shown(); fitted.Cut) {
      const QString own = toolTip();
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), own.isEmpty() ? text() : text() + QLatin1Char('\n') + own, this);
      return true;
    }
  }
  return QLabel::event(event);
}
