// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolveCommands.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Letters.h"

namespace glimmerset {

namespace {

constexpr int kReturnKey = 13;


}  // namespace

void SolveCommands::Find() {
  PuzzleModel& model = session_.Model;
  if (model.Busy) return;
  // Fewer than two characters is refused before anything changes, so the highlights and a running
  // game stay as they were.
  if (CharacterCount(model.WordText) < 2) {
    session_.Message("No valid word selected");
    return;
  }
  model.ResetHighlights(false);
  model.GameRunning = false;
  session_.SetWordText(UpperLetters(model.WordText));

  // The word is read back from the model after SetWordText, so the search and the status text use
  // the text that call left there.
  const std::string word = model.WordText;
  bool found = false;
  bool stopped = false;
  {
    Session::BusyScope busy(session_);
    found = finder_.FindWord(word, 1, true);
    stopped = model.StopRequested;
  }
  // Stop is tested first, because FindWord returns false when it is stopped and that would
  // otherwise be reported as a failure.
  if (stopped) {
    session_.SetStatus(MessagePanel, "Find stopped");
  } else if (found) {
    session_.SetStatus(MessagePanel, "Found " + word);
    session_.Play(SoundEffect::Won);
  } else {
    session_.Play(SoundEffect::Bad);
    session_.SetStatus(MessagePanel, "Glimmerset Failed");
  }
  session_.Redraw();
}

bool SolveCommands::WordKeyDown(int key) {
  if (key != kReturnKey) return false;
  Find();
  return true;
}

void SolveCommands::Solve() {
  PuzzleModel& model = session_.Model;
  if (model.Busy) return;
  if (model.AnswerCount <= 0 || !model.GridPresent) {
    session_.Message("Can't Solve. Check Answer list and Grid");
    return;
  }
  // Clear takes the old marks off and ends a game before the list is searched again.
  Clear();
  const int found = SolveList(true);
  if (stopped_) {
    session_.SetStatus(MessagePanel, "Solve stopped, Found " + std::to_string(found) + " words");
  } else if (found == model.AnswerCount) {
    session_.SetStatus(MessagePanel, "Found All " + std::to_string(found) + " words");
    session_.Play(SoundEffect::Won);
  } else {
    session_.Play(SoundEffect::Bad);
    session_.SetStatus(MessagePanel, "Glimmerset Failed, Found " + std::to_string(found) + " words");
  }
  session_.Redraw();
}

int SolveCommands::SolveList(bool mark) {
  PuzzleModel& model = session_.Model;
  // This is reset before the early returns, so Stopped() never reports an earlier run.
  stopped_ = false;
  if (model.Busy) return 0;
  // With nothing to solve the list keeps its lines: emptying it would lose the answers.
  if (model.AnswerCount <= 0) return 0;
  Session::BusyScope busy(session_);

  // The lines are moved out and the list emptied, then it is refilled one line at a time as each
  // is solved. Clear makes the moved-from vector surely empty.
  std::vector<AnswerLine> lines = std::move(model.Answers);
  model.Answers.clear();
  model.Answers.reserve(lines.size());
  session_.AnswerListChanged();

  // Only the lines the count covers are solved; any line beyond it stays as it was.
  const int solvable = std::min(model.AnswerCount, static_cast<int>(lines.size()));
  int found = 0;
  int solved = 0;
  // i is the 1-based answer number that FindWord and AnswerColours use.
  for (int i = 1; i <= solvable; ++i) {
    AnswerLine& line = lines[static_cast<std::size_t>(i - 1)];
    session_.SetWordText(line.Text);
    const bool present = finder_.FindWord(line.Text, i, mark);
    // The line whose search was stopped is not counted as solved, so it joins the uncoloured lines
    // below.
    if (model.StopRequested) {
      stopped_ = true;
      break;
    }
    ++solved;
    if (present) ++found;
    const Colour colour = present ? colours::Blue : colours::Red;
    model.AnswerColours.Set(i, colour);
    // Moving the text out is safe because the later loops start at solved and never read a moved
    // line again.
    model.Answers.push_back(AnswerLine{std::move(line.Text), colour});
    session_.AnswerListChanged();
  }
  // Answers a stop left unsolved are not coloured: they were neither found nor missed.
  for (int i = solved; i < solvable; ++i)
    model.Answers.push_back(AnswerLine{std::move(lines[static_cast<std::size_t>(i)].Text), std::nullopt});
  for (std::size_t i = static_cast<std::size_t>(solvable); i < lines.size(); ++i)
    model.Answers.push_back(std::move(lines[i]));
  // A further notice is sent only when lines were added after the loop. For example, a count of 3
  // over 5 lines, all solved, gives 3 < 5.
  if (static_cast<std::size_t>(solved) < lines.size()) session_.AnswerListChanged();
  return found;
}

void SolveCommands::Clear() {
  PuzzleModel& model = session_.Model;
  if (model.Busy) return;
  session_.ClearAnswers();
  model.Commands.PlayEnabled = true;
  session_.CommandsChanged();
  model.GameRunning = false;
}

void SolveCommands::SelChange(int line) {
  PuzzleModel& model = session_.Model;
  if (model.Busy) return;
  if (line < 0 || static_cast<std::size_t>(line) >= model.Answers.size()) return;
  if (model.AnswerColours.Get(line + 1) == colours::Green) return;
  session_.SetWordText(model.Answers[static_cast<std::size_t>(line)].Text);
  model.CurrentAnswer = line + 1;
  model.CurrentLetter = 1;
}

void SolveCommands::GridSelectCell(int /*col*/, int /*row*/) {}

}  // namespace glimmerset
