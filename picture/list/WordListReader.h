// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WordListReader: the printed text around the grid, read as the word list. The page is drawn
// upright in the grid's own plane (so a rotated or photographed page reads straight), only where
// there is print outside the grid, at a size that makes its letters about 30 pixels high; the
// grid itself is blanked out, buttons, frames and the marks before items are dealt with (see
// ListPage), and the engine reads the rest, or the part where the list was found, with its
// dictionary.

#include <vector>

#include "picture/load/Components.h"
#include "picture/load/GreyImage.h"
#include "picture/grid/Homography.h"
#include "picture/list/ListItems.h"
#include "picture/list/OcrEngine.h"

namespace glimmerset::picture {

// The print around the grid made ready to read, with the marks taken out of it. source: the
// whole picture; toSource: the grid's map into it; blobs: the ink found in a copy of the
// picture shrunk by shrink, which tells where the print outside the grid lies.
ListText ListPageOf(const GreyImage& source, const Homography& toSource, int rows, int cols, const std::vector<Blob>& blobs, int shrink);

// Print the engine passed over: where pieces of ink of a letter's height that no word read holds
// stand close together, as the letters of lines of words do, a few words' letters or more. The
// engine's page layout now and then leaves a column of short words out (the second half of a list
// below the grid's bottom line); squares of solid ink (a dashed frame) are no print.
std::vector<QRect> PrintLeftUnread(const GreyImage& page, const std::vector<OcrWord>& words);

// How soft an evened-out page's print is: its grey pixels (the letters' edges), once the page is
// stretched to black ink on white paper, for each black one. Sharp print has thin edges, print
// out of focus wide ones; a list so soft is sharpened before the engine reads it.
double PrintSoftness(const GreyImage& page);

// The words of the prepared print, or of a part of it (in its pixels; empty for all of it). On
// the whole print, what the engine passed over is read again on its own.
std::vector<OcrWord> ReadListText(OcrEngine& engine, const ListText& text, const QRect& area, const CancelCheck& cancelled);

}  // namespace glimmerset::picture
