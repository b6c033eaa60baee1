// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CliTexts: the translation context of glimmerset-cli's own texts, so that every file of the
// companion, down to its shared pieces, gives them in the user's language the same way.

#include <QCoreApplication>

namespace glimmerset::cli {

// Cli::tr("...") gives a text of the companion in the user's language.
class Cli {
  Q_DECLARE_TR_FUNCTIONS(glimmerset::cli::Cli)
};

}  // namespace glimmerset::cli
