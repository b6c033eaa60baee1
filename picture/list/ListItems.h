// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ListItems: the answers of a printed word list from the words the engine read around the grid.
// A list printed as a paragraph (words parted by commas, semicolons or bullets) is cut at those
// marks; a list in columns is cut where the columns begin (the places where several lines start
// a word) and at gaps much wider than a space, so an item of several words stays one answer
// however narrow the gap between columns. Numbers, bullets, boxes and circles before an item are
// dropped; headings and titles (larger print), credits and page furniture (smaller print, numbers,
// addresses, words such as "Puzzle" or "Find"), instructions and speech (sentences) are left out.
// Each item becomes an answer as an answer line does (capitals, letters only). Items close to
// each other make a block; the list is the largest block of three items or more, with any other
// block of which most items lie in the grid, so a lone title or footer is no answer. The items
// are taken column by column, top to bottom, exactly as printed.

#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "picture/list/OcrEngine.h"

namespace glimmerset::picture {

// What the engine read around the grid: its words, and the marks taken out of the picture before
// (boxes, circles, bullets: see ListPage), each of which ends the item before it.
struct ListText {
  std::vector<OcrWord> Words;
  std::vector<QRect> Marks;
  GreyImage Page;  // the print read, as the engine was given it
};

struct ListItem {
  std::string Printed;  // as read, words joined by one blank (UTF-8)
  std::string Answer;   // capitals, letters only (UTF-8)
  QRect Box;
  bool Sure = true;     // read surely: its words at least kSureItem confident
};

// The confidence (0 to 100) at which an item counts as read surely.
inline constexpr float kSureItem = 80;

// inGrid tells whether an answer lies in the grid read.
std::vector<ListItem> ListItemsOf(const ListText& text, const std::function<bool(const std::string&)>& inGrid = {});

}  // namespace glimmerset::picture
