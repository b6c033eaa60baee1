// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The marks before a list's items taken out of its page: check boxes go, while the first letters
// of items that begin alike stay, however wide their face spaces them or like a number they look.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "picture/list/ListPage.h"

namespace glimmerset::picture {
namespace {

constexpr int kPixels = 40;  // the list's letters, in pixels
constexpr int kLine = 64;    // from line to line

struct MarksCase {
  const char* name;
  QString family;
  double spacing;      // the face's letter spacing, in percent
  bool boxes;          // a check box before each item
  int firstNumber;     // the number before the first item, or 0 for none
  QStringList items;
  std::size_t marks;   // marks taken out
};

constexpr int kItemLeft = 200;  // where the items begin; boxes and numbers stand before

TEST(ListPage, TakesOutMarksBeforeItemsButNoFirstLetters) {
  const QStringList german{QStringLiteral("BAUM"), QStringLiteral("BLUME"), QStringLiteral("BAR"), QStringLiteral("FUCHS"),
                           QStringLiteral("STERN")};
  const MarksCase cases[] = {
      // Three items that begin with B, in a face spaced as wide as a pixel font's letters.
      {"alike first letters, spaced wide", QStringLiteral("DejaVu Sans"), 160, false, 0, german, 0},
      // Numbered items in a typewriter face, whose l looks like the 1s of the numbers: an l stays,
      // and so do the numbers' digits, spaced as letters are (the items' reading drops numbers).
      {"numbered, in a typewriter face", QStringLiteral("TeX Gyre Cursor"), 100, false, 8,
       {QStringLiteral("lesson"), QStringLiteral("marker"), QStringLiteral("pencil"), QStringLiteral("recess"), QStringLiteral("history"),
        QStringLiteral("library"), QStringLiteral("science")},
       0},
      // Items whose first letter stands apart from the rest, as in a pixel font whose letters
      // are drawn in wide cells; three begin with B, the others with letters unlike it.
      {"alike first letters standing apart", QStringLiteral("DejaVu Sans"), 100, false, 0,
       {QStringLiteral("B AUM"), QStringLiteral("B LUME"), QStringLiteral("B AR"), QStringLiteral("T IGER"),
        QStringLiteral("L OWE"), QStringLiteral("T URM")},
       0},
      {"check boxes", QStringLiteral("DejaVu Sans"), 100, true, 0, german, 5},
  };
  for (const MarksCase& c : cases) {
    SCOPED_TRACE(c.name);
    QImage picture(900, kLine * (static_cast<int>(c.items.size()) + 2), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    QFont face(c.family);
    face.setPixelSize(kPixels);
    face.setLetterSpacing(QFont::PercentageSpacing, c.spacing);
    painter.setFont(face);
    for (int i = 0; i < c.items.size(); ++i) {
      const int base = kLine * (i + 2);
      if (c.boxes) painter.drawRect(QRect(kItemLeft - kPixels * 3 / 2, base - kPixels * 3 / 4, kPixels * 3 / 4, kPixels * 3 / 4));
      if (c.firstNumber) painter.drawText(QPoint(60, base), QStringLiteral("%1)").arg(c.firstNumber + i));
      painter.drawText(QPoint(kItemLeft, base), c.items[i]);
    }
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

}  // namespace
}  // namespace glimmerset::picture
