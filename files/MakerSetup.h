// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MakerSetup: what the user chose for the puzzle maker, from the command line or the maker
// dialog: the size, the directions, the shape, the hidden message, the bonus words and the words
// to avoid; and the maker's request it gives for an answer list.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "MakerSettings.h"
#include "ShapeFile.h"
#include "core/PuzzleMaker.h"
#include "core/UiPort.h"

namespace glimmerset {

struct MakerSetup {
  SizeAnswer Size{WizardChoice::Auto, 0, 0};  // Auto: the maker's suggestion; Size: rows by columns
  std::vector<int> Directions = {0, 1, 2, 3, 4, 5, 6, 7};
  std::string ShapeName;                  // one of the named shapes, or empty
  std::optional<ShapeSource> ShapeFile;   // a shape drawn by the user
  QString Message;                        // as typed
  std::vector<std::string> Bonus;
  std::vector<std::string> Avoided;       // the program's block list and the user's own words
  bool StripAccents = false;              // take the accents off every word before making
  bool SmallLetters = false;              // show, print and export the puzzle in small letters
};

// The answers as the puzzle holds them: without their accents when the setup strips them.
std::vector<std::string> AnswersAsMade(const MakerSetup& setup, const std::vector<std::string>& answers);

// The maker's request for the answers. Auto makes the grid the maker's suggestion for the list,
// the message and the shape's share of the grid, or the size of a shape text; Size takes the
// rows and columns given.
MakerRequest MakerRequestFor(const MakerSetup& setup, const std::vector<std::string>& answers, std::uint32_t seed = 0);

// What the made puzzle hides beyond its list: the message as typed (in capitals) and the bonus
// words that found a place; with them, whether it is shown in small letters.
HiddenExtras HiddenExtrasOf(const MakerSetup& setup, const MadePuzzle& made);

// The message's letters as the maker spells them: its letters in capitals, nothing else.
std::string MessageLetters(const QString& message);

// The setup the maker dialog's remembered choices give: the words typed cleaned as answers are,
// the program's block list when it is chosen, a shape file read. Throws CommandError for a shape
// file that cannot be read or is no shape.
MakerSetup SetupFromSettings(const MakerSettings& settings);
// The words of typed text, cleaned as answers are (lines that begin with # left out).
std::vector<std::string> TypedWords(const QString& text);

}  // namespace glimmerset
