// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonOutput.h"

#include <QJsonDocument>
#include <cstdio>

#include "files/ControlCharacters.h"

namespace glimmerset::cli {

QJsonObject CellJson(const GridPos& cell) { return {{QStringLiteral("row"), cell.Row}, {QStringLiteral("col"), cell.Col}}; }

void PrintJson(const QJsonObject& report) {
  // JSON escapes the C0 controls itself; the others that act on a terminal (DEL, C1, the
  // bidirectional overrides) get the same \u escapes, which JSON reads as the same text.
  const QByteArray text = EscapedForTerminal(QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Indented))).toUtf8();
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  std::fflush(stdout);
}

}  // namespace glimmerset::cli
