// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-glyph-inputs: cuts the glyphs out of sheets drawn for the letter recognizer's
// training (make-sheets.py) as the reader cuts them out of a grid it found, and writes what the
// recognizer sees of each. For each SHEET.png named (on the command line, or a line each on
// standard input) it reads SHEET.json (rows, cols, map: the 3 by 3 map from a cell's (column,
// row) to the picture's pixels, row after row) and writes SHEET.glyphs: for every cell, row after
// row, one byte (1 when the cell holds a glyph) and the recognizer's input in bytes (0 paper, 255
// ink).
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "picture/grid/GridGlyphs.h"
#include "picture/letters/GlyphInput.h"

using namespace glimmerset::picture;

namespace {

bool CutSheet(const QString& png) {
  const QString base = png.left(png.size() - 4);
  QFile json(base + QStringLiteral(".json"));
  if (!json.open(QIODevice::ReadOnly)) return false;
  const QJsonObject sheet = QJsonDocument::fromJson(json.readAll()).object();
  const int rows = sheet.value(QStringLiteral("rows")).toInt(), cols = sheet.value(QStringLiteral("cols")).toInt();
  const QJsonArray map = sheet.value(QStringLiteral("map")).toArray();
  if (rows <= 0 || cols <= 0 || map.size() != 9) return false;
  std::array<double, 9> m{};
  for (int i = 0; i < 9; ++i) m[static_cast<std::size_t>(i)] = map[i].toDouble();
  const QImage image(png);
  if (image.isNull()) return false;
  const std::vector<Glyph> glyphs = GridGlyphs(GreyOf(image), Homography(m), rows, cols);
  QFile out(base + QStringLiteral(".glyphs"));
  if (!out.open(QIODevice::WriteOnly)) return false;
  std::vector<float> input(kInputValues);
  QByteArray bytes;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const Glyph& glyph = glyphs[static_cast<std::size_t>(r * cols + c)];
      GlyphInputOf(glyph, r, c, kCellPixels, input.data());
      bytes.append(static_cast<char>(glyph.IsEmpty() ? 0 : 1));
      for (const float v : input) bytes.append(static_cast<char>(static_cast<unsigned char>(std::lround(v * 255))));
    }
  return out.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  QStringList sheets;
  for (int i = 1; i < argc; ++i) sheets << QString::fromLocal8Bit(argv[i]);
  if (sheets.isEmpty()) {
    QTextStream in(stdin);
    for (QString line; in.readLineInto(&line);)
      if (!line.isEmpty()) sheets << line;
  }
  int failed = 0;
  for (const QString& png : sheets)
    if (!CutSheet(png)) {
      std::fprintf(stderr, "glimmerset-glyph-inputs: cannot cut %s\n", qPrintable(png));
      ++failed;
    }
  return failed ? 1 : 0;
}
