// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HelpFiles: where the program's HTML help is. The English help is "Program Files/Glimmerset.html"
// with its pages in "Program Files/Help/"; a translation mirrors it in a folder named after its
// language ("Program Files/de/Glimmerset.html", "Program Files/de/Help/"), so that every link
// between the pages stays as it is.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace glimmerset {

// The languages the help is translated into, each a folder of "Program Files".
QStringList HelpLanguages();

// The contents page of the help in the first of the locale's languages that has one, or else
// the English one (which may be missing: the caller says so).
QString HelpContentsFile(const QString& programFolder, const QLocale& locale = QLocale());

}  // namespace glimmerset
