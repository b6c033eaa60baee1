// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SolveReport: what solve tells about a puzzle: for each answer whether Solve finds it and every
// place where it reads, as lines of text or as the JSON object
//   {"grid": {"file", "rows", "cols"},
//    "answers": [{"answer", "found", "places": [{"cells": [{"row", "col"}], "direction"}]}],
//    "found", "missing"}
// Rows and columns count from 0; the first place of a found answer is the one Solve marks.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/AnswerPlaces.h"
#include "core/LetterGrid.h"

namespace glimmerset::cli {

struct AnswerReport {
  std::string Answer;
  bool Found = false;
  std::vector<WordPlace> Places;  // empty when not found
};

struct SolveReport {
  QString File;
  int Rows = 0;
  int Cols = 0;
  std::vector<AnswerReport> Answers;
  int Found() const;
  int Missing() const;
};

// Solves the answers on the grid as Solve does and gathers every place of each.
SolveReport ReportOf(const QString& gridFile, const LetterGrid& grid, const std::vector<std::string>& answers);

QJsonObject JsonOf(const SolveReport& report);
// One line per answer: "CAT: found at (row 0, column 0) to (row 0, column 2), running right", more
// places after "; also at", or "DOG: missing".
QStringList TextOf(const SolveReport& report);

}  // namespace glimmerset::cli
