// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ReadingImport: a puzzle read from a picture (and checked by the user) taken into the puzzle as
// Load Grid Scan and Load Answer Scan take theirs in together: the grid replaced, fresh records,
// the view placed by PlaceGrid and shown, Play, Solve, Find and EDIT enabled; the list shown and
// counted. The remembered pair names stay as they are: no file of the puzzle exists yet.

#include <string>
#include <vector>

#include "core/Session.h"

namespace glimmerset {

// rows: the grid's rows in UTF-8, one letter a cell ('?' or a blank for a cell left empty);
// answers: the list as answers (capitals, letters only).
void TakePuzzleReading(Session& session, const std::vector<std::string>& rows, const std::vector<std::string>& answers);

}  // namespace glimmerset
