// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LargePrint: the puzzle page for readers with low vision. The grid takes the page below the title
// band in square cells of 16 mm or more (up to 20 mm for a small grid), each letter in the middle
// of its cell; the list follows at 14 pt, below the grid where there is room and on a second page
// where there is not. A grid wider than 11 or taller than about 13 cells cannot have 16 mm cells
// on A4 or Letter: its cells are then as large as the page allows.

#include <string>
#include <vector>

#include "AnswerLayout.h"
#include "PageFrame.h"
#include "PageStyle.h"
#include "PuzzlePage.h"

class QPaintDevice;

namespace glimmerset::page {

inline constexpr double kLargeCellMm = 16.0;
inline constexpr double kLargestCellMm = 20.0;
inline constexpr double kLargeListPoints = 14.0;

// The size of a large-print cell for a grid of rows by cols on the frame's page, or on a portrait
// page of that paper: 16 mm or more when the grid is small enough for it.
double LargeCellMm(int rows, int cols, const PageFrame& frame);
double LargeCellMm(int rows, int cols, const QPageSize& paper);

// The grid block in large print: its line height is the cell's size, and so is the distance from
// one column to the next.
GridBlockLayout LayoutLargeGridBlock(const std::vector<std::string>& lines, const QPaintDevice& device, const PageFrame& frame);

// The list in large print: the style's face at 14 pt, from just below the grid.
ListSetting LargeListSetting(const PageStyle& style, const GridBlockLayout& grid);

}  // namespace glimmerset::page
