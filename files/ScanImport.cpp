// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanImport.h"

#include "ScanText.h"
#include "TextFile.h"
#include "core/Letters.h"

namespace glimmerset {

const std::string kScanDigitQuestion =
    "The Glimmerset contains Numeric characters which cannot be\n"
    " interpereted. Clich OK to Accept anyway, Abort to Re-Scan";

bool ImportScannedGrid(Session& session, const QString& fileName) {
  // The file is read before the session is marked busy, so a file that cannot be opened throws
  // before anything is started.
  const auto lines = ReadFileLines(fileName, kScanTextLimit);
  Session::BusyScope busy(session);
  std::optional<ScannedGrid> scanned;
  try {
    // Each digit question becomes an OK/Abort box on the session's port; the pump goes to each
    // line's cleaning and can end the reading by throwing OperationStopped.
    scanned = ParseScannedLines(
        lines, [&session](char) { return session.Port().AskOkAbort(kScanDigitQuestion); },
        [&session] { session.PumpOrStop(); });
  } catch (const OperationStopped&) {
    // Stopped before the grid was touched: it stays as it was.
    session.SetStatus(MessagePanel, "Reading stopped");
    return false;
  }
  // Empty only after Abort at a digit question; the grid is still untouched.
  if (!scanned) return false;

  PuzzleModel& model = session.Model;
  // The new grid is filled apart and moved into the model only when complete. Cells past a short
  // row keep what the constructor gave them: a row "AB" in four columns fills columns 0 and 1.
  LetterGrid grid(scanned->Rows, scanned->Cols);
  for (int r = 0; r < scanned->Rows; ++r) {
    const auto cells = Characters(scanned->RowTexts[static_cast<std::size_t>(r)]);
    for (std::size_t k = 0; k < cells.size(); ++k) grid.SetText(static_cast<int>(k), r, cells[k]);
  }
  model.Grid = std::move(grid);
  session.PresentNewGrid(false);
  return true;
}

}  // namespace glimmerset
