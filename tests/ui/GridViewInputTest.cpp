// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid view's pointer-to-cell mapping, its mouse signals, its size, and the panel around it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <optional>
#include <vector>

#include "core/PuzzleModel.h"
#include "ui/window/GridView.h"

namespace glimmerset::ui {
namespace {

// The view size is set apart from the cell count, so a test can give a view larger or smaller than
// rows and columns times 22.
PuzzleModel sized(int rows, int cols, int width, int height) {
  PuzzleModel model;
  model.Grid.SetSize(rows, cols);
  model.ResetHighlights(true);
  model.Layout.GridWidth = width;
  model.Layout.GridHeight = height;
  return model;
}

struct CellCase {
  QPoint point;
  std::optional<QPoint> cell;
};

TEST(GridViewCellAt, FindsTheCellUnderAPointAndNothingOnLinesOrOutside) {
  // Three columns and two rows in a view 80 wide and 60 high: beyond x 65 and y 43 lie no cells.
  const PuzzleModel model = sized(2, 3, 80, 60);
  GridView view(model);
  ASSERT_EQ(view.size(), QSize(80, 60));
  // Cells are 21 pixels with a 1-pixel line after each: column 0 spans x 0 to 20, the line is at
  // 21, column 1 spans 22 to 42, and column 2 spans 44 to 64. So {44,22} is cell (2,1), {21,5}
  // lies on a line, {66,5} lies past the last column, and {5,44} lies past the second row.
  const std::vector<CellCase> cases = {
      {{0, 0}, QPoint(0, 0)},     {{20, 20}, QPoint(0, 0)},   {{22, 0}, QPoint(1, 0)},
      {{44, 22}, QPoint(2, 1)},   {{64, 42}, QPoint(2, 1)},   {{21, 5}, std::nullopt},
      {{5, 21}, std::nullopt},    {{43, 43}, std::nullopt},   {{66, 5}, std::nullopt},
      {{79, 5}, std::nullopt},    {{5, 44}, std::nullopt},    {{5, 59}, std::nullopt},
      {{-1, 5}, std::nullopt},    {{5, -1}, std::nullopt},    {{80, 5}, std::nullopt},
  };
  // The point is printed with each failure, because cases are told apart only by their
  // coordinates.
  for (const CellCase& c : cases) EXPECT_EQ(view.cellAt(c.point), c.cell) << c.point.x() << "," << c.point.y();
}

TEST(GridViewCellAt, CellsBeyondTheClippedEdgeCannotBeHit) {
  // 500 = 22 × 22 + 16, so column and row 22 start at 484 and are cut to 16 pixels; 499 lies in
  // them, and 500 lies outside the view.
  const PuzzleModel model = sized(40, 40, 500, 500);
  GridView view(model);
  EXPECT_EQ(view.cellAt({499, 499}), QPoint(22, 22));
  EXPECT_EQ(view.cellAt({500, 5}), std::nullopt);
}

void send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  // sendEvent delivers at once, so the spies in the test have counted any signal before send
  // returns.
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

struct MouseCase {
  const char* name;
  QEvent::Type type;
  Qt::MouseButton button;
  Qt::MouseButtons held;
  QPoint at;
  std::optional<QPoint> pressed;
  std::optional<QPoint> over;
};

class GridViewMouse : public ::testing::TestWithParam<MouseCase> {};

TEST_P(GridViewMouse, ForwardsPressesAndMovesOverCells) {
  const MouseCase& c = GetParam();
  // Three 22-pixel cells give exactly 66, so no space is left beyond the last line.
  const PuzzleModel model = sized(3, 3, 66, 66);
  GridView view(model);
  // Each recorded signal carries the column as its first argument and the row as its second, as
  // the LeftPress case shows: {30,50} gives column 1, row 2.
  QSignalSpy pressed(&view, &GridView::cellPressed);
  QSignalSpy over(&view, &GridView::pointerOverCell);
  send(view, c.type, c.at, c.button, c.held);
  ASSERT_EQ(pressed.count(), c.pressed ? 1 : 0);
  ASSERT_EQ(over.count(), c.over ? 1 : 0);
  if (c.pressed) {
    EXPECT_EQ(QPoint(pressed[0][0].toInt(), pressed[0][1].toInt()), *c.pressed);
  }
  if (c.over) {
    EXPECT_EQ(QPoint(over[0][0].toInt(), over[0][1].toInt()), *c.over);
  }
}

// Every button reports a press, and a move reports the cell whether or not a button is held.
// Points on a line, x 21 for the press and y 43 for the move, report nothing. The case name
// becomes the test suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridViewMouse,
    ::testing::Values(
        MouseCase{"LeftPress", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {30, 50}, QPoint(1, 2), {}},
        MouseCase{"RightPress", QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {5, 5}, QPoint(0, 0), {}},
        MouseCase{"MiddlePress", QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {50, 5}, QPoint(2, 0), {}},
        MouseCase{"PressOnLine", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {21, 5}, {}, {}},
        MouseCase{"MoveWithoutButton", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {45, 23}, {}, QPoint(2, 1)},
        MouseCase{"MoveWithButtonHeld", QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {1, 45}, {}, QPoint(0, 2)},
        MouseCase{"MoveOnLine", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {10, 43}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridViewInput, TracksThePointerAndIsReachedByTab) {
  const PuzzleModel model = sized(2, 2, 44, 44);
  GridView view(model);
  // Mouse tracking gives move events with no button held, which pointerOverCell reports;
  // StrongFocus lets both Tab and a click give the view focus.
  EXPECT_TRUE(view.hasMouseTracking());
  EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
}

struct SizeCase {
  int width;
  int height;
  QSize view;
};

TEST(GridViewSize, IsHeldBetween30And500Pixels) {
  // Width and height are clamped separately to 30..500: 880 becomes 500, 22 becomes 30, and 500 by
  // 30 is kept as it is.
  for (const SizeCase c : {SizeCase{330, 220, {330, 220}}, SizeCase{880, 880, {500, 500}}, SizeCase{22, 22, {30, 30}},
                           SizeCase{500, 30, {500, 30}}}) {
    const PuzzleModel model = sized(1, 1, c.width, c.height);
    GridView view(model);
    EXPECT_EQ(view.size(), c.view) << c.width << "x" << c.height;
  }
}

TEST(GridPanel, HoldsTheViewThreePixelsInAtTheLayoutsPlace) {
  struct Case {
    int width, height, left, top;
  };
  // The panel is 3 pixels wider on each side than the view, for example 330 by 220 becomes 336 by
  // 226 at (85,190), with the view inset at (3,3).
  for (const Case c : {Case{330, 220, 85, 190}, Case{500, 500, 0, 50}, Case{30, 30, 235, 285}}) {
    PuzzleModel model = sized(2, 2, c.width, c.height);
    model.Layout.PanelLeft = c.left;
    model.Layout.PanelTop = c.top;
    QWidget window;
    GridPanel panel(model, &window);
    EXPECT_EQ(panel.pos(), QPoint(c.left, c.top));
    EXPECT_EQ(panel.size(), QSize(c.width + 6, c.height + 6));
    EXPECT_EQ(panel.view()->geometry(), QRect(3, 3, c.width, c.height));
    EXPECT_EQ(panel.contentsRect(), QRect(3, 3, c.width, c.height));
  }
}

TEST(GridPanel, FollowsTheModelsLayoutAndGridPresent) {
  PuzzleModel model = sized(2, 2, 44, 44);
  QWidget window;
  GridPanel panel(model, &window);
  window.show();
  // sized leaves GridPresent unset, and the panel stays hidden although its window is shown.
  EXPECT_FALSE(panel.isVisible());

  model.Grid.SetSize(10, 15);
  model.Layout.GridWidth = 330;
  model.Layout.GridHeight = 220;
  model.Layout.PanelLeft = 85;
  model.Layout.PanelTop = 190;
  model.GridPresent = true;
  // Model changes reach the panel only through applyLayout, which sets both its geometry and its
  // visibility from the layout and GridPresent.
  panel.applyLayout();
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.geometry(), QRect(85, 190, 336, 226));
  EXPECT_EQ(panel.view()->size(), QSize(330, 220));

  model.GridPresent = false;
  panel.applyLayout();
  EXPECT_FALSE(panel.isVisible());
}

TEST(GridPanel, BevelIsRaised) {
  PuzzleModel model = sized(2, 2, 44, 44);
  GridPanel panel(model);
  // grab renders the panel without showing it.
  const QImage image = panel.grab().toImage();
  const QColor topLeft = image.pixelColor(1, 1);
  const QColor bottomRight = image.pixelColor(image.width() - 2, image.height() - 2);
  // Pixel (1,1) lies on the top-left bevel and the opposite pixel on the bottom-right one; a
  // raised bevel is lighter at the top left.
  EXPECT_GT(topLeft.lightness(), bottomRight.lightness());
}

}  // namespace
}  // namespace glimmerset::ui
