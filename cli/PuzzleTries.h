// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PuzzleTries: one puzzle of a make batch, tried with one seed after another until every answer is
// placed. A batch walks through its seeds in order, one seed for each try: a puzzle that fails with
// seed S is tried again with S + 1, and the next puzzle starts after the last seed used, so no two
// tries of a batch share a seed and the same --seed makes the same batch again. A puzzle gets at
// most 100 tries, and none when no seed can place every answer (an answer longer than the grid
// allows, or more answers than the grid has places for).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/PuzzleMaker.h"

namespace glimmerset::cli {

inline constexpr int kMostTries = 100;

// What one try gave: whether every answer was placed, and the answers it could not place.
struct TryOutcome {
  bool Completed = false;
  std::vector<std::string> Unplaced;
};

// Why no seed can place every answer, and the answers that cannot be placed.
struct NoSeedCan {
  QString Reason;  // empty when some seed might
  std::vector<std::string> Unplaced;
};

struct PuzzleOutcome {
  bool Completed = false;
  int Tries = 0;
  std::uint32_t FirstSeed = 0;
  std::vector<std::string> Unplaced;  // of the last try, or those no seed can place
  QString NoSeedReason;               // why no seed can complete it, when that is known
};

// Tries seeds from nextSeed on and leaves nextSeed after the last seed used. When hopeless says no
// seed can complete the puzzle, nothing is tried.
PuzzleOutcome TrySeeds(const std::function<TryOutcome(std::uint32_t seed)>& attempt, std::uint32_t& nextSeed,
                       const NoSeedCan& hopeless = {});

// Why no seed can place every answer in a grid of rows by cols along the given directions (indexes
// of the construction's direction table): the answers longer than every allowed direction has room
// for, or more answers than the grid has places for (two answers never share both their first
// cell and their direction).
NoSeedCan WhyNoSeedCan(const std::vector<std::string>& answers, int rows, int cols, const std::vector<int>& directions);
// An answer that lies backwards inside another while no allowed direction has its opposite
// allowed: it cannot be read in the puzzle's directions there, nor placed anywhere else.
NoSeedCan WhyNoDirectionCan(const MakerRequest& request);

// "A, B, C", at most `most` names, then "and N more".
QString FirstNames(const std::vector<std::string>& names, int most = 20);

}  // namespace glimmerset::cli
