// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a --shape file, through the program's own reader: a picture in any
// format Qt reads, or a text of # and . It is refused with a text naming the file, or gives a
// shape that lays on every grid size at exactly that size.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/CommandError.h"
#include "files/ShapeFile.h"

using namespace glimmerset;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    const ShapeSource source = ShapeFromBytes(bytes, QStringLiteral("shape"));
    if (!source.Outline && source.Grey.size() != static_cast<std::size_t>(source.Width) * static_cast<std::size_t>(source.Height))
      std::abort();
    for (const auto& [rows, cols] : {std::pair{1, 1}, std::pair{7, 13}, std::pair{40, 40}}) {
      const Shape shape = source.OnGrid(rows, cols);
      if (shape.Rows() != rows || shape.Cols() != cols) std::abort();
    }
    if (source.Coverage() < 0 || source.Coverage() > 1) std::abort();
  } catch (const CommandError& error) {
    if (std::string(error.what()).rfind("Shape file shape", 0) != 0) std::abort();
  }
  return 0;
}
