// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PaperOption: --paper, the paper the printed pages are laid out on: A4 (the default) or US Letter.

#include <QCommandLineParser>
#include <QPageSize>

namespace glimmerset::cli {

void AddPaperOption(QCommandLineParser& parser);
// The paper asked for; throws UsageError for a name that is neither a4 nor letter.
QPageSize PaperOf(const QCommandLineParser& parser);

}  // namespace glimmerset::cli
