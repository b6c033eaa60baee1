// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Translations: the program speaks the desktop's language. At start-up the window and the
// command-line companion load Glimmerset's translation for the user's locale (German, French and
// Spanish ship in the program folder's translations/ folder) and Qt's own for its standard
// dialogs. Under an English or C locale nothing is loaded and every text stays as written.

#include <QLocale>
#include <QString>

namespace glimmerset {

// The folder of the translation files: translations/ in the program folder.
QString TranslationsFolder();

// Loads the translations of the locale's languages into the application; true when Glimmerset's
// own was found. Call once, after the application object exists.
bool InstallTranslations(const QLocale& locale = QLocale(), const QString& folder = TranslationsFolder());

}  // namespace glimmerset
