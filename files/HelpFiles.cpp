// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFiles.h"

#include <QFileInfo>

#include "ProgramFolder.h"

namespace glimmerset {

QStringList HelpLanguages() { return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}; }

QString HelpContentsFile(const QString& programFolder, const QLocale& locale) {
  const QString helpFolder = programFolder + QStringLiteral("/Program Files/");
  // "de-AT", "de" or "de_DE" all ask for the German help; English and C need no translation.
  if (locale.language() != QLocale::C && locale.language() != QLocale::English) {
    for (const QString& name : locale.uiLanguages()) {
      const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
      if (language == QLatin1String("en")) break;
      if (!HelpLanguages().contains(language)) continue;
      const QString contents = helpFolder + language + QStringLiteral("/Glimmerset.html");
      if (QFileInfo(contents).isFile()) return contents;
    }
  }
  return ResolveFileCase(helpFolder + QStringLiteral("Glimmerset.html"));
}

}  // namespace glimmerset
