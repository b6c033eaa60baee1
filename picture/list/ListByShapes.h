// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ListByShapes: the word list read with the grid's own letter shapes instead of the engine. A
// puzzle's list is often printed in the grid's typeface, so each letter of the list looks like
// the grid's glyphs of that letter, whatever its size. Only groups of the grid whose letter is
// sure lend their shape (read surely, and looking like the letter as the fonts at hand draw it),
// and a line is read this way only when every glyph of it clearly looks like one of them. Lines
// in another face, in small letters or with punctuation are left out (titles, instructions); when
// such a line stands among the read ones in print of their size, the engine reads the list.

#include <QRect>
#include <optional>
#include <utility>
#include <vector>

#include "picture/grid/CellGlyphs.h"
#include "picture/grid/GlyphShapes.h"
#include "picture/letters/LetterReader.h"
#include "picture/list/ListItems.h"

namespace glimmerset::picture {

struct GridLetterShapes {
  std::vector<std::pair<char32_t, GlyphShape>> Shapes;  // a grid letter (a capital) and its glyphs' mean shape
  bool Small = false;                                   // the grid is printed in small letters
  Script Alphabet = Script::Latin;                      // the grid's alphabet
};

// The shapes of the grid's groups whose letter is sure. glyphs and letters: the grid's, cell by cell.
GridLetterShapes SureLetterShapes(const std::vector<Glyph>& glyphs, const LetterReading& letters);

struct ShapedList {
  std::vector<OcrWord> Words;   // read, in lines numbered column block by column block
  std::vector<OcrWord> Unread;  // words with a glyph no grid shape vouches for, without text: the
                                // area for the engine to read, with the line and block they stand in
  std::vector<QRect> Marks;     // numbers, boxes and bullets found before items
};

// The list on the prepared page (see ListPageOf) read by the shapes. Its lines are those most of
// whose glyphs clearly look like one of the shapes, in print of one size; other lines (titles,
// instructions, credits) are left out. Each line is parted into words at gaps wider than a space;
// a word is read when every glyph of it looks like a letter, and left to the engine otherwise (a
// hyphen, a letter the grid's shapes do not vouch for); numbers and marks before items are set
// apart. Nothing when fewer than three words are found or too many are left to the engine: the
// list is in print unlike the grid's.
std::optional<ShapedList> ReadListByShapes(const ListText& text, const GridLetterShapes& shapes);

}  // namespace glimmerset::picture
