// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerRings: the answers found in a puzzle read from a picture, ringed on the picture itself.
// Each ring is a band with round ends around the answer's letters, from the first cell to the
// last, drawn through the reading's map from the grid to the picture, so it turns and narrows
// with the page as the photo shows it.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <string>
#include <vector>

#include "picture/PuzzleReading.h"

namespace glimmerset::picture {

struct AnswerRing {
  std::string Answer;
  int FirstRow = 0, FirstCol = 0, LastRow = 0, LastCol = 0;  // the answer's first and last cells
  QPolygonF Outline;  // in the picture
  QPointF Centre;     // in the picture: the point halfway from the first cell's centre to the last's
  QColor Colour;
};

// A ring for every answer of the reading found in its grid (the first place of each), in list
// order. Answers the grid does not hold get none.
std::vector<AnswerRing> RingAnswers(const PuzzleReading& reading);

// Draws the rings on a painter set up in the picture's own pixels.
void DrawAnswerRings(QPainter& painter, const std::vector<AnswerRing>& rings, double penWidth);

// The reading's picture with every found answer ringed on it.
QImage PictureWithAnswers(const PuzzleReading& reading);

// The width of a ring's line in the picture's pixels: a tenth of a cell, at least two pixels.
double RingPenWidth(const PuzzleReading& reading);

}  // namespace glimmerset::picture
