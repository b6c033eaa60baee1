// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PrintPageText: the texts of the printed puzzle page, taken from the puzzle of the moment: one
// line per grid row with a blank before, between and after the letters, and the answers shared
// out over the page's four answer columns in list order. A plain function of the model. A puzzle
// for young readers is printed in small letters.

#include <array>
#include <string>
#include <vector>

#include "core/LetterGrid.h"
#include "core/PuzzleModel.h"

namespace glimmerset::page {

// How many answers the four columns hold at the page's usual size: 11, then 10, 10 and 10.
inline constexpr std::array<int, 4> kColumnCapacity = {11, 10, 10, 10};
inline constexpr int kUsualAnswerCapacity = 41;
// The most answer lines the pages print: a few pages at the smallest type. A longer list (a
// dictionary loaded as the answer list) would take hundreds of pages and minutes to draw.
inline constexpr int kMostAnswerLines = 1000;
// Each grid line takes 7.5 mm of the page (17 pixels at the 60 % design scale, 96 pixels an inch).
inline constexpr double kGridLineHeightMm = 7.5;

struct PrintPageText {
  std::vector<std::string> GridLines;
  std::vector<std::vector<std::string>> Cells;  // the cell texts, row after row, as the lines print them
  std::array<std::vector<std::string>, 4> AnswerColumns;
  // The grid block's height before any shrinking for a large grid.
  double GridHeightMm = 0;
};

// One grid row as the page prints it: " C A T " for a row holding C, A and T; an empty cell
// adds just its blank.
std::string PrintedRow(const LetterGrid& grid, int row);

// How many answers of a list of `count` the pages print: all up to kMostAnswerLines; of a longer
// list one line fewer, the last line being MoreAnswersNote for the rest.
std::size_t PrintedAnswerCount(std::size_t count);
// How many bonus words of `bonus` an answer key prints after `printed` of `answers` answers: the
// bonus words share the answers' bound of kMostAnswerLines, one line of which then tells how many
// more there are.
std::size_t PrintedBonusCount(std::size_t printed, std::size_t answers, std::size_t bonus);
// The line that ends a list too long for the page: "… and 99,893 more" in the user's language.
std::string MoreAnswersNote(std::size_t notPrinted);

// Shares the answers out over the four columns in list order. Up to 41 answers fill the columns
// as 11, 10, 10 and 10; a longer list is shared evenly (the first columns one more where it does
// not divide).
std::array<std::vector<std::string>, 4> SplitAnswers(const std::vector<std::string>& answers);

// Fills the page from the grid and the answer list, whether or not a grid is present; with
// smallLetters the letters of the grid and the answers are printed in small letters.
PrintPageText FillPrintPage(const LetterGrid& grid, const std::vector<AnswerLine>& answers, bool smallLetters = false);
inline PrintPageText FillPrintPage(const PuzzleModel& model) {
  return FillPrintPage(model.Grid, model.Answers, model.ShowsSmallLetters());
}

}  // namespace glimmerset::page
