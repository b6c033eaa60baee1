// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shape: which cells of a grid belong to a puzzle, for puzzles in the shape of a heart, a star or
// a tree. The maker places answers and letters only inside; a cell outside keeps the empty text,
// which the window and the page show blank. A shape is drawn from its name, read from a text of
// '#' (inside) and '.' (outside), or taken from the dark pixels of a picture.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerset {

class Shape {
 public:
  Shape() = default;
  // Every cell of a rows by cols grid inside, or none.
  Shape(int rows, int cols, bool inside = true);

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  bool Inside(int col, int row) const {
    return col >= 0 && row >= 0 && col < cols_ && row < rows_ &&
           inside_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)] != 0;
  }
  void Set(int col, int row, bool inside);
  int CellsInside() const;
  // The share of the cells that lie inside, from 0 to 1.
  double Coverage() const;
  // The same outline on a grid of another size (each cell takes the cell of the same place).
  Shape Scaled(int rows, int cols) const;
  // The outline as rows of '#' and '.'.
  std::vector<std::string> Picture() const;

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<char> inside_;  // row after row
};

// The shapes the maker draws by name: circle, heart, star, diamond, triangle, cross and tree.
const std::vector<std::string>& ShapeNames();
bool IsShapeName(std::string_view name);
// The named shape drawn on a rows by cols grid; nullopt for a name that is none of them.
std::optional<Shape> DrawShape(std::string_view name, int rows, int cols);

// The largest shape text or picture grid the maker takes: a grid's own limit.
inline constexpr int kMaximumShapeSize = 40;

// A shape written as lines of '#' (inside) and '.' (outside), one line per row; a shorter line
// is outside after its end, and blank lines at the end are left out. Line ends are CR LF, CR or
// LF. Refused with a reason (nullopt, and the reason in *error) when the text holds another
// character, no '#' at all, or more than 40 rows or columns.
std::optional<Shape> ReadShapeText(std::string_view text, std::string* error = nullptr);

// A shape from a picture's grey levels (0 black to 255 white, width by height, row after row),
// laid on a rows by cols grid: a cell lies inside when most of the picture under it is dark.
Shape ShapeFromGreyLevels(const std::vector<std::uint8_t>& grey, int width, int height, int rows, int cols);

}  // namespace glimmerset
