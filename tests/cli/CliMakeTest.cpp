// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli make writes only whole results: it never replaces a file without --force, refuses
// a bad --out before making anything, tries a puzzle again with the following seeds, writes
// nothing for a puzzle it cannot complete, and sums up what it made.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <random>

#include "CliFolder.h"
#include "CliRun.h"
#include "UniqueReadingsCheck.h"

using namespace glimmerset::testing;

namespace {

class CliMake : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Write(QStringLiteral("words.txt"), "CAT\nDOG\nSUN\nHAT\nBED\nCUP\nPEN\nBOX\nEGG\nMAP\n");
  }
  // Every file and folder below the test's folder with its content, to see that nothing changed.
  std::map<QString, QByteArray> Tree() const {
    std::map<QString, QByteArray> tree;
    QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QFileInfo info = it.fileInfo();
      QFile file(path);
      tree[QDir(dir.path()).relativeFilePath(path)] = info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                                                      : info.isDir()   ? QByteArray("<dir>")
                                                      : file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return tree;
  }
};

TEST_F(CliMake, AnExistingFileIsNeverReplacedWithoutForce) {
  Write(QStringLiteral("x.ans"), "MY OWN LIST\r\n");
  Write(QStringLiteral("b-002.glm"), "2\r\n2\r\nA\r\nB\r\n\r\nC\r\nD\r\n\r\n\r\n\r\n\r\n");
  QFile::link(QStringLiteral("nowhere.glm"), Path(QStringLiteral("s.glm")));
  const struct {
    QStringList arguments;
    const char* refusal;
  } cases[] = {
      {{"make", "words.txt", "--out", "x"}, "x.ans exists already: give --force to replace it, or another --out"},
      {{"make", "words.txt", "--out", "x.glm", "--seed", "3"}, "x.ans exists already"},
      {{"make", "words.txt", "--out", "b", "--count", "3"}, "b-002.glm exists already"},
      // a name that holds no regular file is refused even with --force
      {{"make", "words.txt", "--out", "s"}, "Cannot create file s.glm"},
      {{"make", "words.txt", "--out", "s", "--force"}, "Cannot create file s.glm"},
  };
  const auto before = Tree();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.Err.contains(QString::fromLatin1(c.refusal))) << result.Err.toStdString();
    EXPECT_EQ(Tree(), before) << "nothing of the batch is written, nothing is replaced";
  }

  const CliResult forced = Run({"make", "words.txt", "--out", "x", "--force"});
  ASSERT_EQ(forced.Status, 0) << forced.Err.toStdString();
  EXPECT_TRUE(Read(QStringLiteral("x.ans")).startsWith("CAT\r\nDOG\r\n"));
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("x.glm"))));
}

TEST_F(CliMake, ABadOutIsRefusedBeforeAnythingIsMade) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
  const struct {
    QString out;
    const char* refusal;
  } cases[] = {
      {"", "--out \"\" gives the files no name"},
      {".glm", "--out \".glm\" gives the files no name"},
      {"sub/", "--out \"sub/\" names a folder: give a name for the files in it, such as --out \"sub/puzzle\""},
      {"sub", "--out \"sub\" names a folder"},
      {"sub/.glm", "--out \"sub/.glm\" names a folder"},
      {"sub/.ANS", "--out \"sub/.ANS\" names a folder"},
      {"no-such-folder/x", "Cannot create file no-such-folder/x"},
  };
  const auto before = Tree();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out.toStdString());
    for (const QString& count : {QStringLiteral("1"), QStringLiteral("3")}) {
      const CliResult result = Run({"make", "words.txt", "--count", count, "--out", c.out});
      EXPECT_EQ(result.Status, 2);
      EXPECT_TRUE(result.Err.contains(QString::fromLatin1(c.refusal))) << result.Err.toStdString();
      EXPECT_EQ(Tree(), before) << "no file after a failed --out";
    }
  }
}

TEST_F(CliMake, ATrailingGlmOrAnsIsTakenOffOut) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
  ASSERT_EQ(Run({"make", "words.txt", "--out", "foo.glm"}).Status, 0);
  ASSERT_EQ(Run({"make", "words.txt", "--out", "sub/bar.ANS"}).Status, 0);
  std::vector<QString> files;
  for (const auto& [name, content] : Tree()) files.push_back(name);
  EXPECT_EQ(files, (std::vector<QString>{"foo.ans", "foo.glm", "sub", "sub/bar.ans", "sub/bar.glm", "words.txt"}));
}

TEST_F(CliMake, APuzzleThatCannotBeCompletedIsNotWrittenAndTheConstructionNamesItsWords) {
  Write(QStringLiteral("long.txt"), "CAT\nELEPHANT\nGIRAFFE\n");
  const CliResult made = Run({"make", "long.txt", "--size", "4", "--seed", "3", "--out", "small"});
  EXPECT_EQ(made.Status, 1);
  // CAT went in before the construction gave up on ELEPHANT; GIRAFFE came after it.
  EXPECT_EQ(made.Err, QStringLiteral("small: not made, as ELEPHANT is longer than a 4 by 4 grid allows; not placed: ELEPHANT, GIRAFFE\n"));
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("small.glm"))));
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("small.ans"))));

  const CliResult batch = Run({"make", "long.txt", "--size", "4", "--count", "3", "--out", "b"});
  EXPECT_EQ(batch.Status, 1);
  EXPECT_EQ(batch.Err.count(QStringLiteral("not placed: ELEPHANT, GIRAFFE")), 3) << batch.Err.toStdString();
  EXPECT_TRUE(batch.Err.endsWith(QStringLiteral("made none of 3 puzzles\n"))) << batch.Err.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"long.txt", "words.txt"}));
}

// Four answers of three different letters each in a 3 by 3 grid: twelve letters, no crossing,
// nine cells. Every seed fails, so every one of the hundred tries is made.
TEST_F(CliMake, AHundredTriesWithTheFollowingSeedsAndThenNothingWritten) {
  Write(QStringLiteral("crowded.txt"), "ABC\nDEF\nGHI\nJKL\n");
  const CliResult made = Run({"make", "crowded.txt", "--size", "3", "--seed", "5", "--out", "c"});
  EXPECT_EQ(made.Status, 1);
  const QString prefix = QStringLiteral("c: not made: 100 tries (seeds 5 to 104) could not place every answer; not placed: ");
  ASSERT_TRUE(made.Err.startsWith(prefix)) << made.Err.toStdString();
  const QStringList named = made.Err.mid(prefix.size()).trimmed().split(QStringLiteral(", "));
  EXPECT_FALSE(named.isEmpty());
  for (const QString& word : named) EXPECT_TRUE(QStringList({"ABC", "DEF", "GHI", "JKL"}).contains(word)) << word.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"crowded.txt", "words.txt"}));
}

// Lists that fit their grid with some seeds and not with others. A puzzle that fails with seed S
// is made with the next seed that works, so seeds S and S + 1 give the same puzzle exactly when S
// fails; a batch goes on after the last seed its first puzzle used. Of lists from looser to
// tighter, the first that shows both a seed that fails alone and one that works is checked.
TEST_F(CliMake, APuzzleThatFailsIsTriedWithTheFollowingSeeds) {
  const std::vector<std::string> animals = {"HORSE", "SNAKE", "TIGER", "ZEBRA", "CAMEL", "OTTER", "MOUSE", "EAGLE", "LLAMA", "BISON"};
  const struct {
    int words;
    int size;
  } lists[] = {{9, 7}, {8, 6}, {10, 7}, {9, 6}};
  constexpr int kSeeds = 20;
  bool shown = false;
  for (const auto& list : lists) {
    SCOPED_TRACE(std::to_string(list.words) + " words in " + std::to_string(list.size) + " by " + std::to_string(list.size));
    const std::vector<std::string> words(animals.begin(), animals.begin() + list.words);
    QByteArray text;
    for (const std::string& word : words) text += QByteArray::fromStdString(word) + '\n';
    Write(QStringLiteral("tight.txt"), text);
    const QString size = QString::number(list.size);
    std::vector<QByteArray> single;
    for (int seed = 1; seed <= kSeeds + 1; ++seed) {
      const QString out = QStringLiteral("s%1").arg(seed);
      const CliResult made = Run({"make", "tight.txt", "--size", size, "--seed", QString::number(seed), "--out", out, "--quiet", "--force"});
      ASSERT_EQ(made.Status, 0) << seed << ": " << made.Err.toStdString();
      single.push_back(Read(out + QStringLiteral(".glm")));
      // complete: every answer readable, and once
      const QList<QByteArray> lines = single.back().split('\n');
      std::vector<std::string> rows(static_cast<std::size_t>(list.size));
      for (int r = 0; r < list.size; ++r)
        for (int c = 0; c < list.size; ++c)
          rows[static_cast<std::size_t>(r)] += lines.value(2 + r * (list.size + 1) + c).trimmed().toStdString();
      for (const std::string& word : words) EXPECT_EQ(PlacesOf(rows, word), 1) << seed << " " << word;
    }
    // Seeds that fail alone hand their puzzle on to the next seed.
    int failing = 0;
    for (int s = 0; s < kSeeds; ++s) failing += single[static_cast<std::size_t>(s)] == single[static_cast<std::size_t>(s) + 1];
    if (failing == 0 || failing == kSeeds) continue;
    shown = true;

    // The first puzzle of a batch from seed 1 is made with the first seed k that works; the
    // second starts at k + 1.
    int k = 1;
    while (single[static_cast<std::size_t>(k) - 1] == single[static_cast<std::size_t>(k)]) ++k;
    const CliResult batch = Run({"make", "tight.txt", "--size", size, "--seed", "1", "--count", "2", "--out", "b", "--force"});
    ASSERT_EQ(batch.Status, 0) << batch.Err.toStdString();
    EXPECT_EQ(Read(QStringLiteral("b-001.glm")), single[0]);
    EXPECT_EQ(Read(QStringLiteral("b-002.glm")), single[static_cast<std::size_t>(k)]);
    EXPECT_NE(Read(QStringLiteral("b-002.glm")), single[0]);
    break;
  }
  EXPECT_TRUE(shown) << "no list had both seeds that fail alone and seeds that work";
}

TEST_F(CliMake, ASummaryEndsASuccessfulRunUnlessQuiet) {
  const CliResult batch = Run({"make", "words.txt", "--count", "3", "--out", "animals"});
  ASSERT_EQ(batch.Status, 0);
  EXPECT_EQ(batch.Err, QStringLiteral("made 3 puzzles: animals-001 … animals-003\n"));
  EXPECT_TRUE(batch.Out.isEmpty());
  const CliResult two = Run({"make", "words.txt", "--count", "2", "--out", "pair"});
  EXPECT_EQ(two.Err, QStringLiteral("made 2 puzzles: pair-001 and pair-002\n"));
  const CliResult quiet = Run({"make", "words.txt", "--count", "3", "--out", "q", "--quiet"});
  ASSERT_EQ(quiet.Status, 0);
  EXPECT_TRUE(quiet.Err.isEmpty()) << quiet.Err.toStdString();
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("q-003.ans"))));
}

// A line of the list is one answer, its words joined; standard input gives the same puzzle and the
// same notes as a file.
TEST_F(CliMake, TheWordListComesFromStandardInputAsDash) {
  const QByteArray list = "New York\nParis\nRIO\nice-cream\nNorth Carolina State University\n";
  const CliResult made = Run({"make", "-", "--seed", "2", "--out", "piped"}, list);
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  EXPECT_EQ(Read(QStringLiteral("piped.ans")), QByteArray("NEWYORK\r\nPARIS\r\nRIO\r\nICECREAM\r\nNORTHCAROLINASTATEUNIVERSITY\r\n"));
  EXPECT_TRUE(made.Err.contains(QStringLiteral("standard input: line 1: \"New York\" is read as one answer with its words joined: NEWYORK\n")))
      << made.Err.toStdString();
  EXPECT_TRUE(made.Err.contains(QStringLiteral("standard input: line 4: \"ice-cream\" is read as ICECREAM\n"))) << made.Err.toStdString();
  Write(QStringLiteral("listed.txt"), list);
  const CliResult listed = Run({"make", "listed.txt", "--seed", "2", "--out", "listed"});
  ASSERT_EQ(listed.Status, 0) << listed.Err.toStdString();
  EXPECT_EQ(Read(QStringLiteral("listed.glm")), Read(QStringLiteral("piped.glm")));
  EXPECT_EQ(QString(listed.Err).replace(QStringLiteral("listed.txt:"), QStringLiteral("standard input:")).replace(QStringLiteral("listed"), QStringLiteral("piped")),
            made.Err);

  const CliResult few = Run({"make", "-", "--out", "few"}, "CAT\nDOG\n");
  EXPECT_EQ(few.Status, 2);
  EXPECT_TRUE(few.Err.contains(QStringLiteral("The word list on standard input holds 2 words"))) << few.Err.toStdString();
}

// A list whose letters cannot fit the grid even with every cell shared by as many answers as
// lines cross it is refused before any try, saying by how much; an answer inside another counts
// no letters of its own.
TEST_F(CliMake, AListWhoseLettersCannotFitIsRefusedBeforeAnyTry) {
  std::mt19937 random(7);
  QByteArray list;
  for (int i = 0; i < 40; ++i) {
    for (int k = 0; k < 10; ++k) list += static_cast<char>('A' + random() % 26);
    list += '\n';
  }
  list += "ABC\nCBA\n";  // inside a word of the list, or not: ABC lies inside no other, so it counts
  Write(QStringLiteral("long.txt"), list);
  const struct {
    QStringList options;
    const char* reason;
  } cases[] = {
      // 40 answers of 10 letters and ABC (CBA lies inside it, backwards): 403 letters
      {{"--size", "10"}, "the answers hold 403 letters, but a 10 by 10 grid has room for 400 even with every cell shared by 4 "
                         "answers: 3 letters too many"},
      {{"--size", "14", "--directions", "easy"},
       "the answers hold 403 letters, but a 14 by 14 grid has room for 392 even with every cell shared by 2 answers: 11 letters "
       "too many"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
    const CliResult made = Run(QStringList{"make", "long.txt", "--out", "long", "--seed", "1"} + c.options);
    EXPECT_EQ(made.Status, 1);
    EXPECT_TRUE(made.Err.startsWith(QStringLiteral("long: not made, as ") + QString::fromLatin1(c.reason))) << made.Err.toStdString();
    EXPECT_FALSE(made.Err.contains(QStringLiteral("tries"))) << made.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("long.glm"))));
  }
}

// Half a million words (about as many as the largest list read holds) cannot go into any grid:
// one try tells so, and the warning names twenty words and counts the rest rather than listing
// them all.
TEST_F(CliMake, HalfAMillionWordsNameTwentyAndACount) {
  std::mt19937 random(19);
  QByteArray list;
  list.reserve(4'000'000);
  for (int i = 0; i < 500'000; ++i) {
    const int length = 3 + static_cast<int>(random() % 6);
    for (int k = 0; k < length; ++k) list += static_cast<char>('A' + random() % 26);
    list += '\n';
  }
  Write(QStringLiteral("many.txt"), list);
  const CliResult made = Run({"make", "many.txt", "--out", "big"});
  EXPECT_EQ(made.Status, 1);
  const QStringList lines = made.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1) << made.Err.left(2000).toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("big: not made, as 500000 answers are more than a 40 by 40 grid has room for; "
                                                 "not placed: ")))
      << lines[0].left(300).toStdString();
  EXPECT_TRUE(lines[0].contains(QRegularExpression(QStringLiteral("not placed: [A-Z]+(, [A-Z]+){19} and \\d+ more$"))))
      << lines[0].left(500).toStdString();
  EXPECT_LT(lines[0].size(), 600);
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("big.glm"))));
}

}  // namespace
