// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WordListReader: the printed text around the grid, read as the word list. The page is drawn
// upright in the grid's own plane (so a rotated or photographed page reads straight), only where
// there is print outside the grid, at a size that makes its letters about 30 pixels high; the
// grid itself is blanked out, buttons, frames and the marks before items are dealt with (see
// ListPage), and the engine reads the rest with its dictionary.

#include <vector>

#include "Components.h"
#include "GreyImage.h"
#include "Homography.h"
#include "ListItems.h"
#include "OcrEngine.h"

namespace glimmerset::picture {

// source: the whole picture; toSource: the grid's map into it; blobs: the ink found in a copy of
// the picture shrunk by shrink, which tells where the print outside the grid lies.
ListText ReadListWords(OcrEngine& engine, const GreyImage& source, const Homography& toSource, int rows, int cols,
                                   const std::vector<Blob>& blobs, int shrink, const CancelCheck& cancelled);

}  // namespace glimmerset::picture
