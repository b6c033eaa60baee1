// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/AnswerListView.h"

#include <QKeyEvent>
#include <algorithm>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "files/SmallLetters.h"
#include "ui/ColourConvert.h"

namespace glimmerset::ui {

AnswerListView::AnswerListView(QWidget* parent) : QListWidget(parent) {
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::PointingHandCursor);
}

void AnswerListView::SetLine(int row, const AnswerLine& line) {
  QListWidgetItem* entry = item(row);
  entry->setText(small_ ? SmallLetters(QString::fromStdString(line.Text)) : QString::fromStdString(line.Text));
  entry->setForeground(line.LineColour ? toQColor(*line.LineColour) : ListTextColour());
  entry->setData(Qt::AccessibleDescriptionRole, LineState(line));
}

QString AnswerListView::LineState(const AnswerLine& line) {
  // What the line's colour says, for those who cannot see it.
  if (!line.LineColour) return {};
  switch (*line.LineColour) {
    case colours::Green: return tr("found");
    case colours::Red: return tr("not in the grid");
    case colours::Blue: return tr("in the grid");
    default: return {};
  }
}

void AnswerListView::AddLine(const AnswerLine& line) {
  addItem(QString());
  SetLine(count() - 1, line);
}

void AnswerListView::ShowLines(const std::vector<AnswerLine>& lines, bool smallLetters) {
  const QSignalBlocker quiet(this);
  rebuilding_ = true;
  setUpdatesEnabled(false);
  if (smallLetters != small_) {
    small_ = smallLetters;
    shown_.clear();
    clear();
  }
  const std::size_t kept = std::min(lines.size(), shown_.size());
  for (std::size_t i = 0; i < kept; ++i)
    if (!(lines[i] == shown_[i])) SetLine(static_cast<int>(i), lines[i]);
  while (static_cast<std::size_t>(count()) > lines.size()) delete takeItem(count() - 1);
  for (std::size_t i = kept; i < lines.size(); ++i) AddLine(lines[i]);
  shown_ = lines;
  setUpdatesEnabled(true);
  rebuilding_ = false;
}

void AnswerListView::ReportCurrentRow() {
  if (!rebuilding_ && currentRow() >= 0) emit picked(currentRow());
}

void AnswerListView::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  if (itemAt(event->position().toPoint())) ReportCurrentRow();
}

void AnswerListView::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before) ReportCurrentRow();
}

}  // namespace glimmerset::ui
