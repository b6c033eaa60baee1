// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli make and solve, and its answers to bad input: exit statuses, outputs, messages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CliFolder.h"
#include "CliRun.h"
#include "UniqueReadingsCheck.h"

using namespace glimmerset::testing;

namespace {

// Fixture for every test here; Run comes from CliFolder through the using-declaration, so
// unqualified calls in the tests start the command-line program and not gtest's own Run.
class Cli : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  // Every case works in the temporary folder dir, so a folder that could not be made stops the
  // test before any command writes anywhere.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // The grid's rows, read back from a grid file the way it is laid out: counts, then cells.
  const QByteArray animals = "Cat,\ndog;\nSUN\nhat\r\nbed\ncup\npen\nbox\negg\nmap\n";
};

// Each case expects an exact exit status (2 for a usage error, 0 for help) and only a fragment of
// stdout and stderr; an empty fragment matches any output, because every string contains the empty
// string.
TEST_F(Cli, UsageHelpAndVersion) {
  struct Case {
    QStringList arguments;
    int status;
    const char* out;
    const char* err;
  };
  // make --help appears twice so that two separate fragments of the same help text are checked.
  const Case cases[] = {
      {{}, 2, "", "Usage: glimmerset-cli"},
      {{"frobnicate"}, 2, "", "Unknown command \"frobnicate\""},
      {{"--help"}, 0, "Usage: glimmerset-cli", ""},
      {{"--version"}, 0, "glimmerset-cli 1.", ""},
      {{"make", "--help"}, 0, "Usage: glimmerset-cli make [options] WORDLIST", ""},
      {{"make", "--help"}, 0, "--directions", ""},
      {{"solve", "--help"}, 0, "--json", ""},
      {{"print", "--help"}, 0, "--key", ""},
      {{"make", "words.txt", "--out", "x", "--bogus"}, 2, "", "Unknown option --bogus (see --help)"},
      {{"make", "words.txt"}, 2, "", "--out NAME"},
      {{"solve"}, 2, "", "solve takes one puzzle pair"},
      {{"solve", "one.glm", "two.glm"}, 2, "", "solve takes one puzzle pair"},
  };
  for (const Case& c : cases) {
    // Labels any failure with the case's argument line, so one failing row of the table can be
    // told from the others.
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.Status, c.status);
    EXPECT_TRUE(result.Out.contains(QString::fromLatin1(c.out))) << result.Out.toStdString();
    EXPECT_TRUE(result.Err.contains(QString::fromLatin1(c.err))) << result.Err.toStdString();
  }
}

// Every option a command's --help lists is named in the program's own --help and on the help
// page of the companion, cli.html.
TEST_F(Cli, EveryOptionIsListedInTheUsageAndOnTheHelpPage) {
  // The page comes from the folder that the build's GLIMMERSET_PROGRAM_DIR define names; if it
  // cannot be opened, the test ends there rather than reporting every option as missing.
  QFile page(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Program Files/Help/cli.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString help = QString::fromUtf8(page.readAll());
  const QString usage = Run({"--help"}).Out;
  // Matches an indented help line that starts with a long option, optionally after a short form; "
  // -o, --out NAME" captures "--out". MultilineOption lets ^ match at each line, and static
  // compiles the pattern once.
  static const QRegularExpression option(QStringLiteral("^\\s+(?:-\\w, )?(--[a-z-]+)"), QRegularExpression::MultilineOption);
  for (const char* command : {"make", "solve", "print", "export", "read"}) {
    const QString text = Run({QString::fromLatin1(command), "--help"}).Out;
    int options = 0;
    for (auto it = option.globalMatch(text); it.hasNext();) {
      const QString name = it.next().captured(1);
      // --help is left out because every command lists it, so it proves nothing and is not
      // counted.
      if (name == QLatin1String("--help")) continue;
      ++options;
      // in the usage: on the command's own lines
      const qsizetype from = usage.indexOf(QStringLiteral("  ") + QLatin1String(command) + QLatin1Char(' '));
      // The block ends at the next indented line that begins with a lowercase word other than this
      // command. For make, this is the "\n  solve" line. When no such line follows, to is -1 and
      // mid takes the rest of the usage.
      const qsizetype to = usage.indexOf(QRegularExpression(QStringLiteral("\\n  (?!%1 )[a-z]").arg(QLatin1String(command))), from + 1);
      EXPECT_TRUE(usage.mid(from, to < 0 ? -1 : to - from).contains(name)) << command << " " << name.toStdString();
      EXPECT_TRUE(help.contains(name)) << command << " " << name.toStdString() << " is not on cli.html";
    }
    // Requires at least one real option per command, so a help layout that the pattern fails to
    // read cannot pass with nothing checked.
    EXPECT_GT(options, 0) << command;
  }
}

// Seed 7 is used twice to show that the seed alone fixes the grid file, byte for byte; seed 8 must
// give a different one.
TEST_F(Cli, MakeThenSolveFindsEveryAnswerAndASeedRepeatsThePuzzle) {
  Write(QStringLiteral("words.txt"), animals);
  const CliResult made = Run({"make", "words.txt", "--seed", "7", "--out", "puzzle"});
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  // The notes on the punctuation that cleaning took out of the first lines, then the summary.
  EXPECT_EQ(made.Err, QStringLiteral("words.txt: line 1: \"Cat,\" is read as CAT\nwords.txt: line 2: \"dog;\" is read as DOG\n"
                                     "made 1 puzzle: puzzle\n"));
  // All of make's notes go to stderr, so stdout stays empty.
  EXPECT_TRUE(made.Out.isEmpty()) << made.Out.toStdString();
  // The answer file holds the cleaned words, as Save Glimmerset writes them.
  EXPECT_EQ(Read(QStringLiteral("puzzle.ans")), QByteArray("CAT\r\nDOG\r\nSUN\r\nHAT\r\nBED\r\nCUP\r\nPEN\r\nBOX\r\nEGG\r\nMAP\r\n"));

  const CliResult solved = Run({"solve", "puzzle.glm", "puzzle.ans"});
  EXPECT_EQ(solved.Status, 0) << solved.Out.toStdString() << solved.Err.toStdString();
  // trimmed drops the final newline before the split, so there is exactly one entry per answer:
  // ten for the ten words of animals.
  const QStringList lines = solved.Out.trimmed().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 10);
  // The first reported answer is the first word of the list, in its cleaned form.
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("CAT: found at (row ")));
  for (const QString& line : lines) EXPECT_TRUE(line.contains(QStringLiteral(": found at "))) << line.toStdString();

  const QByteArray first = Read(QStringLiteral("puzzle.glm"));
  // --quiet changes only what is printed; the grid written with seed 7 must still equal the first
  // one.
  ASSERT_EQ(Run({"make", "words.txt", "--seed", "7", "--out", "again", "--quiet"}).Status, 0);
  EXPECT_EQ(Read(QStringLiteral("again.glm")), first);
  ASSERT_EQ(Run({"make", "words.txt", "--seed", "8", "--out", "other"}).Status, 0);
  EXPECT_NE(Read(QStringLiteral("other.glm")), first);
}

// With --count 3, the files are named from the --out stem with a three-digit number: batch-001 to
// batch-003, and no batch-004.
TEST_F(Cli, MakeABatchWithASizeAndDirections) {
  Write(QStringLiteral("words.txt"), animals);
  const CliResult made = Run({"make", "words.txt", "--rows", "9", "--cols", "12", "--count", "3", "--seed", "1", "--directions", "easy",
                              "--out", "batch"});
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  for (const char* name : {"batch-001", "batch-002", "batch-003"}) {
    SCOPED_TRACE(name);
    const QString stem = QString::fromLatin1(name);
    // A 9-row, 12-column request must give 9 rows; only the first row's length is checked against
    // 12.
    const std::vector<std::string> rows = GridRows(stem + QStringLiteral(".glm"));
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].size(), 12u);
    const CliResult solved = Run({"solve", stem + QStringLiteral(".glm"), stem + QStringLiteral(".ans"), "--json"});
    ASSERT_EQ(solved.Status, 0);
    const QJsonObject report = QJsonDocument::fromJson(solved.Out.toUtf8()).object();
    // A missing count of 0 in the JSON report means the finder located every answer of this
    // puzzle.
    EXPECT_EQ(report.value(QStringLiteral("missing")).toInt(), 0);
    for (const QJsonValue& answer : report.value(QStringLiteral("answers")).toArray()) {
      // Easy: right or down only; made puzzles hold every answer in one place.
      const QJsonArray places = answer.toObject().value(QStringLiteral("places")).toArray();
      ASSERT_EQ(places.size(), 1) << answer.toObject().value(QStringLiteral("answer")).toString().toStdString();
      const QString direction = places[0].toObject().value(QStringLiteral("direction")).toString();
      EXPECT_TRUE(direction == QLatin1String("right") || direction == QLatin1String("down"))
          << answer.toObject().value(QStringLiteral("answer")).toString().toStdString() << " runs " << direction.toStdString();
    }
  }
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("batch-004.glm"))));
}

TEST_F(Cli, MadePuzzlesHoldEveryAnswerInOnePlaceOnly) {
  // Two lists of ten and twenty words, each made into 40 puzzles with seed 11. The second list
  // writes to the same u-001 to u-040 names as the first, and --force is passed on both runs.
  const std::vector<std::pair<const char*, std::vector<std::string>>> lists = {
      {"ten.txt", {"CAT", "DOG", "SUN", "HAT", "BED", "CUP", "PEN", "BOX", "EGG", "MAP"}},
      {"animals.txt", {"ANT", "BEE", "COW", "DOE", "EEL", "FOX", "GNU", "HEN", "JAY", "KOI",
                       "OWL", "PIG", "RAM", "YAK", "ELK", "EMU", "APE", "BAT", "CAT", "DOG"}},
  };
  for (const auto& [file, words] : lists) {
    SCOPED_TRACE(file);
    QByteArray text;
    for (const std::string& word : words) text += QByteArray::fromStdString(word) + '\n';
    Write(QString::fromLatin1(file), text);
    const CliResult made = Run({QStringLiteral("make"), QString::fromLatin1(file), "--count", "40", "--seed", "11", "--out", "u", "--force"});
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    for (int i = 1; i <= 40; ++i) {
      // arg(i, 3, 10, '0') pads to three digits, so i = 7 reads u-007.glm.
      const std::vector<std::string> rows = GridRows(QStringLiteral("u-%1.glm").arg(i, 3, 10, QLatin1Char('0')));
      // PlacesOf counts distinct cell sets along all eight directions, without the program's
      // finder. A count of 1 rules out a second copy of the word elsewhere; a palindrome read both
      // ways still counts as one place.
      for (const std::string& word : words) EXPECT_EQ(PlacesOf(rows, word), 1) << "puzzle " << i << ": " << word;
    }
  }
}


// Each case must exit with status 2 and its message on stderr. After all of them, the folder must
// hold only the four files written here, so no failing make may leave any output behind.
TEST_F(Cli, BadInputGivesTheProgramsMessageStatusTwoAndNoHalfWrittenFile) {
  Write(QStringLiteral("words.txt"), animals);
  // A grid file whose second count is the word "three" where a number belongs.
  Write(QStringLiteral("bad.glm"), "3\nthree\n");
  // One line holding two words, which is too few for a puzzle.
  Write(QStringLiteral("two.txt"), "CAT DOG\n");
  Write(QStringLiteral("hebrew.txt"), "CAT\nשלום\nDOG\n");
  struct Case {
    QStringList arguments;
    QString message;
  };
  const Case cases[] = {
      {{"make", "missing.txt", "--out", "x"}, "Cannot open file missing.txt"},
      {{"make", "words.txt", "--size", "41", "--out", "x"}, "--size takes a whole number from 2 to 40"},
      {{"make", "words.txt", "--size", "1", "--out", "x"}, "--size takes a whole number from 2 to 40"},
      {{"make", "words.txt", "--rows", "5", "--out", "x"}, "--rows and --cols go together"},
      {{"make", "words.txt", "--directions", "sideways", "--out", "x"}, "Unknown direction \"sideways\""},
      {{"make", "two.txt", "--out", "x"}, "at least 3 are needed"},
      {{"make", "words.txt", "--out", "no-such-folder/x"}, "Cannot create file no-such-folder/x."},
      {{"solve", "bad.glm", "words.txt"}, "'three' is not a valid integer value"},
      {{"solve", "missing.glm", "words.txt"}, "Cannot open file missing.glm"},
      {{"make", "hebrew.txt", "--out", "x"}, "Line 2 of hebrew.txt holds \"ש\", a letter of an alphabet without capital letters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(c.arguments);
    // The status must be 2 for file, range, script and parse failures alike.
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.Err.contains(c.message)) << result.Err.toStdString();
  }
  const QStringList left = QDir(dir.path()).entryList(QDir::Files);
  EXPECT_EQ(left, QStringList({"bad.glm", "hebrew.txt", "two.txt", "words.txt"}));
}

// The same ranges for rows and columns, no empty direction names, one preset at a time, and every
// message names an option as it is typed (--out) and quotes a given value ("sideways").
TEST_F(Cli, OptionsAreConsistentAndEveryMessageQuotesThemTheSameWay) {
  Write(QStringLiteral("words.txt"), animals);
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{"make", "words.txt", "--rows", "1", "--cols", "5", "--out", "x"}, "--rows takes a whole number from 2 to 40, not \"1\""},
      {{"make", "words.txt", "--rows", "5", "--cols", "1", "--out", "x"}, "--cols takes a whole number from 2 to 40, not \"1\""},
      {{"make", "words.txt", "--rows", "5", "--cols", "41", "--out", "x"}, "--cols takes a whole number from 2 to 40, not \"41\""},
      {{"make", "words.txt", "--directions", "right,down,", "--out", "x"}, "--directions \"right,down,\" holds an empty name"},
      {{"make", "words.txt", "--directions", "easy,hard", "--out", "x"}, "--directions takes one preset, not both \"easy\" and \"hard\""},
      {{"make", "words.txt", "--directions", "sideways", "--out", "x"}, "Unknown direction \"sideways\""},
      {{"make", "words.txt", "--out"}, "--out needs a value"},
      {{"make", "words.txt", "--out", "x", "--quiet=yes"}, "--quiet takes no value"},
      {{"make", "words.txt", "--out", "x", "--bogus"}, "Unknown option --bogus (see --help)"},
      {{"solve", "x.glm", "--jsn"}, "Unknown option --jsn (see --help)"},
      {{"print", "x", "--pdf"}, "--pdf needs a value"},
      {{"print", "x", "--printer", "NoSuchQueue"}, "The printer \"NoSuchQueue\" cannot be found"},
      {{"export", "x", "-z", "--html", "x.html"}, "Unknown option -z (see --help)"},
      {{"frobnicate"}, "Unknown command \"frobnicate\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.Err.startsWith(QString::fromLatin1(c.message))) << result.Err.toStdString();
    // Rejects any option or value in single quotes, such as '--out' or 'x'. This rule holds only
    // for these cases; the grid parse message in the previous test does quote 'three'.
    EXPECT_FALSE(result.Err.contains(QRegularExpression(QStringLiteral("'-{0,2}[\\w-]+'")))) << "options in single quotes: " << result.Err.toStdString();
  }
  // A preset joined by single directions is a union, not a refusal.
  EXPECT_EQ(Run({"make", "words.txt", "--directions", "easy,up", "--out", "union"}).Status, 0);
}

TEST_F(Cli, SolveReportsMissingAnswersWithStatusOneAndInJson) {
  // A small hand-written grid file whose first row reads CAT; DOG is not in it.
  Write(QStringLiteral("p.glm"), "2\r\n3\r\nC\r\nA\r\nT\r\n\r\nX\r\nY\r\nZ\r\n\r\n\r\n\r\n\r\n\r\n");
  Write(QStringLiteral("p.ans"), "CAT\r\nDOG\r\n");
  const CliResult text = Run({"solve", "p.glm", "p.ans"});
  // Any missing answer makes solve exit with 1 rather than 0, in text and JSON output alike.
  EXPECT_EQ(text.Status, 1) << text.Err.toStdString();
  // The text report counts rows and columns from 1.
  EXPECT_EQ(text.Out, QStringLiteral("CAT: found at (row 1, column 1) to (row 1, column 3), running right\nDOG: missing\n"));
  const CliResult json = Run({"solve", "p.glm", "p.ans", "--json"});
  EXPECT_EQ(json.Status, 1);
  const QJsonObject report = QJsonDocument::fromJson(json.Out.toUtf8()).object();
  EXPECT_EQ(report.value(QStringLiteral("found")).toInt(), 1);
  EXPECT_EQ(report.value(QStringLiteral("missing")).toInt(), 1);
  const QJsonArray answers = report.value(QStringLiteral("answers")).toArray();
  ASSERT_EQ(answers.size(), 2);
  const QJsonArray cells = answers[0].toObject().value(QStringLiteral("places")).toArray()[0].toObject().value(QStringLiteral("cells")).toArray();
  // JSON cells count from 0, so "row 1, column 1" in the text report is {row 0, col 0} here.
  EXPECT_EQ(cells, (QJsonArray{QJsonObject{{"row", 0}, {"col", 0}}, QJsonObject{{"row", 0}, {"col", 1}}, QJsonObject{{"row", 0}, {"col", 2}}}));
  EXPECT_FALSE(answers[1].toObject().value(QStringLiteral("found")).toBool());
}

}  // namespace
