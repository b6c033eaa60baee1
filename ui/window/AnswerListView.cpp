// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/AnswerListView.h"

#include <QBrush>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace glimmerset::ui {

// The model is a member, built before this body runs, so the view can take its address here; the
// view never owns it through setModel.
AnswerListView::AnswerListView(QWidget* parent) : QListView(parent) {
  setModel(&lines_);
  // Every line has the height of one line of text: the view lays out a million lines without
  // asking each for its size.
  setUniformItemSizes(true);
  // One current line at a time and no editing in place: a click or a key only moves the caret, and
  // the caret is what picked reports.
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A bar that is always there keeps the text width the same whether or not the list is longer
  // than the view.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::PointingHandCursor);
}

void AnswerListView::ShowLines(const std::vector<AnswerLine>& lines, bool smallLetters) {
  // Blocks this view's own signals, picked among them, until the call returns; the model's signals
  // still reach the view, so it lays the new lines out.
  const QSignalBlocker quiet(this);
  // Keeps ReportCurrentRow silent while the model's lines change.
  rebuilding_ = true;
  lines_.Show(lines, smallLetters);
  rebuilding_ = false;
}

QString AnswerListView::LineText(int line) const { return lines_.index(line).data(Qt::DisplayRole).toString(); }

QColor AnswerListView::LineColour(int line) const {
  // A line with no foreground of its own gives an empty QBrush, whose colour is black.
  return lines_.index(line).data(Qt::ForegroundRole).value<QBrush>().color();
}

QString AnswerListView::LineDescription(int line) const {
  return lines_.index(line).data(Qt::AccessibleDescriptionRole).toString();
}

QRect AnswerListView::LineRect(int line) const { return visualRect(lines_.index(line)); }

void AnswerListView::ReportCurrentRow() {
  // currentRow() is -1 when no line is current, so there is nothing to report.
  if (!rebuilding_ && currentRow() >= 0) emit picked(currentRow());
}

void AnswerListView::mousePressEvent(QMouseEvent* event) {
  // The base handler moves the current index first, so ReportCurrentRow reads the line just
  // clicked; a click below the last line reports nothing.
  QListView::mousePressEvent(event);
  if (indexAt(event->position().toPoint()).isValid()) ReportCurrentRow();
}

void AnswerListView::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListView::keyPressEvent(event);
  // A key that leaves the caret where it was, such as Down on the last line, is no pick.
  if (currentRow() != before) ReportCurrentRow();
}

}  // namespace glimmerset::ui
