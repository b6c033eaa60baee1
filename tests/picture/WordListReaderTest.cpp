// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The print around the grid that the engine passed over is found again: a column of words no
// word read holds is one place to read, while words read, specks and a dashed frame are none.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "picture/grid/Ink.h"
#include "picture/list/WordListReader.h"

namespace glimmerset::picture {
namespace {

constexpr int kWordPixels = 30;  // the words' letters, in pixels
constexpr int kWordLine = 45;    // from line to line

// A white page to draw words on.
QImage WhitePage(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  QImage picture(width, height, format);
  picture.fill(Qt::white);
  return picture;
}

// The face the words are drawn in: DejaVu Sans, letters kWordPixels high.
QFont WordFace() {
  QFont face(QStringLiteral("DejaVu Sans"));
  face.setPixelSize(kWordPixels);
  return face;
}

// Draws the words in the painter's face and pen from first on, each step further on (one under
// the other, or side by side on one line), each as the engine would read it: its box, its line.
std::vector<OcrWord> DrawWordsRead(QPainter& painter, const QStringList& words, QPoint first, QPoint step = QPoint(0, kWordLine)) {
  std::vector<OcrWord> read;
  const int width = step.x() > 0 ? step.x() : 400;
  for (int i = 0; i < words.size(); ++i) {
    const QRect box = painter.boundingRect(QRect(first + i * step, QSize(width, kWordLine)), Qt::AlignLeft | Qt::AlignTop, words[i]);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, words[i]);
    read.push_back({box, words[i].toStdString(), 95, step.y() > 0 ? i : 0, 0, kWordPixels});
  }
  return read;
}

TEST(WordListReader, FindsPrintTheEngineLeftUnread) {
  const QStringList first{QStringLiteral("JELLYFISH"), QStringLiteral("STARFISH"), QStringLiteral("SEAHORSE"), QStringLiteral("DOLPHIN")};
  const QStringList second{QStringLiteral("CORAL"), QStringLiteral("SQUID"), QStringLiteral("SHARK"), QStringLiteral("WHALE")};
  QImage picture = WhitePage(900, 500);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  painter.setFont(WordFace());
  std::vector<OcrWord> read = DrawWordsRead(painter, first, QPoint(40, 40));
  // The second column, below the first, is left unread.
  for (int i = 0; i < second.size(); ++i) painter.drawText(QPoint(40, 40 + (i + first.size() + 1) * kWordLine), second[i]);
  // A dashed frame down the right edge and specks are no print.
  for (int y = 10; y < 490; y += 24) painter.fillRect(QRect(860, y, 14, 14), Qt::black);
  for (int k = 0; k < 20; ++k) painter.fillRect(QRect(600 + (k * 37) % 200, 60 + (k * 53) % 400, 2, 2), Qt::black);
  painter.end();

  const std::vector<QRect> unread = PrintLeftUnread(GreyOf(picture), read);
  ASSERT_EQ(unread.size(), 1u);
  // From the first capital's top to the last line's base line, as far as the shortest word reaches.
  const QRect column(QPoint(45, 40 + (first.size() + 1) * kWordLine - kWordPixels * 2 / 3), QPoint(120, 40 + (first.size() + second.size()) * kWordLine));
  EXPECT_TRUE(unread.front().contains(column)) << "the unread column lies outside the place found";
  for (const OcrWord& word : read) EXPECT_FALSE(unread.front().intersects(word.Box)) << word.Text;

  // With every word read, nothing is left.
  for (int i = 0; i < second.size(); ++i)
    read.push_back({QRect(38, 40 + (i + first.size() + 1) * kWordLine - kWordPixels, 150, kWordPixels + 8), second[i].toStdString(), 95, 0, 0, kWordPixels});
  EXPECT_TRUE(PrintLeftUnread(GreyOf(picture), read).empty());
}

// Print run together, as blur joins letters, left unread below print read: each run counts the
// letters it holds, however wide it is.
TEST(WordListReader, FindsPrintRunTogetherLeftUnread) {
  QImage picture = WhitePage(900, 600);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  QFont face = WordFace();
  face.setBold(true);
  face.setLetterSpacing(QFont::AbsoluteSpacing, -3);
  painter.setFont(face);
  const QStringList title{QStringLiteral("BIRDS"), QStringLiteral("OF"), QStringLiteral("THE"), QStringLiteral("SHORE")};
  const std::vector<OcrWord> read = DrawWordsRead(painter, title, QPoint(40, 40), QPoint(150, 0));
  const QStringList items{QStringLiteral("PELICAN"), QStringLiteral("SPARROW")};
  for (int i = 0; i < items.size(); ++i) painter.drawText(QPoint(40, 200 + kWordLine * i), items[i]);
  painter.end();
  const std::vector<QRect> unread = PrintLeftUnread(GreyOf(picture), read);
  ASSERT_EQ(unread.size(), 1u);
  EXPECT_TRUE(unread.front().contains(QRect(QPoint(45, 180), QPoint(150, 200 + kWordLine)))) << "the print lies outside the place found";
}

// The words a game has crossed off its list, printed pale and struck through, and left unread:
// they are still the puzzle's answers, and are found for a second reading.
TEST(WordListReader, FindsPaleStruckWordsLeftUnread) {
  QImage picture = WhitePage(900, 400);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(WordFace());
  const QStringList found{QStringLiteral("BUCKRAM"), QStringLiteral("CHISELED"), QStringLiteral("KARMA")};
  const QStringList left{QStringLiteral("ANTHERS"), QStringLiteral("LOGGING")};
  painter.setPen(Qt::black);
  const std::vector<OcrWord> read = DrawWordsRead(painter, left, QPoint(40, 40));
  painter.setPen(QPen(QColor(170, 170, 170), 2));
  for (int i = 0; i < found.size(); ++i) {
    const QRect box = painter.boundingRect(QRect(40, 200 + i * kWordLine, 400, kWordLine), Qt::AlignLeft | Qt::AlignTop, found[i]);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, found[i]);
    painter.drawLine(box.left(), box.center().y(), box.right(), box.center().y());
  }
  painter.end();
  const std::vector<QRect> unread = PrintLeftUnread(GreyOf(picture), read);
  ASSERT_EQ(unread.size(), 1u);
  EXPECT_TRUE(unread.front().contains(QRect(QPoint(45, 205), QPoint(150, 200 + 2 * kWordLine + kWordPixels / 2)))) << "the pale words lie outside the place found";
}

// A list photographed out of focus is told from a sharp one, so that only the soft one is
// sharpened for the engine (sharpening a sharp page only adds noise).
TEST(WordListReader, TellsPrintOutOfFocusFromSharpPrint) {
  QImage picture = WhitePage(600, 300, QImage::Format_Grayscale8);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(WordFace());
  painter.setPen(Qt::black);
  const QStringList words{QStringLiteral("PELICAN"), QStringLiteral("SPARROW"), QStringLiteral("OSTRICH"), QStringLiteral("MAGPIE")};
  for (int i = 0; i < words.size(); ++i) painter.drawText(QPoint(40, 60 + i * kWordLine), words[i]);
  painter.end();
  const GreyImage sharp = GreyOf(picture);
  // Out of focus: each pixel the mean of the 5 by 5 square around it.
  GreyImage soft = sharp;
  for (int y = 2; y < sharp.Height - 2; ++y)
    for (int x = 2; x < sharp.Width - 2; ++x) {
      int sum = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) sum += sharp.At(x + dx, y + dy);
      soft.At(x, y) = static_cast<std::uint8_t>(sum / 25);
    }
  const double sharpness = PrintSoftness(EvenedOut(sharp)), softness = PrintSoftness(EvenedOut(soft));
  EXPECT_LT(sharpness, 0.4) << "sharp print taken for soft";
  EXPECT_GT(softness, 0.4) << "print out of focus taken for sharp";
}

}  // namespace
}  // namespace glimmerset::picture
