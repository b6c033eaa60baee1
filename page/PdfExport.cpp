// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfExport.h"

#include <QBuffer>
#include <QPdfWriter>

#include "AnswerKeyPage.h"
#include "PageFrame.h"
#include "core/CommandError.h"
#include "files/SafeFile.h"

namespace glimmerset::page {

namespace {

[[noreturn]] void CannotCreate(const QString& fileName) {
  throw CommandError("Cannot create file " + fileName.toStdString());
}

}  // namespace

// Paints every page set into an in-memory buffer at 1200 dpi on the given paper; WritePdf takes an
// empty result as a painting failure.
QByteArray PdfDocument(const QString& title, const std::vector<PageSet>& pages, const QPageSize& paper) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer lives in its own block so that it is destroyed before the buffer's bytes are
    // read.
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Glimmerset"));
    SetUpPage(pdf, paper);
    if (!PaintPageSets(pdf, pages)) return {};
  }
  return buffer.data();
}

void WritePdf(const QString& fileName, const std::vector<PageSet>& pages, const QPageSize& paper, const QString& title) {
  const QByteArray document = PdfDocument(title, pages, paper);
  // Nothing reaches ReplaceFile unless the whole document was made, so a failed painting throws
  // before the file is touched.
  if (document.isEmpty()) CannotCreate(fileName);
  ReplaceFile(fileName, std::string_view(document.constData(), static_cast<std::size_t>(document.size())));
}

std::vector<PageSet> PuzzleAndKeyPages(const PrintPageText& puzzle, const AnswerKeyText& key, const QString& dateText,
                                       const PageStyle& style) {
  return {PuzzlePageSet(puzzle, dateText, style), AnswerKeyPageSet(key, dateText, style)};
}

}  // namespace glimmerset::page
