// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PrintOptions: what glimmerset-cli print is asked to do: where the pages go (a PDF file, standard
// output, a print queue, or a book in a PDF file), on which paper, with or without keys, and in
// which style (large print, a typeface, keys of the answers' letters only).

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "page/PageStyle.h"

namespace glimmerset::cli {

struct PrintRequest {
  QStringList Pairs;
  enum class Output { Pdf, Printer, Book } To = Output::Pdf;
  QString Target;  // the PDF file ("-" for standard output) or the print queue
  QPageSize Paper = QPageSize(QPageSize::A4);
  bool Keys = false;
  page::PageStyle Style;
  QString BookTitle;
  int KeysPerPage = 4;
  bool Quiet = false;
  bool Force = false;  // an existing PDF file may be replaced
  bool ToStandardOutput() const { return To != Output::Printer && Target == QStringLiteral("-"); }
};

// The request of print's arguments (the command's name first); nothing after --help. Throws
// UsageError for options that do not go together or values it does not take.
std::optional<PrintRequest> ReadPrintRequest(const QStringList& arguments);

// The refusal of --font NAME for a typeface that is not installed.
QString TypefaceNotInstalled(const QString& name);

}  // namespace glimmerset::cli
