// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WebPage: writes puzzles into one self-contained HTML page to play in any browser, by mouse,
// finger, pen or keyboard, and to print like the program's page. Everything the page needs is in
// the file (no network, no outside scripts, fonts or pictures); several puzzles get a chooser.
//
// The page checks a traced line by its letters: a straight line whose letters read an answer of
// the list (either way) finds that answer, wherever it lies, as the program's own game accepts any
// place an answer lies. So the page needs no answer positions to be played. They are written only
// for its "Show answers" button; without answers the page holds no position of any answer.

#include <QByteArray>
#include <QString>
#include <vector>

#include "web/WebPuzzle.h"
#include "web/WebTypeface.h"

namespace glimmerset::web {

struct WebPageOptions {
  // Writes where the answers lie and a "Show answers" button.
  bool ShowAnswers = true;
  // The date the printed page shows after "Glimmerset Created ".
  QString CreatedDate;
  // The typeface of the grid and the list, carried in the page; none for the page's own.
  WebTypeface Typeface;
};

// The page's HTML, in UTF-8.
QByteArray WebPageHtml(const std::vector<WebPuzzle>& puzzles, const WebPageOptions& options);

// Writes the page through the program's safe file writer. Throws CommandError "Cannot create
// file %s" when it cannot be written; an old file of that name is then left as it was.
void WriteWebPage(const QString& fileName, const std::vector<WebPuzzle>& puzzles, const WebPageOptions& options);

}  // namespace glimmerset::web
