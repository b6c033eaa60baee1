// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CoreTexts: the user's language for the English texts that the window-free layers report (the
// core has no Qt): messages, status texts, spoken notes, error reports and the file dialogs'
// titles and filter names. Each text is looked up whole in the translation context "CoreText";
// a text built from pieces is matched against the texts' patterns ("Found %1"), whose pieces are
// put back into the translated pattern. With no translation loaded every text stays as it is.

#include <QString>
#include <QStringList>
#include <string>

namespace glimmerset {

// The translation context of the core's texts.
inline constexpr const char* kCoreTextContext = "CoreText";

QString TranslateCoreText(const QString& english);
QString TranslateCoreText(const std::string& english);

// Every text of the core as it writes it, %1, %2... standing for its pieces.
QStringList CoreTextPatterns();

// A Qt file filter "Name (*.ext)" with its name translated.
QString TranslateFilter(const QString& filter);

}  // namespace glimmerset
