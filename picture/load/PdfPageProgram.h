// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PdfPageProgram: a page of a PDF file drawn, or a picture decoded, out of harm's way, by the
// program glimmerset-pdf-page in a process of its own with a time and memory limit
// (PictureLimits.h). A file that sends Qt PDF or an image library into an endless loop (a page
// list that names itself, a JPEG of thousands of hidden scans) or asks for more memory than the
// limit costs no more than that process, which is stopped when its time is up, when the reading is
// cancelled, or when the program that started it ends. The file is handed over open, so nothing is
// copied, and a name in any bytes is read.

#include <QImage>
#include <QString>

#include "picture/PictureError.h"
#include "picture/load/PictureLimits.h"

namespace glimmerset::picture {

struct PdfPage {
  QImage Image;  // on white, with its resolution
  int PageCount = 0;
};

// Draws the page (from 1) of the PDF file open at fileHandle (a regular file or a memory file), or
// decodes the picture there (page 1, its only one); name stands in the messages. Throws PictureError: "%1 is not a picture Glimmerset can read",
// "%1 has no page %2", "%1 is too small to hold a puzzle", "%1 is protected by a password", "%1
// could not be read within 10 seconds", or that the page program could not be started; ReadCancelled when cancelled.
PdfPage DrawPdfPage(int fileHandle, const QString& name, int page, const PictureLimits& limits,
                    const CancelCheck& cancelled = {});

// The page program: one set here (tests, the fuzz target), else glimmerset-pdf-page beside the
// running program (the build tree) or in the folder it is installed in.
QString PdfPageProgram();
void SetPdfPageProgram(const QString& path);

}  // namespace glimmerset::picture
