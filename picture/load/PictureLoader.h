// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureLoader: a picture file (PNG, JPEG, TIFF, BMP, WebP, GIF or PNM, through Qt's image
// plugins) or one page of a PDF file as an image, on white where it was transparent. A file is
// refused, or read, within the picture limits (PictureLimits.h) whatever its bytes: a file larger
// than 200 MB is refused unread; a picture's size is taken from its header and checked before it
// is decoded; a JPEG with more scans than any ordinary one and a file too short for the pixels its
// header declares are refused at once; and every picture is decoded, and every PDF page drawn, by
// a process of its own (PdfPageProgram.h) under a limit of time and memory, with nothing copied,
// so that whatever a crafted file hides ends within those bounds. A picture of 16 bits a channel
// (a 48-bit colour scan) is read in 8. A file name is taken in the bytes the file system spells it
// with.

#include <QByteArray>
#include <QImage>
#include <QString>

#include "picture/PictureError.h"
#include "picture/load/PictureLimits.h"

namespace glimmerset::picture {

struct LoadedPicture {
  QImage Image;
  int PageCount = 1;  // pages of a PDF file; 1 for a picture
};

// Loads the picture, or page (from 1) of a PDF file. Throws PictureError: "%1 does not exist",
// "%1 is not a picture Glimmerset can read", "%1 is protected by a password", "%1 has no page %2",
// "%1 is too large to read (...)", "%1 is too small to hold a puzzle", "%1 could not be read
// within 10 seconds"; ReadCancelled when cancelled while it is decoded (the decoding process
// ends at once).
LoadedPicture LoadPicture(const QString& fileName, int page = 1, const PictureLimits& limits = {},
                          const CancelCheck& cancelled = {});

// The same for the file's bytes; name stands in the messages.
LoadedPicture LoadPictureData(const QByteArray& bytes, const QString& name, int page = 1, const PictureLimits& limits = {},
                              const CancelCheck& cancelled = {});

}  // namespace glimmerset::picture
