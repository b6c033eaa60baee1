// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SolveReport: what solve tells about a puzzle: for each answer whether Solve finds it and every
// place where it reads, as lines of text or as the JSON object
//   {"grid": {"file", "rows", "cols"},
//    "answers": [{"answer", "found", "places": [{"cells": [{"row", "col"}], "direction"}]}],
//    "found", "missing"}
// written out answer by answer as each is looked up, so a list of any length costs the memory of
// one answer's report. Rows and columns count from 0 in JSON, from 1 in text; the first place of a
// found answer is the one Solve marks.

#include <QString>
#include <string>
#include <vector>

#include "StandardOutput.h"
#include "core/BatchSearch.h"
#include "core/LetterGrid.h"
#include "core/PuzzleModel.h"

namespace glimmerset::cli {

struct SolveCounts {
  int Found = 0;
  int Missing = 0;
};

// One line per answer: "CAT: found at (row 1, column 1) to (row 1, column 3), running right", more
// places after "; also at", or "DOG: missing". The search must be built for the answers' lengths.
SolveCounts WriteSolveText(const BatchSearch& search, const std::vector<AnswerLine>& answers, StandardOutput& out);

// The JSON object, indented as Qt indents JSON, with a line end after it.
SolveCounts WriteSolveJson(const QString& gridFile, const LetterGrid& grid, const BatchSearch& search,
                           const std::vector<AnswerLine>& answers, StandardOutput& out);

}  // namespace glimmerset::cli
