// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeFile.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "TextFile.h"
#include "core/CommandError.h"

namespace glimmerset {

namespace {

// A shape picture needs no more than a few hundred pixels a side; larger ones are scaled down.
constexpr int kLargestSide = 400;
// 16LL << 20 is 16,777,216 bytes, which SizeRefusal shows as "16 MB" since it prints MaxBytes >>
// 20.
constexpr FileLimit kShapeFileLimit{"shape file", 16LL << 20};

// A text of plain characters; a picture holds other bytes.
bool IsText(const std::string& bytes) {
  // Only printable ASCII (32 to 126), tab, CR and LF pass, so any byte of 127 or above, or any
  // other control byte, marks the bytes as no text; an empty string passes.
  return std::all_of(bytes.begin(), bytes.end(), [](char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return (byte >= 32 && byte < 127) || ch == '\t' || ch == '\r' || ch == '\n';
  });
}

// The decoder set by SetShapePictureDecoder is kept in this function-local static and serves every
// later read; until one is set it is an empty std::function.
ShapePictureDecoder& Decoder() {
  static ShapePictureDecoder decoder;
  return decoder;
}

QImage DecodePicture(const std::string& bytes, const QString& fileName, const ShapePictureDecoder& decoder) {
  // With no decoder set, QImage::fromData guesses the format from the bytes themselves and gives a
  // null image when it finds none.
  if (decoder) return decoder(bytes, fileName);
  return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
}


}  // namespace

void SetShapePictureDecoder(ShapePictureDecoder decoder) { Decoder() = std::move(decoder); }

// A text outline at exactly rows by cols is returned as it is, otherwise scaled; a picture's shape
// is built again from its grey levels on every call.
Shape ShapeSource::OnGrid(int rows, int cols) const {
  if (Outline) return Outline->Rows() == rows && Outline->Cols() == cols ? *Outline : Outline->Scaled(rows, cols);
  return ShapeFromGreyLevels(Grey, Width, Height, rows, cols);
}

double ShapeSource::Coverage() const { return Outline ? Outline->Coverage() : OnGrid(20, 20).Coverage(); }

std::optional<std::pair<int, int>> ShapeSource::OwnSize() const {
  if (!Outline) return std::nullopt;
  return std::make_pair(Outline->Rows(), Outline->Cols());
}

namespace {

// The picture is tried first, so bytes are read as shape text only when no decoder can make a
// picture of them.
ShapeSource ShapeWithDecoder(const std::string& bytes, const QString& fileName, const ShapePictureDecoder& decoder) {
  ShapeSource source;
  // A picture in any format the program reads; otherwise a plain text is a shape text.
  QImage picture = DecodePicture(bytes, fileName, decoder);
  if (picture.isNull()) {
    if (!IsText(bytes))
      throw CommandError("Shape file " + DisplayName(fileName) + " is neither a picture nor a text of # and .");
    std::string reason;
    source.Outline = ReadShapeText(bytes, &reason);
    if (!source.Outline) throw CommandError("Shape file " + DisplayName(fileName) + ": " + reason);
    return source;
  }
  // A 1200 by 600 picture becomes 400 by 200, keeping its aspect ratio.
  if (picture.width() > kLargestSide || picture.height() > kLargestSide)
    picture = picture.scaled(kLargestSide, kLargestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Transparent parts count as light paper.
  QImage flat(picture.size(), QImage::Format_RGB32);
  // Drawing onto a white canvas blends transparent pixels with white, so they come out light.
  flat.fill(Qt::white);
  {
    // The painter ends with this block, before flat is converted.
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
  }
  const QImage grey = flat.convertToFormat(QImage::Format_Grayscale8);
  source.Width = grey.width();
  source.Height = grey.height();
  source.Grey.reserve(static_cast<std::size_t>(source.Width) * static_cast<std::size_t>(source.Height));
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    // Only width bytes of each scan line are copied, dropping Qt's row padding, so Grey holds
    // exactly Width times Height bytes.
    source.Grey.insert(source.Grey.end(), line, line + grey.width());
  }
  // The picture is refused only when neither a 4 by 4 nor a 40 by 40 grid gets a single inside
  // cell.
  if (ShapeFromGreyLevels(source.Grey, source.Width, source.Height, 4, 4).CellsInside() == 0 &&
      ShapeFromGreyLevels(source.Grey, source.Width, source.Height, 40, 40).CellsInside() == 0)
    throw CommandError("Shape file " + DisplayName(fileName) + ": the picture has no dark part to take as the shape");
  return source;
}

}  // namespace

ShapeSource ShapeFromBytes(const std::string& bytes, const QString& fileName) { return ShapeWithDecoder(bytes, fileName, Decoder()); }

ShapeSource ReadShapeFile(const QString& fileName) { return ReadShapeFile(fileName, Decoder()); }

// The bytes are read under the 16 MB limit first, then take the same picture-or-text path as
// ShapeFromBytes.
ShapeSource ReadShapeFile(const QString& fileName, const ShapePictureDecoder& decoder) {
  return ShapeWithDecoder(ReadFileBytes(fileName, kShapeFileLimit), fileName, decoder);
}

}  // namespace glimmerset
