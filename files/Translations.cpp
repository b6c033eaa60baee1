// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ProgramFolder.h"

namespace glimmerset {

QString TranslationsFolder() { return ProgramFolderPath() + QStringLiteral("/translations"); }

bool InstallTranslations(const QLocale& locale, const QString& folder) {
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  // The program's own texts are English: an English or C locale needs no translation, and the
  // first language of the list that has a translation wins.
  if (locale.language() == QLocale::C || locale.language() == QLocale::English) return false;
  auto* own = new QTranslator(app);
  if (!own->load(locale, QStringLiteral("glimmerset"), QStringLiteral("_"), folder)) {
    delete own;
    return false;
  }
  QCoreApplication::installTranslator(own);
  // Qt's own texts: the buttons of message boxes, the file and print dialogs.
  auto* qt = new QTranslator(app);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  return true;
}

}  // namespace glimmerset
