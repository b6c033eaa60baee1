// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerLayout: how the answer list is set on the printed pages. The four columns stand where the
// page layout puts them, at 10 pt with eleven lines in the column height; a longer list shares the
// height out in a smaller type. No answer may run into the next column or past the right margin:
// a wide answer takes a smaller type, never below 8 pt; a list that does not fit at 8 pt goes on
// in blocks of its own on continuation pages; and answers too wide for the columns even at 8 pt
// are set in fewer, wider columns. A list may be set in another face, and in large print at a
// size of its own below the grid.

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "PageFrame.h"

class QPaintDevice;
class QPainter;

namespace glimmerset::page {

struct AnswerColumn {
  double LeftMm = 0;     // from the band's left edge
  bool Centred = false;  // centred in a box as wide as its widest line, or left-aligned
  std::vector<int> Entries;  // indexes into the list, top to bottom
};

struct AnswerBlock {
  double TopMm = 0;  // from the top of the page body
  double Points = 10;
  double LineHeightMm = 0;
  std::vector<AnswerColumn> Columns;
  QFont Face;  // the list's face, sized by Points
};

// How a list is set: its face, its largest and smallest type, and where it begins on the
// puzzle's page. Without a place of its own the list stands in the page's four columns below
// the grid, 10 pt shrinking to 8 pt; with one (large print) it begins there, at the largest type
// that fits, and goes on on continuation pages (the first block may then be empty).
struct ListSetting {
  QFont Face;
  double Points = 10;
  double MinimumPoints = 8;
  std::optional<double> TopMm;
};
// The page's own list: Arial (or the face given), 10 pt down to 8 pt, in its place below the grid.
ListSetting PageListSetting();
ListSetting PageListSetting(const QFont& face);

// The blocks the list is set in: the first below the grid on the puzzle's own page, each further
// one on a continuation page. leadShare: room left before each line, as a share of the line
// height (the answer key's colour swatches).
std::vector<AnswerBlock> LayoutAnswers(const QStringList& entries, const QPaintDevice& device, const PageFrame& frame,
                                       double leadShare = 0, const ListSetting& setting = PageListSetting());

// Paints one block; after each line, shown (when given) is told the entry and where its text
// stands on the device.
using EntryShown = std::function<void(int entry, const QRectF& text)>;
void PaintAnswerBlock(QPainter& painter, const PageFrame& frame, const AnswerBlock& block, const QStringList& entries,
                      const EntryShown& shown = {});

}  // namespace glimmerset::page
