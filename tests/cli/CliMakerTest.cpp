// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli make with the maker's choices, run as a user runs it: the notes on the list, a
// batch with the program's block list, shapes from a name, a text or a picture, a hidden message
// and bonus words, and their answer key on A4 and Letter paper.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>

#include "CliFolder.h"
#include "CliRun.h"
#include "UniqueReadingsCheck.h"
#include "files/AvoidList.h"
#include "files/ProgramFolder.h"
#include "tests/page/PdfProbe.h"

using namespace glimmerset;
using namespace glimmerset::testing;

namespace {

class CliMaker : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    SetProgramFolder(QStringLiteral(GLIMMERSET_PROGRAM_DIR));
  }
  void TearDown() override { SetProgramFolder({}); }
  // The cells of each answer's one place.
  static std::vector<std::set<std::pair<int, int>>> AnswerCells(const std::vector<std::string>& rows,
                                                               const std::vector<std::string>& answers) {
    std::vector<std::set<std::pair<int, int>>> cells;
    for (const std::string& answer : answers) {
      const auto places = ReadingPlaces(rows, answer);
      if (places.size() == 1) cells.push_back(*places.begin());
    }
    return cells;
  }
  static int AvoidedWordsSpelled(const std::vector<std::string>& rows, const std::vector<std::string>& answers) {
    const auto placed = AnswerCells(rows, answers);
    int spelled = 0;
    for (const std::string& word : ShippedBlockList())
      for (const auto& reading : ReadingPlaces(rows, word))
        spelled += std::none_of(placed.begin(), placed.end(), [&](const auto& cells) {
          return std::includes(cells.begin(), cells.end(), reading.begin(), reading.end());
        });
    return spelled;
  }
};

// What cleaning and the list itself give rise to is noted on standard error, after the list's
// name; the puzzle is made all the same and every answer is read once.
TEST_F(CliMaker, NotesOnTheListGoToStandardError) {
  struct Case {
    const char* name;
    QByteArray list;
    QStringList notes;
    std::vector<std::string> answers;
  };
  const Case cases[] = {
      {"Cleaned", "R2D2\nCAT\nice-cream\nEMU\n",
       {"words.txt: line 1: \"R2D2\" is read as RD", "words.txt: line 3: \"ice-cream\" is read as ICECREAM"},
       {"RD", "CAT", "ICECREAM", "EMU"}},
      {"ListedTwice", "CAT\nDOG\nCAT\nEMU\n", {"words.txt: \"CAT\" is listed more than once: it is placed once"}, {"CAT", "DOG", "EMU"}},
      {"Inside", "SUN\nSUNFLOWER\nDOG\n", {"words.txt: \"SUN\" lies inside \"SUNFLOWER\": it is placed only there, so it is read once"},
       {"SUN", "SUNFLOWER", "DOG"}},
      {"AWordToAvoid", "CAT\nDOG\nTURD\n", {"words.txt: \"TURD\" is a word to avoid: it is placed all the same"}, {"CAT", "DOG", "TURD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(QStringLiteral("words.txt"), c.list);
    const CliResult made = Run({"make", "words.txt", "--seed", "3", "--out", "p", "--force", "--quiet"});
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    EXPECT_EQ(made.Err.trimmed().split(QLatin1Char('\n')), c.notes) << made.Err.toStdString();
    const auto rows = GridRows(QStringLiteral("p.glm"));
    for (const std::string& answer : c.answers) EXPECT_EQ(PlacesOf(rows, answer), 1) << answer;
  }
}

// TAC lies backwards in CATS: a puzzle whose answers run only right and down cannot hold it, and
// make says so at once, writing nothing; with right and left allowed it reads right to left there.
TEST_F(CliMaker, AWordBackwardsInsideAnotherNeedsItsDirectionAllowed) {
  Write(QStringLiteral("words.txt"), "CATS\nTAC\nHORSE\nEAGLE\n");
  for (const char* directions : {"easy", "medium"}) {
    SCOPED_TRACE(directions);
    const CliResult refused = Run({"make", "words.txt", "--directions", directions, "--seed", "1", "--out", "e", "--quiet"});
    EXPECT_EQ(refused.Status, 1);
    EXPECT_TRUE(refused.Err.contains(QStringLiteral("TAC lies backwards inside CATS, and no direction of this puzzle reads it there")))
        << refused.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("e.glm"))));
  }
  for (int seed = 1; seed <= 5; ++seed) {
    const CliResult made = Run({"make", "words.txt", "--directions", "right,left", "--seed", QString::number(seed), "--out", "r",
                                "--quiet", "--force"});
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    const auto rows = GridRows(QStringLiteral("r.glm"));
    EXPECT_EQ(PlacesOf(rows, "TAC"), 1) << seed;
    // along a row, one way or the other: the two directions allowed
    bool alongARow = false;
    for (const std::string& row : rows)
      alongARow = alongARow || row.find("TAC") != std::string::npos || std::string(row.rbegin(), row.rend()).find("TAC") != std::string::npos;
    EXPECT_TRUE(alongARow) << seed;
  }
}

// A seeded batch from short words, which the filler spells by chance more than any: no word of
// the program's block list and no answer a second time, counted by a counter of the test's own.
TEST_F(CliMaker, ABatchSpellsNoBlockedWordAndEveryAnswerOnce) {
  const std::vector<std::string> animals = {"ANT", "BEE", "COW", "DOE", "EEL", "FOX", "GNU", "HEN", "JAY", "KOI",
                                            "OWL", "PIG", "RAM", "YAK", "ELK", "EMU", "APE", "BAT", "CAT", "DOG"};
  QByteArray list;
  for (const std::string& animal : animals) list += QByteArray::fromStdString(animal) + '\n';
  Write(QStringLiteral("animals.txt"), list);
  ASSERT_FALSE(ShippedBlockList().empty());
  const CliResult made = Run({"make", "animals.txt", "--count", "40", "--seed", "11", "--out", "a"});
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  for (int i = 1; i <= 40; ++i) {
    const auto rows = GridRows(QStringLiteral("a-%1.glm").arg(i, 3, 10, QLatin1Char('0')));
    for (const std::string& animal : animals) EXPECT_EQ(PlacesOf(rows, animal), 1) << i << " " << animal;
    EXPECT_EQ(AvoidedWordsSpelled(rows, animals), 0) << i;
  }
}

// --avoid adds the user's own words: none of them is spelled in a batch that would spell them
// often (every two-letter word of the list's letters).
TEST_F(CliMaker, WordsOfTheUsersOwnAreAvoided) {
  Write(QStringLiteral("words.txt"), "PARIS\nLONDON\nROME\nOSLO\nLIMA\n");
  Write(QStringLiteral("avoid.txt"), "# my own\nON NO\nOR\n");
  const CliResult made = Run({"make", "words.txt", "--avoid", "avoid.txt", "--count", "10", "--seed", "1", "--out", "w"});
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  for (int i = 1; i <= 10; ++i) {
    const auto rows = GridRows(QStringLiteral("w-%1.glm").arg(i, 3, 10, QLatin1Char('0')));
    const auto placed = AnswerCells(rows, {"PARIS", "LONDON", "ROME", "OSLO", "LIMA"});
    ASSERT_EQ(placed.size(), 5u);
    for (const char* word : {"ON", "NO", "OR"})
      for (const auto& reading : ReadingPlaces(rows, word))
        EXPECT_TRUE(std::any_of(placed.begin(), placed.end(), [&](const auto& cells) {
          return std::includes(cells.begin(), cells.end(), reading.begin(), reading.end());
        })) << i << " spells " << word << " outside an answer";
  }
  EXPECT_EQ(Run({"make", "words.txt", "--avoid", "missing.txt", "--out", "x"}).Status, 2);
}

// A heart with a message and bonus words: letters only inside, the message in the free cells in
// reading order, the hidden words file beside the pair, and a key that shows them.
TEST_F(CliMaker, AShapedPuzzleWithAMessageAndBonusWords) {
  Write(QStringLiteral("words.txt"), "PARIS\nLONDON\nROME\nMADRID\nBERLIN\nVIENNA\nLISBON\nATHENS\nOSLO\nCAIRO\n");
  Write(QStringLiteral("bonus.txt"), "SUN\nMOON\n");
  const CliResult made =
      Run({"make", "words.txt", "--shape", "heart", "--message", "Happy Valentine's Day", "--bonus", "bonus.txt", "--seed", "5", "--out", "v"});
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  const auto rows = GridRows(QStringLiteral("v.glm"));
  const std::vector<std::string> words = {"PARIS", "LONDON", "ROME", "MADRID", "BERLIN", "VIENNA", "LISBON", "ATHENS", "OSLO", "CAIRO", "SUN", "MOON"};
  for (const std::string& word : words) EXPECT_EQ(PlacesOf(rows, word), 1) << word;
  EXPECT_EQ(AvoidedWordsSpelled(rows, words), 0);
  // A heart: its top corners and the bottom row's ends hold no letter, its middle row is full.
  const int size = static_cast<int>(rows.size());
  EXPECT_EQ(rows.front().front(), '.');
  EXPECT_EQ(rows.back().front(), '.');
  EXPECT_EQ(std::count(rows[static_cast<std::size_t>(size / 3)].begin(), rows[static_cast<std::size_t>(size / 3)].end(), '.'), 0);
  // The free cells, read in order, begin with the message.
  std::set<std::pair<int, int>> used;
  for (const auto& cells : AnswerCells(rows, words)) used.insert(cells.begin(), cells.end());
  std::string free;
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c)
      if (rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '.' && !used.count({c, r}))
        free += rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  EXPECT_EQ(free.substr(0, 18), "HAPPYVALENTINESDAY");
  EXPECT_EQ(Read(QStringLiteral("v.hidden")), QByteArray("Message: HAPPY VALENTINE'S DAY\r\nBonus: SUN\r\nBonus: MOON\r\n"));
  EXPECT_EQ(Read(QStringLiteral("v.ans")), QByteArray("PARIS\r\nLONDON\r\nROME\r\nMADRID\r\nBERLIN\r\nVIENNA\r\nLISBON\r\nATHENS\r\nOSLO\r\nCAIRO\r\n"));

  ASSERT_EQ(Run({"print", "v", "--key", "--pdf", "v.pdf"}).Status, 0);
  const QString key = PdfPageText(Path(QStringLiteral("v.pdf")), 2);
  EXPECT_TRUE(key.contains(QStringLiteral("Hidden message: HAPPY VALENTINE'S DAY"))) << key.toStdString();
  EXPECT_TRUE(key.contains(QStringLiteral("SUN (bonus) r"))) << key.toStdString();
  EXPECT_TRUE(key.contains(QStringLiteral("MOON (bonus) r"))) << key.toStdString();
  EXPECT_FALSE(PdfPageText(Path(QStringLiteral("v.pdf")), 1).contains(QStringLiteral("MOON")));
}

TEST_F(CliMaker, ShapesFromATextOrAPicture) {
  Write(QStringLiteral("words.txt"), "CAT\nDOG\nEMU\nOWL\n");
  // A text shape gives the grid its own size.
  Write(QStringLiteral("steps.txt"), "####....\n####....\n########\n########\n########\n########\n");
  CliResult made = Run({"make", "words.txt", "--shape", "steps.txt", "--seed", "2", "--out", "t"});
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  auto rows = GridRows(QStringLiteral("t.glm"));
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].substr(4), "....");
  EXPECT_EQ(rows[1].substr(4), "....");
  EXPECT_EQ(std::count(rows[2].begin(), rows[2].end(), '.'), 0);

  // A picture's dark part, laid on the size asked for.
  QImage picture(200, 200, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(100, 100), 90, 90);
  }
  ASSERT_TRUE(picture.save(Path(QStringLiteral("disc.png"))));
  made = Run({"make", "words.txt", "--shape", "disc.png", "--size", "12", "--seed", "2", "--out", "d"});
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  rows = GridRows(QStringLiteral("d.glm"));
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0][0], '.');
  EXPECT_EQ(rows[11][11], '.');
  EXPECT_NE(rows[6][6], '.');
  EXPECT_EQ(std::count(rows[6].begin(), rows[6].end(), '.'), 0);

  struct Refusal {
    QStringList arguments;
    const char* text;
  };
  Write(QStringLiteral("bad.txt"), "#x#\n");
  Write(QStringLiteral("empty.txt"), "....\n");
  Write(QStringLiteral("noise.bin"), QByteArray("\x01\x02\x03 not a picture"));
  const Refusal refusals[] = {
      {{"--shape", "hexagon"}, "--shape takes circle, heart, star, diamond, triangle, cross, tree or a file, not \"hexagon\""},
      {{"--shape", "bad.txt"}, "Shape file bad.txt: line 1 holds a character other than # and ."},
      {{"--shape", "empty.txt"}, "Shape file empty.txt: the shape holds no # cell"},
      {{"--shape", "noise.bin"}, "Shape file noise.bin is neither a picture nor a text of # and ."},
      {{"--message", "1234"}, "--message takes a text with letters in it"},
      {{"--size", "5", "--message", "A message far longer than a five by five grid can hold"},
       "The message has 43 letters, but the puzzle leaves only"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.text);
    const CliResult refused = Run(QStringList{"make", "words.txt", "--out", "r"} + refusal.arguments);
    EXPECT_EQ(refused.Status, 2);
    EXPECT_TRUE(refused.Err.contains(QString::fromUtf8(refusal.text))) << refused.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("r.glm"))));
  }
}

// US Letter pages are 612 by 792 points with the footer inside; A4 stays the default.
TEST_F(CliMaker, PrintsOnLetterPaper) {
  Write(QStringLiteral("words.txt"), "CAT\nDOG\nEMU\nOWL\n");
  ASSERT_EQ(Run({"make", "words.txt", "--seed", "1", "--out", "p"}).Status, 0);
  ASSERT_EQ(Run({"print", "p", "--key", "--paper", "letter", "--pdf", "letter.pdf"}).Status, 0);
  ASSERT_EQ(Run({"print", "p", "--pdf", "a4.pdf"}).Status, 0);
  EXPECT_EQ(Run({"print", "p", "--paper", "a3", "--pdf", "x.pdf"}).Status, 2);
  for (int page = 1; page <= 2; ++page) {
    const QSizeF size = PdfPageSize(Path(QStringLiteral("letter.pdf")), page);
    EXPECT_NEAR(size.width(), 612, 1);
    EXPECT_NEAR(size.height(), 792, 1);
  }
  const QSizeF a4 = PdfPageSize(Path(QStringLiteral("a4.pdf")));
  EXPECT_NEAR(a4.width(), 595, 1);
  for (const PdfWord& word : PdfWords(Path(QStringLiteral("letter.pdf")))) {
    EXPECT_LE(word.Bottom, 792 - MmToPoints(5) + 0.5) << word.Text.toStdString();
    EXPECT_LE(word.Right, 612 - MmToPoints(10) + 0.5) << word.Text.toStdString();
    EXPECT_GE(word.Left, MmToPoints(10) - 0.5) << word.Text.toStdString();
  }
  const auto created = WordsReading(PdfWords(Path(QStringLiteral("letter.pdf"))), QStringLiteral("Created"));
  ASSERT_EQ(created.size(), 2u);
  EXPECT_GT(created[0].Top, 792 - MmToPoints(5 + 11.5));  // the footer at the foot of the sheet
}

}  // namespace
