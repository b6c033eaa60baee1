// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PageFrame: maps the page's millimetres onto a paint device. On A4 and US Letter portrait pages
// the layout prints at full size, centred across the sheet, with the footer at the foot of the
// page; on a page too small for it (landscape) it is scaled to fit, centred.

#include <QFont>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

class QPagedPaintDevice;

namespace glimmerset::page {

class PageFrame {
 public:
  // pxPerMm: the device's resolution; printable: the device's printable area in millimetres.
  PageFrame(double pxPerMm, double printableWidthMm, double printableHeightMm);
  static PageFrame Of(const QPagedPaintDevice& device);
  // The frame of a portrait page of that paper with the layout's margins, one pixel a millimetre.
  static PageFrame OfPaper(const QPageSize& paper);

  // A length and a box of the layout, in device pixels.
  double Length(double mm) const { return mm * scale_ * pxPerMm_; }
  QPointF Point(double leftMm, double topMm) const;
  QRectF Box(double leftMm, double topMm, double widthMm, double heightMm) const;
  // A font of the layout at the frame's scale.
  QFont Font(QFont font, double points) const;
  // The height of the page body in layout millimetres, and where the footer band begins.
  double BodyHeightMm() const { return bodyHeightMm_; }
  double FooterTopMm() const;

 private:
  double pxPerMm_;
  double scale_;
  double offsetXmm_;
  double bodyHeightMm_;
};

// Gives the device a page of the paper size with the layout's margins in the given orientation.
void SetUpPage(QPagedPaintDevice& device, const QPageSize& paper, QPageLayout::Orientation orientation = QPageLayout::Portrait);
void SetUpA4Page(QPagedPaintDevice& device, QPageLayout::Orientation orientation = QPageLayout::Portrait);

// The paper sizes the page is made for by name: "a4" and "letter" (any letter case); nullopt for
// another name.
std::optional<QPageSize> PaperNamed(const QString& name);

}  // namespace glimmerset::page
