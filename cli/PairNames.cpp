// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PairNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "CliTexts.h"
#include "OptionMessages.h"

namespace glimmerset::cli {

namespace {

// Name is the fallback for any extension other than glm, ans or txt, including no extension at
// all.
enum class Kind { Name, Grid, Answers, WordList };

struct Argument {
  QString Text;
  Kind What = Kind::Name;
  QString Stem;        // the pair's name with its folder, for NAME, NAME.glm and NAME.ans
  bool Upper = false;  // the extension was written in capitals (ZOO.GLM)
};

// Extensions match in any case. Upper is set only when the suffix is non-empty and all capitals,
// so zoo.Glm counts as lower case. Only a grid or answer file loses its dot and suffix for its
// stem; "dir/ZOO.GLM" gives Grid with stem "dir/ZOO" and Upper true, while a bare NAME keeps its
// whole text.
Argument Classify(const QString& text) {
  const QString suffix = QFileInfo(text).suffix();
  const QString lower = suffix.toLower();
  Argument argument{text, Kind::Name, text, !suffix.isEmpty() && suffix == suffix.toUpper()};
  if (lower == QLatin1String("glm")) argument.What = Kind::Grid;
  if (lower == QLatin1String("ans")) argument.What = Kind::Answers;
  if (lower == QLatin1String("txt") || text == QLatin1String("-")) argument.What = Kind::WordList;
  if (argument.What == Kind::Grid || argument.What == Kind::Answers) argument.Stem = text.left(text.size() - suffix.size() - 1);
  return argument;
}

// Two spellings of one file are one file: the same path once made absolute and clean.
QString Key(const QString& file) { return QDir::cleanPath(QFileInfo(file).absoluteFilePath()); }

// The missing half takes the extension in the argument's case: ZOO.GLM gives ZOO.ANS, and a bare
// NAME gives NAME.glm and NAME.ans.
PairFiles PairOf(const Argument& argument) {
  const QString grid = argument.Upper ? QStringLiteral(".GLM") : QStringLiteral(".glm");
  const QString answers = argument.Upper ? QStringLiteral(".ANS") : QStringLiteral(".ans");
  PairFiles pair;
  pair.Grid = argument.What == Kind::Grid ? argument.Text : argument.Stem + grid;
  pair.Answers = argument.What == Kind::Answers ? argument.Text : argument.Stem + answers;
  return pair;
}

// Drops the folder and a .glm suffix in any case, so "dir/Citys.GLM" gives Citys. Any other
// extension stays part of the name.
QString NameOf(const QString& gridFile) {
  const QFileInfo info(gridFile);
  const QString suffix = info.suffix();
  return suffix.compare(QLatin1String("glm"), Qt::CaseInsensitive) == 0 ? info.fileName().chopped(suffix.size() + 1) : info.fileName();
}

}  // namespace

std::vector<PairFiles> PairsNamed(const QStringList& arguments) {
  std::vector<Argument> named;
  for (const QString& text : arguments) named.push_back(Classify(text));

  // How many arguments name each pair by its own name (NAME, NAME.glm, NAME.ans).
  std::map<QString, int> namings;
  // Counts are keyed on the absolute, clean stem, so zoo and ./zoo.glm add to one count. Word
  // lists are not counted.
  for (const Argument& argument : named)
    if (argument.What != Kind::WordList) ++namings[Key(argument.Stem)];

  std::vector<PairFiles> pairs;
  std::set<std::pair<QString, QString>> seen;
  for (std::size_t i = 0; i < named.size(); ++i) {
    const Argument& argument = named[i];
    std::optional<PairFiles> pair;
    // A word list right after a grid is always taken by that grid, which skips past it. So a list
    // reached here follows no grid.
    if (argument.What == Kind::WordList)
      throw UsageError{Cli::tr("%1 is a word list, not a puzzle pair: name it right after its grid file "
                                                          "(GRID.glm %1)")
                           .arg(argument.Text)};
    // A grid takes the next argument as its list only when that argument is a word list, or an
    // answer file of another stem where both stems are named exactly once. With birds-001.glm
    // birds-002.ans birds-002.glm, birds-002 is named twice, so each argument makes its own pair.
    if (argument.What == Kind::Grid && i + 1 < named.size()) {
      const Argument& next = named[i + 1];
      const bool otherList =
          next.What == Kind::WordList ||
          (next.What == Kind::Answers && Key(next.Stem) != Key(argument.Stem) && namings[Key(argument.Stem)] == 1 &&
           namings[Key(next.Stem)] == 1);
      if (otherList) {
        pair = PairFiles{argument.Text, next.Text, {}};
        ++i;
      }
    }
    if (!pair) pair = PairOf(argument);
    pair->Name = NameOf(pair->Grid);
    // Duplicates are judged by both files' absolute, clean paths, so zoo, zoo.glm and ./zoo.ans
    // yield one pair, kept where it was first named.
    if (seen.insert({Key(pair->Grid), Key(pair->Answers)}).second) pairs.push_back(*pair);
  }
  return pairs;
}

QString OutStem(const QString& out, const QString& option) {
  QString stem = out;
  const QString suffix = QFileInfo(out).suffix().toLower();
  // chop(4) removes the dot and the three letters of .glm or .ans in any case; other suffixes
  // stay. "puzzle.GLM" gives "puzzle".
  if (suffix == QLatin1String("glm") || suffix == QLatin1String("ans")) stem.chop(4);
  if (stem.isEmpty())
    throw UsageError{Cli::tr("%1 %2 gives the files no name: give one, such as %1 puzzle")
                         .arg(OptionName(option), Quoted(out))};
  // A trailing separator is refused even when no such folder exists. The suggestion puts puzzle
  // inside the folder, so --out out/ suggests "out/puzzle".
  if (stem.endsWith(QLatin1Char('/')) || stem.endsWith(QDir::separator()) || QFileInfo(stem).isDir())
    throw UsageError{Cli::tr("%1 %2 names a folder: give a name for the files in it, such as %1 %3")
                         .arg(OptionName(option), Quoted(out),
                              Quoted(QDir(stem).filePath(QStringLiteral("puzzle"))))};
  return stem;
}

// The names keep the order given. For three or more, only the first and last are shown.
QString NameRange(const QStringList& names) {
  if (names.isEmpty()) return {};
  if (names.size() == 1) return names.front();
  if (names.size() == 2) return Cli::tr("%1 and %2").arg(names.front(), names.back());
  return QStringLiteral("%1 … %2").arg(names.front(), names.back());
}

}  // namespace glimmerset::cli
