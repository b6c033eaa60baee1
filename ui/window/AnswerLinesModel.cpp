// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/AnswerLinesModel.h"

#include <QBrush>

#include "files/SmallLetters.h"
#include "ui/ColourConvert.h"

namespace glimmerset::ui {

AnswerLinesModel::AnswerLinesModel(QObject* parent) : QAbstractListModel(parent) {}

void AnswerLinesModel::Show(const std::vector<AnswerLine>& lines, bool smallLetters) {
  const int wanted = static_cast<int>(lines.size());
  if (&lines != lines_ || smallLetters != small_) {
    beginResetModel();
    lines_ = &lines;
    small_ = smallLetters;
    rows_ = wanted;
    endResetModel();
    return;
  }
  if (wanted < rows_) {
    beginRemoveRows(QModelIndex(), wanted, rows_ - 1);
    rows_ = wanted;
    endRemoveRows();
  }
  // The kept rows may have new texts or colours: the view redraws those it shows.
  if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1));
  if (wanted > rows_) {
    beginInsertRows(QModelIndex(), rows_, wanted - 1);
    rows_ = wanted;
    endInsertRows();
  }
}

int AnswerLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant AnswerLinesModel::data(const QModelIndex& index, int role) const {
  // The puzzle's list may have changed since the rows were counted: a row it no longer holds
  // shows nothing until the view is brought in step.
  if (!lines_ || !index.isValid() || index.row() >= rows_ || static_cast<std::size_t>(index.row()) >= lines_->size())
    return {};
  const AnswerLine& line = (*lines_)[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: {
      const QString text = QString::fromStdString(line.Text);
      return small_ ? SmallLetters(text) : text;
    }
    case Qt::ForegroundRole:
      return QBrush(line.LineColour ? toQColor(*line.LineColour) : ListTextColour());
    case Qt::AccessibleDescriptionRole:
      return LineState(line);
    default:
      return {};
  }
}

QString AnswerLinesModel::LineState(const AnswerLine& line) {
  // What the line's colour says, for those who cannot see it.
  if (!line.LineColour) return {};
  switch (*line.LineColour) {
    case colours::Green: return tr("found");
    case colours::Red: return tr("not in the grid");
    case colours::Blue: return tr("in the grid");
    default: return {};
  }
}

}  // namespace glimmerset::ui
