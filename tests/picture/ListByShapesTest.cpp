// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The list read with the grid's own letter shapes: a list printed in the grid's face is read word
// for word without the engine, a word with a mark no grid letter has is left to the engine, and
// a list in small letters or another face is never misread: it is left to the engine whole, or
// only what it says is read.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <set>

#include "core/Letters.h"
#include "picture/grid/CellGlyphs.h"
#include "picture/grid/Ink.h"
#include "picture/list/ListByShapes.h"

namespace glimmerset::picture {
namespace {

constexpr int kPitch = 48;
const std::string kGridLetters = "LIONTGERZBAHPFXYSWCKM";

QImage Paper(int width, int height) {
  QImage page(width, height, QImage::Format_RGB32);
  page.fill(Qt::white);
  return page;
}

QFont Face(const QString& family, int pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A grid of 6 rows of 7 cells holding each letter twice, drawn in the face, read as the reader
// would have read it: every cell surely its letter, one group for each letter. The letters named
// in unsure are uncertain.
struct ReadGrid {
  std::vector<Glyph> Glyphs;
  LetterReading Letters;
};

ReadGrid GridIn(const QFont& face, const std::string& unsure = {}) {
  constexpr int rows = 6, cols = 7;
  QImage picture = Paper(cols * kPitch, rows * kPitch);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(face);
  painter.setPen(Qt::black);
  ReadGrid grid;
  for (int i = 0; i < rows * cols; ++i) {
    const char letter = kGridLetters[static_cast<std::size_t>(i) % kGridLetters.size()];
    painter.drawText(QRect(i % cols * kPitch, i / cols * kPitch, kPitch, kPitch), Qt::AlignCenter, QString(QChar(letter)));
    CellReading cell;
    cell.Letter = static_cast<char32_t>(letter);
    cell.Confidence = 95;
    cell.Group = static_cast<int>(kGridLetters.find(letter));
    cell.Uncertain = unsure.find(letter) != std::string::npos;
    grid.Letters.Cells.push_back(cell);
  }
  painter.end();
  grid.Glyphs = CellGlyphsOf(InkOf(EvenedOut(GreyOf(picture))), rows, cols, kPitch);
  return grid;
}

// A prepared list page: each line of text drawn in the face, 60 pixels apart, under a title in
// small letters far above them.
ListText PageOf(const QFont& face, const QStringList& lines) {
  QImage page = Paper(900, 160 + 60 * static_cast<int>(lines.size()));
  QPainter painter(&page);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  painter.setFont(Face(QStringLiteral("Liberation Serif"), 30));
  painter.drawText(QPoint(40, 40), QStringLiteral("find these words in the puzzle"));
  painter.setFont(face);
  for (int i = 0; i < lines.size(); ++i) painter.drawText(QPoint(40, 150 + 60 * i), lines[i]);
  painter.end();
  ListText text;
  text.Page = GreyOf(page);
  return text;
}

std::vector<std::string> Texts(const std::vector<OcrWord>& words) {
  std::vector<std::string> texts;
  for (const OcrWord& w : words) texts.push_back(w.Text);
  return texts;
}

const QStringList kList{QStringLiteral("LION        TIGER"), QStringLiteral("ZEBRA       FOX"), QStringLiteral("HIPPO       CAMEL"),
                        QStringLiteral("SHARK       WOLF")};
const std::vector<std::string> kWords{"LION", "TIGER", "ZEBRA", "FOX", "HIPPO", "CAMEL", "SHARK", "WOLF"};

TEST(ListByShapes, ReadsAListPrintedInTheGridsFaceWordForWord) {
  struct Case {
    const char* name;
    QFont grid, list;
  };
  const Case cases[] = {
      {"same face and size", Face(QStringLiteral("Liberation Sans"), 26), Face(QStringLiteral("Liberation Sans"), 26)},
      {"list larger than the grid", Face(QStringLiteral("Liberation Sans"), 22), Face(QStringLiteral("Liberation Sans"), 40)},
      {"typewriter", Face(QStringLiteral("Liberation Mono"), 26), Face(QStringLiteral("Liberation Mono"), 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadGrid grid = GridIn(c.grid);
    const GridLetterShapes shapes = SureLetterShapes(grid.Glyphs, grid.Letters);
    ASSERT_GE(shapes.Shapes.size(), kGridLetters.size() - 2) << "nearly every letter of the grid lends its shape";
    const auto list = ReadListByShapes(PageOf(c.list, kList), shapes);
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->Unread.empty());
    // Column by column, top to bottom: each column its own block; the title is no part of it.
    EXPECT_EQ(Texts(list->Words), (std::vector<std::string>{"LION", "ZEBRA", "HIPPO", "SHARK", "TIGER", "FOX", "CAMEL", "WOLF"}));
    ASSERT_EQ(list->Words.size(), 8u);
    EXPECT_NE(list->Words[0].Block, list->Words[4].Block);
    EXPECT_LT(list->Words[0].Line, list->Words[1].Line);
  }
}

TEST(ListByShapes, LeavesToTheEngineWhatNoGridShapeVouchesFor) {
  const QFont face = Face(QStringLiteral("Liberation Sans"), 30);
  struct Case {
    const char* name;
    std::string unsure;  // grid letters read unsurely
    QStringList lines;
    std::vector<std::string> read;  // the words read by shapes; the others are left
    std::size_t left;
  };
  const Case cases[] = {
      {"a hyphen", "", {QStringLiteral("LION        X-RAY"), kList[1], kList[2], kList[3]},
       {"LION", "ZEBRA", "HIPPO", "SHARK", "FOX", "CAMEL", "WOLF"}, 1},
      // The letter recognizer reads the W that no grid shape vouches for, in a word whose other letters are read.
      {"a letter the grid holds unsurely", "W", kList, {"LION", "ZEBRA", "HIPPO", "SHARK", "TIGER", "FOX", "CAMEL", "WOLF"}, 0},
      {"letters the grid lacks", "",
       {QStringLiteral("LION        VOLE"), QStringLiteral("ZEBRA       VIPER"), QStringLiteral("HIPPO       CAMEL"), QStringLiteral("SHARK       TIGER")},
       {"LION", "ZEBRA", "HIPPO", "SHARK", "VOLE", "VIPER", "CAMEL", "TIGER"}, 0},
      {"a numbered list", "", {QStringLiteral("1. LION"), QStringLiteral("2. ZEBRA"), QStringLiteral("3. HIPPO"), QStringLiteral("4. SHARK")},
       {"LION", "ZEBRA", "HIPPO", "SHARK"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadGrid grid = GridIn(face, c.unsure);
    const auto list = ReadListByShapes(PageOf(face, c.lines), SureLetterShapes(grid.Glyphs, grid.Letters));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(Texts(list->Words), c.read);
    EXPECT_EQ(list->Unread.size(), c.left);
    for (const OcrWord& left : list->Unread) EXPECT_TRUE(left.Text.empty());
  }
  // A word struck out (one piece of ink as wide as the word) leaves the whole list to the engine.
  ListText struck = PageOf(face, kList);
  for (int x = 40; x < 160; ++x)
    for (int y = 197; y < 200; ++y) struck.Page.At(x, y) = 0;
  EXPECT_FALSE(ReadListByShapes(struck, SureLetterShapes(GridIn(face).Glyphs, GridIn(face).Letters)).has_value());
  // The numbers before the items are marks, each before its item.
  const ReadGrid grid = GridIn(face);
  const auto numbered = ReadListByShapes(PageOf(face, cases[3].lines), SureLetterShapes(grid.Glyphs, grid.Letters));
  ASSERT_TRUE(numbered.has_value());
  ASSERT_EQ(numbered->Marks.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_LT(numbered->Marks[i].right(), numbered->Words[i].Box.left());
}

// A group of the grid may hold members that keep readings of their own (O's sure of themselves
// among C's): each letter's shape comes from its own members, so the list's O's and C's are
// read as printed, not as a blend of the two.
TEST(ListByShapes, AGroupsMembersOfAnotherLetterLendItsShapeNothing) {
  const QFont face = Face(QStringLiteral("Liberation Sans"), 30);
  ReadGrid grid = GridIn(face);
  const int cGroup = static_cast<int>(kGridLetters.find('C'));
  for (CellReading& cell : grid.Letters.Cells)
    if (cell.Letter == U'O') cell.Group = cGroup;
  const GridLetterShapes shapes = SureLetterShapes(grid.Glyphs, grid.Letters);
  std::set<char32_t> lent;
  for (const auto& [letter, shape] : shapes.Shapes) lent.insert(letter);
  EXPECT_TRUE(lent.count(U'O') && lent.count(U'C')) << "both letters of the mixed group lend their own shapes";
  const auto list = ReadListByShapes(PageOf(face, kList), shapes);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(Texts(list->Words), (std::vector<std::string>{"LION", "ZEBRA", "HIPPO", "SHARK", "TIGER", "FOX", "CAMEL", "WOLF"}));
  EXPECT_TRUE(list->Unread.empty());
}

// Small letters scaled up look like capitals (p and P, o and O), and another face's capitals
// like the grid's: whatever the shapes read must be what is printed.
TEST(ListByShapes, NeverMisreadsAListInOtherPrint) {
  const QFont sans = Face(QStringLiteral("Liberation Sans"), 26), typewriter = Face(QStringLiteral("FreeMono"), 26);
  struct Case {
    const char* name;
    QFont grid, list;
    bool small;
  };
  const Case cases[] = {
      {"small letters", sans, Face(QStringLiteral("Liberation Sans"), 34), true},
      {"small letters of the grid's typewriter face", typewriter, Face(QStringLiteral("FreeMono"), 34), true},
      {"serif capitals", sans, Face(QStringLiteral("Liberation Serif"), 34), false},
      {"bold typewriter capitals", sans, Face(QStringLiteral("DejaVu Sans Mono"), 34, true), false},
  };
  const std::set<std::string> printed(kWords.begin(), kWords.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadGrid grid = GridIn(c.grid);
    QStringList lines = kList;
    if (c.small)
      for (QString& line : lines) line = line.toLower();
    const auto list = ReadListByShapes(PageOf(c.list, lines), SureLetterShapes(grid.Glyphs, grid.Letters));
    if (!list) continue;  // left to the engine whole
    for (const OcrWord& word : list->Words) EXPECT_TRUE(printed.count(UpperLetters(word.Text))) << word.Text;
  }
}

}  // namespace
}  // namespace glimmerset::picture
