// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The grey picture's shrunk copy: each pixel the mean of the block under it, with the blocks
// that a picture smaller than the factor only partly fills; and its ink below a level, for every
// grey and level, in pictures of any length.
#include <gtest/gtest.h>

#include "picture/load/GreyImage.h"

using namespace glimmerset::picture;

namespace {

// A picture whose pixels are the given rows.
GreyImage GreyRows(const std::vector<std::vector<int>>& rows) {
  GreyImage picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x) picture.At(x, y) = static_cast<std::uint8_t>(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
  return picture;
}

TEST(GreyImageTest, AShrunkPixelIsTheMeanOfItsBlock) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> picture;
    int factor;
    std::vector<std::vector<int>> shrunk;
  };
  const Case cases[] = {
      {"by one: the same", {{1, 2}, {3, 4}}, 1, {{1, 2}, {3, 4}}},
      // The last column and row, a block's part, are left out.
      {"by two", {{0, 10, 20, 30, 99}, {10, 20, 30, 41, 99}, {200, 200, 0, 0, 99}, {100, 100, 0, 3, 99}, {99, 99, 99, 99, 99}}, 2,
       {{10, 30}, {150, 0}}},
      {"by three, rounded down", {{1, 1, 1}, {1, 1, 1}, {1, 1, 2}}, 3, {{1}}},
      {"a picture smaller than the factor", {{10, 20, 30}, {40, 50, 60}}, 4, {{35}}},
      {"narrower than the factor", {{0}, {100}, {50}, {70}, {0}, {0}}, 2, {{50}, {60}, {0}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const GreyImage shrunk = ShrunkBy(GreyRows(test.picture), test.factor);
    const GreyImage expected = GreyRows(test.shrunk);
    ASSERT_EQ(shrunk.Width, expected.Width);
    ASSERT_EQ(shrunk.Height, expected.Height);
    EXPECT_EQ(shrunk.Pixels, expected.Pixels);
  }
}

TEST(GreyImageTest, InkIsWhatIsDarkerThanTheLevel) {
  for (const int width : {1, 15, 16, 17, 263}) {
    GreyImage picture(width, 3);
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i) picture.Pixels[i] = static_cast<std::uint8_t>((i * 37 + 11) % 256);
    for (const int level : {-5, 0, 1, 2, 127, 128, 129, 200, 254, 255, 256, 300}) {
      const BinaryImage ink = DarkerThan(picture, level);
      ASSERT_EQ(ink.Pixels.size(), picture.Pixels.size());
      for (std::size_t i = 0; i < ink.Pixels.size(); ++i)
        ASSERT_EQ(ink.Pixels[i], picture.Pixels[i] < level ? 1 : 0) << "width " << width << ", level " << level << ", grey " << int(picture.Pixels[i]);
    }
  }
}

}  // namespace
