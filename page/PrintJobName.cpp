// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintJobName.h"

namespace glimmerset::page {

QString PrintJobName(const QStringList& puzzleNames) {
  QStringList named = puzzleNames;
  named.removeAll(QString());
  const QString program = QStringLiteral("Glimmerset");
  if (named.isEmpty()) return program;
  // Empty names were removed first, so {"", "x"} names only x, and a list whose first and last
  // names agree shows that one name.
  if (named.size() == 1 || named.front() == named.back()) return QStringLiteral("%1 – %2").arg(program, named.front());
  return QStringLiteral("%1 – %2 … %3").arg(program, named.front(), named.back());
}

}  // namespace glimmerset::page
