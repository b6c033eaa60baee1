// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListItems.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "Alphabet.h"

namespace glimmerset::picture {

namespace {

// A run of words from one text line with no gap wider than a space; Height is the median of its
// words' row heights and Confidence the mean of their confidences, both filled in after splitting.
struct Piece {
  std::vector<const OcrWord*> Words;
  QRect Box;
  float Height = 0;
  float Confidence = 0;
};

// Takes a copy so the caller's order is kept; for an even count it returns the upper middle, e.g.
// {1, 2, 3, 4} gives 3, and an empty list gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A word of letters with a digit or two in it was misread: the digits are the letters they
// look like. A word of mostly digits stays as it is.
std::string LettersForDigits(const std::string& word) {
  int letters = 0, digits = 0;
  for (const char c : word) {
    if (std::isalpha(static_cast<unsigned char>(c))) ++letters;
    if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
  }
  // Digits are swapped only when letters are at least twice the digits: "SH0ES" (4 letters, 1
  // digit) is changed, "B00K" (2 and 2) is not; only digits for which ToGridLetter gives a letter
  // are replaced.
  if (digits == 0 || letters < 2 * digits) return word;
  std::string result = word;
  for (char& c : result)
    if (std::isdigit(static_cast<unsigned char>(c)) && ToGridLetter(c)) c = ToGridLetter(c);
  return result;
}

bool IsFurniture(const std::string& printed, int wordCount) {
  if (wordCount > 4) return true;  // a sentence: instructions or a credit
  for (const char c : printed)
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '@' || c == '/' || c == '#' || c == '=' || c == '|') return true;
  if (printed.find("\xc2\xa9") != std::string::npos || printed.find("(c)") != std::string::npos) return true;  // ©
  if (!printed.empty() && printed.back() == ':') return true;
  const QString text = QString::fromStdString(printed).toLower();
  if (text.contains(QStringLiteral("www")) || text.contains(QStringLiteral(".com")) || text.contains(QStringLiteral(".org"))) return true;
  static const std::set<QString> kFurniture{"puzzle", "puzzles", "wordsearch", "search", "find", "words", "word", "list",
                                           "answers", "answer", "solution", "page", "copyright", "name", "date", "by",
                                           "level", "difficulty", "time", "score", "hidden", "circle", "look"};
  const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  int furniture = 0;
  for (const QString& part : parts) {
    QString letters;
    for (const QChar ch : part)
      if (ch.isLetter()) letters += ch;
    if (kFurniture.count(letters)) ++furniture;
  }
  // A furniture word counts only beside another word, so a lone "List" or "Word" still passes as
  // an item.
  return furniture > 0 && parts.size() >= 2;
}

// The items that make the list: blocks of items near each other, the largest of three or more
// and those mostly found in the grid.
std::vector<ListItem> ListBlock(std::vector<ListItem> items, double typical, const std::function<bool(const std::string&)>& inGrid) {
  // Joins items into blocks with a union-find over block; root halves the path as it walks.
  const std::size_t n = items.size();
  std::vector<std::size_t> block(n);
  for (std::size_t i = 0; i < n; ++i) block[i] = i;
  auto root = [&](std::size_t i) {
    while (block[i] != i) i = block[i] = block[block[i]];
    return i;
  };
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      const QRect& a = items[i].Box;
      const QRect& b = items[j].Box;
      const int across = std::max({0, b.left() - a.right(), a.left() - b.right()});
      const int down = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
      // Overlapping boxes have a gap of 0, so two items join when their vertical gap is at most
      // 2.5 typical heights and their horizontal gap at most 10.
      if (down <= 2.5 * typical && across <= 10 * typical) block[root(i)] = root(j);
    }
  std::map<std::size_t, std::vector<std::size_t>> blocks;
  for (std::size_t i = 0; i < n; ++i) blocks[root(i)].push_back(i);
  std::size_t largest = 0;
  for (const auto& [r, members] : blocks) largest = std::max(largest, members.size());
  std::vector<ListItem> kept;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& members = blocks[root(i)];
    std::size_t found = 0;
    if (inGrid)
      for (const std::size_t m : members) found += inGrid(items[m].Answer) ? 1 : 0;
    // Every block tied for the largest size of three or more is kept; with inGrid, so is any block
    // with more than half its answers found; without it, any block of three or more at least 30%
    // of the largest, e.g. 3 items beside a largest of 10 (30 >= 30).
    const bool list = (members.size() >= 3 && members.size() == largest) || (inGrid && 2 * found > members.size()) ||
                      (members.size() >= 3 && 10 * members.size() >= 3 * largest && !inGrid);
    if (list) kept.push_back(items[i]);
  }
  return kept;
}

}  // namespace

std::vector<ListItem> ListItemsOf(const std::vector<OcrWord>& words, const std::function<bool(const std::string&)>& inGrid) {
  std::map<int, std::vector<const OcrWord*>> lines;
  for (const OcrWord& word : words) {
    bool meaningful = false;
    for (const char c : word.Text) meaningful |= std::isalnum(static_cast<unsigned char>(c)) != 0;
    // Words with no letter or digit, or with confidence below 20, are dropped before grouping by
    // the engine's line number.
    if (meaningful && word.Confidence >= 20) lines[word.Line].push_back(&word);
  }
  // Pieces of lines between gaps wider than a space.
  std::vector<Piece> pieces;
  for (auto& [line, members] : lines) {
    std::sort(members.begin(), members.end(), [](const OcrWord* a, const OcrWord* b) { return a->Box.left() < b->Box.left(); });
    std::vector<double> heights;
    for (const OcrWord* w : members) heights.push_back(std::max<double>(w->RowHeight, w->Box.height()));
    const double height = Median(heights);
    Piece piece;
    for (const OcrWord* w : members) {
      // The gap is measured against the line's median height, taking each word's larger of row
      // height and box height, so a line of 20-pixel words splits at gaps over 24 pixels.
      if (!piece.Words.empty() && w->Box.left() - piece.Box.right() > 1.2 * height) {
        pieces.push_back(piece);
        piece = Piece();
      }
      piece.Words.push_back(w);
      piece.Box |= w->Box;
    }
    if (!piece.Words.empty()) pieces.push_back(piece);
  }
  for (Piece& p : pieces) {
    std::vector<double> heights;
    double confidence = 0;
    // Unlike the split above, the piece's height uses only row heights, so comparing pieces below
    // is not swayed by the box of a word without ascenders.
    for (const OcrWord* w : p.Words) heights.push_back(std::max<double>(w->RowHeight, 0.0)), confidence += w->Confidence;
    p.Height = static_cast<float>(Median(heights));
    p.Confidence = static_cast<float>(confidence / static_cast<double>(p.Words.size()));
  }
  std::vector<double> itemHeights;
  for (const Piece& p : pieces) itemHeights.push_back(p.Height);
  const double typical = Median(itemHeights);

  std::vector<ListItem> items;
  for (const Piece& p : pieces) {
    // With a typical height of 20, only pieces from 14 to 27 pixels tall are kept; when typical is
    // 0 no piece is dropped for its height.
    if (typical > 0 && (p.Height > 1.35 * typical || p.Height < 0.7 * typical)) continue;  // titles, credits
    if (p.Confidence < 40) continue;  // pictures and logos read as letters
    std::string printed;
    for (const OcrWord* w : p.Words) printed += (printed.empty() ? "" : " ") + LettersForDigits(w->Text);
    if (IsFurniture(printed, static_cast<int>(p.Words.size()))) continue;
    std::string answer = GridLettersOf(printed);
    // Items that leave fewer than two grid letters after cleaning are no answers.
    if (answer.size() < 2) continue;
    items.push_back({printed, std::move(answer), p.Box});
  }
  items = ListBlock(std::move(items), typical, inGrid);
  // Column by column: items whose spans across the page overlap stand in one column.
  std::vector<int> columnOf(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) columnOf[i] = static_cast<int>(i);
  // Recursive find with path compression; the std::function wrapper lets the lambda call itself.
  std::function<int(int)> column = [&](int i) { return columnOf[static_cast<std::size_t>(i)] == i ? i : columnOf[static_cast<std::size_t>(i)] = column(columnOf[static_cast<std::size_t>(i)]); };
  // Items join a column when their horizontal spans overlap; the joining is transitive, so a wide
  // item can merge two narrow columns.
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (items[i].Box.left() <= items[j].Box.right() && items[j].Box.left() <= items[i].Box.right())
        columnOf[static_cast<std::size_t>(column(static_cast<int>(i)))] = column(static_cast<int>(j));
  std::vector<int> roots(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) roots[i] = column(static_cast<int>(i));
  std::map<int, int> columnLeft;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int c = roots[i];
    columnLeft[c] = columnLeft.count(c) ? std::min(columnLeft[c], items[i].Box.left()) : items[i].Box.left();
  }
  // columnOf is reused here to hold each item's column's leftmost edge, which becomes the sort
  // key.
  for (std::size_t i = 0; i < items.size(); ++i) columnOf[i] = columnLeft[roots[i]];
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) order[i] = i;
  // Columns come left to right by their leftmost edge, items within one top to bottom; stable_sort
  // keeps ties in their earlier order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (columnOf[a] != columnOf[b]) return columnOf[a] < columnOf[b];
    return items[a].Box.top() < items[b].Box.top();
  });
  std::vector<ListItem> ordered;
  for (const std::size_t i : order) ordered.push_back(items[i]);
  return ordered;
}

}  // namespace glimmerset::picture
