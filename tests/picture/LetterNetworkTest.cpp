// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped letter recognizer on glyphs drawn here from families it never trained on (see
// picture/letters/train/heldout-families.txt): every alphabet and both cases, clean and worn
// (small, soft, noisy and compressed), cut out of a grid as the reader cuts them. A network that
// reads worse than the figures below fails: they sit a little under what the shipped network was
// measured at (clean 295 of 306, worn 296 of 306).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <random>

#include "picture/grid/GridGlyphs.h"
#include "picture/letters/Alphabet.h"
#include "picture/letters/LetterNetwork.h"
#include "picture/letters/LetterReader.h"

using namespace glimmerset::picture;

namespace {

struct Drawn {
  QImage Picture;
  Homography CellToPicture;
  int Rows = 0, Cols = 0;
};

// The letters in a grid of cells of cellPixels, letters of letterShare of the cell, in the family.
Drawn DrawGrid(const QString& letters, const QString& family, int cellPixels, double letterShare) {
  Drawn drawn;
  drawn.Cols = 8;
  drawn.Rows = (static_cast<int>(letters.toUcs4().size()) + drawn.Cols - 1) / drawn.Cols;
  const int margin = cellPixels;
  drawn.Picture = QImage(drawn.Cols * cellPixels + 2 * margin, drawn.Rows * cellPixels + 2 * margin, QImage::Format_RGB32);
  drawn.Picture.fill(Qt::white);
  QPainter painter(&drawn.Picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font(family);
  font.setPixelSize(static_cast<int>(cellPixels * letterShare / 0.72));
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QList<uint> codes = letters.toUcs4();
  for (int k = 0; k < codes.size(); ++k) {
    const int r = k / drawn.Cols, c = k % drawn.Cols;
    const QRect cell(margin + c * cellPixels, margin + r * cellPixels, cellPixels, cellPixels);
    painter.drawText(cell, Qt::AlignCenter, QString::fromUcs4(reinterpret_cast<const char32_t*>(&codes[k]), 1));
  }
  drawn.CellToPicture = Homography({double(cellPixels), 0, margin + cellPixels / 2.0, 0, double(cellPixels), margin + cellPixels / 2.0, 0, 0, 1});
  return drawn;
}

// The letters drawn thin and pale (rose) in the family, each in a dark rounded box on a light
// tile, as some puzzle sites show their grids: letters of letterShare of a cell of cellPixels.
Drawn DrawBoxedGrid(const QString& letters, const QString& family, int cellPixels, double letterShare) {
  Drawn drawn = DrawGrid(QString(), family, cellPixels, letterShare);
  drawn.Rows = (static_cast<int>(letters.toUcs4().size()) + drawn.Cols - 1) / drawn.Cols;
  const int margin = cellPixels;
  drawn.Picture = QImage(drawn.Cols * cellPixels + 2 * margin, drawn.Rows * cellPixels + 2 * margin, QImage::Format_RGB32);
  drawn.Picture.fill(QColor(225, 238, 250));
  QPainter painter(&drawn.Picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font(family);
  font.setPixelSize(static_cast<int>(cellPixels * letterShare / 0.72));
  painter.setFont(font);
  const QList<uint> codes = letters.toUcs4();
  const double inset = cellPixels / 14.0, round = cellPixels / 6.0;
  for (int k = 0; k < codes.size(); ++k) {
    const int r = k / drawn.Cols, c = k % drawn.Cols;
    const QRectF cell(margin + c * cellPixels, margin + r * cellPixels, cellPixels, cellPixels);
    painter.setPen(QPen(QColor(40, 40, 40), cellPixels / 12.0));
    painter.setBrush(QColor(236, 236, 236));
    painter.drawRoundedRect(cell.adjusted(inset, inset, -inset, -inset), round, round);
    painter.setPen(QColor(190, 70, 120));
    painter.drawText(cell, Qt::AlignCenter, QString::fromUcs4(reinterpret_cast<const char32_t*>(&codes[k]), 1));
  }
  return drawn;
}

// The picture worn: shrunk so its letters stand about letterPixels high, blurred, noised and
// saved as a JPEG of low quality.
Drawn Worn(const Drawn& clean, double scale, unsigned seed) {
  Drawn worn = clean;
  QImage small = clean.Picture.scaled(clean.Picture.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0, 10);
  for (int y = 0; y < small.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(small.scanLine(y));
    for (int x = 0; x < small.width(); ++x) {
      const int v = std::clamp(qGray(line[x]) + static_cast<int>(noise(random)), 0, 255);
      line[x] = qRgb(v, v, v);
    }
  }
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  small.save(&buffer, "JPG", 40);
  worn.Picture = QImage::fromData(jpeg, "JPG");
  worn.CellToPicture = Homography::Scaling(scale, scale).After(clean.CellToPicture);
  return worn;
}

// How many of the letters the reader reads right, as grid capitals.
int RightOf(const Drawn& drawn, const QString& letters) {
  const std::vector<Glyph> glyphs = GridGlyphs(GreyOf(drawn.Picture), drawn.CellToPicture, drawn.Rows, drawn.Cols);
  const CellLikelihoods likelihoods = RecognizeCells(glyphs, drawn.Cols, kCellPixels);
  const LetterReading reading = ReadCellLetters(likelihoods, {});
  const QList<uint> codes = letters.toUcs4();
  int right = 0;
  for (int k = 0; k < codes.size(); ++k) {
    const char32_t wanted = static_cast<char32_t>(codes[k]) == U'ß' ? U'ẞ' : static_cast<char32_t>(QChar::toUpper(codes[k]));
    right += reading.Cells[static_cast<std::size_t>(k)].Letter == wanted;
  }
  return right;
}

// The family as Qt names it ("URW Gothic [urw]" where two foundries make one), or empty.
QString InstalledFamily(const QString& name) {
  for (const QString& family : QFontDatabase::families())
    if (family == name || family.startsWith(name + QStringLiteral(" ["))) return family;
  return {};
}

struct Sample {
  const char* Family;
  const char* Letters;
};

const Sample kSamples[] = {
    {"Liberation Serif", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"Liberation Serif", "abcdefghijklmnopqrstuvwxyz"},
    {"Liberation Serif", "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"},
    {"Liberation Serif", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
    {"FreeMono", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"FreeMono", "ÄÖÜÉÈÊÀÇÑÁÍÓÚÅÆØ"},
    {"DejaVu Sans Mono", "abcdefghijklmnopqrstuvwxyz"},
    {"Courier Prime", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"Comic Neue", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"Quicksand", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"URW Gothic", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"TeX Gyre Schola", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
};

}  // namespace

TEST(LetterNetwork, KnowsTheLettersOfEveryAlphabetInBothCases) {
  const LetterNetwork& network = LetterNetwork::Shared();
  const std::vector<char32_t>& letters = network.Letters();
  ASSERT_FALSE(letters.empty());
  EXPECT_EQ(letters.front(), 0) << "the first output is no letter";
  for (const char32_t letter : std::u32string(U"AZazÄäẞßÑñΑΩαωςАЯаяЇїЏџ"))
    EXPECT_NE(std::find(letters.begin(), letters.end(), letter), letters.end()) << LetterText(letter).toStdString();
}

TEST(LetterNetwork, ReadsGlyphsOfFamiliesItNeverSawCleanAndWorn) {
  int clean = 0, worn = 0, all = 0;
  QStringList missing;
  for (const Sample& sample : kSamples) {
    const QString family = InstalledFamily(QString::fromUtf8(sample.Family));
    if (family.isEmpty()) {
      missing << QString::fromUtf8(sample.Family);
      continue;
    }
    const QString letters = QString::fromUtf8(sample.Letters);
    const Drawn drawn = DrawGrid(letters, family, 48, 0.5);
    const int n = static_cast<int>(letters.toUcs4().size());
    const int right = RightOf(drawn, letters), rightWorn = RightOf(Worn(drawn, 0.5, 7), letters);
    EXPECT_GE(right * 100, n * 80) << sample.Family << " " << sample.Letters << ": " << right << " of " << n;
    clean += right, worn += rightWorn, all += n;
  }
  ASSERT_TRUE(missing.isEmpty()) << "fonts missing (scripts/install-deps installs them): " << missing.join(", ").toStdString();
  std::printf("clean: %d of %d glyphs read right; worn: %d of %d\n", clean, all, worn, all);
  EXPECT_GE(clean * 100, all * 95) << clean << " of " << all << " clean glyphs read right";
  EXPECT_GE(worn * 100, all * 93) << worn << " of " << all << " worn glyphs read right";
}

// Pale thin letters between dark box lines come out of one threshold for the whole grid broken
// into dashes, and a group of such broken glyphs holds several letters: each must be read whole,
// and as itself.
TEST(LetterNetwork, PaleThinLettersInDarkBoxesAreReadWhole) {
  struct Case {
    const char* Family;
    const char* Letters;
  };
  for (const Case& c : {Case{"Liberation Serif", "НЕХЩВЗЫШСЯРЪАКГМУБЛЦЖОЧИТ"}, Case{"Liberation Serif", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}}) {
    const QString family = InstalledFamily(QString::fromUtf8(c.Family));
    if (family.isEmpty()) GTEST_SKIP() << c.Family << " is not installed (scripts/install-deps installs it)";
    const QString letters = QString::fromUtf8(c.Letters);
    const int n = static_cast<int>(letters.toUcs4().size());
    const int right = RightOf(DrawBoxedGrid(letters, family, 24, 0.38), letters);
    EXPECT_GE(right * 100, n * 90) << c.Letters << ": " << right << " of " << n;
  }
}
