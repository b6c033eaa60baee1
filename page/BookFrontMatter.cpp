// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookFrontMatter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "PageBands.h"
#include "PageFonts.h"
#include "PageLayout.h"
#include "PageTexts.h"

namespace glimmerset::page {

using namespace layout;

namespace {

const QColor kTitleBlue(0, 0, 255);
// The title page: the book's title across the middle of the page, the count of puzzles below it.
constexpr double kBookTitleTop = 100.0;
constexpr double kBookTitleHeight = 50.0;
constexpr double kBookTitlePoints = 32.0;
constexpr double kCountGap = 6.0;
constexpr double kCountHeight = 10.0;
constexpr double kCountPoints = 14.0;
// The contents: a heading below the title band, then one line for each puzzle.
constexpr double kContentsHeadingHeight = 12.0;
constexpr double kContentsHeadingPoints = 18.0;
constexpr double kLineMm = 6.5;
constexpr double kLinePoints = 11.0;
constexpr double kNumberLeft = 10.0;
constexpr double kNumberWidth = 12.0;
constexpr double kTitleLeft = 26.0;
constexpr double kPageRight = 180.0;
constexpr double kPageWidth = 20.0;
constexpr double kGapAboveFooter = 3.0;

constexpr double kSmallestTitlePoints = 14.0;

double FirstLineTop() { return kContinuationTop + kContentsHeadingHeight; }

constexpr int kTitleFlags = Qt::AlignCenter | Qt::TextWordWrap;

// The title with a word wider than the line made breakable between its letters (a zero-width
// space), so that it wraps onto the next line instead of running off the page; other words
// wrap whole.
QString BreakableTitle(const QPainter& painter, double width, const QString& title) {
  const QFontMetricsF metrics(painter.font(), painter.device());
  QStringList words = title.split(QLatin1Char(' '));
  for (QString& word : words)
    if (metrics.horizontalAdvance(word) > width) {
      QString broken;
      for (const QChar ch : word) broken += (broken.isEmpty() ? QString() : QString(QChar(0x200B))) + ch;
      word = broken;
    }
  return words.join(QLatin1Char(' '));
}

// Whether the title, wrapped, fits the box in the painter's font.
bool TitleFits(QPainter& painter, const QRectF& box, const QString& title) {
  const QString shown = BreakableTitle(painter, box.width(), title);
  const QRectF needed = painter.boundingRect(QRectF(box.topLeft(), QSizeF(box.width(), 1e6)), kTitleFlags, shown);
  return needed.height() <= box.height() && needed.width() <= box.width() + 0.5;
}

// The book's title as large as the box allows, from 32 pt down to 14; a title too long even then
// is cut at a word, with an ellipsis.
void PaintBookTitle(QPainter& painter, const PageFrame& frame, const QRectF& box, const QString& title) {
  double points = kBookTitlePoints;
  painter.setFont(frame.Font(HeadingFont(), points));
  while (points > kSmallestTitlePoints && !TitleFits(painter, box, title)) {
    points = std::max(kSmallestTitlePoints, points - 2);
    painter.setFont(frame.Font(HeadingFont(), points));
  }
  QString shown = title;
  while (!TitleFits(painter, box, shown) && shown.size() > 1) {
    const qsizetype blank = shown.lastIndexOf(QLatin1Char(' '), shown.size() - 3);
    shown = shown.left(blank > 0 ? blank : shown.size() - 2).trimmed() + QStringLiteral("…");
  }
  painter.drawText(box, kTitleFlags, BreakableTitle(painter, box.width(), shown));
}

}  // namespace

void PaintTitlePage(QPainter& painter, const PageFrame& frame, const QString& title, int puzzleCount, const QString& dateText) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintTitleBand(painter, frame, PageText(kPageTitle));
  // The book's title in the list's face: the script face of the title band joins some letters
  // (ee) into glyphs that a PDF reader's search and copy would lose.
  painter.setPen(kTitleBlue);
  PaintBookTitle(painter, frame, frame.Box(0, kBookTitleTop, kBandWidth, kBookTitleHeight), title);
  painter.setFont(frame.Font(AnswerFont(), kCountPoints));
  painter.setPen(Qt::black);
  painter.drawText(frame.Box(0, kBookTitleTop + kBookTitleHeight + kCountGap, kBandWidth, kCountHeight),
                   Qt::AlignCenter | Qt::TextSingleLine, PuzzleCountText(puzzleCount));
  // The note on finding words belongs to the puzzles' pages, not to the title and contents.
  PaintFooter(painter, frame, dateText, QString());
  painter.restore();
}

int ContentsLinesPerPage(const PageFrame& frame) {
  const double room = frame.FooterTopMm() - kGapAboveFooter - FirstLineTop();
  return std::max(1, static_cast<int>(std::floor(room / kLineMm)));
}

void PaintContentsPage(QPainter& painter, const PageFrame& frame, const std::vector<ContentsLine>& lines, const QString& dateText) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintTitleBand(painter, frame, PageText(kPageTitle));
  painter.setFont(frame.Font(HeadingFont(), kContentsHeadingPoints));
  painter.setPen(Qt::black);
  painter.drawText(frame.Box(kNumberLeft, kContinuationTop, kBandWidth - kNumberLeft, kContentsHeadingHeight),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, PageText(kContentsTitle));

  painter.setFont(frame.Font(AnswerFont(), kLinePoints));
  const int single = Qt::AlignVCenter | Qt::TextSingleLine;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double top = FirstLineTop() + kLineMm * static_cast<double>(i);
    const ContentsLine& line = lines[i];
    painter.drawText(frame.Box(kNumberLeft, top, kNumberWidth, kLineMm), Qt::AlignRight | single, line.Number);
    // A long title is cut short with an ellipsis rather than run into its page number.
    const QRectF titleBox = frame.Box(kTitleLeft, top, kPageRight - kPageWidth - kTitleLeft - 4, kLineMm);
    painter.drawText(titleBox, Qt::AlignLeft | single, painter.fontMetrics().elidedText(line.Title, Qt::ElideRight, qRound(titleBox.width())));
    painter.drawText(frame.Box(kPageRight - kPageWidth, top, kPageWidth, kLineMm), Qt::AlignRight | single, QString::number(line.Page));
  }
  // The note on finding words belongs to the puzzles' pages, not to the title and contents.
  PaintFooter(painter, frame, dateText, QString());
  painter.restore();
}

}  // namespace glimmerset::page
