// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/Shape.h"

namespace glimmerset {
namespace {

// Every named shape is drawn mirror-symmetric left to right, covers a fair share of the grid and
// reaches up to its top rows; a name that is none of them draws nothing.
TEST(ShapeTest, NamedShapes) {
  for (const std::string& name : ShapeNames()) {
    ASSERT_TRUE(IsShapeName(name));
    for (int size : {10, 15, 21}) {
      const Shape shape = *DrawShape(name, size, size);
      EXPECT_GT(shape.Coverage(), 0.35) << name << size;
      EXPECT_LT(shape.Coverage(), 0.85) << name << size;
      for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) EXPECT_EQ(shape.Inside(c, r), shape.Inside(size - 1 - c, r)) << name << size;
      bool top = false;
      for (int c = 0; c < size; ++c) top = top || shape.Inside(c, 0) || shape.Inside(c, 1);
      EXPECT_TRUE(top) << name << size;
    }
  }
  EXPECT_FALSE(IsShapeName("hexagon"));
  EXPECT_FALSE(DrawShape("hexagon", 10, 10));
  EXPECT_FALSE(DrawShape("heart", 0, 10));
  // The heart is wide at the top and comes to a point at the bottom.
  const auto heart = DrawShape("heart", 15, 15)->Picture();
  EXPECT_EQ(std::count(heart[4].begin(), heart[4].end(), '#'), 15);
  EXPECT_LE(std::count(heart[14].begin(), heart[14].end(), '#'), 1);
}

TEST(ShapeTest, ReadsATextOfHashesAndDots) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> picture;  // empty: refused
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"Plain", ".#.\n###\n.#.\n", {".#.", "###", ".#."}, ""},
      {"CrLfAndShortLines", "#\r\n##\r\n#.#", {"#..", "##.", "#.#"}, ""},
      {"MarginsCropped", "....\n.##.\n.#..\n....\n\n", {"##", "#."}, ""},
      {"BlanksAreOutside", "# #\n###", {"#.#", "###"}, ""},
      {"OtherCharacter", "#x#\n", {}, "line 1 holds a character other than # and ."},
      {"NoCellInside", "...\n...", {}, "the shape holds no # cell"},
      {"Empty", "", {}, "the shape holds no # cell"},
      {"TooWide", std::string(41, '#'), {}, "the shape is 1 rows by 41 columns; at most 40 by 40 fit a grid"},
      {"NulIsNotAShapeCharacter", std::string("#\0#", 3), {}, "line 1 holds a character other than # and ."},
  };
  for (const Case& c : cases) {
    std::string reason;
    const auto shape = ReadShapeText(c.text, &reason);
    if (c.picture.empty()) {
      EXPECT_FALSE(shape) << c.name;
      EXPECT_EQ(reason, c.reason) << c.name;
    } else {
      ASSERT_TRUE(shape) << c.name << ": " << reason;
      EXPECT_EQ(shape->Picture(), c.picture) << c.name;
    }
  }
}

// The dark part of a picture, without its light margins, laid on the grid.
TEST(ShapeTest, TakesTheDarkPixelsOfAPicture) {
  const int width = 40, height = 20;
  std::vector<std::uint8_t> grey(static_cast<std::size_t>(width * height), 255);
  // A dark L: a bar down the left of the box from (10, 4) to (29, 15), and along its bottom.
  for (int y = 4; y < 16; ++y)
    for (int x = 10; x < 30; ++x)
      if (x < 15 || y >= 12) grey[static_cast<std::size_t>(y * width + x)] = 20;
  const Shape shape = ShapeFromGreyLevels(grey, width, height, 3, 4);
  EXPECT_EQ(shape.Picture(), (std::vector<std::string>{"#...", "#...", "####"}));
  EXPECT_EQ(ShapeFromGreyLevels(std::vector<std::uint8_t>(16, 255), 4, 4, 3, 3).CellsInside(), 0);
  EXPECT_EQ(ShapeFromGreyLevels({}, 4, 4, 3, 3).CellsInside(), 0);
}

TEST(ShapeTest, ScaledKeepsTheOutline) {
  const Shape small = *ReadShapeText("#.\n##\n");
  EXPECT_EQ(small.Scaled(4, 4).Picture(), (std::vector<std::string>{"##..", "##..", "####", "####"}));
  EXPECT_EQ(small.Scaled(2, 2).Picture(), small.Picture());
}

}  // namespace
}  // namespace glimmerset
