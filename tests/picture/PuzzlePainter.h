// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PuzzlePainter: makes puzzle pictures for the picture reader's tests at test time: a grid with
// its answers placed and the rest filled with letters, painted with a title and the word list in
// a chosen layout (ruled cells, list beside or below in columns, small letters), and turned or
// seen at an angle as a photo would be.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/PuzzleSolution.h"
#include "picture/Alphabet.h"

namespace glimmerset::testing {

struct TestPuzzle {
  std::vector<std::string> Grid;     // rows of capitals
  std::vector<std::string> Printed;  // the list as printed
  std::vector<std::string> Answers;  // the list as answers: capitals, letters only
};

// Places each answer along one of eight directions (crossings on equal letters allowed) and
// fills the other cells with letters, all from the seed.
inline TestPuzzle MakeTestPuzzle(int rows, int cols, const std::vector<std::string>& printed, unsigned seed) {
  std::mt19937 random(seed);
  TestPuzzle puzzle;
  puzzle.Printed = printed;
  std::vector<std::string> grid(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.'));
  const int steps[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
  for (const std::string& item : printed) {
    const std::string answer = picture::GridLettersOf(item);
    puzzle.Answers.push_back(answer);
    const int n = static_cast<int>(answer.size());
    for (int attempt = 0; attempt < 10000; ++attempt) {
      const auto& step = steps[random() % 8];
      const int r = static_cast<int>(random() % static_cast<unsigned>(rows)), c = static_cast<int>(random() % static_cast<unsigned>(cols));
      const int er = r + step[0] * (n - 1), ec = c + step[1] * (n - 1);
      if (er < 0 || er >= rows || ec < 0 || ec >= cols) continue;
      bool fits = true;
      for (int k = 0; k < n && fits; ++k) {
        const char here = grid[static_cast<std::size_t>(r + step[0] * k)][static_cast<std::size_t>(c + step[1] * k)];
        fits = here == '.' || here == answer[static_cast<std::size_t>(k)];
      }
      if (!fits) continue;
      for (int k = 0; k < n; ++k) grid[static_cast<std::size_t>(r + step[0] * k)][static_cast<std::size_t>(c + step[1] * k)] = answer[static_cast<std::size_t>(k)];
      break;
    }
  }
  for (auto& row : grid)
    for (char& cell : row)
      if (cell == '.') cell = static_cast<char>('A' + random() % 26);
  puzzle.Grid = grid;
  return puzzle;
}

enum class ListPlace { Beside, Below, None };

struct PictureLayout {
  bool RuledCells = false;
  ListPlace List = ListPlace::Beside;
  int ListColumns = 1;
  bool SmallLetters = false;
  double Rotation = 0;       // degrees
  bool Perspective = false;  // seen at an angle, with uneven light
  int CellPixels = 40;
  QString Family = QStringLiteral("Liberation Sans");
  QString Title = QStringLiteral("Zoo Animals");
};

inline QString Cased(const std::string& text, bool small) {
  const QString t = QString::fromStdString(text);
  return small ? t.toLower() : t;
}

// The flat page.
inline QImage PaintFlatPuzzle(const TestPuzzle& puzzle, const PictureLayout& layout) {
  const int rows = static_cast<int>(puzzle.Grid.size()), cols = static_cast<int>(puzzle.Grid.front().size());
  const int cell = layout.CellPixels, margin = 2 * cell;
  const int listFont = cell * 9 / 20, line = listFont * 17 / 10;
  int longest = 0;
  for (const auto& item : puzzle.Printed) longest = std::max(longest, static_cast<int>(item.size()));
  const int columnWidth = longest * listFont * 8 / 10 + 2 * listFont;
  const int perColumn = (static_cast<int>(puzzle.Printed.size()) + layout.ListColumns - 1) / layout.ListColumns;
  const int gridTop = margin + 2 * cell;
  int width = 2 * margin + cols * cell, height = gridTop + rows * cell + margin;
  if (layout.List == ListPlace::Beside) width += cell + layout.ListColumns * columnWidth;
  if (layout.List == ListPlace::Below) {
    height += cell + perColumn * line;
    width = std::max(width, 2 * margin + layout.ListColumns * columnWidth);
  }
  QImage page(width, height, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  QFont title(layout.Family);
  title.setPixelSize(cell);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(margin, margin / 2, width - 2 * margin, 2 * cell), Qt::AlignLeft | Qt::AlignVCenter, layout.Title);
  QFont letters(layout.Family);
  letters.setPixelSize(cell * 11 / 20);
  painter.setFont(letters);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const QRect box(margin + c * cell, gridTop + r * cell, cell, cell);
      if (layout.RuledCells) painter.drawRect(box);
      painter.drawText(box, Qt::AlignCenter, Cased(std::string(1, puzzle.Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]), layout.SmallLetters));
    }
  QFont list(layout.Family);
  list.setPixelSize(listFont);
  painter.setFont(list);
  const int listLeft = layout.List == ListPlace::Beside ? margin + cols * cell + cell : margin;
  const int listTop = layout.List == ListPlace::Beside ? gridTop : gridTop + rows * cell + cell;
  if (layout.List != ListPlace::None)
    for (std::size_t i = 0; i < puzzle.Printed.size(); ++i) {
      const int column = static_cast<int>(i) / perColumn, place = static_cast<int>(i) % perColumn;
      painter.drawText(QPoint(listLeft + column * columnWidth, listTop + place * line + listFont),
                       Cased(puzzle.Printed[i], layout.SmallLetters));
    }
  return page;
}

// The page as scanned or photographed: turned, or seen at an angle in uneven light.
inline QImage PaintPuzzle(const TestPuzzle& puzzle, const PictureLayout& layout) {
  const QImage flat = PaintFlatPuzzle(puzzle, layout);
  if (layout.Rotation == 0 && !layout.Perspective) return flat;
  const int border = std::max(flat.width(), flat.height()) / 5;
  QImage photo(flat.width() + 2 * border, flat.height() + 2 * border, QImage::Format_RGB32);
  photo.fill(layout.Perspective ? QColor(90, 80, 70) : QColor(Qt::white));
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
