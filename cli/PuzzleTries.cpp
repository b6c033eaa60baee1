// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleTries.h"

#include <QCoreApplication>
#include <algorithm>
#include <set>

#include "CliTexts.h"
#include "core/ContainedAnswers.h"
#include "core/Construction.h"
#include "core/LetterCodes.h"
#include "core/Letters.h"

namespace glimmerset::cli {

// The puzzle's first seed is recorded before any try, and each try takes nextSeed and then moves
// it on. For example, with nextSeed 7 and success on the third try, seeds 7, 8 and 9 are used,
// Tries is 3, FirstSeed is 7 and nextSeed ends at 10. A hopeless puzzle uses no seed, so nextSeed
// is left as it was.
PuzzleOutcome TrySeeds(const std::function<TryOutcome(std::uint32_t seed)>& attempt, std::uint32_t& nextSeed,
                       const NoSeedCan& hopeless) {
  PuzzleOutcome outcome;
  outcome.FirstSeed = nextSeed;
  if (!hopeless.Reason.isEmpty()) {
    outcome.NoSeedReason = hopeless.Reason;
    outcome.Unplaced = hopeless.Unplaced;
    return outcome;
  }
  // The loop stops at the first completed try or after kMostTries tries. Unplaced is replaced on
  // every try, so it holds only the last try's list.
  while (outcome.Tries < kMostTries && !outcome.Completed) {
    ++outcome.Tries;
    TryOutcome tried = attempt(nextSeed++);
    outcome.Completed = tried.Completed;
    outcome.Unplaced = std::move(tried.Unplaced);
  }
  return outcome;
}

// The checks run from cheapest to dearest: answer length, then the number of starting places, then
// the letter total. The first one that fails is returned.
NoSeedCan WhyNoSeedCan(const std::vector<std::string>& answers, int rows, int cols, const std::vector<int>& directions) {
  int longest = 0;  // the longest answer any allowed direction has room for
  for (const int index : directions) {
    const Direction& d = Directions.at(static_cast<std::size_t>(index));
    // A direction with no column step has room for rows cells, and one with no row step has room
    // for cols cells. A diagonal has room for the smaller of the two, so a 10 by 15 grid gives 10,
    // 15 or 10. With no directions, longest stays 0 and every nonempty answer is too long.
    const int room = d.ColStep == 0 ? rows : d.RowStep == 0 ? cols : std::min(rows, cols);
    longest = std::max(longest, room);
  }
  NoSeedCan hopeless;
  for (const std::string& answer : answers)
    if (CharacterCount(answer) > longest) hopeless.Unplaced.push_back(answer);
  if (!hopeless.Unplaced.empty()) {
    // The reason names only the first too-long answer, while Unplaced lists all of them.
    hopeless.Reason = Cli::tr("%1 is longer than a %2 by %3 grid allows")
                          .arg(QString::fromStdString(hopeless.Unplaced.front()))
                          .arg(rows)
                          .arg(cols);
    return hopeless;
  }
  // Every cell and direction pair is a distinct start, so a 10 by 10 grid with 8 directions has
  // 800 places. The product is taken in long long so it cannot overflow int.
  const long long places = static_cast<long long>(rows) * cols * static_cast<long long>(directions.size());
  if (static_cast<long long>(answers.size()) > places) {
    hopeless.Reason = Cli::tr("%1 answers are more than a %2 by %3 grid has room for")
                          .arg(QString::number(answers.size()))
                          .arg(rows)
                          .arg(cols);
    hopeless.Unplaced = answers;
    return hopeless;
  }
  // Letters cannot fit: every cell shared by as many answers as lines cross it in the allowed
  // directions (across, down and the two diagonals) is the best overlap any list can have; an
  // answer inside another takes no cell of its own.
  LetterCodes codes;
  std::vector<std::string> coded;
  coded.reserve(answers.size());
  // The answers all go through one shared LetterCodes before containment is checked, so the
  // comparison works on their coded forms.
  for (const std::string& answer : answers) coded.push_back(codes.AddAll(answer));
  const std::vector<Containment> contained = FindContainedAnswers(coded);
  long long letters = 0;
  // Only answers with no container (Container < 0) add their length to the letter total.
  for (std::size_t i = 0; i < answers.size(); ++i)
    if (contained[i].Container < 0) letters += CharacterCount(answers[i]);
  std::set<int> lines;
  // Indexes d and d + 4 count as one line, so a direction and its opposite add no extra sharing.
  for (const int index : directions) lines.insert(index % 4);
  // For example, a 10 by 10 grid with both across and down lines has room for 10 * 10 * 2 = 200
  // letters.
  const long long room = static_cast<long long>(rows) * cols * static_cast<long long>(lines.size());
  if (letters > room) {
    hopeless.Reason = Cli::tr("the answers hold %1 letters, but a %2 by %3 grid has room for %4 even with every cell shared "
                              "by %5 answers: %6 letters too many")
                          .arg(letters)
                          .arg(rows)
                          .arg(cols)
                          .arg(room)
                          .arg(lines.size())
                          .arg(letters - room);
    hopeless.Unplaced = answers;
    return hopeless;
  }
  // An empty Reason means some seed might still place every answer.
  return hopeless;
}

NoSeedCan WhyNoDirectionCan(const MakerRequest& request) {
  NoSeedCan hopeless;
  // An empty list means no answer lies backwards, so there is nothing to refuse. If the list is
  // nonempty but no note matches, Reason stays empty and TrySeeds still tries every seed.
  hopeless.Unplaced = PuzzleMaker::AnswersReadOnlyBackwards(request);
  if (hopeless.Unplaced.empty()) return hopeless;
  for (const MakerNote& note : PuzzleMaker::NotesOn(request))
    if (note.What == MakerNote::InsideBackwards && note.Word == hopeless.Unplaced.front() && !note.Others.empty()) {
      hopeless.Reason = Cli::tr("%1 lies backwards inside %2, and no direction of this puzzle reads it there (allow a "
                                "direction and its opposite, such as --directions right,left, or leave one of the two out)")
                            .arg(QString::fromStdString(note.Word), QString::fromStdString(note.Others.front()));
      break;
    }
  return hopeless;
}

// Given 25 names and most = 20, this gives the first 20 names and then " and 5 more". An empty
// list gives an empty text.
QString FirstNames(const std::vector<std::string>& names, int most) {
  QStringList shown;
  for (std::size_t i = 0; i < names.size() && static_cast<int>(i) < most; ++i) shown << QString::fromStdString(names[i]);
  QString text = shown.join(QStringLiteral(", "));
  if (static_cast<int>(names.size()) > most)
    text += Cli::tr(" and %1 more").arg(QString::number(static_cast<qlonglong>(names.size()) - most));
  return text;
}

}  // namespace glimmerset::cli
