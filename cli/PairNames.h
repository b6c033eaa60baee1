// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PairNames: puzzle pairs as users name them on the command line, and the name a command writes
// a pair under. A pair is a grid file NAME.glm with its answer file NAME.ans beside it.

#include <QString>
#include <QStringList>
#include <vector>

namespace glimmerset::cli {

struct PairFiles {
  QString Grid;     // the grid file, as it is to be opened
  QString Answers;  // its answer file or word list
  QString Name;     // the pair's name as summaries and print jobs show it: the grid file's name without .glm
};

// The pairs the arguments name, each once, in the order first named. NAME, NAME.glm and NAME.ans
// all name the pair NAME.glm with NAME.ans. A NAME.glm followed by an answer list of another name
// (OTHER.ans, a .txt word list, or "-" for standard input) is one pair, the grid with that list (Citys.glm CityAns.ans),
// unless another argument names NAME or OTHER as a pair of its own, as a shell pattern such as
// birds-00* names birds-001.ans, birds-001.glm, birds-002.ans and so on. Throws UsageError for a
// word list that follows no grid file.
std::vector<PairFiles> PairsNamed(const QStringList& arguments);

// The name a command writes NAME.glm and NAME.ans under, from its option (--out NAME): a trailing
// .glm or .ans is taken off. Throws UsageError when the name is empty, ends in a folder separator
// or names a folder.
QString OutStem(const QString& out, const QString& option);

// The summary of a run of names: "a", "a and b", "a … z".
QString NameRange(const QStringList& names);

}  // namespace glimmerset::cli
