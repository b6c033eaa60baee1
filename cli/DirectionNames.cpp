// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DirectionNames.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <map>

#include "CliTexts.h"
#include "OptionMessages.h"

namespace glimmerset::cli {

namespace {

// In the construction's order.
constexpr std::array<const char*, 8> kNames = {"right", "down-right", "down", "down-left", "left", "up-left", "up", "up-right"};

// The presets are built once, on the first call, and hold indexes into kNames: easy is right and
// down (0, 2), medium is right, down-right, down and up-right (0, 1, 2, 7), and hard is all eight.
const std::map<QString, std::vector<int>>& Presets() {
  static const std::map<QString, std::vector<int>> presets = {
      {QStringLiteral("easy"), {0, 2}},
      {QStringLiteral("medium"), {0, 1, 2, 7}},
      {QStringLiteral("hard"), {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  return presets;
}

}  // namespace

// Any index outside 0 to 7, such as -1 or 8, gives an empty string rather than reading past the
// array.
QString DirectionName(int index) {
  return index >= 0 && index < static_cast<int>(kNames.size()) ? QString::fromLatin1(kNames[static_cast<std::size_t>(index)]) : QString();
}

std::vector<int> ParseDirections(const QString& list) {
  const QString option = OptionName(QStringLiteral("directions"));
  std::vector<int> chosen;
  QString preset;
  // Splitting on commas leaves an empty piece for "right,,down", for a trailing comma and for an
  // empty list, and each of these is refused below.
  for (const QString& piece : list.split(QLatin1Char(','))) {
    // Pieces are trimmed and lowered, so " Down " matches "down"; the error below quotes the piece
    // as typed, only trimmed.
    const QString name = piece.trimmed().toLower();
    if (name.isEmpty())
      throw UsageError{Cli::tr("%1 %2 holds an empty name: separate the names by single commas")
                           .arg(option, Quoted(list))};
    if (const auto found = Presets().find(name); found != Presets().end()) {
      // Naming the same preset twice ("easy,easy") passes because preset equals name; its repeated
      // indexes go when duplicates are removed below.
      if (!preset.isEmpty() && preset != name)
        throw UsageError{Cli::tr("%1 takes one preset, not both %2 and %3")
                             .arg(option, Quoted(preset), Quoted(name))};
      preset = name;
      chosen.insert(chosen.end(), found->second.begin(), found->second.end());
      continue;
    }
    // std::find compares each const char* name with the std::string by content, so the position
    // found is the direction's index.
    const auto index = std::find(kNames.begin(), kNames.end(), name.toStdString());
    if (index == kNames.end())
      throw UsageError{Cli::tr("Unknown direction %1: use right, down-right, down, down-left, left, up-left, "
                                                          "up, up-right, or one of the presets easy, medium and hard")
                           .arg(Quoted(piece.trimmed()))};
    chosen.push_back(static_cast<int>(index - kNames.begin()));
  }
  // Sorting and then removing duplicates gives the construction's order, each index once:
  // "easy,down,right" collects {0, 2, 2, 0} and returns {0, 2}.
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  return chosen;
}

}  // namespace glimmerset::cli
