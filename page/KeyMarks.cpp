// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyMarks.h"

#include <QPainter>
#include <QPainterPath>
#include <set>

#include "AnswerKeyPage.h"
#include "core/Colour.h"

namespace glimmerset::page {

namespace {

// The filler is lighter than the message's grey, so filler letters recede while the message's
// rings still show.
const QColor kFillerGrey(150, 150, 150);
const QColor kMessageGrey(90, 90, 90);

// Every ring and swatch has an edge of its own colour darkened, which shows on white paper even
// for the palest colour of the palette.
QColor DarkEdge(const QColor& colour) { return colour.darker(250); }

// A rounded band from the first cell's centre to the last's, as a highlighter would draw it.
void PaintRing(QPainter& painter, const GridCells& cells, const AnswerPlace& answer, const QColor& colour) {
  // Only the first and last cells place the band, so it is drawn straight between them;
  // PaintKeyGrid calls this only with at least one cell.
  const QPointF from = cells.Centre(answer.Cells.front().Col, answer.Cells.front().Row);
  const QPointF to = cells.Centre(answer.Cells.back().Col, answer.Cells.back().Row);
  const double width = cells.RingWidth();
  const QLineF line(from, to);
  painter.save();
  painter.translate(from);
  // After the turn the x axis runs along the answer, from its first cell's centre towards its
  // last.
  painter.rotate(-line.angle());
  QPainterPath band;
  // The band starts half a width before the first centre and ends half a width past the last, so
  // its rounded ends enclose both cells: centres 10 units apart with a width of 4 give a band 14
  // long.
  band.addRoundedRect(QRectF(-width / 2, -width / 2, line.length() + width, width), width / 2, width / 2);
  QColor fill = colour;
  // A translucent fill lets crossing answers show both colours where they overlap.
  fill.setAlphaF(0.28);
  painter.setBrush(fill);
  QPen outline(DarkEdge(colour));
  outline.setWidthF(width * 0.09);
  painter.setPen(outline);
  painter.drawPath(band);
  // Undoes the translation, the rotation, the pen and the brush, so the next ring starts from the
  // page's own coordinates.
  painter.restore();
}

// A grey ring round one cell of the hidden message.
void PaintMessageRing(QPainter& painter, const GridCells& cells, const GridPos& cell) {
  const double width = cells.RingWidth();
  const QPointF centre = cells.Centre(cell.Col, cell.Row);
  QPen outline(kMessageGrey);
  outline.setWidthF(width * 0.08);
  painter.setPen(outline);
  QColor fill = kMessageGrey;
  fill.setAlphaF(0.15);
  painter.setBrush(fill);
  // The circle's diameter is the ring width, matching the band's thickness.
  painter.drawEllipse(centre, width / 2, width / 2);
}

// Where the list's swatches and rings take their colours: answer n has colour n, the bonus words
// follow on.
QColor EntryColour(int entry) { return RingColour(entry + 1); }

bool EntryPresent(const AnswerKeyText& key, int entry) {
  const std::size_t i = static_cast<std::size_t>(entry);
  if (i < key.Answers.size()) return key.Answers[i].Present;
  // Entries past the answers index the bonus words: with 3 answers, entry 4 is bonus word 1.
  // Entries beyond both lists count as absent.
  return i - key.Answers.size() < key.Bonus.size() && key.Bonus[i - key.Answers.size()].Present;
}

}  // namespace

QColor RingColour(int n) {
  const Colour colour = HighlightFor(n);
  // Reads the highlight colour as red in the lowest byte, then green, then blue.
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF), static_cast<int>((colour >> 16) & 0xFF));
}

void PaintKeyGrid(QPainter& painter, const PageFrame& frame, const GridCells& cells, const AnswerKeyText& key,
                  const QFont& font, double points, KeyLetters letters) {
  // Collects every cell under a drawn ring or a message circle, so that its letter can be drawn
  // black; the set keeps a cell shared by crossing words once.
  std::set<std::pair<int, int>> shown;
  const auto ring = [&](const AnswerPlace& place, int entry) {
    if (!place.Present || place.Cells.empty()) return;
    PaintRing(painter, cells, place, EntryColour(entry));
    for (const GridPos& cell : place.Cells) shown.insert({cell.Col, cell.Row});
  };
  // Entries are numbered as the list numbers them, answers first and bonus words after, so each
  // ring's colour matches its swatch.
  for (std::size_t i = 0; i < key.Answers.size(); ++i) ring(key.Answers[i], static_cast<int>(i));
  for (std::size_t i = 0; i < key.Bonus.size(); ++i) ring(key.Bonus[i], static_cast<int>(key.Answers.size() + i));
  for (const GridPos& cell : key.MessageCells) {
    PaintMessageRing(painter, cells, cell);
    shown.insert({cell.Col, cell.Row});
  }

  const std::vector<std::vector<std::string>>& texts = key.Page.Cells;
  // The letters may be drawn smaller than asked, so that a wide face's letters still fit their
  // cells.
  painter.setFont(frame.Font(font, CellTextPoints(texts, font, points, cells, *painter.device())));
  for (std::size_t row = 0; row < texts.size(); ++row)
    for (std::size_t col = 0; col < texts[row].size(); ++col) {
      // Rings come before the letters in the painting order, so every letter is drawn on top of
      // its ring.
      const bool word = shown.count({static_cast<int>(col), static_cast<int>(row)}) > 0;
      if (!word && letters == KeyLetters::AnswersOnly) continue;
      painter.setPen(word ? QColor(Qt::black) : kFillerGrey);
      DrawOnRowBaseline(painter, cells.Cell(static_cast<int>(col), static_cast<int>(row)), QString::fromStdString(texts[row][col]));
    }
}

EntryShown KeySwatches(QPainter& painter, const PageFrame& frame, const AnswerKeyText& key, double lineHeightMm) {
  // Captures the painter, frame and key by reference: they must outlive the returned function.
  return [&painter, &frame, &key, lineHeightMm](int entry, const QRectF& text) {
    if (!EntryPresent(key, entry)) return;
    const double side = frame.Length(lineHeightMm * kSwatchShare);
    // The swatch sits 1.4 sides before the text, leaving 0.4 of a side clear: a 3 mm swatch starts
    // 4.2 mm before the text, with 1.2 mm between them, centred on the line.
    const QRectF swatch(text.left() - side * kSwatchLead, text.center().y() - side / 2, side, side);
    const QColor colour = EntryColour(entry);
    QPen edge(DarkEdge(colour));
    edge.setWidthF(side * 0.1);
    painter.setPen(edge);
    painter.setBrush(colour);
    painter.drawRoundedRect(swatch, side / 4, side / 4);
  };
}

}  // namespace glimmerset::page
