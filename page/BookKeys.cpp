// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookKeys.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

#include "AnswerLayout.h"
#include "GridCells.h"
#include "KeyMarks.h"
#include "PageBands.h"
#include "PageFonts.h"
#include "PageLayout.h"
#include "PageTexts.h"

namespace glimmerset::page {

using namespace layout;

namespace {

// The page of keys: its heading, then the slots two across, with gutters between them.
constexpr double kPageHeadingMm = 12.0;
constexpr double kPageHeadingPoints = 16.0;
constexpr double kGutterMm = 6.0;
constexpr double kGapAboveFooterMm = 2.0;
// Inside a slot: the puzzle's heading, the hidden message, the gap between grid and list.
constexpr double kHeadingMm = 5.5;
constexpr double kKeyHeadingPoints = 9.0;
constexpr double kMessageMm = 4.0;
constexpr double kKeyMessagePoints = 7.0;
constexpr double kGapMm = 2.0;
constexpr double kColumnGapMm = 2.0;
constexpr double kFrameMm = 0.35;
// Letters up to 10 pt; the list from 8 pt down to 6 pt, as large as leaves the letters 8 pt.
constexpr double kLargestKeyPoints = 10.0;
constexpr double kComfortablePoints = 8.0;
constexpr double kLargestListPoints = 8.0;
// List sizes are tried in half-point steps, from kLargestListPoints down to kSmallestKeyPoints.
constexpr double kKeyPointStep = 0.5;
// A list line's height for each point of type, as the page's list sets it (eleven lines of
// 10 pt in 45.9 mm).
constexpr double kLineMmPerPoint = kAnswersHeight / 11 / kAnswerPoints;

struct GridSize {
  int Rows = 0;
  int Cols = 0;
};

// Rows is the row count and Cols the longest row. Both are raised to at least 1, so the later
// divisions by Rows and by Cols + 0.5 never divide by zero on an empty grid.
GridSize SizeOf(const AnswerKeyText& key) {
  GridSize size{static_cast<int>(key.Page.Cells.size()), 0};
  for (const auto& row : key.Page.Cells) size.Cols = std::max(size.Cols, static_cast<int>(row.size()));
  size.Rows = std::max(size.Rows, 1);
  size.Cols = std::max(size.Cols, 1);
  return size;
}

// How wide a cell is for each point of its letters: two advances of the page's monospaced face,
// or more for a face of the user's own whose widest letter of the grid would crowd its cell.
double CellMmPerPoint(const AnswerKeyText& key, const QPaintDevice& device, const PageStyle& style) {
  // Measuring at 100 pt and dividing by the probe gives millimetres per point, with pixels turned
  // to mm through the logical DPI. If a space advanced 2.12 mm at 100 pt, perPoint would be 2 ×
  // 2.12 / 100 = 0.0424, so 10 pt letters would get 0.424 mm cells.
  constexpr double probe = 100;
  constexpr double kLetterShare = 0.75;  // as CellTextPoints draws them
  const double pxPerMm = device.logicalDpiX() / 25.4;
  const QFontMetricsF page(Sized(GridFont(), probe), &device);
  double perPoint = 2 * page.horizontalAdvance(QLatin1Char(' ')) / pxPerMm / probe;
  const QFontMetricsF own(Sized(GridFace(style), probe), &device);
  for (const auto& row : key.Page.Cells)
    for (const std::string& text : row)
      perPoint = std::max(perPoint, own.horizontalAdvance(QString::fromStdString(text)) / pxPerMm / probe / kLetterShare);
  return perPoint;
}

double WidestEntryMm(const QStringList& entries, const QFont& face, double points, const QPaintDevice& device) {
  const QFontMetricsF metrics(Sized(face, points), &device);
  double widest = 0;
  for (const QString& entry : entries) widest = std::max(widest, metrics.horizontalAdvance(entry));
  return widest / (device.logicalDpiX() / 25.4);
}

// Grid and list share what the slot leaves below its heading and, when there is one, the message
// line. PaintKeySlot uses this same function, so the painted content starts where the layout
// assumed.
double ContentHeight(const AnswerKeyText& key, double slotHeight) {
  return slotHeight - kHeadingMm - (key.Message.isEmpty() ? 0 : kMessageMm);
}

}  // namespace

std::optional<KeySlotLayout> LayoutKeySlot(const AnswerKeyText& key, double widthMm, double heightMm,
                                           const QPaintDevice& device, const PageStyle& style) {
  const GridSize size = SizeOf(key);
  const double cellPerPoint = CellMmPerPoint(key, device, style);
  const double smallestCell = cellPerPoint * kSmallestKeyPoints;
  const double largestCell = cellPerPoint * kLargestKeyPoints;
  const double content = ContentHeight(key, heightMm);
  const int count = static_cast<int>(key.Entries.size());
  const QFont face = ListFace(style);

  std::optional<KeySlotLayout> best;
  // For each list size, the key tries one to four columns, with the list below the grid or beside
  // it, and keeps the arrangement giving the largest cell. The 1e-9 keeps the last step at
  // kSmallestKeyPoints from being skipped by rounding in the repeated subtraction. If nothing
  // reaches the smallest cell, the result is empty.
  for (double points = kLargestListPoints; points >= kSmallestKeyPoints - 1e-9; points -= kKeyPointStep) {
    const double line = kLineMmPerPoint * points;
    // A list column needs room for its widest entry, the swatch lead before it and the gap to the
    // next column.
    const double column = WidestEntryMm(key.Entries, face, points, device) + kSwatchLeadShare * line + kColumnGapMm;
    std::optional<KeySlotLayout> bestAtSize;
    const auto consider = [&](double cell, int columns, bool beside) {
      // The cap keeps a small grid in a big slot at 10 pt letters at most, and cells below the
      // smallest are refused. Only a strictly larger cell replaces the one kept, so on a tie fewer
      // columns win, and so does the list below over the list beside.
      cell = std::min(cell, largestCell);
      if (cell < smallestCell || (bestAtSize && cell <= bestAtSize->CellMm + 1e-9)) return;
      bestAtSize = KeySlotLayout{cell, cell / cellPerPoint, points, line, column, columns, beside};
    };
    for (int columns = 1; columns <= 4; ++columns) {
      // Lines round up: 13 entries in 3 columns take 5 lines.
      const int lines = (count + columns - 1) / columns;
      const double listHeight = lines * line;
      if (columns * column <= widthMm) {
        const double gridHeight = content - (count > 0 ? listHeight + kGapMm : 0);
        // The width is shared over Cols + 0.5 cells because the grid is drawn with a quarter cell
        // of margin on each side. For example, 90 mm over 15 columns gives 90 / 15.5 ≈ 5.81 mm.
        // With no entries, the whole content height goes to the grid.
        consider(std::min(widthMm / (size.Cols + 0.5), gridHeight / size.Rows), columns, false);
      }
      const double gridWidth = widthMm - columns * column - kGapMm;
      // The list may go beside the grid only if it fits the content height by itself and leaves
      // some width for the grid.
      if (count > 0 && listHeight <= content && gridWidth > 0)
        consider(std::min(gridWidth / (size.Cols + 0.5), content / size.Rows), columns, true);
    }
    // A later, smaller list size replaces the best only when its cell is strictly larger, so on a
    // tie the larger list type is kept.
    if (bestAtSize && (!best || bestAtSize->CellMm > best->CellMm + 1e-9)) best = bestAtSize;
    // The largest list type that still leaves the letters comfortable.
    if (best && best->GridPoints >= kComfortablePoints) break;
  }
  return best;
}

std::vector<QRectF> KeySlots(const PageFrame& frame, int keysPerPage) {
  // Rows are half the keys per page, rounded down: 4 give 2 rows and 6 give 3, while 5 would give
  // 2 rows of two.
  const int rows = std::max(1, keysPerPage / 2);
  const double top = kPageHeadingMm;
  const double bottom = frame.FooterTopMm() - kGapAboveFooterMm;
  const double width = (kBandWidth - kGutterMm) / 2;
  // If the footer began at 270 mm, two rows would each be (268 − 12 − 6) / 2 = 125 mm high.
  const double height = (bottom - top - kGutterMm * (rows - 1)) / rows;
  std::vector<QRectF> boxes;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 2; ++c) boxes.emplace_back(c * (width + kGutterMm), top + r * (height + kGutterMm), width, height);
  return boxes;
}

namespace {

void PaintSlotHeading(QPainter& painter, const PageFrame& frame, const QRectF& slot, const QString& heading) {
  painter.setFont(frame.Font(HeadingFont(), kKeyHeadingPoints));
  painter.setPen(Qt::black);
  painter.drawText(frame.Box(slot.left(), slot.top(), slot.width(), kHeadingMm), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   heading);
}

void PaintSlotMessage(QPainter& painter, const PageFrame& frame, const QRectF& slot, const QString& message) {
  painter.setFont(frame.Font(AnswerFont(), kKeyMessagePoints));
  painter.setPen(Qt::black);
  painter.drawText(frame.Box(slot.left(), slot.top() + kHeadingMm, slot.width(), kMessageMm),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, PageText(kMessageLabel) + message);
}

void PaintKeySlot(QPainter& painter, const PageFrame& frame, const BookKey& book, const QRectF& slot, const KeySlotLayout& layout,
                  const PageStyle& style) {
  const AnswerKeyText& key = book.Key;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintSlotHeading(painter, frame, slot, book.Heading);
  if (!key.Message.isEmpty()) PaintSlotMessage(painter, frame, slot, key.Message);
  // The content is set against the slot's bottom, just under the heading and the message.
  const double top = slot.top() + slot.height() - ContentHeight(key, slot.height());

  const GridSize size = SizeOf(key);
  const double cell = layout.CellMm;
  // The frame is half a cell wider than the cells. The cells start a quarter cell in from
  // gridLeft, leaving equal margins on both sides.
  const double gridWidth = (size.Cols + 0.5) * cell, gridHeight = size.Rows * cell;
  const double listWidth = layout.ListColumns * layout.ColumnMm;
  const double area = layout.ListBeside ? slot.width() - listWidth - kGapMm : slot.width();
  // The grid is centred in the whole slot width, or in what the list leaves to its left.
  const double gridLeft = slot.left() + (area - gridWidth) / 2;
  PaintKeyGrid(painter, frame, GridCells(frame, gridLeft + cell / 4, top, cell, cell), key, GridFace(style), layout.GridPoints, style.Key);
  QPen pen(Qt::black);
  pen.setWidthF(frame.Length(kFrameMm));
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame.Box(gridLeft, top, gridWidth, gridHeight));

  const double listLeft = layout.ListBeside ? slot.left() + area + kGapMm : slot.left();
  // A list beside the grid starts level with its top; a list below starts under the grid and the
  // gap.
  AnswerBlock block{layout.ListBeside ? top : top + gridHeight + kGapMm, layout.ListPoints, layout.ListLineMm, {}, ListFace(style)};
  const int count = static_cast<int>(key.Entries.size());
  // Entries are split with the same rounded-up line count used in LayoutKeySlot. Columns fill top
  // to bottom in list order, and the last column may be shorter. ListColumns is at least 1,
  // because the layout only tries one to four columns.
  const int perColumn = (count + layout.ListColumns - 1) / layout.ListColumns;
  const double lead = kSwatchLeadShare * layout.ListLineMm;
  for (int c = 0; c < layout.ListColumns; ++c) {
    // Each column is shifted right by the lead, leaving room for the swatch that the KeySwatches
    // callback draws before each line.
    AnswerColumn column{listLeft + c * layout.ColumnMm + lead, false, {}};
    for (int entry = c * perColumn; entry < std::min(count, (c + 1) * perColumn); ++entry) column.Entries.push_back(entry);
    block.Columns.push_back(std::move(column));
  }
  PaintAnswerBlock(painter, frame, block, key.Entries, KeySwatches(painter, frame, key, layout.ListLineMm));
  painter.restore();
}

struct PlacedKey {
  std::size_t Key;
  KeySlotLayout Layout;
};

void PaintKeysPage(QPainter& painter, const PageFrame& frame, const std::vector<BookKey>& keys, const std::vector<PlacedKey>& placed,
                   int keysPerPage, const PageStyle& style, const QString& dateText) {
  painter.save();
  painter.setFont(frame.Font(HeadingFont(), kPageHeadingPoints));
  painter.setPen(Qt::black);
  painter.drawText(frame.Box(0, 0, kBandWidth, kPageHeadingMm), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                   PageText(kKeysTitle));
  const std::vector<QRectF> boxes = KeySlots(frame, keysPerPage);
  // The count is bounded by both sizes, so a page never paints more keys than it has slots.
  for (std::size_t i = 0; i < placed.size() && i < boxes.size(); ++i)
    PaintKeySlot(painter, frame, keys[placed[i].Key], boxes[i], placed[i].Layout, style);
  PaintFooter(painter, frame, dateText, PageText(kKeyNote));
  painter.restore();
}

}  // namespace

std::vector<PagePainting> KeyPages(const std::vector<BookKey>& keys, int keysPerPage, const PageStyle& style,
                                   const QString& dateText, const QPaintDevice& device, const PageFrame& frame) {
  // The keys are held once in a shared vector. Each page's closure indexes into it through
  // PlacedKey::Key.
  const auto shared = std::make_shared<const std::vector<BookKey>>(keys);
  // All slots are the same size, so the first box's size is used to fit every key.
  const std::vector<QRectF> boxes = KeySlots(frame, keysPerPage);
  std::vector<PagePainting> pages;
  std::vector<PlacedKey> onPage;
  const auto closePage = [&] {
    if (onPage.empty()) return;
    // The closure takes onPage by copy before it is cleared, and an empty page closes to nothing,
    // so calling closePage again does no harm.
    pages.push_back([shared, onPage, keysPerPage, style, dateText](QPainter& painter, const PageFrame& f) {
      PaintKeysPage(painter, f, *shared, onPage, keysPerPage, style, dateText);
    });
    onPage.clear();
  };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // In large print every key takes a large-print page of its own: several to a page would set
    // its letters at the small size large print is meant to spare its readers.
    if (const auto layout = style.Large ? std::nullopt
                                        : LayoutKeySlot(keys[i].Key, boxes.front().width(), boxes.front().height(), device, style)) {
      onPage.push_back({i, *layout});
      // A page is closed as soon as its slots are full.
      if (onPage.size() == boxes.size()) closePage();
      continue;
    }
    // Too large for a slot, or in large print: the key's own page, headed by its puzzle.
    closePage();
    AnswerKeyText own = keys[i].Key;
    // The key's title is replaced by the book heading, so its own page shows the puzzle's number
    // and title.
    own.Title = keys[i].Heading;
    for (PagePainting& page : AnswerKeyPageSet(own, dateText, style)(device, frame)) pages.push_back(std::move(page));
  }
  // This emits the last, partly filled page of slots.
  closePage();
  return pages;
}

}  // namespace glimmerset::page
