// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/WebPuzzle.h"

#include <algorithm>
#include <utility>

#include "core/Letters.h"
#include "core/QuietPort.h"
#include "core/Session.h"
#include "core/SolveCommands.h"

namespace glimmerset::web {

namespace {

// A quiet port whose event pump is the caller's.
class PumpingPort : public QuietPort {
 public:
  explicit PumpingPort(const std::function<void()>& pump) : pump_(pump) {}
  void PumpEvents() override {
    if (pump_) pump_();
  }

 private:
  const std::function<void()>& pump_;
};

}  // namespace

WebPuzzle MakeWebPuzzle(const PuzzleModel& model, std::string title, const std::function<void()>& pump) {
  WebPuzzle puzzle;
  puzzle.Title = std::move(title);
  puzzle.SmallLetters = model.ShowsSmallLetters();
  for (int row = 0; row < model.Grid.RowCount(); ++row) {
    std::vector<std::string> cells;
    for (int col = 0; col < model.Grid.ColCount(); ++col) cells.push_back(model.Grid.Text(col, row));
    puzzle.Rows.push_back(std::move(cells));
  }

  PumpingPort port(pump);
  Session copy(port);
  copy.Model.Grid = model.Grid;
  copy.Model.GridPresent = true;
  const auto count = static_cast<std::size_t>(std::clamp(model.AnswerCount, 0, static_cast<int>(model.Answers.size())));
  const std::size_t listed = count <= kMostWebAnswers ? count : kMostWebAnswers - 1;
  puzzle.MoreAnswers = count - listed;
  copy.Model.AnswerCount = static_cast<int>(listed);
  for (int i = 0; i < copy.Model.AnswerCount; ++i) copy.Model.Answers.push_back(AnswerLine{model.Answers[static_cast<std::size_t>(i)].Text, {}});
  SolveCommands solver(copy);
  solver.SolveList(false);

  for (int n = 1; n <= copy.Model.AnswerCount; ++n) {
    WebAnswer answer;
    answer.Text = copy.Model.Answers[static_cast<std::size_t>(n) - 1].Text;
    answer.Colour = HighlightFor(n);
    answer.Present = copy.Model.AnswerColours.Get(n) == colours::Blue;
    if (answer.Present && !answer.Text.empty()) {
      answer.First = copy.Model.Paths.Get(n, 1);
      answer.Last = copy.Model.Paths.Get(n, CharacterCount(answer.Text));
    }
    puzzle.Answers.push_back(std::move(answer));
  }
  return puzzle;
}

}  // namespace glimmerset::web
