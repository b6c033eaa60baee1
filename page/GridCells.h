// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GridCells: where each cell of a printed grid stands on the device. The page prints a grid as
// centred lines of monospaced letters with a blank before, between and after them; the cell of
// column c is then the place of character 1 + 2c, two letter widths wide and one line high. The
// answer key rings its answers from cell to cell, and a grid set in a face of the user's own
// draws each letter in the middle of its cell, so its columns stay as straight as the page's.

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "PageFrame.h"
#include "PuzzlePage.h"

class QPainter;
class QPaintDevice;

namespace glimmerset::page {

class GridCells {
 public:
  // A grid whose first cell's top left corner stands at (leftMm, topMm) of the page body, its
  // columns columnMm and its rows rowMm apart.
  GridCells(const PageFrame& frame, double leftMm, double topMm, double columnMm, double rowMm);
  // The cells of a grid block as LayoutGridBlock lays it out on the puzzle's page, from its lines.
  static GridCells OfBlock(const PageFrame& frame, const GridBlockLayout& block, const std::vector<std::string>& lines,
                           const QPaintDevice& device);

  QPointF Centre(int col, int row) const;
  double ColumnMm() const { return columnMm_; }
  QRectF Cell(int col, int row) const;
  // The width of an answer's ring across its line.
  double RingWidth() const;

 private:
  const PageFrame& frame_;
  double leftMm_, topMm_, columnMm_, rowMm_;
};

// The size the cells' texts are drawn at in that face: the size asked for, or smaller where the
// face's widest letter of the grid would take more than three quarters of a cell, so that its
// letters stand apart as the page's own monospaced ones do.
double CellTextPoints(const std::vector<std::vector<std::string>>& texts, const QFont& face, double points, const GridCells& cells,
                      const QPaintDevice& device);

// Draws the text in the middle of the box, on the baseline that the painter's own font puts
// there: a letter that comes from another face (ẞ, which many monospaced faces lack) stands on the
// same line as its neighbours, so every row of a grid keeps one pitch.
void DrawOnRowBaseline(QPainter& painter, const QRectF& box, const QString& text);

// Draws each cell's text in the middle of its cell, in the font as the frame scales it.
void PaintCellTexts(QPainter& painter, const PageFrame& frame, const GridCells& cells,
                    const std::vector<std::vector<std::string>>& texts, const QFont& font, double points);

}  // namespace glimmerset::page
