// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridEdit.h"

#include <algorithm>

#include "GridEntryText.h"

namespace glimmerset {

// v is the 1-based spin box value, so grid row v - 1 is loaded; RowText becomes that row's cell
// texts joined together.
void GridEdit::LoadRow(int v) { RowText = session_.Model.Grid.RowText(v - 1); }

void GridEdit::FormActivate() {
  const LetterGrid& grid = session_.Model.Grid;
  // Zero means no row has been applied since the dialog opened, so the next ApplyRow takes its
  // column count from that row's length.
  EditColumns = 0;
  LoadRow(1);
  Counter = grid.ColCount();
  RowDisp = grid.RowCount();
  ColDisp = Counter;
  DeleteEnabled = false;
}

void GridEdit::SetCurrentRow(int v) {
  // An unchanged value returns early, so the text being typed in the row box is not overwritten by
  // a reload.
  v = std::clamp(v, 1, MaximumEditRows);
  if (v == CurrentRow) return;
  CurrentRowChange(v);
}

void GridEdit::CurrentRowChange(int v) {
  CurrentRow = v;
  const int rows = session_.Model.Grid.RowCount();
  // For a row past the grid's end, RowText is not reloaded, so after ApplyRow the box stays empty
  // for the new bottom row.
  if (v >= 1 && v <= rows) LoadRow(v);
  DeleteEnabled = v == rows;
}

void GridEdit::OtherKey() { ColDisp = CharacterCount(RowText) + 1; }

void GridEdit::ApplyRow() {
  PuzzleModel& model = session_.Model;
  const int n = CharacterCount(RowText);
  if (n > MaximumEditLetters) {
    session_.Message(EditLimitMessage);
    return;
  }
  model.FreeCellRecords();
  // The first applied row sets the width: "ABCDE" gives 5 columns. Later rows are cut to that
  // width, so "ABCDEFG" becomes "ABCDE". A shorter row writes only its own cells, and the cells
  // after it keep their old text.
  if (EditColumns == 0) {
    EditColumns = n;
    Counter = n;
    model.Grid.SetColCount(n);
  } else {
    RowText = FirstCharacters(RowText, EditColumns);
  }
  ColDisp = CharacterCount(RowText);
  const int v = CurrentRow;
  // Choosing a row below the last one grows the grid down to it, and any rows in between get empty
  // cells.
  if (v > model.Grid.RowCount()) {
    model.Grid.SetRowCount(v);
    RowDisp = model.Grid.RowCount();
  }
  model.ResetHighlights(true);
  const auto characters = Characters(UpperLetters(RowText));
  for (std::size_t c = 0; c < characters.size(); ++c) model.Grid.SetText(static_cast<int>(c), v - 1, characters[c]);
  RowText.clear();
  // Moving to the next row lets repeated RETURNs fill the grid downward; at row 20 the clamp keeps
  // the selection where it is.
  SetCurrentRow(v + 1);
  session_.PlaceGrid();
  session_.Redraw();
}

void GridEdit::DeleteBtnClick() {
  PuzzleModel& model = session_.Model;
  const int v = CurrentRow;
  const int rows = model.Grid.RowCount();
  if (v != rows) {
    session_.Message(DeleteRefusedMessage);
    return;
  }
  model.FreeCellRecords();
  RowText.clear();
  // The row's texts are emptied first, then the row is dropped. With a single row, SetRowCount(0)
  // still leaves one row, now empty, and the clamp keeps CurrentRow at 1.
  for (int c = 0; c < model.Grid.ColCount(); ++c) model.Grid.SetText(c, rows - 1, "");
  model.Grid.SetRowCount(rows - 1);
  SetCurrentRow(v - 1);
  model.Layout.GridHeight = session_.ViewExtent(CurrentRow);
  session_.Port().Changed(ModelChange::GridLayout);
  RowDisp = model.Grid.RowCount();
  model.ResetHighlights(true);
  session_.Redraw();
}

}  // namespace glimmerset
