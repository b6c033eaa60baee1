// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MadeGrid.h"

#include <set>
#include <utility>

#include "FreshPuzzle.h"
#include "Letters.h"

namespace glimmerset {

// Cells outside the shape hold the empty text in made and stay empty here.
LetterGrid GridOf(const MadePuzzle& made) {
  LetterGrid grid(made.Rows, made.Cols);
  for (int r = 0; r < made.Rows; ++r)
    for (int c = 0; c < made.Cols; ++c) grid.SetText(c, r, made.Text(c, r));
  return grid;
}

void PresentMadePuzzle(Session& session, const MadePuzzle& made, const HiddenExtras& hidden) {
  PuzzleModel& model = session.Model;
  model.Name.clear();
  // Written cell by cell, so the grid's revision only grows, as for any other change.
  model.Grid.SetSize(made.Rows, made.Cols);
  for (int r = 0; r < made.Rows; ++r)
    for (int c = 0; c < made.Cols; ++c) model.Grid.SetText(c, r, made.Text(c, r));
  session.PlaceGrid();
  model.ResetHighlights(true);
  model.Hidden = hidden;
  // Taken after every SetText above, so it is the revision of the grid just written.
  model.HiddenGridRevision = model.Grid.Revision();
  session.SetGridPresent(true);
  model.Commands.PlayEnabled = true;
  model.Commands.FindEnabled = true;
  model.Commands.SolveEnabled = true;
  model.Commands.EditGridEnabled = true;
  // Called once, after all four commands are enabled.
  session.CommandsChanged();
  StartAfresh(session);
}

std::vector<GridPos> HiddenMessageCells(const LetterGrid& grid, const std::vector<std::vector<GridPos>>& words,
                                        const std::string& messageText) {
  const std::vector<std::string> messageLetters = Characters(messageText);
  // Keys are (column, row), the same order the scan below looks them up in.
  std::set<std::pair<int, int>> used;
  for (const auto& cells : words)
    for (const GridPos& cell : cells) used.insert({cell.Col, cell.Row});
  std::vector<GridPos> cells;
  // Both loops stop as soon as the message has a cell for each of its letters.
  for (int r = 0; r < grid.RowCount() && cells.size() < messageLetters.size(); ++r)
    for (int c = 0; c < grid.ColCount() && cells.size() < messageLetters.size(); ++c) {
      if (grid.Text(c, r).empty() || used.count({c, r})) continue;
      // The first free cell that differs ends the search; for a message HI, free cells holding H
      // then X give the empty result.
      if (grid.Text(c, r) != messageLetters[cells.size()]) return {};
      // GridPos lists Row before Col.
      cells.push_back(GridPos{r, c});
    }
  // Too few free cells also gives the empty result; an empty message gives the empty result too.
  if (cells.size() < messageLetters.size()) return {};
  return cells;
}

}  // namespace glimmerset
