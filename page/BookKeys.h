// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BookKeys: the answer keys at the back of a book, several to a page: 4 (two by two) or 6 (two
// by three). Each key stands in its slot under its puzzle's heading ("Puzzle 7: animals-007"),
// its grid ringed as the key page rings it and its list of positions beside or below the grid,
// whichever leaves the grid larger. The letters are never set below 6 pt: a key that would need
// smaller ones (a 40 by 40 grid, a very long list) takes a key page of its own instead.

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "AnswerKeyPage.h"
#include "PageFrame.h"
#include "PageStyle.h"
#include "PuzzlePage.h"

class QPaintDevice;

namespace glimmerset::page {

inline constexpr double kSmallestKeyPoints = 6.0;

// How one key is set in its slot: the grid's cells and letters, and the list's type and columns.
struct KeySlotLayout {
  double CellMm = 0;
  double GridPoints = 0;  // the letters' size, at least 6 pt
  double ListPoints = 0;  // at least 6 pt
  double ListLineMm = 0;
  double ColumnMm = 0;    // the width of one column of the list
  int ListColumns = 1;
  bool ListBeside = false;  // the list stands right of the grid, not below it
};

// The largest setting of the key in a slot of that size (millimetres); none when its letters
// would be smaller than 6 pt.
std::optional<KeySlotLayout> LayoutKeySlot(const AnswerKeyText& key, double widthMm, double heightMm,
                                           const QPaintDevice& device, const PageStyle& style);

// The slots of a page of keys, in reading order, in millimetres of the page body.
std::vector<QRectF> KeySlots(const PageFrame& frame, int keysPerPage);

// One key of the book: its heading and its key.
struct BookKey {
  QString Heading;
  AnswerKeyText Key;
};

// The pages of the keys, in order: pages of slots, and a page of its own (with continuation
// pages) for a key that fits no slot.
std::vector<PagePainting> KeyPages(const std::vector<BookKey>& keys, int keysPerPage, const PageStyle& style,
                                   const QString& dateText, const QPaintDevice& device, const PageFrame& frame);

}  // namespace glimmerset::page
