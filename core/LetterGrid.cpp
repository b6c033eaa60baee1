// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterGrid.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace glimmerset {

namespace {
// Text returns this by reference for positions outside the grid, so it must outlive every call.
const std::string kEmpty;

// Revisions are drawn from one count for all grids.
std::uint64_t NextRevision() {
  static std::atomic<std::uint64_t> last{0};
  // fetch_add returns the previous count, so the first revision is 1 and 0 is never given out. The
  // count is atomic so grids on different threads never draw the same number; relaxed order is
  // enough because only uniqueness matters.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}

// Every cell starts with empty text and no record, so letters_ starts as all kNoLetter to match.
LetterGrid::LetterGrid(int rows, int cols)
    : rows_(std::max(rows, 1)), cols_(std::max(cols, 1)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)),
      letters_(cells_.size(), kNoLetter),
      revision_(NextRevision()) {}

namespace {
// An ASCII character is its own code; every other one is numbered by the grid's codes.
bool IsAsciiCharacter(const std::string& text) { return text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80; }
}  // namespace

char LetterGrid::LetterOf(const std::string& text) {
  if (IsAsciiCharacter(text)) return text[0];
  if (text.empty()) return kNoLetter;
  const char code = codes_.Add(text);
  // Add also returns kNone for text that is not exactly one character; only a full code table
  // leads to renumbering. In SetText, the cell being written still holds its old text during the
  // renumbering, and its entry is overwritten afterwards. The final Add can still fail if the
  // cells alone hold 128 other letters.
  if (code != kNoLetter || !codes_.Full()) return code;
  // Every code is taken, mostly by letters no cell holds any more: number the cells afresh.
  codes_.Clear();
  for (std::size_t i = 0; i < cells_.size(); ++i) letters_[i] = IsAsciiCharacter(cells_[i].text) ? cells_[i].text[0] : codes_.Add(cells_[i].text);
  return codes_.Add(text);
}

void LetterGrid::RebuildLetters() {
  revision_ = NextRevision();
  // letters_ is resized to the new cell count before the loop, so LetterOf's renumbering can write
  // into any index.
  letters_.resize(cells_.size());
  for (std::size_t i = 0; i < cells_.size(); ++i) letters_[i] = LetterOf(cells_[i].text);
}

void LetterGrid::SetSize(int rows, int cols) {
  rows = std::max(rows, 1);
  cols = std::max(cols, 1);
  if (rows == rows_ && cols == cols_) return;
  // Storage is row after row, so with the width unchanged the vector can simply grow or shrink: 3
  // x 4 to 5 x 4 appends 8 empty cells.
  if (cols == cols_) {  // rows added or dropped at the bottom: the cells above stay in place
    cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    rows_ = rows;
    RebuildLetters();
    return;
  }
  // A new width shifts where every row starts, so the kept cells are moved to r * cols + c. In 2 x
  // 3 to 2 x 5, cell (2, 1) moves from index 5 to 7.
  std::vector<Cell> resized(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
  const int keepRows = std::min(rows, rows_);
  const int keepCols = std::min(cols, cols_);
  for (int r = 0; r < keepRows; ++r)
    for (int c = 0; c < keepCols; ++c)
      resized[static_cast<std::size_t>(r) * cols + c] = std::move(*At(c, r));
  cells_ = std::move(resized);
  rows_ = rows;
  cols_ = cols;
  RebuildLetters();
}

LetterGrid::Cell* LetterGrid::At(int col, int row) {
  return Contains(col, row) ? &cells_[static_cast<std::size_t>(row) * cols_ + col] : nullptr;
}

const LetterGrid::Cell* LetterGrid::At(int col, int row) const {
  return Contains(col, row) ? &cells_[static_cast<std::size_t>(row) * cols_ + col] : nullptr;
}

const std::string& LetterGrid::Text(int col, int row) const {
  const Cell* cell = At(col, row);
  return cell ? cell->text : kEmpty;
}

void LetterGrid::SetText(int col, int row, std::string text) {
  if (Cell* cell = At(col, row)) {
    // LetterOf reads text before it is moved into the cell; the index is the same one that At
    // uses.
    revision_ = NextRevision();
    letters_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)] =
        LetterOf(text);
    cell->text = std::move(text);
  }
}

Tspec* LetterGrid::Record(int col, int row) {
  Cell* cell = At(col, row);
  return cell && cell->record ? &*cell->record : nullptr;
}

const Tspec* LetterGrid::Record(int col, int row) const {
  const Cell* cell = At(col, row);
  return cell && cell->record ? &*cell->record : nullptr;
}

// Replaces any record the cell already has; a position outside the grid is ignored.
void LetterGrid::SetRecord(int col, int row, Tspec record) {
  if (Cell* cell = At(col, row)) cell->record = std::move(record);
}

void LetterGrid::DropRecord(int col, int row) {
  if (Cell* cell = At(col, row)) cell->record.reset();
}

std::string LetterGrid::RowText(int row) const {
  std::string text;
  // For a row outside the grid, each Text is empty, so the result is the empty text.
  for (int c = 0; c < cols_; ++c) text += Text(c, row);
  return text;
}

}  // namespace glimmerset
