// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ListLanguage: the language of a puzzle read without one given. A grid of Greek or Cyrillic
// letters is in its script's language. A Latin one is read in English first; when its capitals
// carry accents, or its list or grid reads unsurely, the list is read again with each other
// Latin language whose data is installed, and the language whose reading is at least as sure and
// whose letters belong to it alone (Ä, Ñ, Ç...) is the puzzle's.

#include <functional>
#include <vector>

#include "picture/grid/CellGlyphs.h"
#include "picture/letters/LetterReader.h"
#include "picture/list/OcrEngine.h"

namespace glimmerset::picture {

// The mean confidence of the words that hold letters, weighted by their length (0 to 100; 0 for
// none).
float WordConfidence(const std::vector<OcrWord>& words);

// english: the engine the puzzle was read with; grid: what it read of the grid; words: the
// list's words as it read them; readListWith reads the list with another engine.
const ReadingLanguage& GuessLanguage(OcrEngine& english, const std::vector<Glyph>& glyphs, const LetterReading& grid,
                                     const std::vector<OcrWord>& words,
                                     const std::function<std::vector<OcrWord>(OcrEngine&)>& readListWith);

// Whether the grid holds letters the language does not write, read surely, in a few cells: then
// they are kept although the list speaks for the language.
bool HoldsSureLettersBeyond(const LetterReading& grid, const QString& capitals);

// The puzzle's language: the one guessed from its list, unless the grid holds letters read surely
// that it does not write and that one other language writes (a French grid whose list, read
// badly, passed for Spanish). Stops the reading, saying which package to install, when that
// language's data is missing.
const ReadingLanguage& LanguageOfGridLetters(const ReadingLanguage& guessed, const LetterReading& grid);

}  // namespace glimmerset::picture
