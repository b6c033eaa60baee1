// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridText.h"

#include <algorithm>
#include <cstdint>

#include "core/CommandError.h"
#include "stringutils.h"

namespace glimmerset {

namespace {

[[noreturn]] void MissingLine(std::size_t index) {
  throw GridLineError("List index out of bounds (" + std::to_string(index) + ")", index);
}

// A count line quoted in a message is cut to this many characters, with an ellipsis after them:
// a whole line of a file that is no grid file at all would fill the screen.
constexpr std::size_t kQuotedCharacters = 40;

std::string QuotedLine(const std::string& line) {
  if (line.size() <= kQuotedCharacters) return line;
  return line.substr(0, kQuotedCharacters) + "\u2026";
}

int CountLine(const std::vector<std::string>& lines, std::size_t index) {
  if (index >= lines.size()) MissingLine(index);
  auto value = ParseWholeNumber(lines[index]);
  if (!value) throw GridLineError("'" + QuotedLine(lines[index]) + "' is not a valid integer value", index);
  return std::max(*value, 1);
}

}  // namespace

GridText ParseGridLines(const std::vector<std::string>& lines) {
  GridText grid;
  grid.Rows = CountLine(lines, 0);
  grid.Cols = CountLine(lines, 1);
  // Counts up to 2^31 each: the product of the padded counts fits 64 bits.
  const std::uint64_t needed =
      2 + (static_cast<std::uint64_t>(grid.Rows) + 1) * (static_cast<std::uint64_t>(grid.Cols) + 1);
  if (lines.size() < needed) MissingLine(lines.size());

  grid.Cells.reserve(static_cast<std::size_t>(grid.Rows) * static_cast<std::size_t>(grid.Cols));
  std::size_t next = 2;
  for (int r = 0; r < grid.Rows; ++r) {
    for (int c = 0; c < grid.Cols; ++c) grid.Cells.push_back(lines[next++]);
    ++next;  // the outside position at column C
  }
  return grid;
}

std::string GridLinesFault(const std::vector<std::string>& lines, const std::string& name) {
  const std::size_t total = lines.size();
  if (total < 2) return name + " ends after line " + std::to_string(total) + ", before the counts of rows and columns that begin a grid file";
  const char* what[] = {"rows", "columns"};
  int counts[2] = {1, 1};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto value = ParseWholeNumber(lines[i]);
    if (!value) return "line " + std::to_string(i + 1) + " of " + name + " is to hold the grid's count of " + what[i];
    if (*value < 1)
      return "line " + std::to_string(i + 1) + " of " + name + " gives a count of " + std::to_string(*value) +
             ": a grid has at least 1 row and 1 column";
    counts[i] = *value;
  }
  return name + " ends after line " + std::to_string(total) + ", before the last cells of its " + std::to_string(counts[0]) +
         " by " + std::to_string(counts[1]) + " grid";
}

std::vector<std::string> GridFileLines(const LetterGrid& grid) {
  const int rows = grid.RowCount();
  const int cols = grid.ColCount();
  std::vector<std::string> lines;
  lines.reserve(2 + static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(cols + 1));
  lines.push_back(std::to_string(rows));
  lines.push_back(std::to_string(cols));
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) lines.push_back(grid.Text(c, r));  // outside positions read empty
  return lines;
}

}  // namespace glimmerset
