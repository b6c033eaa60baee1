// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GridViewAccessible: the grid view as assistive technology sees it: a table named "Puzzle grid"
// whose cells carry their letter as their name, their row and column, and whether they are part
// of a found answer; the keyboard cursor's cell has the focus. Qt's accessibility bridge carries
// it to the desktop (AT-SPI on Linux).

#include <QAccessibleWidget>
#include <QHash>
#include <QPoint>

namespace glimmerset::ui {

class GridView;

// Makes Qt build the table interface for every grid view; safe to call more than once.
void InstallGridAccessibility();
// Tells assistive technology that the cell (column, row) of the view has the focus.
void NotifyCellFocus(GridView* view, QPoint cell);

class GridViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridViewAccessible(GridView* view);
  ~GridViewAccessible() override;

  // QAccessibleInterface
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  GridView* view() const;

 private:
  // Cells are made when first asked for and kept, registered with Qt, until the grid's size
  // changes or the view goes.
  void forgetCells() const;
  mutable QHash<int, QAccessible::Id> cells_;
  mutable QPoint cellsMadeFor_;  // the grid's size (columns, rows) the cells belong to
};

}  // namespace glimmerset::ui
