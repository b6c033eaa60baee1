// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DirectionNames: the names of the eight directions (right, down-right, down, down-left, left,
// up-left, up, up-right, in the construction's order) and the three presets that --directions
// takes.

#include <QString>
#include <vector>

namespace glimmerset::cli {

// The direction indexes of a comma-separated list of names and presets ("easy", "medium", "hard",
// "right", "down-left", ...), each once, in the construction's order. A preset may be joined by
// single directions ("easy,up"), not by another preset. Throws UsageError for a name it does not
// know, an empty name ("right,,down", "right,") and two presets.
std::vector<int> ParseDirections(const QString& list);

// The name of direction index 0 to 7: "right" to "up-right".
QString DirectionName(int index);

}  // namespace glimmerset::cli
