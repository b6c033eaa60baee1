// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ListMisreads: a list word the engine misread in one letter for one that looks like it (a round
// a in a rounded face read as O, RHINO as THINO, BOWLING as SOWLING), put right where the grid
// holds the word. Only words of five letters or more are put right, and only where the grid holds
// just one word the misread could have come from: a short word is too likely to lie in a grid
// by chance with a letter changed.

#include <functional>
#include <string>

namespace glimmerset::picture {

// The answer (capitals, UTF-8) with one letter taken for its look-alike where the grid then holds
// it, in one way only; the answer itself otherwise.
std::string UnmisreadAsInGrid(const std::string& answer, const std::function<bool(const std::string&)>& inGrid);

}  // namespace glimmerset::picture
