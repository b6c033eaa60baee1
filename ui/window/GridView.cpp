// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/GridView.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/ColourConvert.h"
#include "ui/window/GridViewAccessible.h"
#include "core/KeyboardPlay.h"
#include "core/PuzzleModel.h"
#include "files/ControlCharacters.h"
#include "files/SmallLetters.h"

namespace glimmerset::ui {

namespace {

constexpr int NormalPitch = 22;  // a 21-pixel cell and a 1-pixel line after each column and row
constexpr int MinimumExtent = 30;
constexpr int MaximumExtent = 500;
constexpr int PanelBevel = 3;
const QColor LineColour(Qt::black);
// The cursor ring: black, white, white, black from the outside in, so that it shows on every
// cell colour; its outer pixel lies on the grid lines around the cell.
const QColor RingDark(Qt::black);
const QColor RingLight(Qt::white);

// The cursor keys and what they step; the keypad's corners are the diagonals.
std::optional<CursorStep> StepFor(int key) {
  switch (key) {
    case Qt::Key_Left: return CursorStep::Left;
    case Qt::Key_Right: return CursorStep::Right;
    case Qt::Key_Up: return CursorStep::Up;
    case Qt::Key_Down: return CursorStep::Down;
    case Qt::Key_Home: return CursorStep::UpLeft;
    case Qt::Key_PageUp: return CursorStep::UpRight;
    case Qt::Key_End: return CursorStep::DownLeft;
    case Qt::Key_PageDown: return CursorStep::DownRight;
    default: return std::nullopt;
  }
}

// A look with its colours turned to their complements: a flashing cell.
Tspec Complemented(Tspec look) {
  look.Colour ^= 0xFFFFFF;
  look.FontColour ^= 0xFFFFFF;
  return look;
}

// The look of a cell that carries no record.
const Tspec FallbackLook{colours::White, colours::Black, "Times new roman", 6, 0};

// The cells' geometry at a pitch: each cell is one pixel less than the pitch, the line after it
// takes the last pixel. Letters and their offsets scale with the pitch.
struct CellGeometry {
  int pitch;
  int size() const { return pitch - 1; }
  QRect rect(int col, int row) const { return QRect(col * pitch, row * pitch, size(), size()); }
};

// Paints cells in the look of their records, taking a new font only when the look asks for one.
class CellPainter {
 public:
  CellPainter(QPainter& painter, int pitch) : painter_(painter), pitch_(pitch) {}

  // Fills the cell, then writes its text in bold with the top-left corner at (left + 4, top + 2).
  void draw(const QRect& rect, const Tspec& look, const std::string& text) {
    Colour fill = look.Colour;
    // A letter in the fill's own colour would vanish: fill with the complement instead.
    if (fill == look.FontColour) fill ^= 0xFFFFFF;
    painter_.fillRect(rect, toQColor(fill));
    if (text.empty()) return;
    useFont(look.FontName, look.FontSize);
    painter_.setPen(toQColor(look.FontColour));
    painter_.setClipRect(rect);
    // A grid file's cell may hold any character: a control one shows as its symbol.
    painter_.drawText(rect.topLeft() + QPoint(Scaled(4), Scaled(2) + ascent_),
                      VisibleControls(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
    painter_.setClipping(false);
  }

 private:
  void useFont(const std::string& name, int points) {
    if (fontSet_ && name == fontName_ && points == fontSize_) return;
    QFont font(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (pitch_ == NormalPitch)
      font.setPointSize(std::max(points, 1));
    else
      font.setPointSizeF(std::max(points, 1) * static_cast<double>(pitch_) / NormalPitch);
    font.setBold(true);
    painter_.setFont(font);
    ascent_ = painter_.fontMetrics().ascent();
    fontName_ = name;
    fontSize_ = points;
    fontSet_ = true;
  }

  int Scaled(int pixels) const { return pixels * pitch_ / NormalPitch; }

  QPainter& painter_;
  int pitch_;
  bool fontSet_ = false;
  std::string fontName_;
  int fontSize_ = 0;
  int ascent_ = 0;
};

}  // namespace

GridView::GridView(const PuzzleModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  InstallGridAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  flashTimer_.setInterval(FlashPhaseMs);
  connect(&flashTimer_, &QTimer::timeout, this, [this] {
    if (--flashes_ <= 0) flashTimer_.stop();
    updateCell(flashCell_);
  });
  applyLayout();
}

QPoint GridView::cursorCell() const {
  const int col = std::clamp(model_.KeyCursor.Col, 0, std::max(model_.Grid.ColCount() - 1, 0));
  const int row = std::clamp(model_.KeyCursor.Row, 0, std::max(model_.Grid.RowCount() - 1, 0));
  return QPoint(col, row);
}

bool GridView::cursorShown() const { return keyboardUsed_ && hasFocus(); }

void GridView::updateCell(QPoint cell) {
  const int p = pitch();
  update(QRect(cell.x() * p - 1, cell.y() * p - 1, p + 1, p + 1));
}

void GridView::cursorMoved() {
  update();
  if (hasFocus()) NotifyCellFocus(this, cursorCell());
}

void GridView::flashCell(int col, int row) {
  if (!model_.Grid.Contains(col, row)) return;
  if (flashes_ > 0) updateCell(flashCell_);
  flashCell_ = QPoint(col, row);
  flashes_ = FlashPhases;
  flashTimer_.start();
  updateCell(flashCell_);
}

void GridView::announce(const QString& text) {
  // The same note twice must still be heard: the description changes on every note.
  setAccessibleDescription(QString());
  setAccessibleDescription(text);
}

void GridView::applyLayout() {
  // A grid fitted to the window is as large as the fit made it; the 22-pixel layout is held at
  // 500 pixels.
  const int maximum = model_.Layout.Fitted ? QWIDGETSIZE_MAX : MaximumExtent;
  setFixedSize(std::clamp(model_.Layout.GridWidth, MinimumExtent, maximum),
               std::clamp(model_.Layout.GridHeight, MinimumExtent, maximum));
}

int GridView::pitch() const { return std::max(model_.Layout.CellPitch, 2); }

std::optional<QPoint> GridView::cellAt(const QPoint& point) const {
  if (!rect().contains(point)) return std::nullopt;
  const CellGeometry cells{pitch()};
  const int col = point.x() / cells.pitch;
  const int row = point.y() / cells.pitch;
  if (point.x() % cells.pitch >= cells.size() || point.y() % cells.pitch >= cells.size()) return std::nullopt;
  if (!model_.Grid.Contains(col, row)) return std::nullopt;
  return QPoint(col, row);
}

void GridView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.fillRect(dirty, palette().color(QPalette::Button));

  const int cols = model_.Grid.ColCount();
  const int rows = model_.Grid.RowCount();
  const CellGeometry geometry{pitch()};
  const int CellPitch = geometry.pitch;
  const int CellSize = geometry.size();
  const int firstCol = dirty.left() / CellPitch;
  const int firstRow = dirty.top() / CellPitch;
  const int lastCol = std::min(cols - 1, dirty.right() / CellPitch);
  const int lastRow = std::min(rows - 1, dirty.bottom() / CellPitch);

  // The line after each column and each row, across the cells only.
  const int gridRight = cols * CellPitch - 1;
  const int gridBottom = rows * CellPitch - 1;
  for (int col = firstCol; col <= lastCol; ++col)
    painter.fillRect(QRect(QPoint(col * CellPitch + CellSize, 0), QPoint(col * CellPitch + CellSize, gridBottom)),
                     LineColour);
  for (int row = firstRow; row <= lastRow; ++row)
    painter.fillRect(QRect(QPoint(0, row * CellPitch + CellSize), QPoint(gridRight, row * CellPitch + CellSize)),
                     LineColour);

  if (!model_.CellsReady) return;
  CellPainter cells(painter, CellPitch);
  const bool small = model_.ShowsSmallLetters();
  for (int row = firstRow; row <= lastRow; ++row)
    for (int col = firstCol; col <= lastCol; ++col) {
      // A cell without a letter (outside a shaped puzzle) stays blank in the view's own colour.
      if (model_.Grid.Text(col, row).empty()) continue;
      const Tspec* record = model_.Grid.Record(col, row);
      const Tspec& look = record ? *record : FallbackLook;
      // A flash shows the complement on its first phase and every other one after it.
      const bool flashed = flashes_ > 0 && flashes_ % 2 == 0 && flashCell_ == QPoint(col, row);
      const std::string& letter = model_.Grid.Text(col, row);
      cells.draw(geometry.rect(col, row), flashed ? Complemented(look) : look, small ? SmallLetters(letter) : letter);
    }
  if (cursorShown()) paintCursor(painter);
}

void GridView::paintCursor(QPainter& painter) const {
  const QPoint cell = cursorCell();
  if (!model_.Grid.Contains(cell.x(), cell.y())) return;
  const CellGeometry geometry{pitch()};
  const QRect inner = geometry.rect(cell.x(), cell.y());
  painter.setBrush(Qt::NoBrush);
  const QColor rings[] = {RingDark, RingLight, RingLight, RingDark};
  for (int i = 0; i < 4; ++i) {
    const QRect ring = inner.adjusted(i - 1, i - 1, 1 - i, 1 - i);
    if (ring.width() < 1 || ring.height() < 1) break;
    painter.setPen(QPen(rings[i], 1));
    painter.drawRect(ring.adjusted(0, 0, -1, -1));
  }
}

void GridView::mousePressEvent(QMouseEvent* event) {
  // The mouse plays as it always has: no cursor ring until the keyboard is used again.
  if (keyboardUsed_) {
    keyboardUsed_ = false;
    update();
  }
  if (const auto cell = cellAt(event->position().toPoint())) emit cellPressed(cell->x(), cell->y());
}

void GridView::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool wasShown = keyboardUsed_;
  if (const std::optional<CursorStep> step = StepFor(key)) {
    keyboardUsed_ = true;
    emit cursorStepped(static_cast<int>(*step));
  } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    keyboardUsed_ = true;
    emit cursorPressed();
  } else if (key == Qt::Key_Escape) {
    keyboardUsed_ = true;
    emit traceStopped();
  } else {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!wasShown) cursorMoved();
}

void GridView::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
    keyboardUsed_ = true;
  else if (reason == Qt::MouseFocusReason)
    keyboardUsed_ = false;
  QWidget::focusInEvent(event);
  cursorMoved();
}

void GridView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  if (const auto cell = cellAt(event->position().toPoint())) emit pointerOverCell(cell->x(), cell->y());
}

GridPanel::GridPanel(const PuzzleModel& model, QWidget* parent)
    : QFrame(parent), model_(model), view_(new GridView(model, this)) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(PanelBevel);
  setFocusPolicy(Qt::NoFocus);
  view_->move(PanelBevel, PanelBevel);
  applyLayout();
}

void GridPanel::applyLayout() {
  view_->applyLayout();
  setFixedSize(view_->size() + QSize(2 * PanelBevel, 2 * PanelBevel));
  move(model_.Layout.PanelLeft, model_.Layout.PanelTop);
  setVisible(model_.GridPresent);
  view_->update();
}

}  // namespace glimmerset::ui
