// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleTries.h"

#include <QCoreApplication>
#include <algorithm>

#include "CliTexts.h"
#include "core/Construction.h"
#include "core/Letters.h"

namespace glimmerset::cli {

PuzzleOutcome TrySeeds(const std::function<TryOutcome(std::uint32_t seed)>& attempt, std::uint32_t& nextSeed,
                       const NoSeedCan& hopeless) {
  PuzzleOutcome outcome;
  outcome.FirstSeed = nextSeed;
  if (!hopeless.Reason.isEmpty()) {
    outcome.NoSeedReason = hopeless.Reason;
    outcome.Unplaced = hopeless.Unplaced;
    return outcome;
  }
  while (outcome.Tries < kMostTries && !outcome.Completed) {
    ++outcome.Tries;
    TryOutcome tried = attempt(nextSeed++);
    outcome.Completed = tried.Completed;
    outcome.Unplaced = std::move(tried.Unplaced);
  }
  return outcome;
}

NoSeedCan WhyNoSeedCan(const std::vector<std::string>& answers, int rows, int cols, const std::vector<int>& directions) {
  int longest = 0;  // the longest answer any allowed direction has room for
  for (const int index : directions) {
    const Direction& d = Directions.at(static_cast<std::size_t>(index));
    const int room = d.ColStep == 0 ? rows : d.RowStep == 0 ? cols : std::min(rows, cols);
    longest = std::max(longest, room);
  }
  NoSeedCan hopeless;
  for (const std::string& answer : answers)
    if (CharacterCount(answer) > longest) hopeless.Unplaced.push_back(answer);
  if (!hopeless.Unplaced.empty()) {
    hopeless.Reason = Cli::tr("%1 is longer than a %2 by %3 grid allows")
                          .arg(QString::fromStdString(hopeless.Unplaced.front()))
                          .arg(rows)
                          .arg(cols);
    return hopeless;
  }
  const long long places = static_cast<long long>(rows) * cols * static_cast<long long>(directions.size());
  if (static_cast<long long>(answers.size()) > places) {
    hopeless.Reason = Cli::tr("%1 answers are more than a %2 by %3 grid has room for")
                          .arg(QString::number(answers.size()))
                          .arg(rows)
                          .arg(cols);
    hopeless.Unplaced = answers;
  }
  return hopeless;
}

QString FirstNames(const std::vector<std::string>& names, int most) {
  QStringList shown;
  for (std::size_t i = 0; i < names.size() && static_cast<int>(i) < most; ++i) shown << QString::fromStdString(names[i]);
  QString text = shown.join(QStringLiteral(", "));
  if (static_cast<int>(names.size()) > most)
    text += Cli::tr(" and %1 more").arg(QString::number(static_cast<qlonglong>(names.size()) - most));
  return text;
}

}  // namespace glimmerset::cli
