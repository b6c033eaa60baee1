// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LetterGrid: the cells of the puzzle grid, each with its text and, once made, its Tspec record.
// Cells are addressed (column, row) from 0; resizing keeps every cell that stays inside the grid
// where it was, drops the cells that fall outside and adds empty cells without a record. A cell
// holds one letter of any alphabet, however many bytes it takes; scans read the cells through a
// one-byte code per letter (LetterCodes), the grid's own numbering of the letters it holds.

#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "CellRecord.h"
#include "LetterCodes.h"

namespace glimmerset {

class LetterGrid {
 public:
  LetterGrid(int rows = 2, int cols = 2);

  int RowCount() const { return rows_; }
  int ColCount() const { return cols_; }
  // Counts below 1 are taken as 1.
  void SetRowCount(int rows) { SetSize(rows, cols_); }
  void SetColCount(int cols) { SetSize(rows_, cols); }
  void SetSize(int rows, int cols);

  bool Contains(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }

  // The text of a cell; the empty text for a position outside the grid.
  const std::string& Text(int col, int row) const;
  // True when the cell lies in the grid and its text is exactly the one letter of the code given.
  // Reads a compact copy of the one-letter cells, so the finder's scans stay fast and
  // allocation-free.
  bool HoldsLetter(int col, int row, char letter) const {
    if (!Contains(col, row) || letter == kNoLetter) return false;
    return letters_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)] ==
           letter;
  }
  // Writing outside the grid does nothing.
  void SetText(int col, int row, std::string text);

  // The one-letter copy of the cells, row after row: the code of a cell's letter, or '\0' for a
  // cell whose text is not exactly one character. Valid until the grid's texts or size next change.
  const char* Letters() const { return letters_.data(); }

  // A word in the grid's letter codes, one byte per letter: a letter the grid has no code for
  // becomes '\0', which no cell holds. A word of ASCII letters is its own code.
  std::string Codes(std::string_view word) const { return codes_.Encode(word); }
  // Codes, giving codes to the word's letters the grid has not met yet (for letters about to be
  // written into it). Changes no cell.
  std::string AddLetters(std::string_view word) { return codes_.AddAll(word); }
  // The letter a code stands for; empty for a code the grid has not given out.
  std::string_view LetterOfCode(char code) const { return codes_.Character(code); }
  // Marks every state of the grid: a change of a text or of the size gives a new revision, and no
  // two grids, however made, share one (a copy shares its original's until either changes). So a
  // long scan can tell the grid changed, and what belongs to a grid is never taken for another's.
  std::uint64_t Revision() const { return revision_; }

  // The record of a cell, or nullptr when it carries none or lies outside the grid.
  Tspec* Record(int col, int row);
  const Tspec* Record(int col, int row) const;
  void SetRecord(int col, int row, Tspec record);
  void DropRecord(int col, int row);

  // The letters of one row joined from the first column to the last.
  std::string RowText(int row) const;

 private:
  struct Cell {
    std::string text;
    std::optional<Tspec> record;
  };
  Cell* At(int col, int row);
  const Cell* At(int col, int row) const;

  // The letter of a cell whose text is one character; kNoLetter for any other text.
  static constexpr char kNoLetter = '\0';
  char LetterOf(const std::string& text);
  void RebuildLetters();

  int rows_;
  int cols_;
  std::vector<Cell> cells_;   // row after row
  std::vector<char> letters_;  // row after row, kept in step with the cell texts
  LetterCodes codes_;
  std::uint64_t revision_;
};

}  // namespace glimmerset
