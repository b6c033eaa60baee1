// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerListView: the answer list AList, one line per answer, each in its own colour. It shows the
// model's lines and reports only the user's own moves of the current line as picks; the program's
// rebuilds of the list never count as picks. The lines are read from the puzzle as they are drawn,
// so a list of any length is shown at once and costs only the rows on screen.

#include <QListView>
#include <vector>

#include "core/PuzzleModel.h"
#include "ui/window/AnswerLinesModel.h"

namespace glimmerset::ui {

class AnswerListView : public QListView {
  Q_OBJECT

 public:
  explicit AnswerListView(QWidget* parent = nullptr);

  // Brings the shown lines in step with the model's, which must outlive the view (the puzzle's
  // own list). A puzzle for young readers shows its answers in small letters.
  void ShowLines(const std::vector<AnswerLine>& lines, bool smallLetters = false);
  bool ShowsSmallLetters() const { return lines_.ShowsSmallLetters(); }
  // The colour of lines that carry none of their own.
  QColor ListTextColour() const { return AnswerLinesModel::ListTextColour(); }

  // The lines shown, and what the view shows of line n (0 is the first): its text, its colour
  // and what the colour means to assistive technology.
  int count() const { return lines_.rowCount(); }
  QString LineText(int line) const;
  QColor LineColour(int line) const;
  QString LineDescription(int line) const;
  QRect LineRect(int line) const;
  int currentRow() const { return currentIndex().row(); }

 signals:
  // The user put the caret on a line (0 is the first).
  void picked(int line);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ReportCurrentRow();

  AnswerLinesModel lines_;
  bool rebuilding_ = false;
};

}  // namespace glimmerset::ui
