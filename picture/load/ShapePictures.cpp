// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/ShapePictures.h"

#include "files/ShapeFile.h"
#include "picture/PictureError.h"
#include "picture/load/PictureLoader.h"

namespace glimmerset::picture {

ShapePictureDecoder ShapePictureLoader(CancelCheck cancelled) {
  return [cancelled = std::move(cancelled)](const std::string& bytes, const QString& fileName) {
    try {
      return LoadPictureData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), fileName, 1, {}, cancelled).Image;
    } catch (const PictureError& error) {
      // Bytes that are no picture may still be a shape text; every other refusal stands.
      if (error.Text == NotAPicture(fileName).Text) return QImage();
      throw;
    }
  };
}

void UseLoaderForShapes() { SetShapePictureDecoder(ShapePictureLoader({})); }

}  // namespace glimmerset::picture
