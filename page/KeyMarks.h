// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KeyMarks: how an answer key marks a grid and its list, wherever the key is printed (a page of
// its own, or a book's page of several keys): each answer ringed along its line in its highlight
// colour with a dark edge (so the palest colour shows on white paper), the hidden message's
// cells ringed in grey, the answer letters black and the filler lighter or left out, and a swatch
// of each answer's colour before its line in the list.

#include <QColor>
#include <QFont>

#include "AnswerLayout.h"
#include "GridCells.h"
#include "PageStyle.h"

class QPainter;

namespace glimmerset::page {

struct AnswerKeyText;

// The colour of answer n's ring (n from 1): its highlight colour.
QColor RingColour(int n);

// The rings of the answers, bonus words and message cells, then the grid's letters in the font
// at that size: the letters of the words and the message black, the filler grey or, for a key of
// the answers' letters only, not at all.
void PaintKeyGrid(QPainter& painter, const PageFrame& frame, const GridCells& cells, const AnswerKeyText& key,
                  const QFont& font, double points, KeyLetters letters);

// Tells PaintAnswerBlock to put a swatch of each present entry's colour before its line; the
// block's lines are lineHeightMm high.
EntryShown KeySwatches(QPainter& painter, const PageFrame& frame, const AnswerKeyText& key, double lineHeightMm);

// Each swatch stands before its line: a square of 0.6 line heights, 1.4 of its sides before the
// text; so the room it takes before a line, as a share of the line height.
inline constexpr double kSwatchShare = 0.6;
inline constexpr double kSwatchLead = 1.4;
inline constexpr double kSwatchLeadShare = kSwatchShare * kSwatchLead;

}  // namespace glimmerset::page
