// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HiddenExtrasText: the text of a puzzle's hidden-words file: one item a line, "Message: HAPPY
// VALENTINES DAY", "Bonus: MOON" and, for a puzzle shown in small letters, "Letters: small".
// Other lines are passed over, so older versions read what they know of a newer file.

#include <string>
#include <string_view>

#include "core/PuzzleModel.h"

namespace glimmerset {

// The file's text, each line ended by CR LF.
std::string HiddenExtrasText(const HiddenExtras& extras);
// The extras a text (UTF-8, as the file readers decode it) holds: the first message line, every bonus word of two letters or more
// (capitals, letters only, as an answer list's words), in order, and whether the letters are small.
HiddenExtras ParseHiddenExtras(std::string_view text);

}  // namespace glimmerset
