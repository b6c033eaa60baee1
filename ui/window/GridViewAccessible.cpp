// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/GridViewAccessible.h"

#include <QCoreApplication>
#include <QStringList>
#include <mutex>

#include "core/FoundCells.h"
#include "core/PuzzleModel.h"
#include "ui/window/GridView.h"

namespace glimmerset::ui {

namespace {

// One cell of the grid: its letter, its place and whether a found answer runs through it.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // QPointer turns null when the view is deleted, so a cell kept by assistive technology becomes
  // invalid instead of pointing at a freed view.
  GridCellAccessible(GridView* view, int col, int row) : view_(view), col_(col), row_(row) {}

  // A cell left outside the grid after the grid shrinks reports itself invalid.
  bool isValid() const override { return view_ && view_->model().Grid.Contains(col_, row_); }
  // A cell has no QObject of its own; it is known only through its table and its column and row.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table() ? table()->window() : nullptr; }
  QAccessibleInterface* parent() const override { return table(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Cell; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const PuzzleModel& model = view_->model();
    if (t == QAccessible::Name) return QString::fromStdString(model.Grid.Text(col_, row_));
    if (t != QAccessible::Description) return {};
    // Rows and columns are spoken from 1: column 0, row 2 reads as "Row 3, column 1".
    QString place = QCoreApplication::translate("GridViewAccessible", "Row %1, column %2").arg(row_ + 1).arg(col_ + 1);
    QStringList answers;
    // The answer numbers count from 1, so answer n is Answers[n - 1]; each found answer through
    // the cell is appended, comma-separated.
    for (const int n : FoundAnswersAt(model, col_, row_))
      answers << QString::fromStdString(model.Answers[static_cast<std::size_t>(n) - 1].Text);
    if (!answers.isEmpty()) place += QCoreApplication::translate("GridViewAccessible", ", found: %1").arg(answers.join(QStringLiteral(", ")));
    return place;
  }
  void setText(QAccessible::Text, const QString&) override {}

  // The same square the view paints for the cell, without its grid line: at pitch 22, column 2,
  // row 1 is 21 by 21 pixels at (44, 22) in the view, then moved to screen coordinates.
  QRect rect() const override {
    if (!isValid()) return {};
    const int pitch = view_->pitch();
    const QRect local(col_ * pitch, row_ * pitch, pitch - 1, pitch - 1);
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    // Only the keyboard cursor's cell has the focus, and only while the view itself has it.
    state.focused = view_->hasFocus() && view_->cursorCell() == QPoint(col_, row_);
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // QAccessibleTableCellInterface: a cell is selected when it is part of a found answer.
  bool isSelected() const override { return isValid() && !FoundAnswersAt(view_->model(), col_, row_).empty(); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return col_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // The table is looked up afresh each time and is nullptr once the view is gone.
  QAccessibleInterface* table() const override { return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr; }

 private:
  QPointer<GridView> view_;
  int col_;
  int row_;
};

QAccessibleInterface* GridViewFactory(const QString& className, QObject* object) {
  // Qt passes the class name with its namespace; the widget check comes before the static_cast.
  if (className == QLatin1String("glimmerset::ui::GridView") && object && object->isWidgetType())
    return new GridViewAccessible(static_cast<GridView*>(object));
  return nullptr;
}

}  // namespace

void InstallGridAccessibility() {
  static std::once_flag installed;
  // call_once installs the factory a single time however many grid views are built.
  std::call_once(installed, [] { QAccessible::installFactory(GridViewFactory); });
}

void NotifyCellFocus(GridView* view, QPoint cell) {
  // Nothing is sent while no assistive technology listens or for a cell outside the grid.
  if (!QAccessible::isActive() || !view->model().Grid.Contains(cell.x(), cell.y())) return;
  QAccessibleEvent event(view, QAccessible::Focus);
  // The child number is the one child() takes: row times columns plus column, so with 10 columns
  // cell (3, 2) is 23.
  event.setChild(cell.y() * view->model().Grid.ColCount() + cell.x());
  QAccessible::updateAccessibility(&event);
}

GridViewAccessible::GridViewAccessible(GridView* view) : QAccessibleWidget(view, QAccessible::Table) {}

// Cells are registered with Qt, so the table deletes them itself when it goes.
GridViewAccessible::~GridViewAccessible() { forgetCells(); }

GridView* GridViewAccessible::view() const { return static_cast<GridView*>(widget()); }

QString GridViewAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    const QString name = widget()->accessibleName();
    // A name set on the widget wins over the default.
    return name.isEmpty() ? QCoreApplication::translate("GridViewAccessible", "Puzzle grid") : name;
  }
  return QAccessibleWidget::text(t);
}

int GridViewAccessible::rowCount() const { return view()->model().Grid.RowCount(); }
int GridViewAccessible::columnCount() const { return view()->model().Grid.ColCount(); }
// The table's children are its cells only, row by row.
int GridViewAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* GridViewAccessible::cellAt(int row, int column) const {
  if (!view()->model().Grid.Contains(column, row)) return nullptr;
  const QPoint size(columnCount(), rowCount());
  // A grid of another size gives the same index to other cells (a 10 by 10 grid turned 12 by 8),
  // so every cell made for the old size is deleted first.
  if (size != cellsMadeFor_) {
    forgetCells();
    cellsMadeFor_ = size;
  }
  const int index = row * columnCount() + column;
  // A cell asked for again is the same interface, found through the id Qt gave it.
  if (const auto found = cells_.constFind(index); found != cells_.constEnd()) return QAccessible::accessibleInterface(*found);
  auto* cell = new GridCellAccessible(view(), column, row);
  // Registering hands the cell to Qt's registry; the hash keeps only its id.
  cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

QAccessibleInterface* GridViewAccessible::child(int index) const {
  const int cols = columnCount();
  // Checking cols keeps the division below off zero on an empty grid.
  if (index < 0 || cols <= 0 || index >= childCount()) return nullptr;
  // With 10 columns, index 23 is row 2, column 3.
  return cellAt(index / cols, index % cols);
}

int GridViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Only cells of this table have an index here.
  if (!child || child->parent() != this) return -1;
  // tableCellInterface is not const, hence the cast; a child without it has no index.
  const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QAccessibleInterface* GridViewAccessible::childAt(int x, int y) const {
  // The screen point is taken into the view; a grid line or a point off every cell gives no child.
  const auto cell = view()->cellAt(view()->mapFromGlobal(QPoint(x, y)));
  return cell ? cellAt(cell->y(), cell->x()) : nullptr;
}

QAccessibleInterface* GridViewAccessible::focusChild() const {
  if (!view()->hasFocus()) return nullptr;
  const QPoint cell = view()->cursorCell();
  return cellAt(cell.y(), cell.x());
}

void* GridViewAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

int GridViewAccessible::selectedCellCount() const { return static_cast<int>(selectedCells().size()); }

// Builds the whole list to answer, scanning every cell of the grid and making an interface for
// each one in a found answer.
QList<QAccessibleInterface*> GridViewAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  const PuzzleModel& model = view()->model();
  for (int row = 0; row < rowCount(); ++row)
    for (int col = 0; col < columnCount(); ++col)
      if (!FoundAnswersAt(model, col, row).empty()) cells << cellAt(row, col);
  return cells;
}

QString GridViewAccessible::columnDescription(int column) const { return QCoreApplication::translate("GridViewAccessible", "Column %1").arg(column + 1); }
QString GridViewAccessible::rowDescription(int row) const { return QCoreApplication::translate("GridViewAccessible", "Row %1").arg(row + 1); }

// Any change to the table drops every cell; they are made again when next asked for.
void GridViewAccessible::modelChange(QAccessibleTableModelChangeEvent*) { forgetCells(); }

void GridViewAccessible::forgetCells() const {
  // Deleting through Qt frees each interface, so pointers handed out earlier must not be used
  // after this.
  for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  cells_.clear();
}

}  // namespace glimmerset::ui
