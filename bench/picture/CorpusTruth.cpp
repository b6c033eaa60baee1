// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CorpusTruth.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace glimmerset::bench {

// Decoded to code points, so a two-byte letter such as Ё takes one cell.
std::u32string Letters(const std::string& utf8) {
  const QList<uint> points = QString::fromStdString(utf8).toUcs4();
  return {points.begin(), points.end()};
}

QString CorpusTruth::Family() const {
  // Text before the first dash, so photo-glare gives photo; without a dash the whole name.
  const qsizetype dash = Degradation.indexOf(QLatin1Char('-'));
  return dash < 0 ? Degradation : Degradation.left(dash);
}

std::vector<CorpusTruth> LoadCorpus(const QString& folder) {
  std::vector<CorpusTruth> corpus;
  const QDir dir(folder);
  // Only .json files, in name order; an unreadable file is skipped, while unparsable JSON yields
  // an empty object and so an entry with empty fields.
  for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    auto text = [&](const char* key) { return o.value(QLatin1String(key)).toString(); };
    CorpusTruth t;
    // The picture's name is taken relative to the folder of its JSON.
    t.Picture = dir.filePath(text("picture"));
    for (const auto& row : o.value(QStringLiteral("grid")).toArray()) t.Grid.push_back(Letters(row.toString().toStdString()));
    for (const auto& answer : o.value(QStringLiteral("answers")).toArray()) t.Answers.push_back(answer.toString().toStdString());
    t.Degradation = text("degradation");
    // Older files lack style, language and maker: style falls back to the renderer, language to
    // en, and maker to program when the renderer says program, else own.
    t.Style = o.contains(QStringLiteral("style")) ? text("style") : text("renderer");
    t.Language = o.contains(QStringLiteral("language")) ? text("language") : QStringLiteral("en");
    t.Maker = o.contains(QStringLiteral("maker")) ? text("maker") : text("renderer") == QLatin1String("program") ? QStringLiteral("program") : QStringLiteral("own");
    // A missing dpi reads as 0.
    t.Dpi = o.value(QStringLiteral("dpi")).toInt();
    const QString details = QString::fromUtf8(QJsonDocument(o.value(QStringLiteral("details")).toObject()).toJson(QJsonDocument::Compact));
    // Gives for instance "site en program 20x20 300 dpi, " followed by the font and the details as
    // compact JSON.
    t.Description = QStringLiteral("%1 %2 %3 %4x%5 %6 dpi, %7, %8")
                        .arg(t.Style, t.Language, t.Maker)
                        .arg(t.Rows())
                        .arg(t.Cols())
                        .arg(t.Dpi)
                        .arg(text("font"), details);
    corpus.push_back(std::move(t));
  }
  return corpus;
}

}  // namespace glimmerset::bench
