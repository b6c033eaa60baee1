// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerLinesModel: the answer list's lines as a Qt item model for the list view. It keeps no copy
// of the lines: each row is read from the puzzle's own list when the view draws it, so a list of a
// million answers costs the view only the rows on screen.

#include <QAbstractListModel>
#include <QColor>
#include <vector>

#include "core/PuzzleModel.h"

namespace glimmerset::ui {

class AnswerLinesModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit AnswerLinesModel(QObject* parent = nullptr);

  // Brings the rows in step with the lines, which must outlive the model (the puzzle's own list):
  // rows are added or removed at the end, and the rows kept are reported changed. A puzzle for
  // young readers shows its answers in small letters.
  void Show(const std::vector<AnswerLine>& lines, bool smallLetters);
  bool ShowsSmallLetters() const { return small_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // The line's text (DisplayRole), its colour (ForegroundRole) and what the colour means
  // (AccessibleDescriptionRole).
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // What a line's colour means, as assistive technology reads it: "found", "not in the grid",
  // "in the grid"; nothing for a line without a colour of its own.
  static QString LineState(const AnswerLine& line);
  // The colour of lines that carry none of their own.
  static QColor ListTextColour() { return Qt::white; }

 private:
  const std::vector<AnswerLine>* lines_ = nullptr;
  int rows_ = 0;
  bool small_ = false;
};

}  // namespace glimmerset::ui
