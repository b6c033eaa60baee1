// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace glimmerset {

// Negative sizes become 0, giving an empty shape; the cells are bytes of 1 or 0, row after row.
Shape::Shape(int rows, int cols, bool inside)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      inside_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), inside ? 1 : 0) {}

// Coordinates outside the grid are ignored.
void Shape::Set(int col, int row, bool inside) {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
  inside_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)] = inside ? 1 : 0;
}

int Shape::CellsInside() const { return static_cast<int>(std::count(inside_.begin(), inside_.end(), 1)); }

// An empty shape has coverage 0 rather than a division by zero.
double Shape::Coverage() const {
  return inside_.empty() ? 0.0 : static_cast<double>(CellsInside()) / static_cast<double>(inside_.size());
}

Shape Shape::Scaled(int rows, int cols) const {
  Shape scaled(rows, cols, false);
  if (rows_ == 0 || cols_ == 0) return scaled;
  // Each target cell takes the source cell at the same proportional place, rounded down: 3 columns
  // scaled to 6 read source columns 0, 0, 1, 1, 2, 2.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) scaled.Set(c, r, Inside(c * cols_ / std::max(cols, 1), r * rows_ / std::max(rows, 1)));
  return scaled;
}

std::vector<std::string> Shape::Picture() const {
  std::vector<std::string> rows;
  for (int r = 0; r < rows_; ++r) {
    std::string line;
    for (int c = 0; c < cols_; ++c) line += Inside(c, r) ? '#' : '.';
    rows.push_back(line);
  }
  return rows;
}

namespace {

// Each outline is a test of a point (x, y) of the square from -1 to 1, y growing downwards.
using Outline = std::function<bool(double x, double y)>;

// Even-odd ray test: each edge that crosses the point's row to the right of the point flips
// inside. The first test puts the edge's ends on opposite sides of y, so b[1] - a[1] is never zero
// in the division.
bool InPolygon(const std::vector<std::array<double, 2>>& corners, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const auto& a = corners[i];
    const auto& b = corners[j];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) inside = !inside;
  }
  return inside;
}

// A five-pointed star with a point upwards, as tall as the square.
std::vector<std::array<double, 2>> StarCorners() {
  std::vector<std::array<double, 2>> corners;
  // The star reaches less far down than up (cos 36 degrees of its radius): it is lowered to fill
  // the square from top to bottom.
  constexpr double outer = 1.1;
  constexpr double inner = 0.52;
  constexpr double lower = 0.1;
  // Ten corners alternate outer and inner, 36 degrees apart, starting straight up: the top point
  // lies at -1.1 + 0.1 = -1.0, and the two lower points at 1.1 * sin 54 degrees + 0.1, about 0.99.
  for (int k = 0; k < 10; ++k) {
    const double radius = k % 2 == 0 ? outer : inner;
    const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
    corners.push_back({radius * std::cos(angle), radius * std::sin(angle) + lower});
  }
  return corners;
}

bool InTree(double x, double y) {
  struct Tier {
    double Apex, Base, HalfWidth;
  };
  // Three stacked triangles, each widening linearly from apex to base: the middle one at y = -0.2
  // has half width 0.75 * 0.45 / 0.9 = 0.375.
  constexpr std::array<Tier, 3> tiers = {{{-1.0, -0.3, 0.5}, {-0.65, 0.25, 0.75}, {-0.25, 0.7, 1.0}}};
  for (const Tier& tier : tiers)
    if (y >= tier.Apex && y <= tier.Base && std::abs(x) <= tier.HalfWidth * (y - tier.Apex) / (tier.Base - tier.Apex))
      return true;
  return y > 0.6 && std::abs(x) <= 0.2;  // the trunk
}

bool InHeart(double x, double y) {
  // The heart curve (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, with y negated because y grows downwards
  // here, then scaled and shifted to fill the square.
  const double hx = x * 1.16;
  const double hy = 0.14 - y * 1.15;
  const double a = hx * hx + hy * hy - 1;
  return a * a * a - hx * hx * hy * hy * hy <= 0;
}

// Names must match exactly; ShapeNames lists the same seven, and IsShapeName relies on this
// function alone.
std::optional<Outline> OutlineNamed(std::string_view name) {
  if (name == "circle") return Outline([](double x, double y) { return x * x + y * y <= 1.0; });
  if (name == "heart") return Outline(InHeart);
  if (name == "star") return Outline([corners = StarCorners()](double x, double y) { return InPolygon(corners, x, y); });
  if (name == "diamond") return Outline([](double x, double y) { return std::abs(x) + std::abs(y) <= 1.0; });
  // Zero width at the top (y = -1), widening to the full square at the bottom.
  if (name == "triangle") return Outline([](double x, double y) { return std::abs(x) <= (y + 1.0) / 2.0; });
  // Two bars, each 0.72 of the 2-unit square wide, crossing at the centre.
  if (name == "cross") return Outline([](double x, double y) { return std::abs(x) <= 0.36 || std::abs(y) <= 0.36; });
  if (name == "tree") return Outline(InTree);
  return std::nullopt;
}

// The cell lies inside when at least half of a 4 by 4 pattern of points in it does.
constexpr int kSamples = 4;

}  // namespace

const std::vector<std::string>& ShapeNames() {
  static const std::vector<std::string> names = {"circle", "heart", "star", "diamond", "triangle", "cross", "tree"};
  return names;
}

bool IsShapeName(std::string_view name) { return OutlineNamed(name).has_value(); }

std::optional<Shape> DrawShape(std::string_view name, int rows, int cols) {
  const std::optional<Outline> outline = OutlineNamed(name);
  if (!outline || rows < 1 || cols < 1) return std::nullopt;
  Shape shape(rows, cols, false);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // The sample point mapped into -1 to 1: for 10 columns, cell 0 and sample 0 give 2 *
          // 0.125 / 10 - 1 = -0.975.
          const double x = 2.0 * (c + (sx + 0.5) / kSamples) / cols - 1.0;
          const double y = 2.0 * (r + (sy + 0.5) / kSamples) / rows - 1.0;
          if ((*outline)(x, y)) ++hits;
        }
      // Inside with at least 8 of the 16 sample points inside.
      shape.Set(c, r, 2 * hits >= kSamples * kSamples);
    }
  return shape;
}

std::optional<Shape> ReadShapeText(std::string_view text, std::string* error) {
  const auto refuse = [error](std::string reason) -> std::optional<Shape> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // Starting with one line means an empty text yields one empty line, refused below for holding no
  // '#'.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      // CR LF counts as one line end; a lone CR or LF ends a line too.
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
      continue;
    }
    // Spaces and tabs are taken but are not '#', so they read as outside cells like '.'.
    if (ch != '#' && ch != '.' && ch != ' ' && ch != '\t')
      return refuse("line " + std::to_string(lines.size()) + " holds a character other than # and .");
    lines.back() += ch;
    // While reading, lines and rows may reach four times the limit, leaving room for margins that
    // the crop removes; the real limit is checked after cropping. lines.size() is the current
    // line, counting from 1.
    if (lines.back().size() > static_cast<std::size_t>(kMaximumShapeSize) * 4)
      return refuse("line " + std::to_string(lines.size()) + " is longer than " + std::to_string(kMaximumShapeSize) + " cells");
    if (lines.size() > static_cast<std::size_t>(kMaximumShapeSize) * 4)
      return refuse("the shape has more than " + std::to_string(kMaximumShapeSize) + " rows");
  }

  // The outline is the smallest box around its '#' cells.
  int top = -1, bottom = -1, left = -1, right = -1;
  // Rows are scanned in order, so top is set once by the first '#' row and bottom ends on the
  // last.
  for (std::size_t r = 0; r < lines.size(); ++r)
    for (std::size_t c = 0; c < lines[r].size(); ++c)
      if (lines[r][c] == '#') {
        const int row = static_cast<int>(r), col = static_cast<int>(c);
        if (top < 0) top = row;
        bottom = row;
        left = left < 0 ? col : std::min(left, col);
        right = std::max(right, col);
      }
  if (top < 0) return refuse("the shape holds no # cell");
  const int rows = bottom - top + 1;
  const int cols = right - left + 1;
  // Checked after cropping: a 100-character line with '#' only in columns 30 to 60 gives 31
  // columns and is taken.
  if (rows > kMaximumShapeSize || cols > kMaximumShapeSize)
    return refuse("the shape is " + std::to_string(rows) + " rows by " + std::to_string(cols) + " columns; at most " +
                  std::to_string(kMaximumShapeSize) + " by " + std::to_string(kMaximumShapeSize) + " fit a grid");
  Shape shape(rows, cols, false);
  for (int r = 0; r < rows; ++r) {
    const std::string& line = lines[static_cast<std::size_t>(top + r)];
    for (int c = 0; c < cols; ++c) {
      const std::size_t at = static_cast<std::size_t>(left + c);
      // A line shorter than the box leaves its missing cells outside.
      shape.Set(c, r, at < line.size() && line[at] == '#');
    }
  }
  return shape;
}

Shape ShapeFromGreyLevels(const std::vector<std::uint8_t>& grey, int width, int height, int rows, int cols) {
  Shape shape(rows, cols, false);
  // Bad sizes or too few grey values give an all-outside shape instead of an error.
  if (width < 1 || height < 1 || rows < 1 || cols < 1 ||
      grey.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return shape;
  const auto dark = [&](int x, int y) { return grey[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] < 128; };

  // The picture's dark part, without the light margins around it.
  int top = height, bottom = -1, left = width, right = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (dark(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
  if (bottom < 0) return shape;
  // long long keeps the products boxWidth * (c + 1) and boxHeight * (r + 1) below from overflowing
  // int.
  const long long boxWidth = right - left + 1;
  const long long boxHeight = bottom - top + 1;

  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // The pixels under the cell; at least the one nearest its centre.
      const int x0 = left + static_cast<int>(boxWidth * c / cols);
      const int x1 = std::max(x0 + 1, left + static_cast<int>(boxWidth * (c + 1) / cols));
      const int y0 = top + static_cast<int>(boxHeight * r / rows);
      const int y1 = std::max(y0 + 1, top + static_cast<int>(boxHeight * (r + 1) / rows));
      long long darkPixels = 0, pixels = 0;
      // The loops stop at the box's last row and column, so no pixel outside it is counted.
      for (int y = y0; y < y1 && y <= bottom; ++y)
        for (int x = x0; x < x1 && x <= right; ++x) {
          ++pixels;
          if (dark(x, y)) ++darkPixels;
        }
      // Inside when at least half of the counted pixels are dark.
      shape.Set(c, r, pixels > 0 && 2 * darkPixels >= pixels);
    }
  return shape;
}

}  // namespace glimmerset
