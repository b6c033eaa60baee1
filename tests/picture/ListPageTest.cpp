// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// A list's page made ready for the engine: the marks before its items, buttons, chips and dust
// taken out, while the letters of its words stay (first letters of items that begin alike, however
// wide their face spaces them or like a number they look; dots, accents and bold round letters).
#include <gtest/gtest.h>

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "picture/list/ListPage.h"
#include "picture/load/GreyImage.h"

namespace glimmerset::picture {
namespace {

constexpr int kPixels = 40;  // the list's letters, in pixels
constexpr int kLine = 64;    // from line to line

enum class Before { Nothing, Boxes, PaleCircles };

struct MarksCase {
  const char* name;
  QString family;
  double spacing;      // the face's letter spacing, in percent
  Before marked;       // what stands before each item
  int firstNumber;     // the number before the first item, or 0 for none
  QStringList items;
  std::size_t marks;   // marks taken out
  int line = kLine;    // from line to line
  bool frame = false;  // a dashed line down the page's left edge
};

// A white grey picture to draw a page on.
QImage WhitePicture(int width, int height) {
  QImage picture(width, height, QImage::Format_Grayscale8);
  picture.fill(Qt::white);
  return picture;
}

// The face the specks' and chips' words are drawn in: letters about 30 pixels high.
QFont WordsFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(40);
  return font;
}

// The pixels of an area darker than the level.
int DarkIn(const GreyImage& page, const QRect& area, int level) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) dark += page.At(x, y) < level;
  return dark;
}

constexpr int kItemLeft = 200;  // where the items begin; boxes and numbers stand before

TEST(ListPage, TakesOutMarksBeforeItemsButNoFirstLetters) {
  const QStringList german{QStringLiteral("BAUM"), QStringLiteral("BLUME"), QStringLiteral("BAR"), QStringLiteral("FUCHS"),
                           QStringLiteral("STERN")};
  const MarksCase cases[] = {
      // Three items that begin with B, in a face spaced as wide as a pixel font's letters.
      {"alike first letters, spaced wide", QStringLiteral("DejaVu Sans"), 160, Before::Nothing, 0, german, 0},
      // Numbered items in a typewriter face, whose l looks like the 1s of the numbers: an l stays,
      // and so do the numbers' digits, spaced as letters are (the items' reading drops numbers).
      {"numbered, in a typewriter face", QStringLiteral("TeX Gyre Cursor"), 100, Before::Nothing, 8,
       {QStringLiteral("lesson"), QStringLiteral("marker"), QStringLiteral("pencil"), QStringLiteral("recess"), QStringLiteral("history"),
        QStringLiteral("library"), QStringLiteral("science")},
       0},
      // Items whose first letter stands apart from the rest, as in a pixel font whose letters
      // are drawn in wide cells; three begin with B, the others with letters unlike it.
      {"alike first letters standing apart", QStringLiteral("DejaVu Sans"), 100, Before::Nothing, 0,
       {QStringLiteral("B AUM"), QStringLiteral("B LUME"), QStringLiteral("B AR"), QStringLiteral("T IGER"),
        QStringLiteral("L OWE"), QStringLiteral("T URM")},
       0},
      {"check boxes", QStringLiteral("DejaVu Sans"), 100, Before::Boxes, 0, german, 5},
      // Boxes one above the other, barely apart: no box is the dot or accent of another.
      {"check boxes set close", QStringLiteral("DejaVu Sans"), 100, Before::Boxes, 0, german, 5, kPixels + 4},
      // Thin grey circles, too light to count as print of their own.
      {"pale radio circles", QStringLiteral("DejaVu Sans"), 100, Before::PaleCircles, 0, german, 5},
      // The dashes of a frame far to the left, one level with each item, mark none.
      {"a dashed frame far off", QStringLiteral("DejaVu Sans"), 100, Before::Nothing, 0, german, 0, kLine, true}
  };
  for (const MarksCase& c : cases) {
    SCOPED_TRACE(c.name);
    QImage picture(900, c.line * (static_cast<int>(c.items.size()) + 2), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    QFont face(c.family);
    face.setPixelSize(kPixels);
    face.setLetterSpacing(QFont::PercentageSpacing, c.spacing);
    painter.setFont(face);
    for (int i = 0; i < c.items.size(); ++i) {
      const int base = c.line * (i + 2);
      const QRect mark(kItemLeft - kPixels * 3 / 2, base - kPixels * 3 / 4, kPixels * 3 / 4, kPixels * 3 / 4);
      if (c.marked == Before::Boxes) painter.drawRect(mark);
      if (c.marked == Before::PaleCircles) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(150, 150, 150), 1));
        painter.drawEllipse(mark);
        painter.setPen(Qt::black);
      }
      if (c.firstNumber) painter.drawText(QPoint(60, base), QStringLiteral("%1)").arg(c.firstNumber + i));
      painter.drawText(QPoint(kItemLeft, base), c.items[i]);
    }
    for (int y = 0; c.frame && y < picture.height(); y += c.line / 2) painter.fillRect(QRect(10, y, 12, c.line / 3), Qt::black);
    painter.end();
    GreyImage page = GreyOf(picture);
    const std::vector<QRect> marks = RemoveItemMarks(page, 0.72 * kPixels);
    EXPECT_EQ(marks.size(), c.marks);
    for (const QRect& mark : marks) EXPECT_LT(mark.right(), kItemLeft) << "a letter of an item was taken for a mark";
    // The items' print is as it was drawn.
    const GreyImage drawn = GreyOf(picture);
    for (int y = 0; y < page.Height; ++y)
      for (int x = kItemLeft; x < page.Width; ++x)
        if (page.At(x, y) != drawn.At(x, y)) {
          ADD_FAILURE() << "ink taken out of an item at " << x << ", " << y;
          y = page.Height;
          break;
        }
  }
}

// Words in light letters on dark buttons turn dark on light; a word in heavy bold letters beside
// them keeps its letters, though its O and R are dark shapes with light counters, as large as
// a button of small words.
TEST(ListPage, TurnsButtonsOverButNoBoldLetters) {
  constexpr int kTextHeight = 30;
  GreyImage page(1000, 300, 255);
  QImage picture(page.Width, page.Height, QImage::Format_Grayscale8);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect button(40, 40, 330, 70);
  painter.setBrush(QColor(50, 50, 60));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(button, 30, 30);
  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(kTextHeight + 8);
  painter.setFont(small);
  painter.setPen(Qt::white);
  painter.drawText(button, Qt::AlignCenter, QStringLiteral("SCIENCE"));
  QFont bold(QStringLiteral("DejaVu Sans"));
  bold.setPixelSize(80);
  bold.setWeight(QFont::Black);
  painter.setFont(bold);
  painter.setPen(Qt::black);
  const QRect word(420, 150, 560, 120);
  painter.drawText(word, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ORO"));
  painter.end();
  page = GreyOf(picture);
  auto darkIn = [&](const QRect& area) { return DarkIn(page, area, kMiddleGrey); };
  const int boldBefore = darkIn(word), buttonBefore = darkIn(button);
  ASSERT_GT(boldBefore, 0);
  TurnButtonsOver(page, kTextHeight);
  EXPECT_EQ(darkIn(word), boldBefore) << "the bold letters were turned over";
  EXPECT_GT(darkIn(button), 0) << "the button's word is gone";
  EXPECT_LT(darkIn(button) * 3, buttonBefore) << "the button was not turned over";
  EXPECT_EQ(page.At(button.left() + 20, button.center().y()), 255) << "the button's own shape is not paper";
}

// A scan's dust goes, wherever it lies between the words; the dots, accents, commas and
// semicolons of the words themselves stay, though their dots are as small. (A full stop set a
// little apart may go with the dust: a list is no worse without it.)
TEST(ListPage, TakesOutSpecksButNoDotsOrPunctuation) {
  constexpr int kTextHeight = 30;
  QImage picture = WhitePicture(900, 240);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(WordsFont());
  const QRect words(20, 20, 860, 90);
  painter.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("mäuse, kiwi; zebra ñandú, égée; jïbe"));
  painter.end();
  GreyImage page = GreyOf(picture);
  auto darkIn = [&](const QRect& area) { return DarkIn(page, area, kLightPrint); };
  const int printed = darkIn(words);
  // Dust of one to four pixels across, below the words and between their lines' reach.
  const QRect dusty(0, 130, page.Width, 100);
  for (int k = 0; k < 60; ++k) {
    const int side = 1 + k % 4, x = 10 + (k * 137) % 860, y = dusty.top() + 5 + (k * 53) % 85;
    for (int dy = 0; dy < side; ++dy)
      for (int dx = 0; dx < side; ++dx) page.At(x + dx, y + dy) = static_cast<std::uint8_t>(k % 2 ? 0 : 90);
  }
  ASSERT_GT(darkIn(dusty), 60);
  RemoveSpecks(page, kTextHeight);
  EXPECT_EQ(darkIn(dusty), 0) << "dust was left";
  EXPECT_EQ(darkIn(words), printed) << "part of the words was taken for dust";
}

// Words in outlined chips set close in a row: the chips' outlines go, bold as they are, and each
// chip's left edge is told, so the word before it ends its item; the words' own round letters
// (o, e, a: holes in their ink) stay.
TEST(ListPage, TakesOutChipsRoundWordsAndTellsWhereEachBegins) {
  constexpr int kTextHeight = 30;
  QImage picture = WhitePicture(1000, 200);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFont font = WordsFont();
  painter.setFont(font);
  const QStringList words{QStringLiteral("knitters"), QStringLiteral("staccato"), QStringLiteral("zombies")};
  std::vector<QRect> chips, inside;
  int left = 20;
  for (const QString& word : words) {
    const int width = QFontMetrics(font).horizontalAdvance(word) + 40;
    chips.emplace_back(left, 60, width, 64);
    inside.push_back(chips.back().adjusted(12, 10, -12, -10));
    painter.setPen(QPen(Qt::black, 4));
    painter.drawRoundedRect(chips.back(), 32, 32);
    painter.setPen(Qt::black);
    painter.drawText(chips.back(), Qt::AlignCenter, word);
    left += width + 14;
  }
  painter.end();
  GreyImage page = GreyOf(picture);
  std::vector<int> printed;
  for (const QRect& word : inside) printed.push_back(DarkIn(page, word, kMiddleGrey));
  const std::vector<QRect> starts = RemoveLongLines(page, kTextHeight);
  ASSERT_EQ(starts.size(), chips.size());
  for (std::size_t k = 0; k < chips.size(); ++k) {
    EXPECT_NEAR(starts[k].left(), chips[k].left(), 3) << "chip " << k;
    EXPECT_EQ(DarkIn(page, inside[k], kMiddleGrey), printed[k]) << "part of a word went with its chip";
  }
  int outside = 0;
  for (int y = 0; y < page.Height; ++y)
    for (int x = 0; x < page.Width; ++x)
      outside += page.At(x, y) < kMiddleGrey && std::none_of(inside.begin(), inside.end(), [&](const QRect& r) { return r.contains(x, y); });
  EXPECT_EQ(outside, 0) << "the chips' outlines were left";
}

}  // namespace
}  // namespace glimmerset::picture
