// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LetterReader: the letter of every grid cell, with a confidence and a runner-up, from the
// program's own recognizer (LetterNetwork). All cells are recognized in one batch; the grid's
// alphabet (Latin, Greek or Cyrillic) and case are settled for the grid as a whole, from how
// likely its glyphs are to be letters of each, so a Latin O is never read as a Greek Ο. A grid is
// printed in one typeface, so glyphs that look alike vote on their letter together; a member
// that disagrees keeps its own reading when it is sure of it. Also: which way up the letters
// stand, from how surely the recognizer reads a sample of them turned each way.

#include <QString>
#include <vector>

#include "picture/grid/CellGlyphs.h"

namespace glimmerset::picture {

struct CellReading {
  char32_t Letter = 0;    // a grid letter (a capital), or 0 where no letter could be read
  char32_t RunnerUp = 0;  // the second-best letter, or 0
  float Confidence = 0;   // 0 to 100
  bool Uncertain = false;
  int Group = -1;         // cells whose glyphs look alike share a group; -1 for none
};

enum class Script { Latin, Greek, Cyrillic };

struct LetterReading {
  std::vector<CellReading> Cells;  // row after row
  float EngineConfidence = 0;      // the recognizer's mean confidence in the cells' letters (0 to 100)
  float ShapeAgreement = -1;       // unused by the recognizer: negative
  bool Small = false;              // the grid is printed in small letters
  Script Alphabet = Script::Latin; // the grid's alphabet
};

// What the recognizer makes of every cell: for each, how likely each letter it knows is; and
// which cells' glyphs look alike. The groups are worked out once for a grid's glyphs and kept
// here, so every reading of the grid (in any language's letters) takes the same groups, and a
// line cut off the grid takes its cells out of them without grouping the rest again.
struct CellLikelihoods {
  std::size_t Classes = 0;
  std::vector<float> Values;   // cell after cell, Classes values each (all 0 for a cell without a glyph)
  std::vector<char> Glyph;     // whether the cell holds a glyph
  std::vector<int> Group;      // each cell's group of look-alike glyphs, -1 for none (empty: not grouped)
  const float* Of(std::size_t cell) const { return Values.data() + cell * Classes; }
};

// Recognizes the glyph of every cell (row after row, cols a row, cells pitch pixels square) in
// one batch, and groups the cells whose glyphs look alike (GroupAlikeCells).
CellLikelihoods RecognizeCells(const std::vector<Glyph>& glyphs, int cols, int pitch);

// Gathers the cells holding a letter into groups of glyphs that look alike, surest first by the
// recognizer's own likeliest letter among all it knows, so the groups do not depend on the
// letters a language allows.
void GroupAlikeCells(CellLikelihoods& likelihoods, const std::vector<Glyph>& glyphs, int cols, int pitch);

// Recognizes glyphs that stand alone (a list's letters), each in the square cell given for it in
// its own coordinates, in one batch.
CellLikelihoods RecognizeLoneGlyphs(const std::vector<Glyph>& glyphs, const std::vector<QRectF>& cells);

// The capital of the script that the glyph of a cell surely is, or 0: a glyph more likely a
// letter than not, read at least 90% surely among the script's letters (a capital and its small
// letter counted as one).
char32_t SureCapital(const CellLikelihoods& likelihoods, std::size_t cell, Script script);

// The cells' letters, each look-alike group voting on its own; capitals: the letters the puzzle's
// language writes (capitals; their small forms too), empty for any letter the recognizer knows.
// A cell that holds a letter but no group is read on its own.
LetterReading ReadCellLetters(const CellLikelihoods& likelihoods, const QString& capitals);

struct Orientation {
  int Turns = 0;             // quarter turns clockwise that make the grid's letters upright (0 to 3)
  double NoLetterShare = 0;  // the share of the glyphs, as the page stands, that are no letter (digits, symbols)
  double Sureness = 0;       // how likely, on average, the sampled glyphs are their likeliest letters once turned
};

// Which way up the grid's letters stand: the turn under which the recognizer reads a sample of
// the glyphs most surely as letters. Glyphs that are no letter as they stand (a sudoku's digits)
// may look like letters turned (a 3 like an M): the share of no letters is told as they stand.
Orientation UprightTurns(const std::vector<Glyph>& glyphs, int cols, int pitch);

// The script a letter belongs to.
Script ScriptOf(char32_t letter);

}  // namespace glimmerset::picture
