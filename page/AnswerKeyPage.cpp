// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerKeyPage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <set>

#include "PageBands.h"
#include "PageFonts.h"
#include "PageLayout.h"
#include "PageTexts.h"
#include "PuzzlePage.h"
#include "core/Colour.h"
#include "core/Letters.h"
#include "core/MadeGrid.h"
#include "files/MakerSetup.h"

namespace glimmerset::page {

using namespace layout;

namespace {

const QColor kFillerGrey(150, 150, 150);
const QColor kMessageGrey(90, 90, 90);
// The hidden message's line under the key's title.
constexpr double kMessageTop = 28.5;
constexpr double kMessageHeight = 6.0;
constexpr double kMessagePoints = 11.0;
// Each swatch stands before its line: a square of 0.6 line heights, 1.4 of its sides before the text.
constexpr double kSwatchShare = 0.6;
constexpr double kSwatchLead = 1.4;

// Every ring and swatch has an edge of its own colour darkened, which shows on white paper even
// for the palest colour of the palette.
QColor DarkEdge(const QColor& colour) { return colour.darker(250); }
// The ring's width across its line, as a share of the line height.
constexpr double kRingShare = 0.8;

// Where the letter of a cell stands on the device: its centre, in the grid block of the page.
class CellPlaces {
 public:
  CellPlaces(const PageFrame& frame, const GridBlockLayout& block, const QFont& font, const QPaintDevice& device,
             const std::string& widestLine)
      : frame_(frame), block_(block) {
    const QFontMetricsF metrics(font, &device);
    advanceMm_ = metrics.horizontalAdvance(QLatin1Char(' ')) / (device.logicalDpiX() / 25.4);
    // Counted in characters: a letter outside ASCII takes one place however many bytes it has.
    textLeftMm_ = block.LeftMm + (block.WidthMm - advanceMm_ * static_cast<double>(CharacterCount(widestLine))) / 2;
  }
  // Rows are centred lines of equal length: the letter of column c is character 1 + 2c.
  QPointF Centre(int col, int row) const {
    return frame_.Point(textLeftMm_ + advanceMm_ * (1.5 + 2.0 * col), kGridBandTop + block_.TopMm + block_.LineHeightMm * (row + 0.5));
  }
  QRectF Cell(int col, int row) const {
    const QPointF centre = Centre(col, row);
    const double w = frame_.Length(advanceMm_ * 2), h = frame_.Length(block_.LineHeightMm);
    return {centre.x() - w / 2, centre.y() - h / 2, w, h};
  }
  double RingWidth() const { return frame_.Length(block_.LineHeightMm * kRingShare); }

 private:
  const PageFrame& frame_;
  const GridBlockLayout& block_;
  double advanceMm_ = 0;
  double textLeftMm_ = 0;
};

// A rounded band from the first cell's centre to the last's, as a highlighter would draw it.
void PaintRing(QPainter& painter, const CellPlaces& places, const AnswerPlace& answer, const QColor& colour) {
  const QPointF from = places.Centre(answer.Cells.front().Col, answer.Cells.front().Row);
  const QPointF to = places.Centre(answer.Cells.back().Col, answer.Cells.back().Row);
  const double width = places.RingWidth();
  const QLineF line(from, to);
  painter.save();
  painter.translate(from);
  painter.rotate(-line.angle());
  QPainterPath band;
  band.addRoundedRect(QRectF(-width / 2, -width / 2, line.length() + width, width), width / 2, width / 2);
  QColor fill = colour;
  fill.setAlphaF(0.28);
  painter.setBrush(fill);
  QPen outline(DarkEdge(colour));
  outline.setWidthF(width * 0.09);
  painter.setPen(outline);
  painter.drawPath(band);
  painter.restore();
}

// A grey ring round one cell of the hidden message.
void PaintMessageRing(QPainter& painter, const CellPlaces& places, const GridPos& cell) {
  const double width = places.RingWidth();
  const QPointF centre = places.Centre(cell.Col, cell.Row);
  QPen outline(kMessageGrey);
  outline.setWidthF(width * 0.08);
  painter.setPen(outline);
  QColor fill = kMessageGrey;
  fill.setAlphaF(0.15);
  painter.setBrush(fill);
  painter.drawEllipse(centre, width / 2, width / 2);
}

// The arrow of the direction from a word's first letter to its second.
QString Arrow(const AnswerPlace& place) {
  if (place.Cells.size() < 2) return {};
  const int dc = place.Cells[1].Col - place.Cells[0].Col;
  const int dr = place.Cells[1].Row - place.Cells[0].Row;
  static const char16_t* const arrows[3][3] = {{u"\u2196", u"\u2191", u"\u2197"},
                                               {u"\u2190", u"", u"\u2192"},
                                               {u"\u2199", u"\u2193", u"\u2198"}};
  if (dc < -1 || dc > 1 || dr < -1 || dr > 1) return {};
  return QString::fromUtf16(arrows[dr + 1][dc + 1]);
}

// The hidden message under the key's title, between the two pictures, narrowed to fit.
void PaintMessageLine(QPainter& painter, const PageFrame& frame, const QString& message) {
  if (message.isEmpty()) return;
  const QString text = PageText(kMessageLabel) + message;
  QFont font = Sized(AnswerFont(), kMessagePoints);
  font.setBold(true);
  const double room = kRightPicture.Left - (kLeftPicture.Left + kLeftPicture.Width) - 4;
  const double width = WidestMm({text.toStdString()}, font, *painter.device());
  double points = kMessagePoints;
  if (width > room) points = std::max(6.0, kMessagePoints * room / width);
  painter.setFont(frame.Font(font, points));
  painter.setPen(Qt::black);
  painter.drawText(frame.Box(0, kTitleBandTop + kMessageTop, kBandWidth, kMessageHeight), Qt::AlignCenter | Qt::TextSingleLine, text);
}

}  // namespace

QColor RingColour(int n) {
  const Colour colour = HighlightFor(n);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF), static_cast<int>((colour >> 16) & 0xFF));
}

QString KeyEntry(const AnswerPlace& place) {
  const QString word = QString::fromStdString(place.Text);
  if (!place.Present || place.Cells.empty()) return word + PageText(kMissingMark);
  const GridPos first = place.Cells.front();
  QString entry = QStringLiteral("%1 r%2 c%3").arg(word).arg(first.Row + 1).arg(first.Col + 1);
  const QString arrow = Arrow(place);
  if (!arrow.isEmpty()) entry += QLatin1Char(' ') + arrow;
  return entry;
}

AnswerKeyText MakeAnswerKey(const LetterGrid& grid, const std::vector<AnswerLine>& answers, const HiddenExtras& hidden) {
  AnswerKeyText key;
  key.Page = FillPrintPage(grid, answers);
  for (int row = 0; row < grid.RowCount(); ++row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.ColCount(); ++col) cells.push_back(grid.Text(col, row));
    key.Cells.push_back(std::move(cells));
  }
  // The key solves and rings only the answers its list prints.
  const std::size_t printed = PrintedAnswerCount(answers.size());
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < printed; ++i) texts.push_back(answers[i].Text);
  texts.insert(texts.end(), hidden.Bonus.begin(), hidden.Bonus.end());
  std::vector<AnswerPlace> places = SolvePuzzle(grid, texts);
  key.Bonus.assign(places.begin() + static_cast<std::ptrdiff_t>(printed), places.end());
  places.resize(printed);
  key.Answers = std::move(places);
  for (const AnswerPlace& answer : key.Answers) key.Entries << KeyEntry(answer);
  for (const AnswerPlace& bonus : key.Bonus)
    key.Entries << QString::fromStdString(bonus.Text) + PageText(kBonusMark) + KeyEntry(bonus).mid(QString::fromStdString(bonus.Text).size());
  // The note on the answers not printed comes last, after the entries that take colours.
  if (printed < answers.size()) key.Entries << QString::fromStdString(MoreAnswersNote(answers.size() - printed));

  key.Message = QString::fromStdString(hidden.Message);
  std::vector<std::vector<GridPos>> words;
  for (const auto* list : {&key.Answers, &key.Bonus})
    for (const AnswerPlace& place : *list) words.push_back(place.Cells);
  key.MessageCells = HiddenMessageCells(grid, words, MessageLetters(QString::fromStdString(hidden.Message)));
  return key;
}

namespace {

// Where the list's swatches and rings take their colours: answer n has colour n, the bonus words
// follow on.
QColor EntryColour(int entry) { return RingColour(entry + 1); }

bool EntryPresent(const AnswerKeyText& key, int entry) {
  const std::size_t i = static_cast<std::size_t>(entry);
  if (i < key.Answers.size()) return key.Answers[i].Present;
  return i - key.Answers.size() < key.Bonus.size() && key.Bonus[i - key.Answers.size()].Present;
}

// A swatch of the entry's colour before its line.
EntryShown Swatches(QPainter& painter, const PageFrame& frame, const AnswerKeyText& key, const AnswerBlock& block) {
  return [&painter, &frame, &key, lineHeight = block.LineHeightMm](int entry, const QRectF& text) {
    if (!EntryPresent(key, entry)) return;
    const double side = frame.Length(lineHeight * kSwatchShare);
    const QRectF swatch(text.left() - side * kSwatchLead, text.center().y() - side / 2, side, side);
    const QColor colour = EntryColour(entry);
    QPen edge(DarkEdge(colour));
    edge.setWidthF(side * 0.1);
    painter.setPen(edge);
    painter.setBrush(colour);
    painter.drawRoundedRect(swatch, side / 4, side / 4);
  };
}

void PaintKeyFirstPage(QPainter& painter, const PageFrame& frame, const AnswerKeyText& key, const AnswerBlock& list,
                       const QString& dateText) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintTitleBand(painter, frame, PageText(kKeyTitle));
  PaintMessageLine(painter, frame, key.Message);

  const QPaintDevice& device = *painter.device();
  const GridBlockLayout block = LayoutGridBlock(key.Page.GridLines, device);
  const QFont font = Sized(GridFont(), block.Points);
  std::string widest;
  for (const std::string& line : key.Page.GridLines)
    if (CharacterCount(line) > CharacterCount(widest)) widest = line;
  const CellPlaces places(frame, block, font, device, widest);

  std::set<std::pair<int, int>> wordCells;
  const auto ring = [&](const AnswerPlace& place, int entry) {
    if (!place.Present || place.Cells.empty()) return;
    PaintRing(painter, places, place, EntryColour(entry));
    for (const GridPos& cell : place.Cells) wordCells.insert({cell.Col, cell.Row});
  };
  for (std::size_t i = 0; i < key.Answers.size(); ++i) ring(key.Answers[i], static_cast<int>(i));
  for (std::size_t i = 0; i < key.Bonus.size(); ++i) ring(key.Bonus[i], static_cast<int>(key.Answers.size() + i));
  std::set<std::pair<int, int>> messageCells;
  for (const GridPos& cell : key.MessageCells) {
    PaintMessageRing(painter, places, cell);
    messageCells.insert({cell.Col, cell.Row});
  }

  painter.setFont(frame.Font(GridFont(), block.Points));
  for (std::size_t row = 0; row < key.Cells.size(); ++row)
    for (std::size_t col = 0; col < key.Cells[row].size(); ++col) {
      const std::pair<int, int> cell{static_cast<int>(col), static_cast<int>(row)};
      painter.setPen(wordCells.count(cell) || messageCells.count(cell) ? QColor(Qt::black) : kFillerGrey);
      painter.drawText(places.Cell(cell.first, cell.second), Qt::AlignCenter | Qt::TextDontClip,
                       QString::fromStdString(key.Cells[row][col]));
    }
  PaintGridFrame(painter, frame, block);

  PaintAnswerBlock(painter, frame, list, key.Entries, Swatches(painter, frame, key, list));
  PaintFooter(painter, frame, dateText, PageText(kKeyNote));
  painter.restore();
}

constexpr double kLeadShare = kSwatchShare * kSwatchLead;

}  // namespace

void PaintAnswerKeyPage(QPainter& painter, const PageFrame& frame, const AnswerKeyText& key, const QString& dateText) {
  const std::vector<AnswerBlock> blocks = LayoutAnswers(key.Entries, *painter.device(), frame, kLeadShare);
  PaintKeyFirstPage(painter, frame, key, blocks.front(), dateText);
}

PageSet AnswerKeyPageSet(const AnswerKeyText& key, const QString& dateText) {
  return [key, dateText](const QPaintDevice& device, const PageFrame& frame) {
    const std::vector<AnswerBlock> blocks = LayoutAnswers(key.Entries, device, frame, kLeadShare);
    std::vector<PagePainting> pages;
    pages.push_back([key, block = blocks.front(), dateText](QPainter& painter, const PageFrame& f) {
      PaintKeyFirstPage(painter, f, key, block, dateText);
    });
    for (std::size_t i = 1; i < blocks.size(); ++i)
      pages.push_back([key, block = blocks[i], dateText](QPainter& painter, const PageFrame& f) {
        PaintContinuationPage(painter, f, PageText(kKeyTitle), block, key.Entries, dateText,
                              PageText(kKeyNote), Swatches(painter, f, key, block));
      });
    return pages;
  };
}

}  // namespace glimmerset::page
