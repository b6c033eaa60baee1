// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MakerSettings: the choices the Puzzle Maker dialog remembers from one use to the next, kept in
// the settings store beside the program's sixteen values, each as text like them: "Maker Size"
// ("auto" or "R x C"), "Maker Directions" (easy, medium, hard or the chosen names), "Maker Shape"
// (none, a shape's name or a file), "Maker Message", "Maker Bonus", "Maker Avoid", "Maker Block
// List" ("1" or "0"), "Maker Seed" (empty for a new puzzle every time, or a whole number),
// "Maker Accents" ("keep" or "strip") and "Maker Case" ("upper" or "lower").

#include <QSettings>
#include <QString>
#include <optional>
#include <vector>

namespace glimmerset {

struct MakerSettings {
  int Rows = 0;  // 0: the maker's suggested size
  int Cols = 0;
  QString Directions = QStringLiteral("hard");
  QString Shape;    // empty for none, a shape's name, or a picture or shape text
  QString Message;
  QString Bonus;    // words as typed
  QString Avoid;    // words as typed
  bool BlockList = true;
  std::optional<quint32> Seed;  // none: a new puzzle every time
  bool StripAccents = false;    // the words' accents taken off before the puzzle is made
  bool SmallLetters = false;    // the puzzle shown, printed and exported in small letters
  bool operator==(const MakerSettings&) const = default;
};

// The names of the values, in the order they are written.
const std::vector<QString>& MakerSettingNames();

// The remembered choices; a missing or unreadable value keeps its default.
MakerSettings LoadMakerSettings(QSettings& store);
// Writes every value as text. Throws CommandError "Failed to create key %s" when the store
// cannot be written.
void SaveMakerSettings(QSettings& store, const MakerSettings& settings);

// The direction indexes of a preset (easy, medium, hard) or a comma-separated list of the eight
// names (right, down-right, down, down-left, left, up-left, up, up-right); nullopt for a name it
// does not know.
std::optional<std::vector<int>> DirectionsNamed(const QString& names);
// The names of a set of directions: the preset when it is one, the names otherwise.
QString DirectionNames(const std::vector<int>& directions);

}  // namespace glimmerset
