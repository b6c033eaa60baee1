// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PdfExport: writes printed pages, on A4 or another paper, into a PDF file safely: the whole document is made first, every
// write and the final flush are checked, and only then does the new file take the old one's place.
// Any failure leaves an existing file as it was and raises "Cannot create file %s".

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <vector>

#include "AnswerKeyPage.h"
#include "PuzzlePage.h"

namespace glimmerset::page {

// paper: the paper the pages are laid out on; title: the document's title, "Glimmerset" unless
// given (see PrintJobName).
void WritePdf(const QString& fileName, const std::vector<PageSet>& pages, const QPageSize& paper = QPageSize(QPageSize::A4),
              const QString& title = QStringLiteral("Glimmerset"));

// The whole PDF document of the pages, made in memory; empty when the pages cannot be painted.
QByteArray PdfDocument(const QString& title, const std::vector<PageSet>& pages, const QPageSize& paper = QPageSize(QPageSize::A4));

// The puzzle page of the puzzle, as Print makes it, followed by its answer key, in the style.
std::vector<PageSet> PuzzleAndKeyPages(const PrintPageText& puzzle, const AnswerKeyText& key, const QString& dateText,
                                       const PageStyle& style = {});

}  // namespace glimmerset::page
