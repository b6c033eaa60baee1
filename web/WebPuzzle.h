// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WebPuzzle: one puzzle as the web page needs it: its title, the grid's letters row by row, and
// each answer with its colour, whether it lies in the grid, and where (its first and last
// letters), found by the program's own solver on a copy of the puzzle, so the puzzle the window
// holds stays as it is.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Colour.h"
#include "core/PathTable.h"
#include "core/PuzzleModel.h"

namespace glimmerset::web {

struct WebAnswer {
  std::string Text;
  glimmerset::Colour Colour = 0;  // the answer's mark in the grid (HighlightFor its number)
  bool Present = false;           // the solver found it in the grid
  // Its first and last letters' cells, when present.
  std::optional<GridPos> First;
  std::optional<GridPos> Last;
};

// The most answer lines a web page lists, as the printed page does: a list much longer (a
// dictionary loaded as the answer list) would make a page of many megabytes that no one plays,
// and cost its solving and its memory for nothing. A longer list shows one line fewer, the last
// one telling how many more there are.
inline constexpr std::size_t kMostWebAnswers = 1000;

struct WebPuzzle {
  std::string Title;
  std::vector<std::vector<std::string>> Rows;  // Rows[row][col]: the cell's letter
  std::vector<WebAnswer> Answers;
  std::size_t MoreAnswers = 0;  // answers of the list beyond those the page lists
  bool SmallLetters = false;  // shown in small letters, for young readers (the letters stay capitals)
};

// The puzzle of a model: its grid and its answer list (the lines the answer count covers, at most
// kMostWebAnswers of them), solved by the batch search, in small letters when the maker made the
// grid for young readers. The search calls pump, when given, between rows of the grid and before
// each answer; what pump throws ends the making.
WebPuzzle MakeWebPuzzle(const PuzzleModel& model, std::string title, const std::function<void()>& pump = {});

}  // namespace glimmerset::web
