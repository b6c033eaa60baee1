// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ShapeFile: a puzzle shape the user draws: a text of '#' (inside) and '.' (outside) at the
// grid's own size, or any picture whose dark pixels are inside, laid on the grid at whatever
// size it is made.

#include <QImage>
#include <QString>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Shape.h"

namespace glimmerset {

struct ShapeSource {
  std::optional<Shape> Outline;     // a text's outline at its own size
  std::vector<std::uint8_t> Grey;   // a picture's grey levels, row after row
  int Width = 0;
  int Height = 0;

  // The outline laid on a rows by cols grid.
  Shape OnGrid(int rows, int cols) const;
  // The share of the grid the outline covers (a picture's as laid on a 20 by 20 grid).
  double Coverage() const;
  // The size a shape text gives the grid: its rows and columns; none for a picture.
  std::optional<std::pair<int, int>> OwnSize() const;
};

// Decodes the bytes of a shape picture: a null image for bytes that are no picture. Throws
// CommandError for a picture that cannot be read within the limits.
using ShapePictureDecoder = std::function<QImage(const std::string& bytes, const QString& fileName)>;
// The programs hand shape pictures to the picture reader's loader, which decodes them as it does
// puzzle pictures, in a process of its own within its limits of time and memory. Without one set,
// Qt decodes them here (the file tests, fuzzing).
void SetShapePictureDecoder(ShapePictureDecoder decoder);

// A shape from a file's bytes: a picture in any format the program reads, or else a plain text
// of '#' and '.'. Throws CommandError naming the file when it is neither, or a text that is no
// shape ("Shape file %s: the shape holds no # cell").
ShapeSource ShapeFromBytes(const std::string& bytes, const QString& fileName);
// Reads the file (at most 16 MB) and takes its shape. Throws CommandError "Cannot open file %s"
// and the refusals above.
ShapeSource ReadShapeFile(const QString& fileName);
// The same with the given decoder in place of the program's (one that a reader can cancel).
ShapeSource ReadShapeFile(const QString& fileName, const ShapePictureDecoder& decoder);

}  // namespace glimmerset
