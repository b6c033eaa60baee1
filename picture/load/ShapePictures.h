// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ShapePictures: the pictures a puzzle's shape is drawn from, decoded by the picture loader as
// puzzle pictures are: in the guarded page program, within the same limits of size, time and
// memory, so that a crafted shape picture costs no more than a crafted puzzle picture.

#include "files/ShapeFile.h"
#include "picture/PictureError.h"

namespace glimmerset::picture {

// A shape picture decoder that goes through the loader, stopped with ReadCancelled when cancelled
// says so (its decoding process ends at once).
ShapePictureDecoder ShapePictureLoader(CancelCheck cancelled);

// Makes every shape picture (ShapeFile.h) go through the loader; the programs call it at start.
void UseLoaderForShapes();

}  // namespace glimmerset::picture
