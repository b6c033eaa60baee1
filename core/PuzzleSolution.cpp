// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleSolution.h"

#include "BatchSearch.h"

namespace glimmerset {

std::vector<AnswerPlace> SolvePuzzle(const LetterGrid& grid, const std::vector<std::string>& answers) {
  // All answers go into one SearchedWords, so a single BatchSearch serves the list; each answer
  // takes only its first place.
  SearchedWords searched;
  for (const std::string& answer : answers) searched.Add(answer);
  const BatchSearch search(grid, searched);
  std::vector<AnswerPlace> places;
  places.reserve(answers.size());
  for (const std::string& answer : answers) {
    std::optional<WordPlace> place = search.FirstPlaceOf(answer);
    // A missing answer still gets its entry, not present and with no cells.
    places.push_back(AnswerPlace{answer, place.has_value(), place ? std::move(place->Cells) : std::vector<GridPos>{}});
  }
  return places;
}

}  // namespace glimmerset
