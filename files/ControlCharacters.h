// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ControlCharacters: text taken from files (a grid's cells, a word list's lines, a file's name)
// shown as text. Its control characters would otherwise reach a terminal as commands (colours,
// the window's title, the cursor) or change the layout of a window's text (a right-to-left
// override), so they are escaped for a terminal and drawn as visible symbols in the window.

#include <QString>

namespace glimmerset {

// For a terminal: every C0 control but line feed and tab as \x1b, DEL, the C1 controls and the
// bidirectional formatting controls as \u202e. Everything else, line feeds included, stays.
QString EscapedForTerminal(const QString& text);

// For the window: every C0 control but line feed and tab, and DEL, as its control picture
// (ESC as ␛), the C1 controls and the bidirectional formatting controls as U+FFFD.
QString VisibleControls(const QString& text);

}  // namespace glimmerset
