// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FoundCells.h"

#include <algorithm>

namespace glimmerset {

namespace {

// The longest path an answer can have in the largest grid.
constexpr int kMaxPathLetters = 40;

std::vector<GridPos> PathOf(const PathTable& paths, int n) {
  std::vector<GridPos> path;
  for (int k = 1; k <= kMaxPathLetters && paths.Get(n, k).IsSet(); ++k) path.push_back(paths.Get(n, k));
  return path;
}

// Outside a game an answer is marked when its colour shows on its path (crossings show only
// the answer marked last).
bool ShowsItsColour(const PuzzleModel& model, int n, const std::vector<GridPos>& path) {
  for (const GridPos& pos : path) {
    const Tspec* record = model.Grid.Record(pos.Col, pos.Row);
    if (record && record->Colour == HighlightFor(n)) return true;
  }
  return false;
}

}  // namespace

std::vector<int> FoundAnswersAt(const PuzzleModel& model, int col, int row) {
  std::vector<int> found;
  if (!model.Grid.Contains(col, row)) return found;
  const GridPos cell{row, col};
  const bool inGame = !model.PresentInGame.empty();
  for (std::size_t i = 0; i < model.Answers.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::vector<GridPos> path = PathOf(model.Paths, n);
    if (std::find(path.begin(), path.end(), cell) == path.end()) continue;
    // In a game only completed answers count; a half-traced one is marked but not yet found.
    const bool shown = inGame ? model.IsPresentInGame(n) && model.AnswerColours.Get(n) == colours::Green
                              : ShowsItsColour(model, n, path);
    if (shown) found.push_back(n);
  }
  return found;
}

}  // namespace glimmerset
