// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Print beside a grid that its lattice took in is taken off again: an edge line of unread cells
// beside a well-read grid, a band of them beside a grid read less well; a grid's own edge that
// reads a little worse stays, and so do its letters that glare leaves unsure.
#include <gtest/gtest.h>

#include <functional>

#include "picture/GridEdges.h"
#include "picture/grid/GridGlyphs.h"

using namespace glimmerset::picture;

namespace {

// A lattice of rows by cols cells whose cells unread(r, c) holds for hold print that is no grid
// letter (a word's letter, read unsurely, off the middle of its cell, as words keep their own
// spacing); the others hold an A in the middle of their cell, read surely or, where unsure(r, c)
// holds, unsurely.
struct ReadLattice {
  GridLattice Lattice;
  std::vector<Glyph> Glyphs;
  CellLikelihoods Likelihoods;
  LetterReading Letters;
};

// A group for every cell that tells which cell of the untrimmed lattice it was.
int GroupOf(int r, int c) { return r * 1000 + c; }

ReadLattice MakeReadLattice(int rows, int cols, const std::function<bool(int, int)>& unread,
                            const std::function<bool(int, int)>& unsure) {
  ReadLattice read;
  read.Lattice.Rows = rows;
  read.Lattice.Cols = cols;
  read.Lattice.ToImage = Homography({10, 0, 100, 0, 10, 200, 0, 0, 1});
  read.Likelihoods.Classes = 2;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      Glyph glyph;
      const int off = unread(r, c) ? kCellPixels / 3 : 0;
      glyph.Box = QRect(c * kCellPixels + kCellPixels / 4 + off, r * kCellPixels + kCellPixels / 4, kCellPixels / 2, kCellPixels / 2);
      glyph.Body = glyph.Box;
      glyph.Pieces = 1;
      glyph.Ink.assign(static_cast<std::size_t>(glyph.Box.width() * glyph.Box.height()), 1);
      read.Glyphs.push_back(glyph);
      CellReading cell;
      cell.Letter = U'A';
      cell.Confidence = unread(r, c) || unsure(r, c) ? 30 : 95;
      cell.Uncertain = unread(r, c) || unsure(r, c);
      read.Letters.Cells.push_back(cell);
      read.Likelihoods.Glyph.push_back(1);
      read.Likelihoods.Group.push_back(GroupOf(r, c));
      read.Likelihoods.Values.insert(read.Likelihoods.Values.end(), {0.0f, 1.0f});
    }
  return read;
}

bool Scattered(int r, int c, int tenths) { return (r * 7 + c * 3) % 10 < tenths; }
bool MostlyUnread(int c) { return c % 5 != 0; }

}  // namespace

TEST(GridEdges, PrintBesideTheGridIsTakenOffAndTheGridsOwnEdgesStay) {
  struct Case {
    const char* Name;
    int Rows, Cols;
    std::function<bool(int, int)> Unread;
    int KeptRows, FirstRow;  // the rows kept, and which of the lattice's rows is the first of them
    std::function<bool(int, int)> Unsure = [](int, int) { return false; };
  };
  const Case cases[] = {
      {"a row of word buttons below a well-read grid", 13, 12, [](int r, int c) { return r == 12 && MostlyUnread(c); }, 12, 0},
      {"a table of words below a grid read less well", 26, 20, [](int r, int c) { return r >= 20 ? MostlyUnread(c) : Scattered(r, c, 2); }, 20, 0},
      {"a table of words above a grid read less well", 26, 20, [](int r, int c) { return r < 6 ? MostlyUnread(c) : Scattered(r, c, 2); }, 20, 6},
      {"a row of word buttons below a grid read less well", 13, 12, [](int r, int c) { return r == 12 || Scattered(r, c, 2); }, 12, 0},
      {"a grid read less well whose last row reads worse", 20, 20,
       [](int r, int c) { return r == 19 ? c % 2 == 0 : Scattered(r, c, 2); }, 20, 0},
      {"a grid read less well whose last rows read a little worse", 20, 20,
       [](int r, int c) { return r >= 18 ? Scattered(r, c, 5) : Scattered(r, c, 2); }, 20, 0},
      {"a well-read grid", 12, 12, [](int, int) { return false; }, 12, 0},
      {"a well-read grid whose top rows glare leaves unsure", 13, 18, [](int, int) { return false; }, 13, 0,
       [](int r, int c) { return r < 2 && c % 3 != 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ReadLattice read = MakeReadLattice(c.Rows, c.Cols, c.Unread, c.Unsure);
    const QPointF firstCell = read.Lattice.ToImage.Map(0, c.FirstRow);
    const bool trimmed = TrimUnreadEdges(read.Lattice, read.Glyphs, read.Likelihoods, read.Letters);
    EXPECT_EQ(trimmed, c.KeptRows != c.Rows);
    EXPECT_EQ(read.Lattice.Rows, c.KeptRows);
    EXPECT_EQ(read.Lattice.Cols, c.Cols);
    const std::size_t cells = static_cast<std::size_t>(read.Lattice.Rows * read.Lattice.Cols);
    EXPECT_EQ(read.Letters.Cells.size(), cells);
    EXPECT_EQ(read.Glyphs.size(), cells);
    EXPECT_EQ(read.Likelihoods.Values.size(), cells * read.Likelihoods.Classes);
    // The cells kept keep the groups they had in the whole lattice, the cut lines' cells gone.
    std::vector<int> groups;
    for (int r = c.FirstRow; r < c.FirstRow + c.KeptRows; ++r)
      for (int col = 0; col < c.Cols; ++col) groups.push_back(GroupOf(r, col));
    EXPECT_EQ(read.Likelihoods.Group, groups);
    EXPECT_EQ(read.Lattice.ToImage.Map(0, 0), firstCell) << "the lattice's first row is the grid's";
    // The glyphs keep their place in their cells of the trimmed grid.
    const int off = c.Unread(c.FirstRow, 0) ? kCellPixels / 3 : 0;
    EXPECT_EQ(read.Glyphs.front().Box.topLeft(), QPoint(kCellPixels / 4 + off, kCellPixels / 4));
  }
}
