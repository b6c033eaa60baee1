// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MakerSettings.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>

#include "SettingsStore.h"
#include "core/CommandError.h"

namespace glimmerset {

namespace {

const QString kSize = QStringLiteral("Maker Size");
const QString kDirections = QStringLiteral("Maker Directions");
const QString kShape = QStringLiteral("Maker Shape");
const QString kMessage = QStringLiteral("Maker Message");
const QString kBonus = QStringLiteral("Maker Bonus");
const QString kAvoid = QStringLiteral("Maker Avoid");
const QString kBlockList = QStringLiteral("Maker Block List");
const QString kSeed = QStringLiteral("Maker Seed");
const QString kAccents = QStringLiteral("Maker Accents");
const QString kCase = QStringLiteral("Maker Case");

// Only a value stored as a string counts; a missing key or a value of another type reads as none,
// so the caller's default stays.
std::optional<QString> Text(QSettings& store, const QString& name) {
  if (!store.contains(name)) return std::nullopt;
  const QVariant value = store.value(name);
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

// Each of the eight names maps to one index, 0 to 7, turning clockwise from right on the screen; a
// preset maps to several.
const std::map<QString, std::vector<int>>& Names() {
  static const std::map<QString, std::vector<int>> names = {
      {QStringLiteral("right"), {0}},     {QStringLiteral("down-right"), {1}}, {QStringLiteral("down"), {2}},
      {QStringLiteral("down-left"), {3}}, {QStringLiteral("left"), {4}},       {QStringLiteral("up-left"), {5}},
      {QStringLiteral("up"), {6}},        {QStringLiteral("up-right"), {7}},   {QStringLiteral("easy"), {0, 2}},
      {QStringLiteral("medium"), {0, 1, 2, 7}}, {QStringLiteral("hard"), {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  return names;
}

}  // namespace

const std::vector<QString>& MakerSettingNames() {
  static const std::vector<QString> names = {kSize, kDirections, kShape, kMessage, kBonus, kAvoid, kBlockList, kSeed, kAccents, kCase};
  return names;
}

std::optional<std::vector<int>> DirectionsNamed(const QString& names) {
  std::vector<int> chosen;
  // Names are trimmed and matched in any case, and empty parts are skipped: " Easy,down" gives 0,
  // 2 and 2, which sorting and unique reduce to 0 and 2.
  for (const QString& part : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const auto found = Names().find(part.trimmed().toLower());
    if (found == Names().end()) return std::nullopt;
    chosen.insert(chosen.end(), found->second.begin(), found->second.end());
  }
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  // A text holding no names, such as ",,", ends with nothing chosen and is refused like an unknown
  // name.
  if (chosen.empty()) return std::nullopt;
  return chosen;
}

QString DirectionNames(const std::vector<int>& directions) {
  // Presets are tried first, so 0 and 2 read back as "easy"; the comparison is ordered, so the
  // indexes must be sorted to match.
  for (const char* preset : {"easy", "medium", "hard"})
    if (Names().at(QString::fromLatin1(preset)) == directions) return QString::fromLatin1(preset);
  QStringList names;
  // Otherwise each index is named by the entry holding only it, in the given order: 0 and 4 give
  // "right,left".
  for (int d : directions)
    for (const auto& [name, indexes] : Names())
      if (indexes == std::vector<int>{d}) names << name;
  return names.join(QLatin1Char(','));
}

MakerSettings LoadMakerSettings(QSettings& store) {
  MakerSettings settings;
  if (const auto size = Text(store, kSize)) {
    // Only a lowercase x between the numbers matches; "auto" or any other text keeps the suggested
    // size of 0 by 0.
    static const QRegularExpression rowsByCols(QStringLiteral("^\\s*(\\d+)\\s*x\\s*(\\d+)\\s*$"));
    if (const auto match = rowsByCols.match(*size); match.hasMatch()) {
      const int rows = match.captured(1).toInt(), cols = match.captured(2).toInt();
      if (rows >= 2 && rows <= 40 && cols >= 2 && cols <= 40) settings.Rows = rows, settings.Cols = cols;
    }
  }
  // The text is kept as stored, not rewritten, but only when every name in it is known; otherwise
  // "hard" stays.
  if (const auto directions = Text(store, kDirections); directions && DirectionsNamed(*directions))
    settings.Directions = *directions;
  settings.Shape = Text(store, kShape).value_or(QString());
  settings.Message = Text(store, kMessage).value_or(QString());
  settings.Bonus = Text(store, kBonus).value_or(QString());
  settings.Avoid = Text(store, kAvoid).value_or(QString());
  // Any text but "0" turns the block list on, an empty one included.
  if (const auto blockList = Text(store, kBlockList)) settings.BlockList = blockList->trimmed() != QLatin1String("0");
  if (const auto seed = Text(store, kSeed)) {
    bool ok = false;
    // An empty text, or a number out of the unsigned 32-bit range, leaves no seed.
    const quint32 value = seed->trimmed().toUInt(&ok);
    if (ok) settings.Seed = value;
  }
  if (const auto accents = Text(store, kAccents)) settings.StripAccents = accents->trimmed().toLower() == QLatin1String("strip");
  if (const auto letters = Text(store, kCase)) settings.SmallLetters = letters->trimmed().toLower() == QLatin1String("lower");
  return settings;
}

void SaveMakerSettings(QSettings& store, const MakerSettings& settings) {
  if (!store.isWritable()) throw CommandError(std::string("Failed to create key ") + kSettingsKey);
  // Rows of 0 write "auto", dropping the columns; LoadMakerSettings reads that back as 0 by 0.
  store.setValue(kSize, settings.Rows > 0 ? QStringLiteral("%1 x %2").arg(settings.Rows).arg(settings.Cols) : QStringLiteral("auto"));
  store.setValue(kDirections, settings.Directions);
  store.setValue(kShape, settings.Shape);
  store.setValue(kMessage, settings.Message);
  store.setValue(kBonus, settings.Bonus);
  store.setValue(kAvoid, settings.Avoid);
  store.setValue(kBlockList, settings.BlockList ? QStringLiteral("1") : QStringLiteral("0"));
  // No seed is written as an empty text, which loading fails to parse and so leaves unset.
  store.setValue(kSeed, settings.Seed ? QString::number(*settings.Seed) : QString());
  store.setValue(kAccents, settings.StripAccents ? QStringLiteral("strip") : QStringLiteral("keep"));
  store.setValue(kCase, settings.SmallLetters ? QStringLiteral("lower") : QStringLiteral("upper"));
  store.sync();
  if (store.status() != QSettings::NoError) throw CommandError(std::string("Failed to create key ") + kSettingsKey);
}

}  // namespace glimmerset
