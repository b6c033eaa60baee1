// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Book: many puzzles printed as a book. An optional title page; with more than ten puzzles the
// contents; every puzzle's pages in the order given, each headed by its number and title
// ("Puzzle 7: animals-007"); then the answer keys at the back, 4 or 6 to a page. Every page
// carries its number at the right end of its footer's line.

#include <QString>
#include <vector>

#include "AnswerKeyPage.h"
#include "PageStyle.h"
#include "PrintPageText.h"
#include "PuzzlePage.h"

namespace glimmerset::page {

// A book with more puzzles than this gets a contents page.
inline constexpr int kMostPuzzlesWithoutContents = 10;

struct BookPuzzle {
  QString Title;  // the pair's name
  PrintPageText Puzzle;
  AnswerKeyText Key;
};

struct BookOptions {
  QString Title;         // the title page's title; no title page when empty
  int KeysPerPage = 4;   // 4 (two by two) or 6 (two by three)
  PageStyle Style;
};

// The heading over a puzzle's pages and its key: "Puzzle 7: animals-007" (number from 1).
QString BookHeading(int number, const QString& title);

// The whole book, laid out once the paper is known.
PageSet BookPageSet(std::vector<BookPuzzle> puzzles, BookOptions options, QString dateText);

}  // namespace glimmerset::page
