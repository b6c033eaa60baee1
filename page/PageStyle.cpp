// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageStyle.h"

#include <QFontDatabase>
#include <QStringList>

#include "PageFonts.h"

namespace glimmerset::page {

namespace {

QFont Chosen(const QString& family, const char* fallback) {
  QFont font;
  font.setFamilies({family, QString::fromLatin1(fallback)});
  return font;
}

}  // namespace

QFont GridFace(const PageStyle& style) {
  if (style.Typeface.isEmpty()) return GridFont();
  QFont font = Chosen(style.Typeface, "DejaVu Sans");
  font.setBold(true);
  return font;
}

QFont ListFace(const PageStyle& style) { return style.Typeface.isEmpty() ? AnswerFont() : Chosen(style.Typeface, "DejaVu Sans"); }

QString InstalledTypeface(const QString& name) {
  const QString wanted = name.trimmed();
  if (wanted.isEmpty()) return {};
  const QStringList families = QFontDatabase::families();
  for (const QString& family : families)
    if (family.compare(wanted, Qt::CaseInsensitive) == 0) return family;
  // Qt adds the foundry to a family that several foundries make ("Nimbus Sans [urw]"); fontconfig
  // and the user name the family alone.
  for (const QString& family : families)
    if (const qsizetype foundry = family.lastIndexOf(QStringLiteral(" [")); foundry > 0 && family.endsWith(QLatin1Char(']')) &&
                                                                             family.left(foundry).compare(wanted, Qt::CaseInsensitive) == 0)
      return family;
  return {};
}

}  // namespace glimmerset::page
