// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/SelfCheck.h"

#include <array>
#include <map>
#include <set>

#include "picture/letters/Alphabet.h"
#include "core/Letters.h"
#include "core/PuzzleSolution.h"

namespace glimmerset::picture {

namespace {

// A cell may be repaired only where the recognizer doubts it and its second guess is the letter
// wanted, or where it holds no glyph at all (its letter gone in print): a cell read surely is
// never changed.
bool MayTake(const CellReading& cell, char32_t letter) {
  return cell.Uncertain && (cell.RunnerUp == letter || (!cell.Letter && !cell.RunnerUp));
}

constexpr std::array<std::array<int, 2>, 8> kSteps{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
constexpr int kMostRepairs = 2;

}  // namespace

LetterGrid GridOfCells(const std::vector<CellReading>& cells, int rows, int cols) {
  LetterGrid grid(rows, cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      grid.SetText(c, r, Utf8Of(cells[static_cast<std::size_t>(r * cols + c)].Letter));
    }
  return grid;
}

namespace {

std::vector<bool> FoundOf(const std::vector<CellReading>& cells, int rows, int cols, const std::vector<std::string>& answers) {
  std::vector<bool> found;
  for (const AnswerPlace& place : SolvePuzzle(GridOfCells(cells, rows, cols), answers)) found.push_back(place.Present);
  return found;
}

// Every line on which the answer reads with one or two uncertain cells taken at their runner-up.
std::vector<std::vector<CellRepair>> RepairsFor(const std::vector<CellReading>& cells, int rows, int cols, const std::u32string& answer,
                                                const std::string& printed) {
  std::vector<std::vector<CellRepair>> lines;
  const int n = static_cast<int>(answer.size());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      for (const auto& step : kSteps) {
        const int endRow = r + step[0] * (n - 1), endCol = c + step[1] * (n - 1);
        if (endRow < 0 || endRow >= rows || endCol < 0 || endCol >= cols) continue;
        std::vector<CellRepair> repairs;
        bool possible = true;
        for (int k = 0; k < n && possible; ++k) {
          const int row = r + step[0] * k, col = c + step[1] * k;
          const CellReading& cell = cells[static_cast<std::size_t>(row * cols + col)];
          if (cell.Letter == answer[static_cast<std::size_t>(k)]) continue;
          possible = cell.Uncertain && cell.RunnerUp == answer[static_cast<std::size_t>(k)] &&
                     static_cast<int>(repairs.size()) < kMostRepairs;
          // A cell that one line needs twice in different letters cannot serve.
          for (const CellRepair& other : repairs) possible &= !(other.Row == row && other.Col == col);
          if (possible) repairs.push_back({row, col, cell.Letter, cell.RunnerUp, printed});
        }
        if (possible && !repairs.empty()) lines.push_back(std::move(repairs));
      }
  return lines;
}

// The cells of the only line of the grid that reads the word with at most most letters
// different (none the same line read backwards), or nothing.
std::vector<GridPos> NearestLine(const std::vector<CellReading>& cells, int rows, int cols, const std::u32string& word, int most) {
  const int n = static_cast<int>(word.size());
  std::vector<GridPos> best;
  std::u32string bestLetters;
  int matches = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      for (const auto& step : kSteps) {
        const int endRow = r + step[0] * (n - 1), endCol = c + step[1] * (n - 1);
        if (endRow < 0 || endRow >= rows || endCol < 0 || endCol >= cols) continue;
        std::u32string line;
        std::vector<GridPos> places;
        int different = 0;
        for (int k = 0; k < n && different <= most; ++k) {
          const int row = r + step[0] * k, col = c + step[1] * k;
          const char32_t letter = cells[static_cast<std::size_t>(row * cols + col)].Letter;
          line += letter ? letter : U'?';
          places.push_back({row, col});
          different += letter != word[static_cast<std::size_t>(k)];
        }
        if (different > most) continue;
        if (line != bestLetters) ++matches;
        bestLetters = line;
        best = std::move(places);
      }
  return matches == 1 ? best : std::vector<GridPos>();
}

// A group of alike glyphs that the engine took for another letter throughout (I for L, F for
// E): where the missing items lie on one line of the grid each, with a letter in three at most
// different, two items or more say the same other letter at the group's cells, and more often
// than answers found pass through them. The whole group takes the list's letter, and the list
// stays as printed.
void SettleGroupsByList(std::vector<CellReading>& cells, int rows, int cols, const std::vector<std::string>& answers,
                        const std::vector<std::u32string>& letters, const std::vector<bool>& sure, std::vector<bool>& found,
                        CheckResult& result) {
  std::map<std::pair<int, char32_t>, std::set<std::size_t>> against;  // (group, the list's letter) -> items saying it
  std::map<std::pair<int, char32_t>, std::set<int>> claimed;          // the group's cells they say it at
  for (std::size_t a = 0; a < answers.size(); ++a) {
    const int n = static_cast<int>(letters[a].size());
    if (found[a] || !sure[a] || n < 4) continue;
    const std::vector<GridPos> line = NearestLine(cells, rows, cols, letters[a], std::max(1, n / 3));
    for (std::size_t k = 0; k < line.size(); ++k) {
      const CellReading& cell = cells[static_cast<std::size_t>(line[k].Row * cols + line[k].Col)];
      if (cell.Group >= 0 && cell.Letter && cell.Letter != letters[a][k]) {
        against[{cell.Group, letters[a][k]}].insert(a);
        claimed[{cell.Group, letters[a][k]}].insert(line[k].Row * cols + line[k].Col);
      }
    }
  }
  if (against.empty()) return;
  std::map<int, std::set<std::size_t>> through;  // group -> answers found through its cells
  const auto places = SolvePuzzle(GridOfCells(cells, rows, cols), answers);
  for (std::size_t a = 0; a < places.size(); ++a)
    for (const GridPos& pos : places[a].Cells) {
      const CellReading& cell = cells[static_cast<std::size_t>(pos.Row * cols + pos.Col)];
      if (cell.Group >= 0) through[cell.Group].insert(a);
    }
  std::map<int, int> members;  // group -> its cells
  for (const CellReading& cell : cells)
    if (cell.Group >= 0) ++members[cell.Group];
  std::map<int, std::pair<char32_t, std::size_t>> settled;  // group -> the list's letter, the items saying it
  for (const auto& [key, items] : against) {
    const auto& [group, letter] = key;
    if (items.size() < 2 || items.size() <= 2 * through[group].size()) continue;
    // A few cells of a large group are a few glyphs misplaced in it, not the group misread.
    if (claimed[key].size() < 2 || 4 * claimed[key].size() < static_cast<std::size_t>(members[group])) continue;
    if (!settled.count(group) || settled[group].second < items.size()) settled[group] = {letter, items.size()};
  }
  for (const auto& [group, choice] : settled) {
    const std::size_t witness = *against[{group, choice.first}].begin();
    for (int i = 0; i < rows * cols; ++i) {
      CellReading& cell = cells[static_cast<std::size_t>(i)];
      if (cell.Group != group || !cell.Letter || cell.Letter == choice.first || !MayTake(cell, choice.first)) continue;
      result.Repairs.push_back({i / cols, i % cols, cell.Letter, choice.first, answers[witness]});
      cell.RunnerUp = cell.Letter;
      cell.Letter = choice.first;
    }
  }
  if (!settled.empty()) found = FoundOf(cells, rows, cols, answers);
}

}  // namespace

std::vector<std::string> GridRows(const std::vector<CellReading>& cells, int rows, int cols) {
  std::vector<std::string> lines;
  for (int r = 0; r < rows; ++r) {
    std::string line;
    for (int c = 0; c < cols; ++c) {
      const char32_t letter = cells[static_cast<std::size_t>(r * cols + c)].Letter;
      line += letter ? Utf8Of(letter) : std::string("?");
    }
    lines.push_back(line);
  }
  return lines;
}

CheckResult CheckAgainstPuzzle(std::vector<CellReading>& cells, int rows, int cols, const std::vector<std::string>& answers,
                               const std::vector<bool>& sureAnswers) {
  CheckResult result;
  std::vector<bool> sure = sureAnswers;
  sure.resize(answers.size(), true);
  std::vector<std::u32string> letters;
  for (const std::string& answer : answers) {
    const std::vector<char32_t> codes = CodePoints(answer);
    letters.emplace_back(codes.begin(), codes.end());
  }
  std::vector<bool> found = FoundOf(cells, rows, cols, answers);
  // A group of glyphs read as another letter, as the list shows in several items.
  SettleGroupsByList(cells, rows, cols, answers, letters, sure, found, result);
  // Then cells: each missing answer that one line of runner-ups completes.
  for (std::size_t a = 0; a < answers.size(); ++a) {
    if (found[a] || !sure[a] || letters[a].size() < 2) continue;
    const auto lines = RepairsFor(cells, rows, cols, letters[a], answers[a]);
    if (lines.empty()) continue;
    // The line that needs the fewest changes, when it is the only one that needs so few.
    std::size_t best = 0;
    int ties = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].size() < lines[best].size()) best = i, ties = 0;
      else if (i != best && lines[i].size() == lines[best].size()) ++ties;
    }
    if (ties > 0) continue;
    for (const CellRepair& repair : lines[best]) {
      CellReading& cell = cells[static_cast<std::size_t>(repair.Row * cols + repair.Col)];
      cell.RunnerUp = cell.Letter;
      cell.Letter = repair.Taken;
      result.Repairs.push_back(repair);
    }
    found = FoundOf(cells, rows, cols, answers);
  }
  // Last, list items still missing that one line of the grid reads with a letter in four (at
  // most two) different, each a cell left unread or in doubt: those cells take the list's letters.
  for (std::size_t a = 0; a < answers.size(); ++a) {
    const std::u32string& word = letters[a];
    if (found[a] || !sure[a] || word.size() < 5) continue;
    const std::vector<GridPos> line = NearestLine(cells, rows, cols, word, std::min<int>(2, static_cast<int>(word.size()) / 4));
    if (line.empty()) continue;
    auto cellAt = [&](std::size_t k) -> CellReading& { return cells[static_cast<std::size_t>(line[k].Row * cols + line[k].Col)]; };
    bool doubtful = true;
    for (std::size_t k = 0; k < line.size(); ++k)
      if (cellAt(k).Letter != word[k]) doubtful &= MayTake(cellAt(k), word[k]);
    if (!doubtful) continue;
    for (std::size_t k = 0; k < line.size(); ++k) {
      CellReading& cell = cellAt(k);
      if (cell.Letter == word[k]) continue;
      result.Repairs.push_back({line[k].Row, line[k].Col, cell.Letter, word[k], answers[a]});
      cell.RunnerUp = cell.Letter;
      cell.Letter = word[k];
    }
    found = FoundOf(cells, rows, cols, answers);
  }
  // A cell on a found answer reads as the list says: it is no longer in doubt.
  for (const AnswerPlace& place : SolvePuzzle(GridOfCells(cells, rows, cols), answers)) {
    result.Found.push_back(place.Present);
    for (const GridPos& pos : place.Cells) cells[static_cast<std::size_t>(pos.Row * cols + pos.Col)].Uncertain = false;
  }
  return result;
}

}  // namespace glimmerset::picture
