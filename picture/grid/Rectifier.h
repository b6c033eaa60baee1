// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rectifier: a region of the grid's plane drawn square and upright from the picture through the
// grid's projective map, so rotation and perspective are gone and each cell is a square of a
// chosen size. Where the picture is much finer than the result, several samples are averaged.

#include <QRectF>

#include "picture/load/GreyImage.h"
#include "picture/grid/CellMap.h"
#include "picture/grid/Homography.h"

namespace glimmerset::picture {

// region is in cells (cell centres at whole numbers, so a grid of R rows and C columns spans
// -0.5 to C - 0.5 across); the result has pixelsPerCell pixels to a cell.
GreyImage Rectify(const GreyImage& source, const Homography& toSource, const QRectF& region, double pixelsPerCell);
// The same, each sample mapped and read on its own: several times slower, and exactly as the
// word list's page has always been drawn for the OCR engine, whose reading of a borderline word
// can turn on a single grey level.
GreyImage RectifyBySamples(const GreyImage& source, const Homography& toSource, const QRectF& region, double pixelsPerCell);
// The same through a map that may bend (a curled page), which flattens the page.
GreyImage Rectify(const GreyImage& source, const CellMap& toSource, const QRectF& region, double pixelsPerCell);

// The picture's pixels to a cell near the given cell.
double SourcePitch(const Homography& toSource, double col, double row);

}  // namespace glimmerset::picture
