// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include <cstddef>
#include <string>

#include "AnswerPlaces.h"
#include "Letters.h"

namespace glimmerset {

// Refuses while busy, or when there is no answer list or no grid. Play is disabled before the
// check and enabled again only if the check is stopped or the game ends.
void Game::StartGame() {
  PuzzleModel& model = session_.Model;
  if (model.Busy) return;
  if (model.Answers.empty()) {
    session_.Message("No Answer list present");
    return;
  }
  if (!model.GridPresent) {
    session_.Message("No Grid Present");
    return;
  }
  model.Commands.PlayEnabled = false;
  session_.CommandsChanged();
  model.GameRunning = true;
  session_.ClearAnswers();

  // The check returns how many answers are present and leaves the found ones coloured Blue. The
  // loop below reads that colour to mark which answers the game can trace.
  const int present = commands_.SolveList(false);
  if (commands_.Stopped()) {
    // The check did not finish: no game starts.
    model.GameRunning = false;
    model.Commands.PlayEnabled = true;
    session_.CommandsChanged();
    session_.ClearAnswers();
    session_.SetStatus(MessagePanel, "Play stopped");
    return;
  }
  // With 10 answers listed and 10 present, this reads "All 10 words are present". With none
  // present, a message box is shown as well as the status.
  if (present == model.AnswerCount) {
    session_.SetStatus(MessagePanel, "All " + std::to_string(present) + " words are present");
  } else if (present == 0) {
    session_.SetStatus(MessagePanel, "All Answers are Missing");
    session_.Message("None of the listed answers are present in the Grid");
  } else {
    session_.SetStatus(MessagePanel, "Some Answers are Missing");
  }

  // The answers this check found are the ones the game can trace; the others keep whatever
  // cells their failed search left in the paths, which must not count.
  model.PresentInGame.assign(model.Answers.size(), false);
  // Bounded by both the list size and AnswerCount, so any entries past AnswerCount stay false.
  for (std::size_t i = 0; i < model.Answers.size() && static_cast<int>(i) < model.AnswerCount; ++i)
    model.PresentInGame[i] = model.AnswerColours.Get(static_cast<int>(i) + 1) == colours::Blue;
  model.ToFindCount = present;
  model.HintCount = 0;
  model.CurrentAnswer = 1;
  if (!model.Answers.empty()) session_.SetWordText(model.Answers.front().Text);
  model.ResetHighlights(false);
  session_.Redraw();

  model.CurrentLetter = 1;
  // With 7 present this reads "Found 0 out of 7  7 To Find".
  session_.SetStatus(ScorePanel, "Found 0 out of " + std::to_string(present) + "  " + std::to_string(present) +
                                     " To Find");
  session_.Announce("Game started: " + std::to_string(present) + " answers to find. First: " + model.WordText);
}

// A press is a hit either on the current letter's recorded cell, or on the first letter of another
// place of the answer. Any other press counts an error. Once the errors pass AllowedErrors the
// game is cleared: with 3 allowed, the fourth wrong press ends it.
void Game::PressCell(int col, int row) {
  PuzzleModel& model = session_.Model;
  if (model.Busy) return;
  if (!model.GameRunning) {
    session_.Message("Press \"Play\" to start the game");
    return;
  }
  session_.SetStatus(CellPanel, CoordinateText(col, row));
  // A cell without a letter (outside a shaped puzzle) is neither a hit nor an error.
  if (model.Grid.Contains(col, row) && model.Grid.Text(col, row).empty()) return;
  // The recorded path is tried first, so TakeOtherPlace rewrites the path only when the press
  // misses it.
  if (IsExpectedCell(col, row) || TakeOtherPlace(col, row)) {
    model.MarkFound(col, row, model.CurrentAnswer);
    // Tracking lets MoveOverCell and StopTracing act on the trace begun here.
    model.Tracking = true;
    session_.Redraw();
    return;
  }
  session_.Play(SoundEffect::Bad);
  ++model.ErrorCount;
  session_.SetStatus(ScorePanel, ScoreLine());
  if (model.ErrorCount > model.AllowedErrors) {
    session_.Announce("Game over after " + std::to_string(model.ErrorCount) + " errors");
    session_.Message("You made " + std::to_string(model.ErrorCount) + " Errors, GAME OVER");
    commands_.Clear();
    return;
  }
  session_.Announce("Wrong press, " + std::to_string(model.ErrorCount) + " of " +
                    std::to_string(model.AllowedErrors) + " errors allowed");
}

// CurrentLetter stays at 1 after the press, so the first move over the pressed cell advances it to
// 2. Only the current letter's cell counts, so skipping a cell stalls the trace. For a 4-letter
// answer, reaching letter 4 completes it.
void Game::MoveOverCell(int col, int row) {
  PuzzleModel& model = session_.Model;
  if (model.Busy || !model.Tracking) return;
  session_.SetStatus(CellPanel, CoordinateText(col, row));
  // Outside a game the trace stands still: only the pointer position is reported.
  if (!model.GameRunning || !IsExpectedCell(col, row)) return;

  model.MarkFound(col, row, model.CurrentAnswer);
  if (model.CurrentLetter < CharacterCount(model.WordText)) {
    ++model.CurrentLetter;
    session_.Redraw();
    return;
  }
  CompleteAnswer();
}

// When FoundCount reaches ToFindCount the game ends, FoundCount returns to 0 and Play is enabled.
void Game::CompleteAnswer() {
  PuzzleModel& model = session_.Model;
  ++model.FoundCount;
  model.Tracking = false;
  session_.Redraw();
  session_.Play(SoundEffect::Won);

  // Copied because SetWordText below replaces WordText with the next answer.
  const std::string answer = model.WordText;
  if (model.FoundCount == model.ToFindCount) {
    session_.Announce("Found " + answer + ". Glimmerset completed: all " + std::to_string(model.ToFindCount) +
                      " answers found with " + std::to_string(model.ErrorCount) + " errors and " +
                      std::to_string(model.HintCount) + " hints");
    session_.Message("Found " + answer + " Glimmerset Completed " + HintsUsedText(model.HintCount));
    model.FoundCount = 0;
    model.Commands.PlayEnabled = true;
    session_.CommandsChanged();
    model.GameRunning = false;
  } else {
    session_.Message("Found " + answer);
  }

  model.AnswerColours.Set(model.CurrentAnswer, colours::Green);
  for (std::size_t i = 0; i < model.Answers.size(); ++i)
    model.Answers[i].LineColour = model.AnswerColours.Get(static_cast<int>(i) + 1);
  session_.AnswerListChanged();

  // The next answer is the first in list order not yet Green; 0 when all are Green, and the word
  // box then keeps the last answer.
  model.CurrentAnswer = 0;
  for (std::size_t i = 0; i < model.Answers.size(); ++i) {
    if (model.AnswerColours.Get(static_cast<int>(i) + 1) != colours::Green) {
      model.CurrentAnswer = static_cast<int>(i) + 1;
      break;
    }
  }
  if (model.CurrentAnswer > 0)
    session_.SetWordText(model.Answers[static_cast<std::size_t>(model.CurrentAnswer - 1)].Text);
  else if (!model.Answers.empty())
    session_.SetWordText(model.Answers.back().Text);

  session_.SetStatus(ScorePanel, ScoreLine());
  model.CurrentLetter = 1;
  session_.Redraw();
  // Only while the game runs; the final answer was announced above.
  if (model.GameRunning)
    session_.Announce("Found " + answer + ", " + std::to_string(model.FoundCount) + " of " +
                      std::to_string(model.ToFindCount) + (model.CurrentAnswer > 0 ? ". Next: " + model.WordText : ""));
}

// Restores the look of path cells 1 to CurrentLetter of the current answer, the cells this trace
// marked.
void Game::StopTracing() {
  PuzzleModel& model = session_.Model;
  if (model.Busy || !model.Tracking) return;
  model.Tracking = false;
  if (model.GameRunning && model.IsPresentInGame(model.CurrentAnswer))
    for (int k = 1; k <= model.CurrentLetter; ++k) RestoreLook(model.Paths.Get(model.CurrentAnswer, k));
  model.CurrentLetter = 1;
  session_.Redraw();
  session_.Announce("Trace stopped");
}

// A cell shared with another answer already found in this game gets that answer's mark back; any
// other cell gets the default look.
void Game::RestoreLook(GridPos cell) {
  PuzzleModel& model = session_.Model;
  if (!cell.IsSet() || !model.Grid.Contains(cell.Col, cell.Row)) return;
  for (std::size_t i = 0; i < model.Answers.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    if (n == model.CurrentAnswer || !model.IsPresentInGame(n) || model.AnswerColours.Get(n) != colours::Green) continue;
    const int length = CharacterCount(model.Answers[i].Text);
    for (int k = 1; k <= length; ++k)
      if (model.Paths.Get(n, k) == cell) {
        model.MarkFound(cell.Col, cell.Row, n);
        return;
      }
  }
  model.Grid.SetRecord(cell.Col, cell.Row, model.DefaultLook());
}

// Counts a hint and returns the current answer's first cell. Returns nothing when busy, outside a
// game, for an answer not present, or when that cell lies outside the grid. The announcement
// counts from 1: Row 0, Col 2 reads "row 1, column 3".
std::optional<GridPos> Game::Hint() {
  PuzzleModel& model = session_.Model;
  if (model.Busy || !model.GameRunning || !model.IsPresentInGame(model.CurrentAnswer)) return std::nullopt;
  const GridPos first = model.Paths.Get(model.CurrentAnswer, 1);
  if (!model.Grid.Contains(first.Col, first.Row)) return std::nullopt;
  ++model.HintCount;
  session_.Announce("Hint: " + model.WordText + " starts at row " + std::to_string(first.Row + 1) + ", column " +
                    std::to_string(first.Col + 1));
  return first;
}

// 0 gives "", 1 gives "(1 hint used)", 3 gives "(3 hints used)".
std::string Game::HintsUsedText(int hints) {
  if (hints <= 0) return "";
  return "(" + std::to_string(hints) + (hints == 1 ? " hint" : " hints") + " used)";
}

// Only at the first letter: when the answer can also be read starting at this cell, that place's
// cells overwrite path entries from 1, so later moves follow the new path.
bool Game::TakeOtherPlace(int col, int row) {
  PuzzleModel& model = session_.Model;
  if (model.CurrentLetter != 1 || !model.IsPresentInGame(model.CurrentAnswer) ||
      static_cast<std::size_t>(model.CurrentAnswer) > model.Answers.size())
    return false;
  const std::string& answer = model.Answers[static_cast<std::size_t>(model.CurrentAnswer) - 1].Text;
  const auto place = PlaceStartingAt(model.Grid, answer, col, row);
  if (!place) return false;
  for (std::size_t k = 0; k < place->size(); ++k) model.Paths.Set(model.CurrentAnswer, static_cast<int>(k) + 1, (*place)[k]);
  return true;
}

bool Game::IsExpectedCell(int col, int row) const {
  const PuzzleModel& model = session_.Model;
  if (!model.Grid.Contains(col, row) || !model.IsPresentInGame(model.CurrentAnswer)) return false;
  const GridPos expected = model.Paths.Get(model.CurrentAnswer, model.CurrentLetter);
  return expected.IsSet() && expected.Col == col && expected.Row == row;
}

// Found 2 of 5 with 1 error reads "Found 2 out of 5  3 To Find  1 Errors".
std::string Game::ScoreLine() const {
  const PuzzleModel& model = session_.Model;
  return "Found " + std::to_string(model.FoundCount) + " out of " + std::to_string(model.ToFindCount) + "  " +
         std::to_string(model.ToFindCount - model.FoundCount) + " To Find  " + std::to_string(model.ErrorCount) +
         " Errors";
}

// Prints col and row as passed, without the +1 that Hint adds.
std::string Game::CoordinateText(int col, int row) {
  return "Col " + std::to_string(col) + ",Row " + std::to_string(row);
}

}  // namespace glimmerset
