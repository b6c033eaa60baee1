// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace glimmerset::ui {

namespace {
// ZoomIn and ZoomOut apply this step twice, so a button press moves as far as two wheel notches: a
// factor of 1.5625.
constexpr double kZoomStep = 1.25;
// MaxZoom divides this by FitScale: a picture 2000 pixels wide fitted into 500 has FitScale 0.25,
// so zoom may reach 64.
constexpr double kMostScreenPixelsPerPixel = 16;  // enough to check a letter 7 pixels high
// Measured as a Manhattan length; a press released before the pointer moves this far counts as a
// click.
constexpr int kDragStart = 4;                     // pixels the pointer moves before a press pans
const QColor kUncertainTint(255, 170, 0, 120);
const QColor kSelectedTint(255, 220, 0, 110);
}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(240, 240);
  setAccessibleName(tr("Picture read"));
  setMouseTracking(false);
}

void PictureView::SetReading(const picture::PuzzleReading& reading) {
  reading_ = reading;
  // The marks are copied out, indexed row * Cols + col, before the cells are dropped below; rings,
  // selection and zoom start afresh.
  uncertain_.assign(reading.Cells.size(), false);
  for (std::size_t i = 0; i < reading.Cells.size(); ++i) uncertain_[i] = reading.Cells[i].Uncertain;
  reading_.Cells.clear();  // the picture and the grid's place are all this view needs besides the marks
  rings_.clear();
  selectedRow_ = selectedCol_ = -1;
  ZoomToFit();
}

void PictureView::SetSelected(int row, int col) {
  selectedRow_ = row;
  selectedCol_ = col;
  // At zoom 1 the whole picture shows, so the view only moves when zoomed in and the cell lies
  // outside a margin 20 pixels inside the edges.
  if (zoom_ > 1 && row >= 0 && col >= 0) {
    const QPointF at = ToWidget().map(reading_.CellToPicture.Map(col, row));
    if (!QRectF(rect()).adjusted(20, 20, -20, -20).contains(at)) {
      // The grid map takes (column, row) as (x, y); KeepInView may then shift the centre, so a
      // cell near the picture's edge is shown but not centred.
      centre_ = reading_.CellToPicture.Map(col, row);
      KeepInView();
    }
  }
  update();
}

void PictureView::SetUncertain(int row, int col, bool uncertain) {
  const auto i = static_cast<std::size_t>(row * reading_.Cols + col);
  // Negative rows or columns are rejected here, even though the index is computed before the
  // check.
  if (row < 0 || col < 0 || i >= uncertain_.size()) return;
  uncertain_[i] = uncertain;
  update();
}

bool PictureView::Uncertain(int row, int col) const {
  const auto i = static_cast<std::size_t>(row * reading_.Cols + col);
  return row >= 0 && col >= 0 && i < uncertain_.size() && uncertain_[i];
}

void PictureView::SetRings(std::vector<picture::AnswerRing> rings) {
  rings_ = std::move(rings);
  update();
}

double PictureView::FitScale() const {
  const QImage& image = reading_.Picture;
  if (image.isNull()) return 1;
  // The smaller ratio lets the whole picture fit: a 1000 by 700 picture in a 560 by 560 view gets
  // min(0.56, 0.8) = 0.56.
  return std::min(static_cast<double>(width()) / image.width(), static_cast<double>(height()) / image.height());
}

// Never below 1, so the clamp in ZoomAbout always has a range from 1 up.
double PictureView::MaxZoom() const { return std::max(1.0, kMostScreenPixelsPerPixel / FitScale()); }

QTransform PictureView::ToWidget() const {
  if (reading_.Picture.isNull()) return {};
  const double scale = FitScale() * zoom_;
  QTransform t;
  // These steps map a picture point p to the widget's middle plus scale * (p - centre_), so
  // centre_ lands in the middle.
  t.translate(width() / 2.0, height() / 2.0);
  t.scale(scale, scale);
  t.translate(-centre_.x(), -centre_.y());
  return t;
}

// The picture keeps the view filled: no empty margin on a side where it is larger than the view,
// centred on a side where it is smaller.
void PictureView::KeepInView() {
  const QImage& image = reading_.Picture;
  if (image.isNull()) return;
  const double scale = FitScale() * zoom_;
  const auto clamp = [scale](double centre, double extent, double view) {
    const double half = view / 2 / scale;
    // Example: extent 1000, scale 1, view 400 gives half 200, so the centre stays between 200 and
    // 800.
    return extent * scale <= view ? extent / 2 : std::clamp(centre, half, extent - half);
  };
  centre_ = {clamp(centre_.x(), image.width(), width()), clamp(centre_.y(), image.height(), height())};
}

void PictureView::ZoomAbout(double zoom, const QPointF& point) {
  bool invertible = false;
  // The picture point under the pointer is found before the zoom changes, so the new centre can be
  // solved to keep it there.
  const QPointF inPicture = ToWidget().inverted(&invertible).map(point);
  zoom_ = std::clamp(zoom, 1.0, MaxZoom());
  if (invertible) {
    const double scale = FitScale() * zoom_;
    // Solves point = middle + (inPicture - centre) * scale for the centre.
    centre_ = inPicture - (point - QPointF(width() / 2.0, height() / 2.0)) / scale;
  }
  KeepInView();
  update();
}

void PictureView::ZoomIn() { ZoomAbout(zoom_ * kZoomStep * kZoomStep, rect().center()); }

void PictureView::ZoomOut() { ZoomAbout(zoom_ / kZoomStep / kZoomStep, rect().center()); }

void PictureView::ZoomToFit() {
  zoom_ = 1;
  // No KeepInView is needed: at zoom 1 the middle of the picture is what it would choose anyway.
  centre_ = QPointF(reading_.Picture.width() / 2.0, reading_.Picture.height() / 2.0);
  update();
}

QPoint PictureView::CellAt(const QPoint& point) const {
  bool invertible = false;
  const QPointF inPicture = ToWidget().inverted(&invertible).map(QPointF(point));
  const auto toGrid = reading_.CellToPicture.Inverted();
  if (!invertible || !toGrid) return {-1, -1};
  const QPointF cell = toGrid->Map(inPicture);
  // Rounds to the nearest integer, so column c takes grid x from c - 0.5 up to c + 0.5.
  const int col = static_cast<int>(std::floor(cell.x() + 0.5)), row = static_cast<int>(std::floor(cell.y() + 0.5));
  if (row < 0 || col < 0 || row >= reading_.Rows || col >= reading_.Cols) return {-1, -1};
  return {col, row};
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().dark());
  if (reading_.Picture.isNull()) return;
  const QTransform toWidget = ToWidget();
  // With only translation and scale in the map, m11 is the scale.
  const double scale = toWidget.m11();
  // Zoomed far in, the picture's own pixels show, so a letter's strokes can be judged.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 3);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(toWidget);
  painter.drawImage(0, 0, reading_.Picture);
  QPen cellPen(QColor(0, 120, 255, 150));
  // Pen widths are divided by the scale so lines keep the same width on screen at every zoom.
  cellPen.setWidthF(1.0 / scale);
  for (int r = 0; r < reading_.Rows; ++r)
    for (int c = 0; c < reading_.Cols; ++c) {
      const QPolygonF box = reading_.CellOutline(r, c);
      if (Uncertain(r, c)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kUncertainTint);
        painter.drawPolygon(box);
        painter.setBrush(Qt::NoBrush);
      }
      painter.setPen(cellPen);
      painter.drawPolyline(box);
    }
  // The selected cell is drawn after every box so its fill and border lie over its neighbours'.
  if (selectedRow_ >= 0 && selectedCol_ >= 0) {
    painter.setBrush(kSelectedTint);
    QPen selected(QColor(220, 120, 0));
    selected.setWidthF(2.0 / scale);
    painter.setPen(selected);
    painter.drawPolygon(reading_.CellOutline(selectedRow_, selectedCol_));
    painter.setBrush(Qt::NoBrush);
  }
  QPen outline(QColor(220, 0, 0));
  outline.setWidthF(2.5 / scale);
  painter.setPen(outline);
  painter.drawPolyline(reading_.Outline());
  // Rings are at least 2 screen pixels wide when zoomed out.
  if (!rings_.empty()) picture::DrawAnswerRings(painter, rings_, std::max(picture::RingPenWidth(reading_), 2.0 / scale));
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  panning_ = false;
  pressedAt_ = event->position().toPoint();
  // Panning is measured from the press's position and centre, not step by step, so rounding does
  // not add up.
  centreAtPress_ = centre_;
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const QPoint moved = event->position().toPoint() - pressedAt_;
  // Once panning has begun it goes on even if the pointer returns within the threshold.
  if (!panning_ && moved.manhattanLength() < kDragStart) return;
  panning_ = true;
  setCursor(Qt::ClosedHandCursor);
  centre_ = centreAtPress_ - QPointF(moved) / (FitScale() * zoom_);
  KeepInView();
  update();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_ || event->button() != Qt::LeftButton) return;
  pressed_ = false;
  if (panning_) {
    panning_ = false;
    unsetCursor();
    return;
  }
  const QPoint cell = CellAt(event->position().toPoint());
  // A release without a pan selects; outside the grid nothing is sent. The signal takes row first.
  if (cell.x() >= 0) emit cellClicked(cell.y(), cell.x());
}

void PictureView::wheelEvent(QWheelEvent* event) {
  // One notch is 120 units; finer wheels give fractional steps, and a purely sideways scroll is
  // left unaccepted.
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) return;
  ZoomAbout(zoom_ * std::pow(kZoomStep, steps), event->position());
  event->accept();
}

// A new size changes FitScale, so the centre is clamped again.
void PictureView::resizeEvent(QResizeEvent*) { KeepInView(); }

}  // namespace glimmerset::ui
