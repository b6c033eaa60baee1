// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleModel.h"

#include <algorithm>

#include "Letters.h"

namespace glimmerset {

// The plain cell look: background BCol, letters in FCol and GFont at size 11, last field zero.
Tspec PuzzleModel::DefaultLook() const { return Tspec{Look.BCol, Look.FCol, Look.GFont, 11, 0}; }

void PuzzleModel::ResetHighlights(bool create) {
  // Without create, a model whose cells have no records yet, or had them freed, is left untouched.
  if (!create && !CellsReady) return;
  const Tspec look = DefaultLook();
  for (int r = 0; r < Grid.RowCount(); ++r)
    for (int c = 0; c < Grid.ColCount(); ++c) Grid.SetRecord(c, r, look);
  CellsReady = true;
}

void PuzzleModel::FreeCellRecords() {
  for (int r = 0; r < Grid.RowCount(); ++r)
    for (int c = 0; c < Grid.ColCount(); ++c) Grid.DropRecord(c, r);
  CellsReady = false;
}

void PuzzleModel::ClearAnswerMarks() {
  Paths.ClearAnswers(20);
  PresentInGame.clear();
  ResetHighlights(false);
  FoundCount = 0;
  ErrorCount = 0;
}

int PuzzleModel::LongestAnswer() const {
  std::size_t longest = 0;
  // Lengths come from CharacterCount, not from the string's byte size.
  for (const auto& line : Answers) longest = std::max(longest, static_cast<std::size_t>(CharacterCount(line.Text)));
  return static_cast<int>(longest);
}

void PuzzleModel::MarkFound(int col, int row, int n) {
  if (!Grid.Contains(col, row)) return;
  Tspec* record = Grid.Record(col, row);
  // A cell without a record first gets the default look, so every field not set below keeps its
  // plain value.
  if (!record) {
    Grid.SetRecord(col, row, DefaultLook());
    record = Grid.Record(col, row);
  }
  record->Colour = HighlightFor(n);
  record->FontColour = Look.AFCol;
  record->FontName = Look.AFont;
  record->FontSize = 11;
}

}  // namespace glimmerset
