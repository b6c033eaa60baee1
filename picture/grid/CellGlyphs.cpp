// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/CellGlyphs.h"

#include <algorithm>
#include <cmath>

#include "picture/load/Components.h"

namespace glimmerset::picture {

namespace {

// Marks in lines the ink of the line of n pixels (at(k) tells whether pixel k is ink) that lies on
// runs at least longest long, a run going on over gaps of up to gap pixels: a faint or thin
// ruled line comes out of the threshold dashed.
template <typename At, typename Mark>
void MarkLongRuns(int n, int longest, int gap, At at, Mark mark) {
  for (int k = 0; k < n;) {
    if (!at(k)) {
      ++k;
      continue;
    }
    const int start = k;
    int end = k;  // one past the last ink of the run
    while (k < n) {
      if (at(k)) {
        end = ++k;
        continue;
      }
      int next = k;
      while (next < n && next - end < gap && !at(next)) ++next;
      if (next >= n || !at(next)) break;
      k = next;
    }
    if (end - start >= longest)
      for (int j = start; j < end; ++j)
        if (at(j)) mark(j);
    k = std::max(k, end);
  }
}

// Ruled lines so faint that the threshold leaves only dashes of them: in each band of a few
// cells, a column (or row, across) near a cell's edge that holds ink far more often than the
// columns a little to either side is a line (a letter's stem is wider, and lies nearer the
// cell's middle); its ink is taken out.
void RemoveFaintLines(BinaryImage& ink, int pitch, bool vertical) {
  constexpr int kBandCells = 3;
  const int along = vertical ? ink.Height : ink.Width;  // the lines' direction
  const int across = vertical ? ink.Width : ink.Height;
  auto at = [&](int a, int c) -> std::uint8_t& { return vertical ? ink.At(c, a) : ink.At(a, c); };
  const int band = kBandCells * pitch;
  const int side = std::max(3, pitch / 14);
  const int nearEdge = pitch / 5;
  for (int a0 = 0; a0 < along; a0 += band) {
    const int a1 = std::min(along, a0 + band);
    std::vector<double> share(static_cast<std::size_t>(across), 0.0);
    for (int a = a0; a < a1; ++a)
      for (int c = 0; c < across; ++c) share[static_cast<std::size_t>(c)] += at(a, c);
    for (double& v : share) v /= (a1 - a0);
    auto shareAt = [&](int c) { return c < 0 || c >= across ? 0.0 : share[static_cast<std::size_t>(c)]; };
    std::vector<int> lines;
    for (int c = 0; c < across; ++c) {
      const int fromEdge = std::min(c % pitch, pitch - c % pitch);
      const double v = shareAt(c);
      if (fromEdge > nearEdge || v < 0.3 || v < shareAt(c - 1) || v < shareAt(c + 1)) continue;
      if (shareAt(c - side) < 0.4 * v && shareAt(c + side) < 0.4 * v) lines.push_back(c);
    }
    for (const int line : lines)
      for (int c = std::max(0, line - 1); c <= std::min(across - 1, line + 1); ++c)
        for (int a = a0; a < a1; ++a) at(a, c) = 0;
  }
}

}  // namespace

void TurnDarkCellsOver(BinaryImage& ink, int rows, int cols, int pitch) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // The middle of the cell, away from the edges where tiles part: mostly ink is a dark tile.
      const int x0 = c * pitch + pitch / 6, x1 = (c + 1) * pitch - pitch / 6;
      const int y0 = r * pitch + pitch / 6, y1 = (r + 1) * pitch - pitch / 6;
      long inked = 0, all = 0;
      for (int y = y0; y < std::min(y1, ink.Height); ++y)
        for (int x = x0; x < std::min(x1, ink.Width); ++x) inked += ink.At(x, y), ++all;
      if (all == 0 || 5 * inked < 3 * all) continue;
      for (int y = r * pitch; y < std::min((r + 1) * pitch, ink.Height); ++y)
        for (int x = c * pitch; x < std::min((c + 1) * pitch, ink.Width); ++x) ink.At(x, y) = ink.At(x, y) ? 0 : 1;
    }
}

void RemoveCellRings(BinaryImage& ink, int rows, int cols, int pitch) {
  BinaryImage cell(pitch, pitch, 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int left = c * pitch, top = r * pitch;
      if (left + pitch > ink.Width || top + pitch > ink.Height) continue;
      for (int y = 0; y < pitch; ++y)
        for (int x = 0; x < pitch; ++x) cell.At(x, y) = ink.At(left + x, top + y);
      const Labelled parts = FindComponents(cell, true);
      const double middle = (pitch - 1) / 2.0;
      for (std::size_t label = 0; label < parts.Blobs.size(); ++label) {
        const Blob& b = parts.Blobs[label];
        if (b.Width() < 0.7 * pitch || b.Height() < 0.7 * pitch) continue;
        std::vector<double> radii;
        for (int y = b.Top; y <= b.Bottom; ++y)
          for (int x = b.Left; x <= b.Right; ++x)
            if (parts.Labels[static_cast<std::size_t>(y * pitch + x)] == static_cast<int>(label)) radii.push_back(std::hypot(x - middle, y - middle));
        std::sort(radii.begin(), radii.end());
        const double outer = radii[radii.size() * 9 / 10];
        // A ring or box: most of its ink far out; a letter merged with it adds ink near the middle.
        const auto far = std::count_if(radii.begin(), radii.end(), [&](double d) { return d >= 0.75 * outer; });
        if (far * 2 < static_cast<long>(radii.size())) continue;
        // A ring with nothing inside it is the letter itself (a large O), not a circle round one.
        const bool holdsLetter = std::any_of(parts.Blobs.begin(), parts.Blobs.end(), [&](const Blob& other) {
          return &other != &b && other.Pixels * 40 >= pitch * pitch / 10 && std::hypot(other.CentreX() - middle, other.CentreY() - middle) < 0.3 * pitch;
        });
        const bool mergedWithLetter = std::count_if(radii.begin(), radii.end(), [&](double d) { return d < 0.5 * outer; }) * 10 >=
                                      static_cast<long>(radii.size());
        if (!holdsLetter && !mergedWithLetter) continue;

        for (int y = b.Top; y <= b.Bottom; ++y)
          for (int x = b.Left; x <= b.Right; ++x)
            if (parts.Labels[static_cast<std::size_t>(y * pitch + x)] == static_cast<int>(label) &&
                std::hypot(x - middle, y - middle) >= 0.75 * outer)
              ink.At(left + x, top + y) = 0;
      }
    }
}

void RemoveRuledLines(BinaryImage& ink, int pitch) {
  const int longest = std::max(8, pitch * 17 / 20);
  const int gap = std::max(2, pitch / 16);
  BinaryImage lines(ink.Width, ink.Height, 0);
  for (int y = 0; y < ink.Height; ++y)
    MarkLongRuns(ink.Width, longest, gap, [&](int x) { return ink.At(x, y) != 0; }, [&](int x) { lines.At(x, y) = 1; });
  for (int x = 0; x < ink.Width; ++x)
    MarkLongRuns(ink.Height, longest, gap, [&](int y) { return ink.At(x, y) != 0; }, [&](int y) { lines.At(x, y) = 1; });
  for (std::size_t i = 0; i < ink.Pixels.size(); ++i)
    if (lines.Pixels[i]) ink.Pixels[i] = 0;
  RemoveFaintLines(ink, pitch, true);
  RemoveFaintLines(ink, pitch, false);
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
  const int speck = std::max(3, pitch * pitch / 700);
  // Each piece belongs to the cell its centre lies in, when it is no wider or taller than a cell.
  std::vector<std::vector<int>> pieces(static_cast<std::size_t>(rows * cols));
  std::vector<int> loose;  // small pieces beyond every cell's middle: marks that may belong to a letter's cell
  for (std::size_t i = 0; i < parts.Blobs.size(); ++i) {
    const Blob& b = parts.Blobs[i];
    if (b.Pixels < speck || b.Width() > 1.1 * pitch || b.Height() > 1.1 * pitch) continue;
    const int col = static_cast<int>(std::floor(b.CentreX() / pitch));
    const int row = static_cast<int>(std::floor(b.CentreY() / pitch));
    if (col < 0 || row < 0 || col >= cols || row >= rows) continue;
    if (std::abs(b.CentreX() - (col + 0.5) * pitch) > reach || std::abs(b.CentreY() - (row + 0.5) * pitch) > reach) {
      loose.push_back(static_cast<int>(i));
      continue;
    }
    pieces[static_cast<std::size_t>(row * cols + col)].push_back(static_cast<int>(i));
  }
  // Each cell's letter body: its largest piece.
  std::vector<int> bodyOf(pieces.size(), -1);
  for (std::size_t cell = 0; cell < pieces.size(); ++cell)
    for (const int i : pieces[cell])
      if (bodyOf[cell] < 0 || parts.Blobs[static_cast<std::size_t>(i)].Pixels > parts.Blobs[static_cast<std::size_t>(bodyOf[cell])].Pixels)
        bodyOf[cell] = i;
  // A small mark standing over or under a letter, near it (a dot, an accent, a cedilla), is the
  // letter's, not a speck: where the letter fills its cell, its accent pokes into the cell above.
  auto nearBody = [&](const Blob& b, const Blob& body) {
    const bool overBody = b.Right >= body.Left && b.Left <= body.Right;
    const int apart = std::max(body.Top - b.Bottom, b.Top - body.Bottom);
    return b.Pixels * 20 < body.Pixels * 10 && overBody && apart <= pitch / 6;
  };
  for (std::size_t cell = 0; cell < pieces.size(); ++cell) {
    if (bodyOf[cell] < 0) continue;
    const Blob& body = parts.Blobs[static_cast<std::size_t>(bodyOf[cell])];
    std::erase_if(pieces[cell], [&](int i) {
      const Blob& b = parts.Blobs[static_cast<std::size_t>(i)];
      const bool standsApart = std::max(body.Top - b.Bottom, b.Top - body.Bottom) > 0;
      return (b.Pixels * 20 < body.Pixels || (standsApart && b.Pixels * 2 < body.Pixels)) && !nearBody(b, body);
    });
  }
  for (const int i : loose) {
    const Blob& b = parts.Blobs[static_cast<std::size_t>(i)];
    const int col = static_cast<int>(std::floor(b.CentreX() / pitch));
    for (const int row : {static_cast<int>(std::floor(b.CentreY() / pitch)) + 1, static_cast<int>(std::floor(b.CentreY() / pitch)) - 1,
                          static_cast<int>(std::floor(b.CentreY() / pitch))}) {
      if (row < 0 || row >= rows) continue;
      const std::size_t cell = static_cast<std::size_t>(row * cols + col);
      if (bodyOf[cell] >= 0 && nearBody(b, parts.Blobs[static_cast<std::size_t>(bodyOf[cell])])) {
        pieces[cell].push_back(i);
        break;
      }
    }
  }
  std::vector<Glyph> glyphs(static_cast<std::size_t>(rows * cols));
  for (std::size_t cell = 0; cell < glyphs.size(); ++cell) {
    auto& mine = pieces[cell];
    if (mine.empty()) continue;
    const Blob& body = parts.Blobs[static_cast<std::size_t>(bodyOf[cell])];
    QRect box;
    for (const int i : mine) {
      const Blob& b = parts.Blobs[static_cast<std::size_t>(i)];
      box |= QRect(QPoint(b.Left, b.Top), QPoint(b.Right, b.Bottom));
    }
    Glyph& glyph = glyphs[cell];
    glyph.Box = box;
    glyph.Pieces = static_cast<int>(mine.size());
    glyph.Body = QRect(QPoint(body.Left, body.Top), QPoint(body.Right, body.Bottom));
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

bool HasMarkApart(const Glyph& glyph) {
  if (glyph.IsEmpty() || glyph.Pieces < 2) return false;
  const int w = glyph.Box.width(), h = glyph.Box.height();
  std::vector<int> inkOfRow(static_cast<std::size_t>(h), 0);
  int total = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) inkOfRow[static_cast<std::size_t>(y)] += glyph.Ink[static_cast<std::size_t>(y * w + x)];
  for (const int v : inkOfRow) total += v;
  // A row of paper with a small share of the ink on one side of it.
  int above = 0;
  for (int y = 0; y < h; ++y) {
    if (inkOfRow[static_cast<std::size_t>(y)] == 0 && above > 0 && above < total) {
      const int below = total - above;
      if (std::min(above, below) * 10 < total * 3) return true;
    }
    above += inkOfRow[static_cast<std::size_t>(y)];
  }
  return false;
}

}  // namespace glimmerset::picture
