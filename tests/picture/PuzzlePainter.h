// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PuzzlePainter: makes puzzle pictures for the picture reader's tests at test time: a grid with
// its answers placed and the rest filled with letters (of any alphabet), painted with a title, an
// instruction line and the word list in a chosen layout (ruled cells, list beside, close beside or
// below in columns, numbered, with check boxes or as a paragraph, small letters), and turned or
// seen at an angle as a photo would be.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/Letters.h"
#include "core/PuzzleSolution.h"
#include "picture/letters/Alphabet.h"

namespace glimmerset::testing {

struct TestPuzzle {
  std::vector<std::string> Grid;     // rows of capitals (UTF-8)
  std::vector<std::string> Printed;  // the list as printed
  std::vector<std::string> Answers;  // the list as answers: capitals, letters only
};

// Places each answer along one of eight directions (crossings on equal letters allowed) and
// fills the other cells with letters of the alphabet, all from the seed. Items listed in
// notPlaced are printed in the list but not placed.
inline TestPuzzle MakeTestPuzzle(int rows, int cols, const std::vector<std::string>& printed, unsigned seed,
                                 const std::string& alphabet = std::string(picture::kGridAlphabet),
                                 const std::vector<std::string>& notPlaced = {}) {
  std::mt19937 random(seed);
  TestPuzzle puzzle;
  puzzle.Printed = printed;
  std::vector<std::vector<char32_t>> grid(static_cast<std::size_t>(rows), std::vector<char32_t>(static_cast<std::size_t>(cols), 0));
  const int steps[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
  for (const std::string& item : printed) {
    const std::string answer = picture::GridLettersOf(item);
    puzzle.Answers.push_back(answer);
    if (std::find(notPlaced.begin(), notPlaced.end(), item) != notPlaced.end()) continue;
    const std::vector<char32_t> letters = CodePoints(answer);
    const int n = static_cast<int>(letters.size());
    for (int attempt = 0; attempt < 10000; ++attempt) {
      const auto& step = steps[random() % 8];
      const int r = static_cast<int>(random() % static_cast<unsigned>(rows)), c = static_cast<int>(random() % static_cast<unsigned>(cols));
      const int er = r + step[0] * (n - 1), ec = c + step[1] * (n - 1);
      if (er < 0 || er >= rows || ec < 0 || ec >= cols) continue;
      bool fits = true;
      for (int k = 0; k < n && fits; ++k) {
        const char32_t here = grid[static_cast<std::size_t>(r + step[0] * k)][static_cast<std::size_t>(c + step[1] * k)];
        fits = here == 0 || here == letters[static_cast<std::size_t>(k)];
      }
      if (!fits) continue;
      for (int k = 0; k < n; ++k)
        grid[static_cast<std::size_t>(r + step[0] * k)][static_cast<std::size_t>(c + step[1] * k)] = letters[static_cast<std::size_t>(k)];
      break;
    }
  }
  const std::vector<char32_t> fill = CodePoints(alphabet);
  for (const auto& row : grid) {
    std::string text;
    for (const char32_t cell : row) text += picture::Utf8Of(cell ? cell : fill[random() % fill.size()]);
    puzzle.Grid.push_back(text);
  }
  return puzzle;
}

enum class ListPlace { Beside, Below, None };

// How the items of the list are printed.
enum class ListStyle {
  Plain,       // one a line
  Numbered,    // "1. LION"
  CheckBoxes,  // an empty box before each
  Paragraph,   // parted by commas, as running text
};

struct PictureLayout {
  bool RuledCells = false;
  ListPlace List = ListPlace::Beside;
  int ListColumns = 1;
  ListStyle Style = ListStyle::Plain;
  double ListGap = 1;        // cells between the grid and a list beside it
  bool SmallLetters = false;
  double Rotation = 0;       // degrees
  bool Perspective = false;  // seen at an angle, with uneven light
  int CellPixels = 40;
  QString Family = QStringLiteral("Liberation Sans");
  QString Title = QStringLiteral("Zoo Animals");
  QString Instructions;      // a line of text close above the grid
  bool DarkScreen = false;   // a game's dark screen: light tiles for the cells, light print, its controls below
  bool DarkTiles = false;    // ... its tiles darker still, with light letters
  QColor Tiles;              // ... or its tiles of this colour, lighter than the screen, with light letters
  QColor GridPrint;          // the grid letters' colour, when not the page's print
  QColor PaleTiles;          // a pale colour of rounded tiles behind each cell's dark letter, on the white page
  QColor Table;              // the colour of a table the page is photographed lying on, when it is
};

inline QString Cased(const std::string& text, bool small) {
  const QString t = QString::fromStdString(text);
  return small ? t.toLower() : t;
}

// The list's items as printed in the style, one string a line.
inline QStringList ListLines(const TestPuzzle& puzzle, const PictureLayout& layout) {
  QStringList lines;
  if (layout.Style == ListStyle::Paragraph) {
    QString line;
    for (std::size_t i = 0; i < puzzle.Printed.size(); ++i) {
      line += Cased(puzzle.Printed[i], layout.SmallLetters) + (i + 1 < puzzle.Printed.size() ? QStringLiteral(", ") : QString());
      if (line.size() > 24 || i + 1 == puzzle.Printed.size()) lines << line.trimmed(), line.clear();
    }
    return lines;
  }
  for (std::size_t i = 0; i < puzzle.Printed.size(); ++i) {
    const QString item = Cased(puzzle.Printed[i], layout.SmallLetters);
    lines << (layout.Style == ListStyle::Numbered ? QStringLiteral("%1. %2").arg(i + 1).arg(item) : item);
  }
  return lines;
}

// The flat page.
inline QImage PaintFlatPuzzle(const TestPuzzle& puzzle, const PictureLayout& layout) {
  const int rows = static_cast<int>(puzzle.Grid.size()), cols = CharacterCount(puzzle.Grid.front());
  const int cell = layout.CellPixels, margin = 2 * cell;
  const int listFont = cell * 9 / 20, line = listFont * 17 / 10;
  const QStringList lines = ListLines(puzzle, layout);
  const int box = layout.Style == ListStyle::CheckBoxes ? listFont * 3 / 2 : 0;  // a box and its space
  int longest = 0;
  for (const QString& l : lines) longest = std::max(longest, static_cast<int>(l.size()));
  const int columnWidth = longest * listFont * 8 / 10 + 2 * listFont + box;
  const int perColumn = (static_cast<int>(lines.size()) + layout.ListColumns - 1) / layout.ListColumns;
  const int gridTop = margin + 2 * cell;
  const int gap = static_cast<int>(layout.ListGap * cell);
  int width = 2 * margin + cols * cell, height = gridTop + rows * cell + margin;
  if (layout.List == ListPlace::Beside) width += gap + layout.ListColumns * columnWidth;
  if (layout.List == ListPlace::Below) {
    height += cell + perColumn * line;
    width = std::max(width, 2 * margin + layout.ListColumns * columnWidth);
  }
  if (layout.DarkScreen) height += 3 * line;  // the game's controls
  QImage page(width, height, QImage::Format_RGB32);
  page.fill(layout.DarkScreen ? QColor(30, 30, 45) : QColor(Qt::white));
  QPainter painter(&page);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QColor print = layout.DarkScreen ? QColor(235, 235, 240) : QColor(Qt::black);
  painter.setPen(print);
  QFont title(layout.Family);
  title.setPixelSize(cell);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(margin, margin / 2, width - 2 * margin, 2 * cell), Qt::AlignLeft | Qt::AlignVCenter, layout.Title);
  if (!layout.Instructions.isEmpty()) {
    QFont instructions(layout.Family);
    instructions.setPixelSize(cell * 11 / 20);
    painter.setFont(instructions);
    painter.drawText(QPoint(margin, gridTop - cell / 5), layout.Instructions);
  }
  QFont letters(layout.Family);
  letters.setPixelSize(cell * 11 / 20);
  painter.setFont(letters);
  for (int r = 0; r < rows; ++r) {
    const std::vector<std::string> cells = Characters(puzzle.Grid[static_cast<std::size_t>(r)]);
    for (int c = 0; c < cols; ++c) {
      const QRect at(margin + c * cell, gridTop + r * cell, cell, cell);
      if (layout.RuledCells) painter.drawRect(at);
      // A rounded tile of the colour behind the cell's letter, which is drawn in the colour given.
      const auto tile = [&](const QColor& colour, int radius, const QColor& letter) {
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(at.adjusted(cell / 14, cell / 14, -cell / 14, -cell / 14), radius, radius);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(letter);
      };
      if (layout.DarkScreen) {
        const bool lightLetters = layout.DarkTiles || layout.Tiles.isValid();
        tile(layout.Tiles.isValid() ? layout.Tiles : layout.DarkTiles ? QColor(55, 60, 75) : QColor(Qt::white), cell / 8,
             lightLetters ? print : QColor(Qt::black));
      }
      if (layout.PaleTiles.isValid()) tile(layout.PaleTiles, cell / 5, print);
      if (layout.GridPrint.isValid()) painter.setPen(layout.GridPrint);
      painter.drawText(at, Qt::AlignCenter, Cased(cells[static_cast<std::size_t>(c)], layout.SmallLetters));
    }
  }
  painter.setPen(print);
  QFont list(layout.Family);
  list.setPixelSize(listFont);
  painter.setFont(list);
  const int listLeft = layout.List == ListPlace::Beside ? margin + cols * cell + gap : margin;
  const int listTop = layout.List == ListPlace::Beside ? gridTop : gridTop + rows * cell + cell;
  if (layout.List != ListPlace::None)
    for (int i = 0; i < lines.size(); ++i) {
      const int column = i / perColumn, place = i % perColumn;
      const QPoint at(listLeft + column * columnWidth, listTop + place * line + listFont);
      if (box) painter.drawRect(QRect(at.x(), at.y() - listFont * 3 / 4, listFont * 3 / 4, listFont * 3 / 4));
      painter.drawText(at + QPoint(box, 0), lines[i]);
    }
  if (layout.DarkScreen) {
    const int top = height - 3 * line - margin, third = width / 3;
    const QStringList controls{QStringLiteral("Hint"), QStringLiteral("Shuffle"), QStringLiteral("Menu")};
    for (int i = 0; i < controls.size(); ++i) painter.drawText(QRect(i * third, top, third, line), Qt::AlignCenter, controls[i]);
  }
  return page;
}

// The page as scanned or photographed: turned, or seen at an angle in uneven light.
inline QImage PaintPuzzle(const TestPuzzle& puzzle, const PictureLayout& layout) {
  const QImage flat = PaintFlatPuzzle(puzzle, layout);
  if (layout.Rotation == 0 && !layout.Perspective && !layout.Table.isValid()) return flat;
  int border = std::max(flat.width(), flat.height()) / 5;
  // A page turned far needs room for its corners.
  const QRectF turned = QTransform().rotate(layout.Rotation).mapRect(QRectF(flat.rect()));
  border = std::max(border, static_cast<int>(std::max(turned.width() - flat.width(), turned.height() - flat.height()) / 2) + 20);
  QImage photo(flat.width() + 2 * border, flat.height() + 2 * border, QImage::Format_RGB32);
  photo.fill(layout.Table.isValid() ? layout.Table : layout.Perspective ? QColor(90, 80, 70) : QColor(Qt::white));
  QPainter painter(&photo);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  QTransform transform;
  if (layout.Perspective) {
    const double w = flat.width(), h = flat.height();
    QPolygonF to;
    to << QPointF(border + 0.10 * w, border + 0.04 * h) << QPointF(border + 0.93 * w, border) << QPointF(border + w, border + h)
       << QPointF(border, border + 0.96 * h);
    QTransform::quadToQuad(QPolygonF(QRectF(flat.rect())), to, transform);
  } else {
    transform.translate(photo.width() / 2.0, photo.height() / 2.0);
    transform.rotate(layout.Rotation);
    transform.translate(-flat.width() / 2.0, -flat.height() / 2.0);
  }
  painter.setTransform(transform);
  painter.drawImage(0, 0, flat);
  painter.resetTransform();
  if (layout.Perspective) {
    // A shadow across one side of the page.
    QLinearGradient shade(0, 0, photo.width(), photo.height() / 3.0);
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    painter.fillRect(photo.rect(), shade);
  }
  return photo;
}

}  // namespace glimmerset::testing
