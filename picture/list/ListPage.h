// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ListPage: the print around a grid made ready for the engine to read the list in it. Each step
// works on the upright picture of the list (dark print on white, letters about textHeight pixels
// high) and leaves only the words: light words on dark buttons are turned dark on light, long
// lines (frames of a panel, rules, underlines) are taken out, and the boxes, circles and bullets
// printed before the items (or between them) are taken out too, so the engine reads neither them
// nor them as letters.

#include <QRect>
#include <vector>

#include "picture/load/GreyImage.h"

namespace glimmerset::picture {

// Buttons (dark shapes a few letters high with light words in them) turned light with dark words.
void TurnButtonsOver(GreyImage& page, double textHeight);

// Frames, rules and underlines: pieces of ink far longer than a letter and thin. Returns the
// left edges of the frames: where a word's own frame (a chip, an outlined button) begins, the
// word before it ends its item, however close the two stand.
std::vector<QRect> RemoveLongLines(GreyImage& page, double textHeight);

// Specks (a scan's dust, a photo's grain): pieces of ink far smaller than a letter that stand
// apart from the print, neither over nor under a letter (its dot or accent) nor close beside one.
void RemoveSpecks(GreyImage& page, double textHeight);

// Check boxes, radio circles, ticks, bullets and dashes: three or more alike marks, none larger than
// a letter and a half of the words beside them, each standing a space apart from the word after
// it, first on its line (or, small, between the words of a paragraph). Returns where they stood.
std::vector<QRect> RemoveItemMarks(GreyImage& page, double textHeight);

}  // namespace glimmerset::picture
