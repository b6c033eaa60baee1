// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WebTypeface: a typeface the web page carries with it, so that a puzzle set in OpenDyslexic, say,
// shows in it on a tablet where that face is not installed. The page holds the font files of the
// family's regular and bold faces (TrueType, OpenType or WOFF, as fontconfig finds them on this
// computer); a family whose files cannot be found, or are too large to carry, is only named.

#include <QByteArray>
#include <QString>
#include <vector>

namespace glimmerset::web {

struct WebFace {
  int Weight = 400;  // as CSS counts it: 400 regular, 700 bold
  QByteArray Data;   // the font file
};

struct WebTypeface {
  QString Family;  // empty: the page's own faces
  std::vector<WebFace> Faces;
};

// A font file larger than this is named, not carried: the page would grow past any use.
inline constexpr qsizetype kLargestCarriedFace = 2 * 1024 * 1024;

// The installed family's faces for the page.
WebTypeface TypefaceForPage(const QString& family);

}  // namespace glimmerset::web
