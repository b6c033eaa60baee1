// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFonts.h"

#include <QStringList>

namespace glimmerset::page {

namespace {
QFont FontOf(const char* face, const char* standIn, const char* fallback) {
  QFont font;
  // DejaVu covers every Latin, Greek and Cyrillic letter that the faces before it lack.
  font.setFamilies({QString::fromLatin1(face), QString::fromLatin1(standIn), QString::fromLatin1(fallback)});
  return font;
}
}  // namespace

QFont GridFont() {
  QFont font = FontOf("Courier New", "Liberation Mono", "DejaVu Sans Mono");
  font.setBold(true);
  return font;
}

QFont AnswerFont() { return FontOf("Arial", "Liberation Sans", "DejaVu Sans"); }

QFont HeadingFont() {
  QFont font = AnswerFont();
  font.setBold(true);
  return font;
}

QFont TitleFont() { return FontOf("Mural Script", "Dancing Script", "DejaVu Serif"); }

}  // namespace glimmerset::page
