// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerKeyPage: the answer key of a puzzle, a page beside the printed puzzle page. It shows the
// same grid with each answer ringed along its line in the answer's highlight colour (every ring
// with a dark edge, so the palest colour shows on white), the filler letters lighter than the
// answer letters, and the answer list with each answer's colour, the row and column of its first
// letter and its direction, so a print in grey can still be read; answers that are not in the
// grid are listed as missing. A made puzzle's bonus words are ringed and listed too, and its
// hidden message is written under the title with its cells ringed in grey.

#include <QColor>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "KeyMarks.h"
#include "PageFrame.h"
#include "PageStyle.h"
#include "PrintPageText.h"
#include "PuzzlePage.h"
#include "core/PuzzleSolution.h"

class QPainter;

namespace glimmerset::page {

struct AnswerKeyText {
  PrintPageText Page;                           // the grid's lines and cells, as the puzzle page prints them
  std::vector<AnswerPlace> Answers;             // where each printed answer lies, in list order
  std::vector<AnswerPlace> Bonus;               // where each bonus word lies
  QString Message;                              // the hidden message, as it was given
  std::vector<GridPos> MessageCells;            // the cells that spell it
  QStringList Entries;                          // the list as the key prints it: answers, then bonus words
  QString Title;                                // the page's title; "Answer Key" when empty
};

// Solves the puzzle on a copy and lays out its key, with what the maker hid in it; a puzzle for
// young readers has its key in small letters too.
AnswerKeyText MakeAnswerKey(const LetterGrid& grid, const std::vector<AnswerLine>& answers, const HiddenExtras& hidden = {});
inline AnswerKeyText MakeAnswerKey(const PuzzleModel& model) { return MakeAnswerKey(model.Grid, model.Answers, model.HiddenInGrid()); }

// How the key lists a word: "PARIS r3 c7 ↗" (the row and column of its first letter, from 1, and
// its direction), "EMU (missing)"; with smallLetters the word in small letters ("paris r3 c7 ↗").
QString KeyEntry(const AnswerPlace& place, bool smallLetters = false);

// Paints the key's own page (and the first part of a list too long for it) in the style: its
// typeface, and which letters the key shows.
void PaintAnswerKeyPage(QPainter& painter, const PageFrame& frame, const AnswerKeyText& key, const QString& dateText,
                        const PageStyle& style = {});
// The key's page and the continuation pages its list needs.
PageSet AnswerKeyPageSet(const AnswerKeyText& key, const QString& dateText, const PageStyle& style = {});

}  // namespace glimmerset::page
