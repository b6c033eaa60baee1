// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardPlay.h"

#include <algorithm>

namespace glimmerset {

namespace {

struct Offset {
  int Cols, Rows;
};

Offset OffsetOf(CursorStep step) {
  switch (step) {
    case CursorStep::Left: return {-1, 0};
    case CursorStep::Right: return {1, 0};
    case CursorStep::Up: return {0, -1};
    case CursorStep::Down: return {0, 1};
    case CursorStep::UpLeft: return {-1, -1};
    case CursorStep::UpRight: return {1, -1};
    case CursorStep::DownLeft: return {-1, 1};
    case CursorStep::DownRight: return {1, 1};
  }
  return {0, 0};
}

}  // namespace

GridPos KeyboardPlay::Cursor() const {
  const PuzzleModel& model = session_.Model;
  const GridPos cursor = model.KeyCursor;
  return GridPos{std::clamp(cursor.Row, 0, std::max(model.Grid.RowCount() - 1, 0)),
                 std::clamp(cursor.Col, 0, std::max(model.Grid.ColCount() - 1, 0))};
}

void KeyboardPlay::PlaceCursor(int col, int row) {
  if (session_.Model.Grid.Contains(col, row)) session_.Model.KeyCursor = GridPos{row, col};
}

bool KeyboardPlay::Step(CursorStep step) {
  PuzzleModel& model = session_.Model;
  const GridPos from = Cursor();
  const Offset offset = OffsetOf(step);
  const int col = from.Col + offset.Cols;
  const int row = from.Row + offset.Rows;
  if (!model.Grid.Contains(col, row)) return false;
  model.KeyCursor = GridPos{row, col};
  if (model.Tracking) game_.MoveOverCell(col, row);
  return true;
}

void KeyboardPlay::Press() {
  const GridPos at = Cursor();
  session_.Model.KeyCursor = at;
  game_.PressCell(at.Col, at.Row);
  // After a mouse press the pointer is still over the cell; its first movement there advances
  // the trace. The cursor stays on the cell, which is that movement.
  if (session_.Model.Tracking) game_.MoveOverCell(at.Col, at.Row);
}

}  // namespace glimmerset
