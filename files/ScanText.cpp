// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanText.h"

#include <algorithm>

#include "core/CommandError.h"
#include "core/Letters.h"
#include "stringutils.h"

namespace glimmerset {

std::optional<ScannedGrid> ParseScannedLines(const std::vector<std::string>& lines, const DigitQuestion& askDigit,
                                             const std::function<void()>& pump) {
  // A single line, for example, gives "List index out of bounds (1)".
  if (lines.size() < 2) throw CommandError("List index out of bounds (" + std::to_string(lines.size()) + ")");

  std::vector<std::string> cleaned;
  cleaned.reserve(lines.size());
  for (const auto& line : lines) {
    std::string clean = CleanScanLine(line, pump);
    // Only digits 2 to 9 are asked about, once per digit found in the line, so a line holding '3'
    // and '7' can ask twice. The first Abort returns at once, leaving later lines uncleaned.
    for (char digit = '2'; digit <= '9'; ++digit)
      if (clean.find(digit) != std::string::npos && !askDigit(digit)) return std::nullopt;
    cleaned.emplace_back(TrimControl(clean));
  }

  // Eleven lines give ten rows.
  const std::size_t rows = lines.size() - 1;
  // An empty first line still gives one column.
  const std::size_t cols = std::max<std::size_t>(static_cast<std::size_t>(CharacterCount(cleaned[0])), 1);
  const auto limit = static_cast<std::size_t>(kMaxScannedCells);
  // Each side is checked alone as well as their product: 2000 columns by 600 rows is refused
  // though both are under the limit.
  if (rows > limit || cols > limit || rows * cols > limit)
    throw CommandError("The scanned grid is too large: " + std::to_string(rows) + " rows by " + std::to_string(cols) +
                       " columns");
  ScannedGrid grid;
  grid.Rows = static_cast<int>(rows);
  grid.Cols = static_cast<int>(cols);
  cleaned.pop_back();  // the last line is no row
  // Rows are only cut to the width here, never padded.
  for (auto& row : cleaned) row = FirstCharacters(row, grid.Cols);
  grid.RowTexts = std::move(cleaned);
  return grid;
}

}  // namespace glimmerset
