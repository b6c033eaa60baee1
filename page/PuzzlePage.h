// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PuzzlePage: paints the printed puzzle page (title band, framed grid block, four answer
// columns, footer) onto any paged paint device, a printer or a PDF file, and works out how a
// grid too large for the page shrinks to fit it. A list too long for the page goes on on
// continuation pages, each headed by the title band like the first. A style of the user's own
// sets the grid and list in another face, or in large print.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "AnswerLayout.h"
#include "PageBands.h"
#include "PageFrame.h"
#include "PageStyle.h"
#include "PrintPageText.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace glimmerset::page {

// The grid block as it is printed, in layout millimetres. A grid that fits at 18 pt keeps that
// size and 7.5 mm lines; a larger one shrinks, font and line height alike, just enough to fit
// the band's width and the space above the answer columns.
struct GridBlockLayout {
  double Points = 0;
  double LineHeightMm = 0;
  double LeftMm = 0;
  double TopMm = 0;
  double WidthMm = 0;
  double HeightMm = 0;
};
GridBlockLayout LayoutGridBlock(const std::vector<std::string>& lines, const QPaintDevice& device);

// The grid block's frame, 2 design units wide.
void PaintGridFrame(QPainter& painter, const PageFrame& frame, const GridBlockLayout& block);

// Paints the puzzle's own page with the painter, which is open on a device set up by SetUpPage
// (the first part of a list too long for it).
void PaintPuzzlePage(QPainter& painter, const PageFrame& frame, const PrintPageText& text, const QString& dateText);

// Paints pages in order on the device, each with its own painting; false when the device cannot
// be painted on or fails to take the pages.
using PagePainting = std::function<void(QPainter&, const PageFrame&)>;
bool PaintPages(QPagedPaintDevice& device, const std::vector<PagePainting>& pages);

// A printed item that takes one page or more, as many as it needs once laid out on the device.
using PageSet = std::function<std::vector<PagePainting>(const QPaintDevice&, const PageFrame&)>;
bool PaintPageSets(QPagedPaintDevice& device, const std::vector<PageSet>& sets);

// The puzzle's page and the continuation pages its list needs, in the style.
PageSet PuzzlePageSet(const PrintPageText& text, const QString& dateText, const PageStyle& style = {});

// The puzzle pages of the texts, each with its continuation pages.
bool PaintPuzzlePages(QPagedPaintDevice& device, const std::vector<PrintPageText>& pages, const QString& dateText);

// The entries of the page's answer list, in list order.
QStringList AnswerEntries(const PrintPageText& text);

// A continuation page: the title band, one block of the list, the footer.
void PaintContinuationPage(QPainter& painter, const PageFrame& frame, const QString& title, const AnswerBlock& block,
                           const QStringList& entries, const QString& dateText, const QString& note,
                           const EntryShown& shown = {});

}  // namespace glimmerset::page
