// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PuzzleReading: what the reader made of a picture: the grid's size, where it lies in the
// picture, each cell's letter with its runner-up and doubt, the word list, and what the check
// against the puzzle itself found and repaired.

#include <QImage>
#include <QPolygonF>
#include <string>
#include <vector>

#include "picture/grid/Homography.h"
#include "core/LetterGrid.h"
#include "picture/letters/LetterReader.h"
#include "picture/SelfCheck.h"

namespace glimmerset::picture {

struct PuzzleReading {
  int Rows = 0;
  int Cols = 0;
  std::vector<CellReading> Cells;    // row after row
  std::vector<std::string> Answers;  // capitals, letters only, in list order
  std::vector<std::string> Printed;  // each answer as printed
  std::vector<bool> Found;           // each answer found in the grid read
  std::vector<CellRepair> Repairs;
  QString Language;                  // the code of the language read in ("en", "de", ...)
  Homography CellToPicture;          // (column, row) of a cell centre -> position in Picture
  QImage Picture;                    // the page read, for showing

  const CellReading& Cell(int row, int col) const { return Cells[static_cast<std::size_t>(row * Cols + col)]; }
  CellReading& Cell(int row, int col) { return Cells[static_cast<std::size_t>(row * Cols + col)]; }
  // The grid's rows as UTF-8 text, a letter a cell ('?' for an unread cell).
  std::vector<std::string> GridLines() const;
  // The grid as a puzzle's grid, an unread cell left empty.
  LetterGrid Grid() const;
  // The outline of the grid and of one cell in the picture.
  QPolygonF Outline() const;
  QPolygonF CellOutline(int row, int col) const;
  int UncertainCount() const;
  int FoundCount() const;
};

}  // namespace glimmerset::picture
