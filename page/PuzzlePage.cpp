// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzlePage.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "GridCells.h"
#include "LargePrint.h"
#include "PageFonts.h"
#include "PageLayout.h"
#include "PageTexts.h"

namespace glimmerset::page {

using namespace layout;

namespace {

// Draws each pre-built grid line as one string in the page's own grid face, the lines stacked one
// scaled line height apart from the block's top in the grid band.
void PaintGridLines(QPainter& painter, const PageFrame& frame, const std::vector<std::string>& lines, const GridBlockLayout& block) {
  const double top = kGridBandTop + block.TopMm;
  painter.setFont(frame.Font(GridFont(), block.Points));
  painter.setPen(Qt::black);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QRectF line = frame.Box(block.LeftMm, top + block.LineHeightMm * static_cast<double>(i), block.WidthMm, block.LineHeightMm);
    DrawOnRowBaseline(painter, line, QString::fromStdString(lines[i]));
  }
}

}  // namespace

GridBlockLayout LayoutGridBlock(const std::vector<std::string>& lines, const QPaintDevice& device) {
  const double naturalWidth = WidestMm(lines, Sized(GridFont(), kGridPoints), device);
  const double naturalHeight = kGridLineHeightMm * static_cast<double>(lines.size());
  // The height between the grid's top and the gap above the answers is 172.9 − 2.6 − 2.6 = 167.7
  // mm. So 22 lines (165 mm) fit at full size, and 23 lines (172.5 mm) shrink by 167.7/172.5 ≈
  // 0.972.
  const double roomHeight = kAnswersTop - kGridGapAboveAnswers - kGridTop;
  double shrink = 1.0;
  if (naturalWidth > kBandWidth) shrink = std::min(shrink, kBandWidth / naturalWidth);
  // The shrink is the tighter of the width and height ratios and never above 1, so a small grid
  // keeps 18 pt.
  if (naturalHeight > roomHeight) shrink = std::min(shrink, roomHeight / naturalHeight);

  GridBlockLayout block;
  block.Points = kGridPoints * shrink;
  block.LineHeightMm = kGridLineHeightMm * shrink;
  block.WidthMm = WidestMm(lines, Sized(GridFont(), block.Points), device);
  // Letter widths do not scale exactly with the size; shrink a little more where they overshoot.
  while (block.WidthMm > kBandWidth) {
    // Each round lowers the size by 1% and measures again; the line height is not lowered with it,
    // so the block's height stays as the shrink set it.
    block.Points *= 0.99;
    block.WidthMm = WidestMm(lines, Sized(GridFont(), block.Points), device);
  }
  block.HeightMm = block.LineHeightMm * static_cast<double>(lines.size());
  block.LeftMm = (kBandWidth - block.WidthMm) / 2.0;
  block.TopMm = kGridTop;
  return block;
}

void PaintGridFrame(QPainter& painter, const PageFrame& frame, const GridBlockLayout& block) {
  QPen framePen(Qt::black);
  // The frame is two design units wide, 2 × 7.5/17 ≈ 0.88 mm, scaled with the page; the mitre join
  // keeps the corners square.
  framePen.setWidthF(frame.Length(kGridFrameMm));
  framePen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(framePen);
  // The frame is drawn after the letters, so it takes no brush; a fill would cover them.
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame.Box(block.LeftMm, kGridBandTop + block.TopMm, block.WidthMm, block.HeightMm));
}

// Reading the columns in turn gives back the list order, because SplitAnswers filled them in
// order.
QStringList AnswerEntries(const PrintPageText& text) {
  QStringList entries;
  for (const auto& column : text.AnswerColumns)
    for (const std::string& answer : column) entries << QString::fromStdString(answer);
  return entries;
}

namespace {

// The grid block and the list's setting of a page in the style.
GridBlockLayout StyledGridBlock(const PrintPageText& text, const QPaintDevice& device, const PageFrame& frame, const PageStyle& style) {
  return style.Large ? LayoutLargeGridBlock(text.GridLines, device, frame) : LayoutGridBlock(text.GridLines, device);
}

ListSetting StyledList(const PageStyle& style, const GridBlockLayout& grid) {
  return style.Large ? LargeListSetting(style, grid) : PageListSetting(ListFace(style));
}

void PaintFirstPage(QPainter& painter, const PageFrame& frame, const PrintPageText& text, const GridBlockLayout& grid,
                    const AnswerBlock& block, const QStringList& entries, const QString& dateText, const PageStyle& style) {
  // Saving and restoring keeps the antialiasing hint and the pens and fonts set here from reaching
  // the next page drawn with the same painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintTitleBand(painter, frame, PageText(kPageTitle));
  // The page's own grid face is drawn as whole lines; a chosen face or large print is drawn letter
  // by letter in the cells instead.
  if (style.OwnGridFace()) {
    PaintGridLines(painter, frame, text.GridLines, grid);
  } else {
    // Letter by letter, each in the middle of its cell: a face of the user's own need not give
    // every letter the same width.
    painter.setPen(Qt::black);
    const GridCells cells = GridCells::OfBlock(frame, grid, text.GridLines, *painter.device());
    PaintCellTexts(painter, frame, cells, text.Cells, GridFace(style),
                   CellTextPoints(text.Cells, GridFace(style), grid.Points, cells, *painter.device()));
  }
  PaintGridFrame(painter, frame, grid);
  PaintAnswerBlock(painter, frame, block, entries);
  PaintFooter(painter, frame, dateText, PageText(kFooterNote));
  painter.restore();
}

}  // namespace

void PaintPuzzlePage(QPainter& painter, const PageFrame& frame, const PrintPageText& text, const QString& dateText) {
  const QStringList entries = AnswerEntries(text);
  const std::vector<AnswerBlock> blocks = LayoutAnswers(entries, *painter.device(), frame);
  // Paints the first page only, in the default style; any further answer blocks from LayoutAnswers
  // are not drawn here.
  PaintFirstPage(painter, frame, text, LayoutGridBlock(text.GridLines, *painter.device()), blocks.front(), entries, dateText, {});
}

void PaintContinuationPage(QPainter& painter, const PageFrame& frame, const QString& title, const AnswerBlock& block,
                           const QStringList& entries, const QString& dateText, const QString& note, const EntryShown& shown) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintTitleBand(painter, frame, title);
  PaintAnswerBlock(painter, frame, block, entries, shown);
  PaintFooter(painter, frame, dateText, note);
  painter.restore();
}

bool PaintPages(QPagedPaintDevice& device, const std::vector<PagePainting>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const PageFrame frame = PageFrame::Of(device);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Every page after the first needs a new device page; if that fails, the painter is ended
    // before returning false.
    if (i > 0 && !device.newPage()) {
      painter.end();
      return false;
    }
    pages[i](painter, frame);
  }
  return painter.end();
}

bool PaintPageSets(QPagedPaintDevice& device, const std::vector<PageSet>& sets) {
  const PageFrame frame = PageFrame::Of(device);
  std::vector<PagePainting> pages;
  for (const PageSet& set : sets)
    for (PagePainting& page : set(device, frame)) pages.push_back(std::move(page));
  return PaintPages(device, pages);
}

PageSet PuzzlePageSet(const PrintPageText& text, const QString& dateText, const PageStyle& style) {
  // The set copies its text, date and style so that it can be laid out later; running it lays out
  // the grid and the list for this device and frame.
  return [text, dateText, style](const QPaintDevice& device, const PageFrame& frame) {
    const QStringList entries = AnswerEntries(text);
    const GridBlockLayout grid = StyledGridBlock(text, device, frame, style);
    const std::vector<AnswerBlock> blocks = LayoutAnswers(entries, device, frame, 0, StyledList(style, grid));
    std::vector<PagePainting> pages;
    pages.push_back([text, grid, block = blocks.front(), entries, dateText, style](QPainter& painter, const PageFrame& f) {
      PaintFirstPage(painter, f, text, grid, block, entries, dateText, style);
    });
    // Answer blocks after the first go on continuation pages under the page title, with no grid.
    for (std::size_t i = 1; i < blocks.size(); ++i)
      pages.push_back([block = blocks[i], entries, dateText](QPainter& painter, const PageFrame& f) {
        PaintContinuationPage(painter, f, PageText(kPageTitle), block, entries, dateText, PageText(kFooterNote));
      });
    return pages;
  };
}

bool PaintPuzzlePages(QPagedPaintDevice& device, const std::vector<PrintPageText>& pages, const QString& dateText) {
  std::vector<PageSet> sets;
  sets.reserve(pages.size());
  // Each puzzle gets its own page set in the default style, and all of them are painted into one
  // document.
  for (const PrintPageText& page : pages) sets.push_back(PuzzlePageSet(page, dateText));
  return PaintPageSets(device, sets);
}

}  // namespace glimmerset::page
