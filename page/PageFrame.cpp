// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFrame.h"

#include <QPagedPaintDevice>
#include <algorithm>

#include "PageLayout.h"

namespace glimmerset::page {

namespace {
// An A4 portrait page's printable width is 190 mm, a hair under the band: that prints at full size.
constexpr double kFullSizeTolerance = 0.01;
}  // namespace

// The scale is the smaller of the width and height ratios against the band and the shortest
// full-size body. A4 portrait gives min(190/190.1, 287/269.4) ≈ 0.9995, inside the tolerance, so
// the scale is 1. A4 landscape gives min(277/190.1, 200/269.4) ≈ 0.742. The offset centres the
// scaled band and is never below zero: Letter portrait gets (195.9 − 190.1)/2 = 2.9 mm and A4
// portrait gets 0. The body height is in layout millimetres, so a scaled landscape page still
// reports 200/0.742 ≈ 269.4 mm.
PageFrame::PageFrame(double pxPerMm, double printableWidthMm, double printableHeightMm) : pxPerMm_(pxPerMm) {
  const double fit = std::min(printableWidthMm / layout::kBandWidth, printableHeightMm / layout::kMinimumBodyHeight);
  scale_ = fit >= 1.0 - kFullSizeTolerance ? 1.0 : fit;
  offsetXmm_ = std::max(0.0, (printableWidthMm - layout::kBandWidth * scale_) / 2.0);
  bodyHeightMm_ = printableHeightMm / scale_;
}

// On A4 portrait this is 287 − 11.5 = 275.5 mm, the same as layout::kFooterTop; on Letter it is
// 257.9 mm.
double PageFrame::FooterTopMm() const { return bodyHeightMm_ - layout::kFooterHeight; }

PageFrame PageFrame::Of(const QPagedPaintDevice& device) {
  const QRectF printable = device.pageLayout().paintRect(QPageLayout::Millimeter);
  // Dots per inch over 25.4 gives pixels per millimetre, about 47.2 at 1200 dpi.
  return PageFrame(device.logicalDpiX() / 25.4, printable.width(), printable.height());
}

PageFrame PageFrame::OfPaper(const QPageSize& paper) {
  const QMarginsF margins(layout::kMarginLeft, layout::kMarginTop, layout::kMarginRight, layout::kMarginBottom);
  const QRectF printable = QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter).paintRect(QPageLayout::Millimeter);
  // With one pixel a millimetre, every Point, Box and Length of this frame comes out in page
  // millimetres.
  return PageFrame(1.0, printable.width(), printable.height());
}

QPointF PageFrame::Point(double leftMm, double topMm) const {
  return {(offsetXmm_ + leftMm * scale_) * pxPerMm_, topMm * scale_ * pxPerMm_};
}

QRectF PageFrame::Box(double leftMm, double topMm, double widthMm, double heightMm) const {
  return {Point(leftMm, topMm), QSizeF(Length(widthMm), Length(heightMm))};
}

QFont PageFrame::Font(QFont font, double points) const {
  font.setPointSizeF(points * scale_);
  return font;
}

void SetUpPage(QPagedPaintDevice& device, const QPageSize& paper, QPageLayout::Orientation orientation) {
  const QMarginsF margins(layout::kMarginLeft, layout::kMarginTop, layout::kMarginRight, layout::kMarginBottom);
  device.setPageLayout(QPageLayout(paper, orientation, margins, QPageLayout::Millimeter));
}

void SetUpA4Page(QPagedPaintDevice& device, QPageLayout::Orientation orientation) {
  SetUpPage(device, QPageSize(QPageSize::A4), orientation);
}

std::optional<QPageSize> PaperNamed(const QString& name) {
  if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::A4);
  if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::Letter);
  return std::nullopt;
}

}  // namespace glimmerset::page
