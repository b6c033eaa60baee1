// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JsonOutput: the pieces of glimmerset-cli's JSON reports that every command writes the same way:
// a grid cell as {"row": R, "col": C} counted from 0, and a whole report on standard output.

#include <QJsonObject>

#include "core/PathTable.h"

namespace glimmerset::cli {

QJsonObject CellJson(const GridPos& cell);

// The report on standard output, indented, with a line end after it.
void PrintJson(const QJsonObject& report);

}  // namespace glimmerset::cli
