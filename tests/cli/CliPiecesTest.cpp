// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces glimmerset-cli's commands share: pair names, the --out name, direction lists, the
// progress bar's line, and the walk over seeds that retries a puzzle.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "CliRun.h"
#include "DirectionNames.h"
#include "OptionMessages.h"
#include "PairNames.h"
#include "PuzzleTries.h"
#include "Terminal.h"

namespace glimmerset::cli {
namespace {

// Flattens each PairFiles to its grid and answer names so a whole result can be compared pair by
// pair; the Name field is left out here and checked on its own at the end of the test.
std::vector<std::pair<QString, QString>> Files(const std::vector<PairFiles>& pairs) {
  std::vector<std::pair<QString, QString>> files;
  for (const PairFiles& pair : pairs) files.emplace_back(pair.Grid, pair.Answers);
  return files;
}

// Each case lists arguments as a user might type them and the pairs PairsNamed must return, in
// order: a bare name gets both extensions, either extension finds its partner, and the extension
// keeps the case it was typed in (ZOO.GLM gives ZOO.ANS).
TEST(PairNamesTest, EachFormNamesItsPairOnceInTheOrderFirstNamed) {
  using Files_ = std::vector<std::pair<QString, QString>>;
  const struct {
    QStringList arguments;
    Files_ pairs;
  } cases[] = {
      {{"zoo"}, {{"zoo.glm", "zoo.ans"}}},
      {{"zoo.glm"}, {{"zoo.glm", "zoo.ans"}}},
      {{"zoo.ans"}, {{"zoo.glm", "zoo.ans"}}},
      {{"ZOO.GLM"}, {{"ZOO.GLM", "ZOO.ANS"}}},
      {{"my.puzzle"}, {{"my.puzzle.glm", "my.puzzle.ans"}}},
      // the same pair named again, in any form, is printed once
      {{"p.glm", "p.ans"}, {{"p.glm", "p.ans"}}},
      {{"p", "p.glm", "p.ans", "./p", "dir/../p"}, {{"p.glm", "p.ans"}}},
      {{"q", "p", "q.ans"}, {{"q.glm", "q.ans"}, {"p.glm", "p.ans"}}},
      // a grid followed by the answer list of another name
      {{"Demo/Citys.glm", "Demo/CityAns.ans"}, {{"Demo/Citys.glm", "Demo/CityAns.ans"}}},
      {{"grid.glm", "words.txt"}, {{"grid.glm", "words.txt"}}},
      {{"grid.glm", "-"}, {{"grid.glm", "-"}}},
      {{"a", "Citys.glm", "CityAns.ans", "b"}, {{"a.glm", "a.ans"}, {"Citys.glm", "CityAns.ans"}, {"b.glm", "b.ans"}}},
      // a shell pattern names both files of every pair, in its own order
      {{"b-1.ans", "b-1.glm", "b-2.ans", "b-2.glm", "b-3.ans", "b-3.glm"},
       {{"b-1.glm", "b-1.ans"}, {"b-2.glm", "b-2.ans"}, {"b-3.glm", "b-3.ans"}}},
      {{"b-1.glm", "b-2.glm", "b-1.ans", "b-2.ans"}, {{"b-1.glm", "b-1.ans"}, {"b-2.glm", "b-2.ans"}}},
      // a grid before an answer file that names a pair of its own elsewhere is not its partner
      {{"x.glm", "y.ans", "y"}, {{"x.glm", "x.ans"}, {"y.glm", "y.ans"}}},
  };
  // SCOPED_TRACE prints the arguments of the failing case, since every case shares the same
  // assertions.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const std::vector<PairFiles> pairs = PairsNamed(c.arguments);
    const Files_ files = Files(pairs);
    // ASSERT stops this case at a count mismatch so the index loop below never reads past the
    // shorter list.
    ASSERT_EQ(files.size(), c.pairs.size());
    // Both sides go through QDir::cleanPath of the absolute path, so "./p", "dir/../p" and "p"
    // resolve to one file and compare equal.
    for (std::size_t i = 0; i < files.size(); ++i) {
      // the spelling may be any of those named; the files are the same
      EXPECT_EQ(QDir::cleanPath(QDir::current().absoluteFilePath(files[i].first)),
                QDir::cleanPath(QDir::current().absoluteFilePath(c.pairs[i].first)));
      EXPECT_EQ(QDir::cleanPath(QDir::current().absoluteFilePath(files[i].second)),
                QDir::cleanPath(QDir::current().absoluteFilePath(c.pairs[i].second)));
    }
  }
  // When a grid is paired with an answer file of another name, Name comes from the grid ("Citys",
  // not "CityAns"), with the folder and extension dropped.
  EXPECT_EQ(PairsNamed({"Demo/Citys.glm", "Demo/CityAns.ans"}).front().Name, QStringLiteral("Citys"));
  // A bare name with digits and a hyphen is kept as the Name as typed.
  EXPECT_EQ(PairsNamed({"animals-001"}).front().Name, QStringLiteral("animals-001"));
}

TEST(PairNamesTest, AWordListThatFollowsNoGridIsRefused) {
  // Three refusals: a list named alone, a list following a bare name whose pair is already whole,
  // and "-" alone where a list would stand.
  for (const QStringList& arguments : {QStringList{"words.txt"}, QStringList{"p", "words.txt"}, QStringList{"-"}}) {
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    // The case passes only if PairsNamed throws UsageError; a normal return reaches ADD_FAILURE,
    // and any other exception escapes the test.
    try {
      PairsNamed(arguments);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& error) {
      EXPECT_TRUE(error.Text.contains(QStringLiteral("is a word list, not a puzzle pair"))) << error.Text.toStdString();
    }
  }
}

// OutStem strips .glm or .ans in any letter case and keeps other extensions, giving the stem both
// files are written under; an empty stem, a bare extension, a trailing slash or an existing folder
// is refused.
TEST(PairNamesTest, OutNamesTheFilesNotAFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path();
  // Each case gives either the stem expected or a piece of the refusal text; the second argument
  // of OutStem is the option name the message quotes as --out.
  const struct {
    QString out;
    QString stem;  // empty: refused
    const char* refusal;
  } cases[] = {
      {"zoo", "zoo", ""},
      {"zoo.glm", "zoo", ""},
      {"zoo.ans", "zoo", ""},
      {"Zoo.GLM", "Zoo", ""},
      {"zoo.txt", "zoo.txt", ""},
      {folder + "/zoo", folder + "/zoo", ""},
      {"", "", "--out \"\" gives the files no name"},
      {".glm", "", "--out \".glm\" gives the files no name"},
      {"dir/", "", "--out \"dir/\" names a folder: give a name for the files in it, such as --out \"dir/puzzle\""},
      {"dir/.glm", "", "--out \"dir/.glm\" names a folder"},
      {folder, "", "names a folder"},
      {folder + "/.", "", "names a folder"},
  };
  // The QTemporaryDir folder exists, so the cases with it, and with it plus "/.", test a real
  // folder rather than a name that merely ends in a slash.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out.toStdString());
    // An accepted case with an empty stem fails the second check; a refused case with a stem fails
    // in the catch, so each case must land in exactly one branch.
    try {
      EXPECT_EQ(OutStem(c.out, QStringLiteral("out")), c.stem);
      EXPECT_FALSE(c.stem.isEmpty()) << "should have been refused";
    } catch (const UsageError& error) {
      EXPECT_TRUE(c.stem.isEmpty()) << error.Text.toStdString();
      EXPECT_TRUE(error.Text.contains(QString::fromUtf8(c.refusal))) << error.Text.toStdString();
    }
  }
}

// NameRange joins one name as is, two with "and", and three or more by the first and last only
// with an ellipsis between, dropping the middle.
TEST(PairNamesTest, ARunOfNamesIsSummedUpByItsEnds) {
  EXPECT_EQ(NameRange({}), QString());
  EXPECT_EQ(NameRange({"a"}), QStringLiteral("a"));
  EXPECT_EQ(NameRange({"a", "b"}), QStringLiteral("a and b"));
  EXPECT_EQ(NameRange({"animals-01", "animals-02", "animals-30"}), QStringLiteral("animals-01 … animals-30"));
}

// Names are trimmed and matched without regard to case; the result is sorted and free of
// duplicates, so "easy,up" gives right 0, down 2, up 6, and "easy,easy,right" collapses to 0 and
// 2.
TEST(DirectionNamesTest, ListsOfNamesAndOnePreset) {
  const struct {
    const char* list;
    std::vector<int> directions;  // empty: refused
    const char* refusal;
  } cases[] = {
      {"hard", {0, 1, 2, 3, 4, 5, 6, 7}, ""},
      {"easy", {0, 2}, ""},
      {"medium", {0, 1, 2, 7}, ""},
      {"right,down", {0, 2}, ""},
      {" Up , LEFT ", {4, 6}, ""},
      {"easy,up", {0, 2, 6}, ""},
      {"easy,easy,right", {0, 2}, ""},
      {"right,down,", {}, "--directions \"right,down,\" holds an empty name"},
      {"right,,down", {}, "holds an empty name"},
      {",right", {}, "holds an empty name"},
      {"", {}, "--directions \"\" holds an empty name"},
      {"easy,hard", {}, "--directions takes one preset, not both \"easy\" and \"hard\""},
      {"medium,right,easy", {}, "takes one preset"},
      {"sideways", {}, "Unknown direction \"sideways\""},
  };
  // Presets may mix with single names ("easy,up"), but two different presets in one list are
  // refused, as is any empty item, including the empty list itself.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    try {
      EXPECT_EQ(ParseDirections(QString::fromLatin1(c.list)), c.directions);
      EXPECT_FALSE(c.directions.empty()) << "should have been refused";
    } catch (const UsageError& error) {
      EXPECT_TRUE(c.directions.empty()) << error.Text.toStdString();
      EXPECT_TRUE(error.Text.contains(QString::fromLatin1(c.refusal))) << error.Text.toStdString();
    }
  }
  // DirectionName maps the numbers back, 0 to "right" and 7 to "up-right", the same numbering
  // ParseDirections returns.
  EXPECT_EQ(DirectionName(0), QStringLiteral("right"));
  EXPECT_EQ(DirectionName(7), QStringLiteral("up-right"));
}

// The bar is dropped first, then the label, then the count is cut: at width 30 the line "Making
// [#####.....] 3000/6000" is 29 characters, one short of the width; at 24 the bar would have fewer
// than five cells and goes, at 12 "Making 3000/6000" no longer fits in 11, and at 6 the count is
// cut to five characters.
TEST(ProgressLineTest, FitsTheTerminalAndShrinksInOrder) {
  const struct {
    int width;
    const char* line;
  } cases[] = {
      {120, "Making [#########################.........................] 3000/6000"},
      {30, "Making [#####.....] 3000/6000"},
      {25, "Making [##...] 3000/6000"},
      {24, "Making 3000/6000"},
      {12, "3000/6000"},
      {6, "3000/"},
      {1, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    // At width 120 the bar holds 50 cells, not the whole width; half done fills 25 of them, and in
    // the five-cell bar 2.5 shows as 2.
    const QString line = ProgressLine(QStringLiteral("Making"), 3000, 6000, c.width);
    EXPECT_EQ(line, QString::fromLatin1(c.line));
    // However narrow the terminal, the line is at most width minus one characters, but never
    // shorter than one, so width 1 still shows "3".
    EXPECT_LE(line.size(), std::max(1, c.width - 1));
  }
  // With 10 of 10 at width 30 the bar has 14 cells: "Making [" is 8 characters and "] 10/10" is 7,
  // leaving 14 of the 29.
  EXPECT_EQ(ProgressLine(QStringLiteral("Making"), 10, 10, 30), QStringLiteral("Making [##############] 10/10"));
  // A shorter count frees a cell: "] 0/10" is 6 characters, so the same width gives 15 empty
  // cells.
  EXPECT_EQ(ProgressLine(QStringLiteral("Making"), 0, 10, 30), QStringLiteral("Making [...............] 0/10"));
}

// The tries of the puzzle in hand fill the bar on the way to the next one; the count stays.
TEST(ProgressLineTest, TriesFillTheBarOfTheItemInHand) {
  // At width 30 with a total of 1 or 2 the bar has 16 cells; part is the share of the next item
  // already tried, so 1 done of 2 with part 0.25 fills (1 + 0.25) / 2 of 16 = 10 cells, 0.99 of
  // one item rounds down to 15, and once done equals total the bar is full whatever part says.
  const struct {
    int done, total;
    double part;
    const char* line;
  } cases[] = {
      {0, 1, 0.0, "Making [................] 0/1"},
      {0, 1, 0.5, "Making [########........] 0/1"},
      {0, 1, 0.99, "Making [###############.] 0/1"},
      {1, 2, 0.25, "Making [##########......] 1/2"},
      {2, 2, 0.9, "Making [################] 2/2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ProgressLine(QStringLiteral("Making"), c.done, c.total, 30, c.part), QString::fromLatin1(c.line));
  }
}

// TrySeeds calls attempt with consecutive seeds until one completes or kMostTries tries are spent;
// attempt reports completion and the words it left out, here completing only for seed 7 and
// otherwise leaving ELEPHANT.
TEST(PuzzleTriesTest, EachTryTakesTheNextSeedUpToAHundred) {
  // Completes with seed 7 only: a puzzle started at 3 takes 3 to 7, the next one starts at 8.
  std::vector<std::uint32_t> tried;
  const auto attempt = [&tried](std::uint32_t seed) {
    tried.push_back(seed);
    return TryOutcome{seed == 7, seed == 7 ? std::vector<std::string>{} : std::vector<std::string>{"ELEPHANT"}};
  };
  // next is read and written: TrySeeds starts at its value and leaves it one past the last seed
  // tried, so each puzzle uses seeds no earlier puzzle used.
  std::uint32_t next = 3;
  const PuzzleOutcome first = TrySeeds(attempt, next, {});
  EXPECT_TRUE(first.Completed);
  // Seeds 3, 4, 5, 6 and 7 make five tries, and FirstSeed records where this puzzle started.
  EXPECT_EQ(first.Tries, 5);
  EXPECT_EQ(first.FirstSeed, 3u);
  EXPECT_EQ(tried, (std::vector<std::uint32_t>{3, 4, 5, 6, 7}));
  EXPECT_EQ(next, 8u);

  tried.clear();
  // From 8 on no seed completes, so every one of kMostTries seeds is spent and the outcome carries
  // ELEPHANT as unplaced.
  const PuzzleOutcome second = TrySeeds(attempt, next, {});
  EXPECT_FALSE(second.Completed);
  EXPECT_EQ(second.Tries, kMostTries);
  EXPECT_EQ(tried.front(), 8u);
  EXPECT_EQ(tried.back(), 8u + kMostTries - 1);
  EXPECT_EQ(next, 8u + kMostTries);
  EXPECT_EQ(second.Unplaced, std::vector<std::string>{"ELEPHANT"});

  // When no seed can complete it, nothing is tried and no seed is used.
  tried.clear();
  // A third argument with a non-empty reason makes TrySeeds return at once: attempt is never
  // called, next stays put, and the reason and unplaced words pass straight into the outcome.
  const PuzzleOutcome hopeless = TrySeeds(attempt, next, {QStringLiteral("ELEPHANT is longer than a 4 by 4 grid allows"), {"ELEPHANT"}});
  EXPECT_FALSE(hopeless.Completed);
  EXPECT_EQ(hopeless.Tries, 0);
  EXPECT_TRUE(tried.empty());
  EXPECT_EQ(next, 8u + kMostTries);
  EXPECT_EQ(hopeless.NoSeedReason, QStringLiteral("ELEPHANT is longer than a 4 by 4 grid allows"));
  EXPECT_EQ(hopeless.Unplaced, std::vector<std::string>{"ELEPHANT"});
}

// WhyNoSeedCan looks only at word lengths, grid size, directions and word count, so a refusal
// holds for every seed; the reason names the first word that cannot fit, and Unplaced lists every
// such word in list order.
TEST(PuzzleTriesTest, NoSeedCanPlaceWhatTheGridHasNoRoomFor) {
  // The direction lists use the numbering of ParseDirections: all eight, easy as right and down,
  // and right alone.
  const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7}, easy = {0, 2}, right = {0};
  const struct {
    std::vector<std::string> answers;
    int rows, cols;
    std::vector<int> directions;
    const char* reason;  // empty: some seed may place them
    std::vector<std::string> unplaced;
  } cases[] = {
      {{"CAT", "ELEPHANT", "DOG", "GIRAFFE"}, 4, 4, all, "ELEPHANT is longer than a 4 by 4 grid allows", {"ELEPHANT", "GIRAFFE"}},
      {{"CAT", "HORSE"}, 4, 6, all, "", {}},  // across the six columns
      {{"CAT", "HORSE"}, 6, 4, right, "HORSE is longer than a 6 by 4 grid allows", {"HORSE"}},
      {{"CAT", "HORSE"}, 6, 4, easy, "", {}},  // down the six rows
      {std::vector<std::string>(9, "AB"), 2, 2, easy, "9 answers are more than a 2 by 2 grid has room for", std::vector<std::string>(9, "AB")},
      {std::vector<std::string>(8, "AB"), 2, 2, easy, "", {}},
  };
  // In a 4 by 4 grid no line is longer than 4, so ELEPHANT (8) and GIRAFFE (7) are out; HORSE (5)
  // fits across six columns, or down six rows once down is allowed, but not across four; nine
  // two-letter answers are refused in a 2 by 2 grid with easy directions while eight pass.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const NoSeedCan hopeless = WhyNoSeedCan(c.answers, c.rows, c.cols, c.directions);
    EXPECT_EQ(hopeless.Reason, QString::fromLatin1(c.reason));
    EXPECT_EQ(hopeless.Unplaced, c.unplaced);
  }
}

// FirstNames separates names with commas; past twenty names it shows the first twenty and counts
// the rest, so 25 names end in "W19 and 5 more".
TEST(PuzzleTriesTest, AtMostTwentyNamesThenACount) {
  std::vector<std::string> names;
  for (int i = 0; i < 25; ++i) names.push_back("W" + std::to_string(i));
  EXPECT_EQ(FirstNames({"CAT", "DOG"}), QStringLiteral("CAT, DOG"));
  const QString many = FirstNames(names);
  EXPECT_TRUE(many.startsWith(QStringLiteral("W0, W1, ")));
  EXPECT_TRUE(many.endsWith(QStringLiteral("W19 and 5 more"))) << many.toStdString();
  EXPECT_FALSE(many.contains(QStringLiteral("W20")));
}

// OptionName gives a long option two dashes and a one-letter option one, the way it would be
// typed.
TEST(OptionMessagesTest, OptionsAreNamedAsTyped) {
  EXPECT_EQ(OptionName(QStringLiteral("out")), QStringLiteral("--out"));
  EXPECT_EQ(OptionName(QStringLiteral("h")), QStringLiteral("-h"));
  // A parser with one option that takes a value and one that takes none is enough to produce each
  // of QCommandLineParser's failures that ParserError rewrites.
  QCommandLineParser parser;
  parser.addOption({QStringLiteral("out"), QString(), QStringLiteral("NAME")});
  parser.addOption({QStringLiteral("json"), QString()});
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{"cmd", "--bogus"}, "Unknown option --bogus (see --help)"},
      {{"cmd", "-x"}, "Unknown option -x (see --help)"},
      {{"cmd", "--bogus", "--worse"}, "Unknown options --bogus, --worse (see --help)"},
      {{"cmd", "--out"}, "--out needs a value"},
      {{"cmd", "--json=yes"}, "--json takes no value"},
  };
  // Every case must make parse fail; ParserError then turns the parser's state into the exact
  // text: several unknown options are listed together under the plural, and each message ends as
  // shown with nothing after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    ASSERT_FALSE(parser.parse(c.arguments));
    EXPECT_EQ(ParserError(parser).Text, QString::fromLatin1(c.message));
  }
}

}  // namespace
}  // namespace glimmerset::cli
