// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ink: which pixels of a grey picture are printed. Uneven light and shadows are evened out first
// (Leptonica's background normalisation: the paper's brightness is estimated over the picture and
// divided out), then one threshold chosen from the picture's own histogram (Otsu) separates ink
// from paper, so faint print on a dim photo is found as well as black print on white.

#include "picture/load/GreyImage.h"

struct Pix;

namespace glimmerset::picture {

// The picture with its paper brought to one brightness.
GreyImage EvenedOut(const GreyImage& image);
// The picture sharpened (Leptonica's unsharp mask) over halfWidth pixels either side.
GreyImage Sharpened(const GreyImage& image, int halfWidth);
// The ink of an evened-out picture: the pixels at or below its ink threshold.
BinaryImage InkOf(const GreyImage& evened);
int InkThreshold(const GreyImage& evened);

// Bridges to Leptonica (the caller owns the Pix).
Pix* ToPix(const GreyImage& image);
GreyImage FromPix(Pix* pix);

}  // namespace glimmerset::picture
