// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreshPuzzle.h"

namespace glimmerset {

// Clears the answer colours in the model's table and on each list line, then tells the session the
// list changed, so the list is redrawn without colours. The score panel takes the text a newly
// built PuzzleModel holds there.
void StartAfresh(Session& session) {
  PuzzleModel& model = session.Model;
  model.GameRunning = false;
  model.Tracking = false;
  model.ClearAnswerMarks();
  model.ToFindCount = 0;
  model.HintCount = 0;
  model.CurrentAnswer = 1;
  model.CurrentLetter = 1;
  model.AnswerColours.Reset();
  for (AnswerLine& line : model.Answers) line.LineColour.reset();
  session.AnswerListChanged();
  model.Commands.PlayEnabled = true;
  session.CommandsChanged();
  session.SetWordText(std::string());
  session.SetStatus(SizePanel, GridSizeText(model.Grid.RowCount(), model.Grid.ColCount()));
  session.SetStatus(WordsPanel, AnswerCountText(model.AnswerCount));
  session.SetStatus(ScorePanel, PuzzleModel().Status[ScorePanel]);
  session.Redraw();
}

}  // namespace glimmerset
