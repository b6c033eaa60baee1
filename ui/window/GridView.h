// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GridView: paints the puzzle grid from the model, every cell in the look of its Tspec record
// (21-pixel cells, 22 pixels apart, or closer for a grid fitted to the window), inside the raised
// panel GridPan. It maps pointer positions to cells and forwards presses and movements; it keeps
// no data of its own. From the keyboard it forwards steps of the cell cursor, presses and Escape,
// draws the cursor as a ring over its cell while it has the focus, and flashes a hinted cell.

#include <QFrame>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace glimmerset {
struct PuzzleModel;
}

namespace glimmerset::ui {

class GridView : public QWidget {
  Q_OBJECT

 public:
  explicit GridView(const PuzzleModel& model, QWidget* parent = nullptr);

  // The (column, row) of the cell under a point of the view; nothing on a grid line, outside
  // every cell or outside the grid.
  std::optional<QPoint> cellAt(const QPoint& point) const;

  // Takes the size the model's layout gives (GridWidth by GridHeight).
  void applyLayout();
  // Pixels from one cell to the next, as the model's layout gives it.
  int pitch() const;
  const PuzzleModel& model() const { return model_; }

  // The keyboard cursor's cell (the model's, inside the grid) and whether its ring is drawn: the
  // view has the focus and the keyboard was used in it since the last mouse press.
  QPoint cursorCell() const;
  bool cursorShown() const;
  // The cursor moved: repaint it and tell assistive technology which cell has the focus.
  void cursorMoved();
  // Flashes the cell for about a second: its colours turn to their complements and back.
  void flashCell(int col, int row);
  bool isFlashing() const { return flashes_ > 0; }
  // Gives assistive technology a short spoken note (the view's accessible description).
  void announce(const QString& text);

  // How long each phase of a flash lasts and how many phases make it (about a second).
  static constexpr int FlashPhaseMs = 170;
  static constexpr int FlashPhases = 6;

 signals:
  // Any mouse button went down over a cell.
  void cellPressed(int col, int row);
  // The pointer moved over a cell, with or without a button held.
  void pointerOverCell(int col, int row);
  // A cursor key: one of CursorStep (core/KeyboardPlay.h) as a number.
  void cursorStepped(int step);
  // Space or Return: a press on the cursor's cell.
  void cursorPressed();
  // Escape: stop tracing.
  void traceStopped();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void paintCursor(QPainter& painter) const;
  void updateCell(QPoint cell);

  const PuzzleModel& model_;
  bool keyboardUsed_ = false;
  QPoint flashCell_;
  int flashes_ = 0;  // phases of the flash still to show
  QTimer flashTimer_;
};

// GridPan: the panel that holds the grid view 3 pixels in from each side with a raised bevel,
// sized to the view and placed where the model's layout says.
class GridPanel : public QFrame {
  Q_OBJECT

 public:
  GridPanel(const PuzzleModel& model, QWidget* parent = nullptr);
  GridView* view() const { return view_; }
  // Applies the model's layout and GridPresent: size, place and visibility.
  void applyLayout();

 private:
  const PuzzleModel& model_;
  GridView* view_;
};

}  // namespace glimmerset::ui
