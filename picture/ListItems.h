// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ListItems: the answers of a printed word list from the words the engine read around the grid.
// Lines are cut into items at the gaps between columns (a gap much wider than a space), so an
// item of several words stays one answer; headings and titles (in larger print), credits and page
// furniture (smaller print, numbers, addresses, sentences, words such as "Puzzle" or "Find")
// are left out; each item is cleaned as an answer line is (capitals, letters only). Items close
// to each other make a block; the list is the largest block of three items or more, with any
// other block of which most items lie in the grid, so a lone title or footer is no answer. The
// items are taken column by column, top to bottom.

#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "OcrEngine.h"

namespace glimmerset::picture {

struct ListItem {
  std::string Printed;  // as read, words joined by one blank
  std::string Answer;   // capitals, letters only
  QRect Box;
};

// inGrid tells whether an answer lies in the grid read.
std::vector<ListItem> ListItemsOf(const std::vector<OcrWord>& words, const std::function<bool(const std::string&)>& inGrid = {});

}  // namespace glimmerset::picture
