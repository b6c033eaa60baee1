// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a shape written as a text of # and . (--shape FILE), and a shape taken from any
// grey levels. A text read as a shape has 1 to 40 rows and columns, a '#' in its first and last
// row and column, and written out again as # and . reads back the same; grey levels of any size
// give a shape of exactly the grid asked for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Shape.h"

using namespace glimmerset;

namespace {

void CheckText(std::string_view text) {
  std::string reason;
  const auto shape = ReadShapeText(text, &reason);
  if (!shape) {
    if (reason.empty()) std::abort();
    return;
  }
  if (shape->Rows() < 1 || shape->Cols() < 1 || shape->Rows() > kMaximumShapeSize || shape->Cols() > kMaximumShapeSize) std::abort();
  const std::vector<std::string> picture = shape->Picture();
  if (picture.front().find('#') == std::string::npos || picture.back().find('#') == std::string::npos) std::abort();
  bool left = false, right = false;
  for (const std::string& row : picture) left = left || row.front() == '#', right = right || row.back() == '#';
  if (!left || !right) std::abort();
  std::string again;
  for (const std::string& row : picture) again += row + "\n";
  const auto reread = ReadShapeText(again);
  if (!reread || reread->Picture() != picture) std::abort();
}

void CheckGrey(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return;
  const int width = data[0] % 64 + 1, height = data[1] % 64 + 1, rows = data[2] % 40 + 1, cols = data[3] % 40 + 1;
  const std::vector<std::uint8_t> grey(data + 4, data + size);
  const Shape shape = ShapeFromGreyLevels(grey, width, height, rows, cols);
  if (shape.Rows() != rows || shape.Cols() != cols) std::abort();
  if (grey.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) && shape.CellsInside() != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckGrey(data, size);
  return 0;
}
