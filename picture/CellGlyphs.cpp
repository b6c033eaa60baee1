// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellGlyphs.h"

#include <algorithm>
#include <cmath>

#include "Components.h"

namespace glimmerset::picture {

void RemoveRuledLines(BinaryImage& ink, int pitch) {
  const int longest = std::max(8, pitch * 17 / 20);
  BinaryImage lines(ink.Width, ink.Height, 0);
  for (int y = 0; y < ink.Height; ++y)
    for (int x = 0; x < ink.Width;) {
      if (!ink.At(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < ink.Width && ink.At(x, y)) ++x;
      if (x - start >= longest) std::fill_n(lines.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * ink.Width + start, x - start, 1);
    }
  for (int x = 0; x < ink.Width; ++x)
    for (int y = 0; y < ink.Height;) {
      if (!ink.At(x, y)) {
        ++y;
        continue;
      }
      const int start = y;
      while (y < ink.Height && ink.At(x, y)) ++y;
      if (y - start >= longest)
        for (int k = start; k < y; ++k) lines.At(x, k) = 1;
    }
  for (std::size_t i = 0; i < ink.Pixels.size(); ++i)
    if (lines.Pixels[i]) ink.Pixels[i] = 0;
  // What is left of a net of lines that are not quite straight (a photo's slight bend) is still
  // wider or taller than a letter: its ink near the cells' edges is taken out too.
  const Labelled parts = FindComponents(ink, true);
  const int band = std::max(2, pitch / 8);
  for (int y = 0; y < ink.Height; ++y)
    for (int x = 0; x < ink.Width; ++x) {
      const int label = parts.Labels[static_cast<std::size_t>(y) * static_cast<std::size_t>(ink.Width) + static_cast<std::size_t>(x)];
      if (label < 0) continue;
      const Blob& b = parts.Blobs[static_cast<std::size_t>(label)];
      if (b.Width() <= pitch && b.Height() <= pitch) continue;
      const int fx = x % pitch, fy = y % pitch;
      if (fx < band || fx >= pitch - band || fy < band || fy >= pitch - band) ink.At(x, y) = 0;
    }
}

std::vector<Glyph> CellGlyphsOf(const BinaryImage& ink, int rows, int cols, int pitch) {
  const Labelled parts = FindComponents(ink, true);
  const double reach = 0.42 * pitch;
  const int speck = std::max(4, pitch * pitch / 400);
  // Each piece belongs to the cell its centre lies in, when it is no wider or taller than a cell.
  std::vector<std::vector<int>> pieces(static_cast<std::size_t>(rows * cols));
  for (std::size_t i = 0; i < parts.Blobs.size(); ++i) {
    const Blob& b = parts.Blobs[i];
    if (b.Pixels < speck || b.Width() > 1.1 * pitch || b.Height() > 1.1 * pitch) continue;
    const int col = static_cast<int>(std::floor(b.CentreX() / pitch));
    const int row = static_cast<int>(std::floor(b.CentreY() / pitch));
    if (col < 0 || row < 0 || col >= cols || row >= rows) continue;
    if (std::abs(b.CentreX() - (col + 0.5) * pitch) > reach || std::abs(b.CentreY() - (row + 0.5) * pitch) > reach) continue;
    pieces[static_cast<std::size_t>(row * cols + col)].push_back(static_cast<int>(i));
  }
  std::vector<Glyph> glyphs(static_cast<std::size_t>(rows * cols));
  for (std::size_t cell = 0; cell < glyphs.size(); ++cell) {
    auto& mine = pieces[cell];
    if (mine.empty()) continue;
    int largest = 0;
    for (const int i : mine) largest = std::max(largest, parts.Blobs[static_cast<std::size_t>(i)].Pixels);
    // A piece much smaller than the letter's main piece is a speck unless it is close by (the
    // dot of an i or j, the parts of a broken letter).
    std::erase_if(mine, [&](int i) { return parts.Blobs[static_cast<std::size_t>(i)].Pixels * 20 < largest; });
    QRect box;
    for (const int i : mine) {
      const Blob& b = parts.Blobs[static_cast<std::size_t>(i)];
      box |= QRect(QPoint(b.Left, b.Top), QPoint(b.Right, b.Bottom));
    }
    Glyph& glyph = glyphs[cell];
    glyph.Box = box;
    glyph.Pieces = static_cast<int>(mine.size());
    glyph.Ink.assign(static_cast<std::size_t>(box.width() * box.height()), 0);
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        const int label = parts.Labels[static_cast<std::size_t>(y) * static_cast<std::size_t>(ink.Width) + static_cast<std::size_t>(x)];
        if (label >= 0 && std::find(mine.begin(), mine.end(), label) != mine.end())
          glyph.Ink[static_cast<std::size_t>((y - box.top()) * box.width() + (x - box.left()))] = 1;
      }
  }
  return glyphs;
}

}  // namespace glimmerset::picture
