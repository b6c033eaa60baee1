// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperOption.h"

#include <QCoreApplication>

#include "CliSupport.h"
#include "page/PageFrame.h"

namespace glimmerset::cli {

void AddPaperOption(QCommandLineParser& parser) {
  parser.addOption({QStringLiteral("paper"),
                    Cli::tr("The paper the pages are laid out on: a4 (the default) or letter."),
                    QStringLiteral("SIZE")});
}

// Without --paper the page is A4. The name is matched by page::PaperNamed, and any name it does
// not know is refused, quoted as typed.
QPageSize PaperOf(const QCommandLineParser& parser) {
  if (!parser.isSet(QStringLiteral("paper"))) return QPageSize(QPageSize::A4);
  const QString name = parser.value(QStringLiteral("paper"));
  if (const auto paper = page::PaperNamed(name)) return *paper;
  throw UsageError{Cli::tr("--paper takes a4 or letter, not \"%1\"").arg(name)};
}

}  // namespace glimmerset::cli
