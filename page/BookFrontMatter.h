// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BookFrontMatter: the pages before a book's puzzles: a title page with the book's title and how
// many puzzles it holds, and the contents, which list each puzzle's number, title and page, and
// the page the answer keys begin on.

#include <QString>
#include <vector>

#include "PageFrame.h"
#include "PuzzlePage.h"

namespace glimmerset::page {

struct ContentsLine {
  QString Number;  // the puzzle's number; empty for the keys' line
  QString Title;
  int Page = 0;
};

// The title page.
void PaintTitlePage(QPainter& painter, const PageFrame& frame, const QString& title, int puzzleCount, const QString& dateText);

// How many lines of the contents a page holds on this frame's paper.
int ContentsLinesPerPage(const PageFrame& frame);
// One page of the contents, with these of its lines.
void PaintContentsPage(QPainter& painter, const PageFrame& frame, const std::vector<ContentsLine>& lines, const QString& dateText);

}  // namespace glimmerset::page
