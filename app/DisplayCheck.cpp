// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include <QCoreApplication>

namespace glimmerset::app {

namespace {

// The value of a Qt option given as -NAME VALUE, --NAME VALUE or -NAME=VALUE; the last one counts.
QString OptionValue(const QStringList& arguments, const QString& name) {
  QString value;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // Nothing after "--" is read, so a file named -platform there is not taken as this option.
    if (argument == QLatin1String("--")) break;
    for (const QString& dashes : {QStringLiteral("-"), QStringLiteral("--")}) {
      // Each later match overwrites the value; a bare option that is the last argument has no
      // value and is ignored.
      if (argument == dashes + name && i + 1 < arguments.size()) value = arguments[i + 1];
      // The value starts after the dashes, the name and the "=": --platform=xcb gives 2 + 8 + 1 =
      // 11, so xcb.
      if (argument.startsWith(dashes + name + QLatin1Char('='))) value = argument.mid(dashes.size() + name.size() + 1);
    }
  }
  return value;
}

}  // namespace

QString ChosenPlatform(const QStringList& arguments, const QProcessEnvironment& environment) {
  const QString given = OptionValue(arguments, QStringLiteral("platform"));
  // The command line wins over QT_QPA_PLATFORM; an empty -platform= value falls back to the
  // environment.
  return given.isEmpty() ? environment.value(QStringLiteral("QT_QPA_PLATFORM")) : given;
}

QString MissingDisplay(const QStringList& arguments, const QProcessEnvironment& environment) {
  // "xcb:option", or a list to try in turn ("wayland;xcb"): the first name decides.
  const QString platform = ChosenPlatform(arguments, environment).section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
  // An empty name, Qt's default, counts as a desktop; the prefix test also takes names such as
  // wayland-egl, while offscreen and the like return empty.
  const bool desktop = platform.isEmpty() || platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
  if (!desktop) return {};
  // Only whether a display is named is checked, not whether it can be reached; main's start-up
  // message handler covers that case.
  if (!environment.value(QStringLiteral("DISPLAY")).isEmpty() || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
      !OptionValue(arguments, QStringLiteral("display")).isEmpty())
    return {};
  return QCoreApplication::translate("CommandLine", "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)");
}

QString NoDisplayText(const QString& reason, const QString& gridFile) {
  const QString what = gridFile.isEmpty()
                           ? QCoreApplication::translate("CommandLine", "Glimmerset cannot show its window: %1.").arg(reason)
                           : QCoreApplication::translate("CommandLine", "Glimmerset cannot open %1: it needs a window, and %2.").arg(gridFile, reason);
  return what + QLatin1Char('\n') +
         QCoreApplication::translate("CommandLine", "Start it on the desktop, or use glimmerset-cli to solve, print or export puzzles "
                                                   "without a window.") +
         QLatin1Char('\n');
}

}  // namespace glimmerset::app
