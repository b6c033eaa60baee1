// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridEntry.h"

#include <algorithm>

#include "GridEntryText.h"

namespace glimmerset {

std::string GridEntry::SizeStatus(int rows, int cols) {
  return std::to_string(rows) + " Rows:  " + std::to_string(cols) + " Cols:";
}

// Every cell of the row gets a new record, replacing any old one. Cells past the text's last entry
// get the empty text.
void GridEntry::FillRow(PuzzleModel& model, int row, const std::string& text) {
  const auto characters = Characters(UpperLetters(text));
  LetterGrid& grid = model.Grid;
  for (int c = 0; c < grid.ColCount(); ++c) {
    const auto index = static_cast<std::size_t>(c);
    grid.SetText(c, row, index < characters.size() ? characters[index] : std::string());
    grid.SetRecord(c, row, EntryRowLook());
  }
  model.CellsReady = true;
}

RowOutcome GridEntry::AcceptRow(const std::string& typed, bool regular) {
  const int n = CharacterCount(typed);
  // The grid's row count is never below 1, so this check refuses once 40 rows exist. The grid is
  // then left unchanged and the box is emptied.
  if (n > MaximumEntryCells || session_.Model.Grid.RowCount() >= MaximumEntryCells) {
    session_.Message(EntryLimitMessage);
    return {RowBox::Emptied, ""};
  }
  RowOutcome outcome;
  // Free-form rows are never refused, so the default outcome, an emptied box, stands.
  if (regular)
    outcome = RegularRow(typed, n);
  else
    FreeFormRow(typed, n);
  session_.PlaceGrid();
  session_.SetStatus(SizePanel, SizeStatus(session_.Model.Grid.RowCount(), entryColumns_));
  return outcome;
}

RowOutcome GridEntry::RegularRow(const std::string& typed, int n) {
  PuzzleModel& model = session_.Model;
  const int c = entryColumns_;
  // The first accepted row fixes the width: the grid shrinks to that single row, and the word box
  // is made 20 units per letter.
  if (c == 0) {
    session_.SetGridPresent(false);
    model.Grid.SetRowCount(1);
    entryColumns_ = n;
    model.Grid.SetColCount(n);
    session_.SetWordBoxWidth(20 * n);
    FillRow(model, 0, typed);
  } else if (n == c) {
    session_.SetGridPresent(false);
    const int last = model.Grid.RowCount();
    model.Grid.SetRowCount(last + 1);
    FillRow(model, last, typed);
  } else {
    RowOutcome refused{RowBox::Kept, typed};
    std::string reason = "Not enough Letters ";
    if (n > c) {
      refused = {RowBox::Cut, FirstCharacters(typed, c)};
      reason = "Too many Letters, Truncated ";
    }
    session_.Message("I think you made a mistake, " + reason + std::to_string(c) + " required");
    return refused;
  }
  session_.Redraw();
  session_.SetGridPresent(true);
  return {RowBox::Emptied, ""};
}

void GridEntry::FreeFormRow(const std::string& typed, int n) {
  PuzzleModel& model = session_.Model;
  session_.SetGridPresent(false);
  const bool first = entryColumns_ == 0;
  // The width only grows: rows of 3 and then 5 letters give 5 columns, and the first row gains two
  // empty cells.
  entryColumns_ = std::max(entryColumns_, n);
  model.Grid.SetColCount(entryColumns_);
  session_.SetWordBoxWidth(10 * entryColumns_);
  // The first row reuses the grid's row 0, which always exists; each later row is appended below.
  const int row = first ? 0 : model.Grid.RowCount();
  model.Grid.SetRowCount(row + 1);
  // Cells that a wider row adds to the earlier rows are empty, in the entry look like the rest.
  for (int r = 0; r < row; ++r)
    for (int col = 0; col < model.Grid.ColCount(); ++col)
      if (!model.Grid.Record(col, r)) model.Grid.SetRecord(col, r, EntryRowLook());
  FillRow(model, row, typed);
  session_.Redraw();
  session_.SetGridPresent(true);
}

void GridEntry::NewClick() {
  PuzzleModel& model = session_.Model;
  entryColumns_ = 0;
  // Texts are cleared before the shrink to 1 x 1, so the remaining cell is empty. With
  // entryColumns_ at 0, the next accepted row sets the width again.
  for (int r = 0; r < model.Grid.RowCount(); ++r)
    for (int c = 0; c < model.Grid.ColCount(); ++c) model.Grid.SetText(c, r, "");
  model.Grid.SetSize(1, 1);
  session_.SetGridPresent(false);
  session_.Redraw();
}

}  // namespace glimmerset
