// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The print around the grid that the engine passed over is found again: a column of words no
// word read holds is one place to read, while words read, specks and a dashed frame are none.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "picture/list/WordListReader.h"

namespace glimmerset::picture {
namespace {

constexpr int kReaderPixels = 30;
constexpr int kReaderLine = 45;

TEST(WordListReader, FindsPrintTheEngineLeftUnread) {
  const QStringList first{QStringLiteral("JELLYFISH"), QStringLiteral("STARFISH"), QStringLiteral("SEAHORSE"), QStringLiteral("DOLPHIN")};
  const QStringList second{QStringLiteral("CORAL"), QStringLiteral("SQUID"), QStringLiteral("SHARK"), QStringLiteral("WHALE")};
  QImage picture(900, 500, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  QFont face(QStringLiteral("DejaVu Sans"));
  face.setPixelSize(kReaderPixels);
  painter.setFont(face);
  std::vector<OcrWord> read;
  for (int i = 0; i < first.size(); ++i) {
    const QRect box = painter.boundingRect(QRect(40, 40 + i * kReaderLine, 400, kReaderLine), Qt::AlignLeft | Qt::AlignTop, first[i]);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, first[i]);
    read.push_back({box, first[i].toStdString(), 95, i, 0, kReaderPixels});
  }
  // The second column, below the first, is left unread.
  for (int i = 0; i < second.size(); ++i) painter.drawText(QPoint(40, 40 + (i + first.size() + 1) * kReaderLine), second[i]);
  // A dashed frame down the right edge and specks are no print.
  for (int y = 10; y < 490; y += 24) painter.fillRect(QRect(860, y, 14, 14), Qt::black);
  for (int k = 0; k < 20; ++k) painter.fillRect(QRect(600 + (k * 37) % 200, 60 + (k * 53) % 400, 2, 2), Qt::black);
  painter.end();

  const std::vector<QRect> unread = PrintLeftUnread(GreyOf(picture), read);
  ASSERT_EQ(unread.size(), 1u);
  // From the first capital's top to the last line's base line, as far as the shortest word reaches.
  const QRect column(QPoint(45, 40 + (first.size() + 1) * kReaderLine - kReaderPixels * 2 / 3), QPoint(120, 40 + (first.size() + second.size()) * kReaderLine));
  EXPECT_TRUE(unread.front().contains(column)) << "the unread column lies outside the place found";
  for (const OcrWord& word : read) EXPECT_FALSE(unread.front().intersects(word.Box)) << word.Text;

  // With every word read, nothing is left.
  for (int i = 0; i < second.size(); ++i)
    read.push_back({QRect(38, 40 + (i + first.size() + 1) * kReaderLine - kReaderPixels, 150, kReaderPixels + 8), second[i].toStdString(), 95, 0, 0, kReaderPixels});
  EXPECT_TRUE(PrintLeftUnread(GreyOf(picture), read).empty());
}

// Print run together, as blur joins letters, left unread below print read: each run counts the
// letters it holds, however wide it is.
TEST(WordListReader, FindsPrintRunTogetherLeftUnread) {
  QImage picture(900, 600, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  QFont face(QStringLiteral("DejaVu Sans"));
  face.setPixelSize(kReaderPixels);
  face.setBold(true);
  face.setLetterSpacing(QFont::AbsoluteSpacing, -3);
  painter.setFont(face);
  std::vector<OcrWord> read;
  const QStringList title{QStringLiteral("BIRDS"), QStringLiteral("OF"), QStringLiteral("THE"), QStringLiteral("SHORE")};
  for (int i = 0; i < title.size(); ++i) {
    const QRect box = painter.boundingRect(QRect(40 + 150 * i, 40, 150, kReaderLine), Qt::AlignLeft | Qt::AlignTop, title[i]);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, title[i]);
    read.push_back({box, title[i].toStdString(), 95, 0, 0, kReaderPixels});
  }
  const QStringList items{QStringLiteral("PELICAN"), QStringLiteral("SPARROW")};
  for (int i = 0; i < items.size(); ++i) painter.drawText(QPoint(40, 200 + kReaderLine * i), items[i]);
  painter.end();
  const std::vector<QRect> unread = PrintLeftUnread(GreyOf(picture), read);
  ASSERT_EQ(unread.size(), 1u);
  EXPECT_TRUE(unread.front().contains(QRect(QPoint(45, 180), QPoint(150, 200 + kReaderLine)))) << "the print lies outside the place found";
}

}  // namespace
}  // namespace glimmerset::picture
