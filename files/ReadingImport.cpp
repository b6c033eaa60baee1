// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingImport.h"

#include <algorithm>

#include "AnswerFile.h"
#include "GridLetters.h"
#include "core/Letters.h"

namespace glimmerset {

void TakePuzzleReading(Session& session, const std::vector<std::string>& rows, const std::vector<std::string>& answers) {
  // An empty reading changes nothing: the grid, commands and answers stay as they were.
  if (rows.empty()) return;
  std::vector<std::vector<char32_t>> cells;
  std::size_t cols = 0;
  for (const auto& row : rows) {
    cells.push_back(CodePoints(row));
    cols = std::max(cols, cells.back().size());
  }
  // The column count is the longest row's number of code points, at least 1. Cells beyond a
  // shorter row's end are not set here.
  LetterGrid grid(static_cast<int>(rows.size()), static_cast<int>(std::max<std::size_t>(cols, 1)));
  for (std::size_t r = 0; r < cells.size(); ++r)
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      const char32_t letter = cells[r][c];
      // SetText takes the column first. Characters that are not grid letters, such as '?' or a
      // blank, become empty cells.
      grid.SetText(static_cast<int>(c), static_cast<int>(r), IsGridLetter(letter) ? Utf8Of(letter) : std::string());
    }
  PuzzleModel& model = session.Model;
  // The grid must be in the model before PresentNewGrid shows it.
  model.Grid = std::move(grid);
  session.PresentNewGrid(true);
  CommandState& commands = model.Commands;
  commands.PlayEnabled = commands.SolveEnabled = commands.FindEnabled = commands.EditGridEnabled = true;
  session.CommandsChanged();
  std::vector<std::string> words;
  for (const std::string& answer : answers) {
    std::string word = GridLettersOf(answer);
    // Answers whose grid letters number fewer than two are dropped before the list is set.
    if (CharacterCount(word) >= 2) words.push_back(std::move(word));
  }
  SetAnswerWords(session, std::move(words));
}

}  // namespace glimmerset
