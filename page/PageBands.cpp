// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageBands.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "PageFonts.h"
#include "PageLayout.h"
#include "PageTexts.h"

// The title pictures live in this library's resources, which a static library must register.
static void RegisterPagePictures() { Q_INIT_RESOURCE(page); }

namespace glimmerset::page {

using namespace layout;

namespace {

const QColor kTitleBlue(0, 0, 255);

// The title pictures, loaded once: every page then paints the same image, which a PDF file
// stores only once however many pages show it.
const QImage& TitlePicture(bool left) {
  static const bool registered = (RegisterPagePictures(), true);
  (void)registered;
  static const QImage leftPicture(QStringLiteral(":/page/title-left.png"));
  static const QImage rightPicture(QStringLiteral(":/page/title-right.png"));
  return left ? leftPicture : rightPicture;
}

// A picture drawn as large as fits the box, keeping its shape, centred in it.
void PaintPicture(QPainter& painter, const QRectF& box, const QImage& picture) {
  if (picture.isNull()) return;
  QSizeF size = picture.size();
  size.scale(box.size(), Qt::KeepAspectRatio);
  const QRectF target(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
  painter.drawImage(target, picture);
}

// The title's face at 28 pt. The installed script face runs wider than the one the layout was
// drawn for; it is narrowed just enough to keep the title between the two pictures.
QFont TitleLabelFont(const QString& title, const QPaintDevice& device) {
  QFont font = Sized(TitleFont(), kTitlePoints);
  const double room = 2 * std::min(kBandWidth / 2 - (kLeftPicture.Left + kLeftPicture.Width), kRightPicture.Left - kBandWidth / 2);
  const double width = WidestMm({title.toStdString()}, font, device);
  if (width > room) font.setStretch(std::max(50, static_cast<int>(100 * room / width)));
  return font;
}

}  // namespace

double WidestMm(const std::vector<std::string>& lines, const QFont& font, const QPaintDevice& device) {
  const QFontMetricsF metrics(font, &device);
  double widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
  return widest / (device.logicalDpiX() / 25.4);
}

QFont Sized(QFont font, double points) {
  font.setPointSizeF(points);
  return font;
}

void PaintTitleBand(QPainter& painter, const PageFrame& frame, const QString& title) {
  PaintPicture(painter, frame.Box(kLeftPicture.Left, kTitleBandTop + kLeftPicture.Top, kLeftPicture.Width, kLeftPicture.Height),
               TitlePicture(true));
  PaintPicture(painter,
               frame.Box(kRightPicture.Left, kTitleBandTop + kRightPicture.Top, kRightPicture.Width, kRightPicture.Height),
               TitlePicture(false));
  painter.setFont(frame.Font(TitleLabelFont(title, *painter.device()), kTitlePoints));
  painter.setPen(kTitleBlue);
  painter.drawText(frame.Box(0, kTitleBandTop + kTitleTop, kBandWidth, kTitleHeight), Qt::AlignCenter | Qt::TextSingleLine, title);
}

void PaintFooter(QPainter& painter, const PageFrame& frame, const QString& dateText, const QString& note) {
  painter.setFont(frame.Font(AnswerFont(), kFooterPoints));
  painter.setPen(Qt::black);
  const auto text = [&](double left, double top, const QString& content) {
    const QPointF at = frame.Point(left, frame.FooterTopMm() + top);
    painter.drawText(QRectF(at, QSizeF(frame.Length(kBandWidth - left), frame.Length(kFooterHeight - top))),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, content);
  };
  text(kCreatedLeft, kCreatedTop, PageText(kCreatedLabel));
  text(kDateLeft, kDateTop, dateText);
  text(kNoteLeft, kNoteTop, note);
}

}  // namespace glimmerset::page
