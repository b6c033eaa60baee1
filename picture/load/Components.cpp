// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/Components.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "picture/load/DisjointSets.h"

namespace glimmerset::picture {

namespace {
// One stretch of ink pixels in one row; runs are stored row by row, left to right, which the
// joining below depends on.
struct Run {
  int Row, Start, End;  // End inclusive
};

// The first column from x on that holds ink, or width: blank stretches are passed eight pixels at a time.
int NextInk(const std::uint8_t* line, int x, int width) {
  // Eight columns are read as one 64-bit word through memcpy, which needs no alignment; a non-zero
  // word means some byte in it holds ink, and the loop after it finds which.
  for (std::uint64_t eight = 0; x + 8 <= width; x += 8) {
    std::memcpy(&eight, line + x, sizeof eight);
    if (eight) break;
  }
  while (x < width && !line[x]) ++x;
  return x;
}
}  // namespace

Labelled FindComponents(const BinaryImage& ink, bool withLabels) {
  // Runs of ink along each row, joined with the overlapping or touching runs of the row above.
  std::vector<Run> runs;
  // Row y's runs are the indices from rowStart[y] up to rowStart[y + 1]; the extra last entry
  // holds the total, so the last row has an end too.
  std::vector<std::size_t> rowStart(static_cast<std::size_t>(ink.Height) + 1, 0);
  for (int y = 0; y < ink.Height; ++y) {
    rowStart[static_cast<std::size_t>(y)] = runs.size();
    const std::uint8_t* line = ink.Pixels.data() + static_cast<std::ptrdiff_t>(y) * ink.Width;
    for (int x = NextInk(line, 0, ink.Width); x < ink.Width; x = NextInk(line, x, ink.Width)) {
      const int start = x;
      // Any non-zero byte counts as ink; the run ends just before the next zero byte, or at the
      // row's end when there is none.
      const void* paper = std::memchr(line + x, 0, static_cast<std::size_t>(ink.Width - x));
      x = paper ? static_cast<int>(static_cast<const std::uint8_t*>(paper) - line) : ink.Width;
      runs.push_back({y, start, x - 1});
    }
  }
  rowStart[static_cast<std::size_t>(ink.Height)] = runs.size();
  DisjointSets pieces(runs.size());
  for (int y = 1; y < ink.Height; ++y) {
    std::size_t above = rowStart[static_cast<std::size_t>(y - 1)];
    const std::size_t aboveEnd = rowStart[static_cast<std::size_t>(y)];
    for (std::size_t i = rowStart[static_cast<std::size_t>(y)]; i < rowStart[static_cast<std::size_t>(y) + 1]; ++i) {
      while (above < aboveEnd && runs[above].End < runs[i].Start - 1) ++above;
      // Touching includes diagonals (8-connected): a run at 5..7 joins one above at 8..9, since 8
      // <= 7 + 1.
      for (std::size_t j = above; j < aboveEnd && runs[j].Start <= runs[i].End + 1; ++j) pieces.Join(i, j);
    }
  }
  Labelled result;
  std::vector<int> blobOf(runs.size(), -1);
  if (withLabels) result.Labels.assign(ink.Pixels.size(), -1);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // Runs are visited in order, so each piece's blob is made by its topmost, then leftmost, run,
    // and blobs are numbered in that scan order.
    int& index = blobOf[pieces.SetOf(i)];
    const Run& run = runs[i];
    if (index < 0) {
      index = static_cast<int>(result.Blobs.size());
      result.Blobs.push_back({run.Start, run.Row, run.End, run.Row, 0});
    }
    Blob& blob = result.Blobs[static_cast<std::size_t>(index)];
    blob.Left = std::min(blob.Left, run.Start);
    blob.Right = std::max(blob.Right, run.End);
    blob.Top = std::min(blob.Top, run.Row);
    blob.Bottom = std::max(blob.Bottom, run.Row);
    blob.Pixels += run.End - run.Start + 1;
    if (withLabels)
      std::fill_n(result.Labels.begin() + static_cast<std::ptrdiff_t>(run.Row) * ink.Width + run.Start, run.End - run.Start + 1, index);
  }
  return result;
}

}  // namespace glimmerset::picture
