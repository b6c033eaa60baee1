// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridFile.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "GridText.h"
#include "core/CommandError.h"
#include "UnicodeLetters.h"
#include "TextFile.h"

namespace glimmerset {

namespace {

// A cell with a small letter in capitals as answers are put (ß as ẞ, ά as Α); any other cell,
// capitals with their accents included, as it stands.
std::string InCapitals(std::string cell) {
  const QString text = QString::fromStdString(cell);
  const bool small = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLower(); });
  return small ? UnicodeUpperLetters(cell) : cell;
}

}  // namespace

void ReadGridFile(Session& session, ProgramSettings& settings, const QString& fileName) {
  const std::vector<std::string> lines = ReadFileLines(fileName, kGridFileLimit);
  GridText text;
  try {
    text = ParseGridLines(lines);
  } catch (const CommandError& error) {
    throw CommandError(error.what(), GridLinesFault(lines, DisplayName(fileName)));
  }

  PuzzleModel& model = session.Model;
  // Small letters are taken in capitals, as answers are, so that a grid written by hand in small
  // letters holds its words. The new grid is built aside, so that a failure on the way (even of memory) leaves the puzzle
  // and the remembered name as they were.
  LetterGrid grid(text.Rows, text.Cols);
  for (int r = 0; r < text.Rows; ++r)
    for (int c = 0; c < text.Cols; ++c)
      grid.SetText(c, r, InCapitals(std::move(text.Cells[static_cast<std::size_t>(r) * text.Cols + c])));
  settings.GridFileName = fileName;
  model.Grid = std::move(grid);
  session.SetStatus(SizePanel, GridSizeText(model.Grid.RowCount(), model.Grid.ColCount()));
  session.PresentNewGrid(true);
  model.Name = QFileInfo(fileName).completeBaseName().toStdString();
}

void WriteGridFile(const LetterGrid& grid, const QString& fileName) {
  if (grid.RowCount() < 2) return;
  WriteFileLines(fileName, GridFileLines(grid));
}

}  // namespace glimmerset
