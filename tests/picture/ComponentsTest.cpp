// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of ink of small binary pictures: pieces touching at a corner are one, pieces a pixel
// apart two; ink at a row's ends, after long blank stretches and across rows of any width is
// found, with each piece's box, pixel count and labels.
#include <gtest/gtest.h>

#include <string>

#include "picture/load/Components.h"

using namespace glimmerset::picture;

namespace {

// A binary picture drawn with '#' for ink, one string a row.
BinaryImage DrawnInk(const std::vector<std::string>& rows) {
  BinaryImage ink(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), 0);
  for (int y = 0; y < ink.Height; ++y)
    for (int x = 0; x < ink.Width; ++x) ink.At(x, y) = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#' ? 1 : 0;
  return ink;
}

std::string BlobBoxes(const std::vector<Blob>& blobs) {
  std::string text;
  for (const Blob& b : blobs)
    text += std::to_string(b.Left) + "," + std::to_string(b.Top) + "-" + std::to_string(b.Right) + "," + std::to_string(b.Bottom) + ":" +
            std::to_string(b.Pixels) + " ";
  return text;
}

TEST(ComponentsTest, PiecesOfInkWithTheirBoxesAndPixels) {
  struct Case {
    const char* name;
    std::vector<std::string> picture;
    const char* boxes;  // left,top-right,bottom:pixels of each piece, in the order of their first rows
  };
  const Case cases[] = {
      {"blank", {"....", "...."}, ""},
      {"all ink", {"###", "###"}, "0,0-2,1:6 "},
      {"touching at a corner", {"#...", ".#..", "..##"}, "0,0-3,2:4 "},
      {"a pixel apart", {"#.#", "#.#"}, "0,0-0,1:2 2,0-2,1:2 "},
      {"a U joined below", {"#..#", "#..#", "####"}, "0,0-3,2:8 "},
      {"at both ends of a row", {"#........................#"}, "0,0-0,0:1 25,0-25,0:1 "},
      {"after a long blank stretch", {"...................##.", "....................##"}, "19,0-21,1:4 "},
      {"a run across a whole wide row", {"#################", "................."}, "0,0-16,0:17 "},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Labelled found = FindComponents(DrawnInk(test.picture), true);
    EXPECT_EQ(BlobBoxes(found.Blobs), test.boxes);
    // Every pixel of ink is labelled with a piece whose box holds it; paper with -1.
    const BinaryImage ink = DrawnInk(test.picture);
    ASSERT_EQ(found.Labels.size(), ink.Pixels.size());
    for (int y = 0; y < ink.Height; ++y)
      for (int x = 0; x < ink.Width; ++x) {
        const int label = found.Labels[static_cast<std::size_t>(y * ink.Width + x)];
        if (!ink.At(x, y)) {
          EXPECT_EQ(label, -1);
          continue;
        }
        ASSERT_GE(label, 0);
        const Blob& b = found.Blobs[static_cast<std::size_t>(label)];
        EXPECT_TRUE(x >= b.Left && x <= b.Right && y >= b.Top && y <= b.Bottom);
      }
  }
}

}  // namespace
