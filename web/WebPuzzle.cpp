// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/WebPuzzle.h"

#include <algorithm>
#include <utility>

#include "core/BatchSearch.h"
#include "core/Colour.h"

namespace glimmerset::web {

WebPuzzle MakeWebPuzzle(const PuzzleModel& model, std::string title, const std::function<void()>& pump) {
  WebPuzzle puzzle;
  puzzle.Title = std::move(title);
  puzzle.SmallLetters = model.ShowsSmallLetters();
  for (int row = 0; row < model.Grid.RowCount(); ++row) {
    std::vector<std::string> cells;
    for (int col = 0; col < model.Grid.ColCount(); ++col) cells.push_back(model.Grid.Text(col, row));
    puzzle.Rows.push_back(std::move(cells));
  }

  // Solved as Solve solves it, with the batch search: each answer at the place Solve marks. A
  // list longer than a page lists is shown and solved as far as a page lists it.
  const auto count = static_cast<std::size_t>(std::clamp(model.AnswerCount, 0, static_cast<int>(model.Answers.size())));
  const std::size_t listed = count <= kMostWebAnswers ? count : kMostWebAnswers - 1;
  puzzle.MoreAnswers = count - listed;
  SearchedWords searched;
  for (std::size_t i = 0; i < listed; ++i) searched.Add(model.Answers[i].Text);
  const BatchSearch search(model.Grid, searched, pump);
  for (int n = 1; n <= static_cast<int>(listed); ++n) {
    if (pump) pump();
    WebAnswer answer;
    answer.Text = model.Answers[static_cast<std::size_t>(n) - 1].Text;
    answer.Colour = HighlightFor(n);
    const std::optional<WordPlace> place = search.FirstPlaceOf(answer.Text);
    answer.Present = place.has_value();
    if (place) {
      answer.First = place->Cells.front();
      answer.Last = place->Cells.back();
    }
    puzzle.Answers.push_back(std::move(answer));
  }
  return puzzle;
}

}  // namespace glimmerset::web
