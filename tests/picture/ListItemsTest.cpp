// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The list's items from the words the engine read around the grid, laid out as pages print them:
// items in a row under a game's grid, numbered items side by side, numbers the engine misread as
// letters, and running text and headings beside them that give no items.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "picture/list/ListItems.h"

namespace glimmerset::picture {
namespace {

constexpr int kLetter = 18;    // the width of a letter, in pixels
constexpr int kHeight = 30;    // the height of a line's letters
constexpr int kSpace = 9;      // a space between the words of a sentence or an item
constexpr int kGutter = 3 * kLetter;  // the gap between items side by side

// One printed line: its words from the left, each followed by a space; "|" stands for a gutter
// and "@N" for a column at N pixels.
void AddLine(std::vector<OcrWord>& words, int line, int left, const std::vector<std::string>& printed) {
  int x = left;
  for (const std::string& text : printed) {
    if (text == "|") {
      x += kGutter - kSpace;
      continue;
    }
    if (text.front() == '@') {
      x = std::stoi(text.substr(1));
      continue;
    }
    // A dot or dash alone is far narrower than a letter.
    const bool narrow = text == "." || text == "-";
    const int width = narrow ? kLetter / 4 : kLetter * static_cast<int>(QString::fromStdString(text).size());
    OcrWord word;
    word.Box = QRect(x, 100 + line * 2 * kHeight, width, kHeight);
    word.Text = text;
    word.Confidence = 95;
    word.Line = line;
    word.Block = line;  // each line a block, as the engine finds instructions and credits apart from the list
    word.RowHeight = kHeight;
    words.push_back(word);
    x += width + kSpace;
  }
}

std::vector<std::string> SortedAnswers(const ListText& text) {
  std::vector<std::string> answers;
  for (const ListItem& item : ListItemsOf(text)) answers.push_back(item.Answer);
  std::sort(answers.begin(), answers.end());
  return answers;
}

struct ItemsCase {
  const char* name;
  std::vector<std::vector<std::string>> lines;  // each line's words
  std::vector<std::string> answers;             // sorted
};

TEST(ListItems, TakesItemsAsPagesPrintThem) {
  const ItemsCase cases[] = {
      // A game's words in rows under its grid: five and more to a row, a gutter between them.
      {"rows of items",
       {{"DESK", "|", "GLUE", "|", "MATH", "|", "CRAYON", "|", "PENCIL"}, {"HISTORY", "|", "LIBRARY", "|", "SCIENCE", "|", "BACKPACK"}},
       {"BACKPACK", "CRAYON", "DESK", "GLUE", "HISTORY", "LIBRARY", "MATH", "PENCIL", "SCIENCE"}},
      // Numbered items side by side, the number apart from its item by a gutter or a space.
      {"numbered items side by side",
       {{"1.", "TELESCOPE", "|", "2.", "|", "PLANET", "|", "4.", "QUASAR", "|", "6.", "|", "SUN"}, {"3.", "URANUS", "|", "5.", "COSMOS"}},
       {"COSMOS", "PLANET", "QUASAR", "SUN", "TELESCOPE", "URANUS"}},
      // Numbers the engine read as letters, bracket and all, stand before their items.
      {"numbers misread as letters",
       {{"8)", "|", "LESSON"}, {"9)", "|", "MARKER"}, {"QO)", "|", "PENCIL"}, {"IO)", "|", "RECESS"}},
       {"LESSON", "MARKER", "PENCIL", "RECESS"}},
      // Instructions above a list in two columns and a credit below it are running text, however
      // their words stand in line with the columns.
      {"instructions and a credit",
       {{"Find", "the", "words", "hidden", "in", "the", "grid", "below."},
        {"LION", "@300", "TIGER"},
        {"ZEBRA", "@300", "OTTER"},
        {"BADGER", "@300", "MONKEY"},
        {"Copyright", "@300", "Printables", "free", "to", "copy", "for", "your", "class"}},
       {"BADGER", "LION", "MONKEY", "OTTER", "TIGER", "ZEBRA"}},
      // Headings above the list, their words far apart or alone over a column.
      {"a heading in two parts",
       {{"WORD", "|", "LIST"}, {"LION", "@300", "TIGER"}, {"ZEBRA", "@300", "OTTER"}, {"BADGER", "@300", "MONKEY"}},
       {"BADGER", "LION", "MONKEY", "OTTER", "TIGER", "ZEBRA"}},
      {"a heading of another language", {{"MOTS", "|", "À", "|", "TROUVER"}, {"CHÊNE"}, {"CRÊPE"}, {"FORÊT"}}, {"CHÊNE", "CRÊPE", "FORÊT"}},
      {"a heading word over a column", {{"LIST"}, {"LION"}, {"TIGER"}, {"ZEBRA"}}, {"LION", "TIGER", "ZEBRA"}},
      // A word a title may hold is an answer where it heads a column of answers.
      {"an answer heading a column", {{"DATE"}, {"MANGO"}, {"APPLE"}}, {"APPLE", "DATE", "MANGO"}},
      // A game's or a page's controls below the list, in a case its items are not printed in,
      // are no items; a control's word printed as the items are is an answer.
      {"a game's controls below capitals", {{"LION"}, {"TIGER"}, {"ZEBRA"}, {"Hint", "|", "Shuffle"}}, {"LION", "TIGER", "ZEBRA"}},
      {"a game's controls below a list read in part", {{"LION"}, {"Hint", "|", "Shuffle", "|", "Menu"}}, {"LION"}},
      {"a page's buttons below small letters", {{"clam"}, {"crab"}, {"reef"}, {"Print", "|", "Show", "solution"}}, {"CLAM", "CRAB", "REEF"}},
      {"a control's word among the answers", {{"PRINT"}, {"PAPER"}, {"INK"}}, {"INK", "PAPER", "PRINT"}},
      // A paragraph parted by middle dots or dashes, which the engine reads as words of their own
      // ("." or "-"); a full stop that ends a word stays the word's.
      {"a paragraph parted by dots",
       {{"МУЗЫКА", ".", "ДОРОГА", ".", "ДВЕРЬ", ".", "ВЕТЕР", "-", "ДРУГ"}, {"ЛЕТО", ".", "ИГРА", ".", "СТУЛ", "-", "ЗИМА."}},
       {"ВЕТЕР", "ДВЕРЬ", "ДОРОГА", "ДРУГ", "ЗИМА", "ИГРА", "ЛЕТО", "МУЗЫКА", "СТУЛ"}},
  };
  for (const ItemsCase& c : cases) {
    SCOPED_TRACE(c.name);
    ListText text;
    for (std::size_t line = 0; line < c.lines.size(); ++line) AddLine(text.Words, static_cast<int>(line), 40, c.lines[line]);
    EXPECT_EQ(SortedAnswers(text), c.answers);
  }
}

// The engine may read a column of capitals as lines of their own, with lower line heights than
// it gives the list's other lines: its words' own boxes, as high as the others', keep them items.
// A credit printed smaller stays out.
TEST(ListItems, AColumnReadAsLinesOfItsOwnKeepsItsItems) {
  ListText text;
  AddLine(text.Words, 0, 40, {"CLAM", "@300", "WAVE", "@600", "ANCHOR"});
  AddLine(text.Words, 1, 40, {"CRAB", "@300", "CORAL", "@600", "OYSTER"});
  AddLine(text.Words, 2, 40, {"REEF", "@300", "SQUID", "@600", "TURTLE"});
  for (OcrWord& word : text.Words) word.RowHeight = 2 * kHeight;
  AddLine(text.Words, 3, 900, {"LOBSTER"});
  AddLine(text.Words, 4, 900, {"SEAHORSE"});
  AddLine(text.Words, 5, 900, {"STARFISH"});
  const std::size_t listWords = text.Words.size();
  AddLine(text.Words, 6, 40, {"Classroom", "Printables"});
  for (std::size_t i = listWords; i < text.Words.size(); ++i) {
    text.Words[i].Box.setHeight(kHeight / 2);
    text.Words[i].RowHeight = kHeight / 2;
  }
  EXPECT_EQ(SortedAnswers(text), (std::vector<std::string>{"ANCHOR", "CLAM", "CORAL", "CRAB", "LOBSTER", "OYSTER", "REEF", "SEAHORSE",
                                                           "SQUID", "STARFISH", "TURTLE", "WAVE"}));
}

// The engine may take a numbered list in two columns into one block with the credit below it and
// a frame's pieces beside it. Its lines hold four words each, but half of them numbers: it is no
// column of text, and its items stay; a column of an article's lines in one block stays out.
TEST(ListItems, ANumberedListInOneBlockWithACreditIsNoColumnOfText) {
  ListText text;
  AddLine(text.Words, 0, 40, {"1", "2)", "BRÜCKE", "@400", "7)", "GLÜCK"});
  AddLine(text.Words, 1, 40, {"3)", "GEMÜSE", "@400", "8)", "BROT"});
  AddLine(text.Words, 2, 40, {"4)", "KÖNIG", "@400", "9)", "KÄSE"});
  AddLine(text.Words, 3, 40, {"5)", "ÄPFEL", "@400", "10)", "TÜR"});
  AddLine(text.Words, 4, 40, {"1"});
  AddLine(text.Words, 5, 40, {"i", "Copyright", "2026", "Classroom", "Printables", "free", "to", "copy", "for", "your", "class"});
  const std::size_t list = text.Words.size();
  AddLine(text.Words, 7, 40, {"The", "town", "council", "met", "on", "Tuesday"});
  AddLine(text.Words, 8, 40, {"to", "discuss", "the", "new", "library"});
  AddLine(text.Words, 9, 40, {"plans", "and", "many", "spoke"});
  AddLine(text.Words, 10, 40, {"in", "favour", "of", "longer", "hours"});
  for (std::size_t i = 0; i < text.Words.size(); ++i) text.Words[i].Block = i < list ? 0 : 1;
  EXPECT_EQ(SortedAnswers(text), (std::vector<std::string>{"BROT", "BRÜCKE", "GEMÜSE", "GLÜCK", "KÄSE", "KÖNIG", "TÜR", "ÄPFEL"}));
}

// Words in capitals parted by single spaces, most of which the grid holds, are a paragraph of
// items printed without marks; a sentence in capitals beside them (a heading, the instructions),
// whose words the grid lacks, stays running text.
TEST(ListItems, WordsTheGridHoldsParagraphedWithoutMarksAreItems) {
  const std::set<std::string> grid{"SANDPIPER", "KESTREL", "FLAMINGO", "WREN", "CROW", "CANARY", "EAGLE", "RAVEN", "HERON"};
  const auto inGrid = [&](const std::string& answer) { return grid.count(answer) > 0; };
  ListText text;
  AddLine(text.Words, 0, 40, {"FIND", "THE", "WORDS", "HIDDEN", "IN", "THE", "GRID", "BELOW"});
  AddLine(text.Words, 1, 40, {"SANDPIPER", "KESTREL", "FLAMINGO", "WREN", "CROW"});
  AddLine(text.Words, 2, 40, {"CANARY", "EAGLE", "RAVEN", "HERON", "STORK"});
  std::vector<std::string> answers;
  for (const ListItem& item : ListItemsOf(text, inGrid)) answers.push_back(item.Answer);
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (std::vector<std::string>{"CANARY", "CROW", "EAGLE", "FLAMINGO", "HERON", "KESTREL", "RAVEN", "SANDPIPER", "STORK",
                                               "WREN"}));
}

}  // namespace
}  // namespace glimmerset::picture
