// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DisplayCheck: whether the window can be shown at all, asked before Qt's application object is
// made (which aborts the program when it finds no display), and the plain words the terminal gets
// when it cannot.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace glimmerset::app {

// The window system Qt will use, from -platform NAME on the command line or QT_QPA_PLATFORM;
// empty for Qt's default (the desktop's own: X11 or Wayland).
QString ChosenPlatform(const QStringList& arguments, const QProcessEnvironment& environment);

// Why there is no display to show the window on ("DISPLAY is not set"), or an empty text when
// there may be one. Only the desktop window systems need one; offscreen and the like do not.
QString MissingDisplay(const QStringList& arguments, const QProcessEnvironment& environment);

// What the terminal is told when the window cannot be shown: the reason, and the file that was to
// be opened (empty for none).
QString NoDisplayText(const QString& reason, const QString& gridFile);

}  // namespace glimmerset::app
