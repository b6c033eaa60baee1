// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookPuzzles.h"

#include <QFileInfo>

#include "core/CommandError.h"
#include "core/QuietPort.h"
#include "core/Session.h"
#include "files/AnswerFile.h"
#include "files/Demos.h"
#include "files/FileReasons.h"
#include "files/GridFile.h"
#include "files/HiddenExtras.h"
#include "files/SettingsStore.h"
#include "files/TextFile.h"

namespace glimmerset::page {

BookPuzzle BookPuzzleOf(const QString& title, const PuzzleModel& model, const HiddenExtras& hidden) {
  return {title, FillPrintPage(model.Grid, model.Answers, hidden.SmallLetters), MakeAnswerKey(model.Grid, model.Answers, hidden)};
}

BookPuzzle ReadBookPuzzle(const QString& gridFile) {
  const QFileInfo grid(gridFile);
  const QString stem = grid.path() + QLatin1Char('/') + grid.completeBaseName();
  // A demo's grid file goes with its own answer file, whatever its name.
  const QString demoAnswers = DemoAnswerFileOf(gridFile);
  const QString answerFile = demoAnswers.isEmpty() ? stem + QStringLiteral(".ans") : demoAnswers;
  // The window passes over a list that is not there; a book that names the pair reports it.
  for (const QString& file : {answerFile, gridFile})
    if (!QFileInfo(file).isFile()) throw CommandError("Cannot open file " + DisplayName(file), OpenFailureReason(file));
  QuietPort port;
  Session session(port);
  ProgramSettings settings = DefaultProgramSettings();
  ReadAnswerFile(session, settings, answerFile);
  ReadGridFile(session, settings, gridFile);
  return BookPuzzleOf(grid.completeBaseName(), session.Model, ReadHiddenExtras(HiddenExtrasFileOf(gridFile)));
}

}  // namespace glimmerset::page
