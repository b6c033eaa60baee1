// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonOutput.h"

#include <QJsonDocument>
#include <cstdio>

namespace glimmerset::cli {

QJsonObject CellJson(const GridPos& cell) { return {{QStringLiteral("row"), cell.Row}, {QStringLiteral("col"), cell.Col}}; }

void PrintJson(const QJsonObject& report) {
  const QByteArray text = QJsonDocument(report).toJson(QJsonDocument::Indented);
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  std::fflush(stdout);
}

}  // namespace glimmerset::cli
