// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli for young readers, readers with low vision or dyslexia, and makers who check a
// key at a glance: puzzles made in small letters and printed, solved, read back and exported in
// them; large print; a typeface of one's own; keys of the answers' letters only.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <set>

#include "CliFolder.h"
#include "CliRun.h"
#include "tests/page/PdfProbe.h"

using namespace glimmerset::testing;

namespace {

// CliFolder supplies the temporary folder and the Write, Read, Path, GridRows and Run helpers each
// test works through.
class CliPrintChoices : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // Makes a puzzle from a word list with seed 5, so the same words always give the same grid; a
  // failing ASSERT here leaves only Make, and the calling test runs on.
  void Make(const QString& name, const QByteArray& words, const QStringList& options) {
    Write(name + QStringLiteral(".txt"), words);
    const CliResult made = Run(QStringList{"make", name + QStringLiteral(".txt"), "--out", name, "--seed", "5", "--quiet"} + options);
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  }
  // The lines of the page's text that hold the grid: letters with a blank between each two.
  static QStringList GridLines(const QString& text) {
    QStringList lines;
    static const QRegularExpression spaced(QStringLiteral("^\\s*(\\w )+\\w\\s*$"), QRegularExpression::UseUnicodePropertiesOption);
    // A line counts as grid only if it is single word characters each followed by one blank,
    // ending in a word character; the Unicode option lets \w match ä, ß and Greek, and the blanks
    // are then removed, so "c a t" becomes "cat".
    for (const QString& line : text.split(QLatin1Char('\n')))
      if (spaced.match(line).hasMatch()) lines << line.simplified().remove(QLatin1Char(' '));
    return lines;
  }
};

// Twelve three-letter words, few enough to fit a 10 by 10 grid and an 8 by 8 one.
const QByteArray kKidsWords = "CAT\nDOG\nSUN\nHAT\nBUS\nCUP\nPEN\nBED\nFOX\nHEN\nJAM\nMAP\n";

TEST_F(CliPrintChoices, SmallLettersArePrintedSolvedAndReadBackWhileTheFilesKeepCapitals) {
  Make(QStringLiteral("kids"), kKidsWords, {"--size", "10", "--case", "lower"});
  // The choice of small letters is kept in a file of its own beside the pair, with the same CRLF
  // line ends as the answer file.
  EXPECT_EQ(Read(QStringLiteral("kids.hidden")), QByteArray("Letters: small\r\n"));
  const std::vector<std::string> rows = GridRows(QStringLiteral("kids.glm"));
  ASSERT_EQ(rows.size(), 10u);
  // A row equal to its upper-case form holds no small letter, so the grid file keeps capitals.
  for (const std::string& row : rows) EXPECT_EQ(QString::fromStdString(row), QString::fromStdString(row).toUpper());
  EXPECT_TRUE(Read(QStringLiteral("kids.ans")).startsWith("CAT\r\n"));

  // Every answer is still found.
  const CliResult solved = Run({"solve", "kids"});
  EXPECT_EQ(solved.Status, 0) << solved.Out.toStdString();

  // Page 1 is the puzzle and page 2 its key, since --key adds one key page after the one puzzle.
  const CliResult printed = Run({"print", "kids", "--key", "--pdf", "kids.pdf"});
  ASSERT_EQ(printed.Status, 0) << printed.Err.toStdString();
  const QString page = PdfPageText(Path(QStringLiteral("kids.pdf")), 1);
  QStringList small;
  for (const std::string& row : rows) small << QString::fromStdString(row).toLower();
  // The printed grid must be the stored rows, row for row and in order, each lowered.
  EXPECT_EQ(GridLines(page), small);
  // The word boundaries keep a match from counting inside a longer run of letters.
  for (const char* word : {"cat", "dog", "map"}) EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))))) << word;
  EXPECT_FALSE(page.contains(QStringLiteral("CAT")));
  // The key page also shows its answers in small letters.
  EXPECT_TRUE(PdfPageText(Path(QStringLiteral("kids.pdf")), 2).contains(QStringLiteral("cat r")));

  // The picture reader reads the printed page back into capitals: the list whole, every answer
  // found in the grid, and every cell it is sure of right (a cell it is unsure of it names, for
  // the user to look at in its review).
  const CliResult puzzleOnly = Run({"print", "kids", "--pdf", "page.pdf"});
  // page.pdf is printed without --key, so the reader sees one puzzle page and nothing more.
  ASSERT_EQ(puzzleOnly.Status, 0);
  const CliResult read = Run({"read", "page.pdf", "--out", "back"});
  // read ends with 0 when it is sure of every cell and 1 when it names uncertain ones; both are
  // accepted here, since how many cells it doubts may vary.
  EXPECT_TRUE(read.Status == 0 || read.Status == 1) << read.Err.toStdString();
  EXPECT_TRUE(read.Out.contains(QStringLiteral("Answers found in the grid: 12 of 12"))) << read.Out.toStdString();
  // The answers read back equal the word list in its order and in capitals, once the CRLF and LF
  // line ends are split away.
  EXPECT_EQ(QString::fromLatin1(Read(QStringLiteral("back.ans"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
            QString::fromLatin1(kKidsWords).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
  std::set<std::pair<int, int>> unsure;
  static const QRegularExpression uncertain(QStringLiteral("Uncertain: row (\\d+), column (\\d+)"));
  for (auto it = uncertain.globalMatch(read.Out); it.hasNext();) {
    const auto match = it.next();
    unsure.insert({match.captured(1).toInt() - 1, match.captured(2).toInt() - 1});  // the text counts from 1
  }
  // Ten is a tenth of the 100 cells of this grid.
  EXPECT_LE(unsure.size(), 10u) << "at most a tenth of the cells left to look at";
  const std::vector<std::string> back = GridRows(QStringLiteral("back.glm"));
  ASSERT_EQ(back.size(), rows.size()) << read.Out.toStdString();
  // Each cell is compared as a one-byte string; only the cells read reports as uncertain are
  // skipped.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      if (!unsure.count({static_cast<int>(r), static_cast<int>(c)})) {
        EXPECT_EQ(back[r].substr(c, 1), rows[r].substr(c, 1)) << "row " << r << ", column " << c << " read with certainty";
      }
}

// German and Greek lists are made with --case lower; the German one holds both capital sharp S and
// "SS", and each case has a name of its own so its files do not clash with the other's.
TEST_F(CliPrintChoices, SmallLettersInOtherAlphabetsKeepTheirOwnLetters) {
  const struct {
    const char* name;
    const char* words;
    const char* shown;  // how the list shows one of its words
  } cases[] = {
      {"de", "STRASSE\nSTRAẞE\nKÄSE\nBÄR\nBROT\nMILCH\nCAFÉ\n", "straße"},
      {"el", "ΑΘΗΝΑ\nΣΠΑΡΤΗ\nΚΡΗΤΗ\nΡΟΔΟΣ\nΘΗΒΑΙ\nΝΑΞΟΣ\n", "ροδος"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make(QString::fromLatin1(c.name), QByteArray(c.words), {"--case", "lower"});
    const QString pdf = QString::fromLatin1(c.name) + QStringLiteral(".pdf");
    const CliResult printed = Run({"print", QString::fromLatin1(c.name), "--pdf", pdf});
    ASSERT_EQ(printed.Status, 0) << printed.Err.toStdString();
    const QString page = PdfPageText(Path(pdf), 1);
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.shown))) << page.toStdString();
    // The grid's letters, filler among them, are small letters of the list's own alphabet.
    std::set<QChar> listLetters;
    // Lowering the whole list collects the small forms of its letters, among them ä, é and ß, for
    // the filler check below.
    for (const QChar letter : QString::fromUtf8(c.words).toLower()) listLetters.insert(letter);
    const bool greek = QString::fromLatin1(c.name) == QLatin1String("el");
    const QStringList grid = GridLines(page);
    ASSERT_FALSE(grid.isEmpty());
    for (const QString& line : grid)
      for (const QChar letter : line) {
        EXPECT_TRUE(letter.isLower()) << QString(letter).toStdString();
        // A Latin letter passes when it is in a to z or is one of the list's own small letters; a
        // Greek one passes when its Unicode script is Greek.
        const bool ofTheAlphabet = greek ? letter.script() == QChar::Script_Greek
                                         : (letter >= QLatin1Char('a') && letter <= QLatin1Char('z')) || listLetters.count(letter) > 0;
        EXPECT_TRUE(ofTheAlphabet) << QString(letter).toStdString();
      }
    // Lowering for print must not stop solve from finding every answer.
    EXPECT_EQ(Run({"solve", QString::fromLatin1(c.name)}).Status, 0);
  }
}

// kids gets a 10 by 10 grid and wide a 15 by 15 one from the same words, so only the size differs.
TEST_F(CliPrintChoices, LargePrintATypefaceAndAnAnswersOnlyKey) {
  Make(QStringLiteral("kids"), kKidsWords, {"--size", "10"});
  Make(QStringLiteral("wide"), kKidsWords, {"--size", "15"});

  const CliResult large = Run({"print", "kids", "wide", "--large", "--pdf", "large.pdf"});
  ASSERT_EQ(large.Status, 0) << large.Err.toStdString();
  // A grid too large for 16 mm cells is still printed, with status 0, and standard error names
  // that puzzle and the cell size it got; kids, which fits, is not named.
  EXPECT_TRUE(large.Err.startsWith(QStringLiteral("wide: a grid of 15 by 15 is too large for 16 mm cells on this paper: its cells are 12.3 mm\n")))
      << large.Err.toStdString();
  EXPECT_FALSE(large.Err.contains(QStringLiteral("kids:")));
  // The first row's letters of the large page: 16 mm or more from centre to centre.
  std::vector<PdfWord> first;
  double top = -1;
  // Keeps the one-character words of page 1 whose top lies within a point of the first one found,
  // which is the first grid row; a top of -1 means none found yet.
  for (const PdfWord& word : PdfWords(Path(QStringLiteral("large.pdf"))))
    if (word.Page == 1 && word.Text.size() == 1 && (top < 0 || qAbs(word.Top - top) < 1)) {
      top = word.Top;
      first.push_back(word);
    }
  // Ten letters, the width of the kids grid.
  ASSERT_EQ(first.size(), 10u);
  // Each centre is the middle of Left and Right, and neighbours must be at least 16 mm apart, with
  // half a point of slack.
  for (std::size_t i = 1; i < first.size(); ++i)
    EXPECT_GE((first[i].Left + first[i].Right) / 2 - (first[i - 1].Left + first[i - 1].Right) / 2, MmToPoints(16) - 0.5);

  // fc-list lists the installed font families; the name is given to --font in small letters, and
  // pdffonts must then list the family among the PDF's fonts.
  if (RunTool(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")}).contains(QStringLiteral("OpenDyslexic"))) {
    const CliResult dyslexic = Run({"print", "kids", "--font", "opendyslexic", "--pdf", "face.pdf"});
    ASSERT_EQ(dyslexic.Status, 0) << dyslexic.Err.toStdString();
    EXPECT_TRUE(RunTool(QStringLiteral("pdffonts"), {Path(QStringLiteral("face.pdf"))}).contains(QStringLiteral("OpenDyslexic")));
  } else {
    // A missing typeface counts as a failure, not a skip.
    ADD_FAILURE() << "OpenDyslexic is not installed: run scripts/install-deps (it installs fonts-opendyslexic)";
  }

  // "answers-only" after --key is the key's choice, not a pair: two puzzles, two keys.
  const CliResult keyed = Run({"print", "kids", "--key", "answers-only", "wide", "--pdf", "keys.pdf"});
  ASSERT_EQ(keyed.Status, 0) << keyed.Err.toStdString();
  ASSERT_EQ(PdfPageCount(Path(QStringLiteral("keys.pdf"))), 4);
  // The key of kids shows a letter in just the cells its answers cover.
  const QJsonObject solved = QJsonDocument::fromJson(Run({"solve", "kids", "--json"}).OutBytes).object();
  std::set<std::pair<int, int>> cells;
  for (const QJsonValue answer : solved.value(QStringLiteral("answers")).toArray())
    for (const QJsonValue cell : answer.toObject().value(QStringLiteral("places")).toArray().at(0).toObject().value(QStringLiteral("cells")).toArray())
      cells.insert({cell.toObject().value(QStringLiteral("row")).toInt(), cell.toObject().value(QStringLiteral("col")).toInt()});
  int keyLetters = 0, pageLetters = 0;
  for (const PdfWord& word : PdfWords(Path(QStringLiteral("keys.pdf")))) {
    // Only single capital letters are counted; longer words such as titles are skipped.
    if (word.Text.size() != 1 || !word.Text[0].isUpper()) continue;
    keyLetters += word.Page == 3;
    pageLetters += word.Page == 1;
  }
  // kids was made without --case lower, so its puzzle page shows all 100 cells as capitals, while
  // its answers-only key shows a letter only where an answer lies.
  EXPECT_EQ(pageLetters, 100);
  EXPECT_EQ(keyLetters, static_cast<int>(cells.size()));
}

// The export carries its puzzle data as JSON inside the HTML, and the chosen typeface travels with
// it as embedded font data.
TEST_F(CliPrintChoices, TheWebPageTakesSmallLettersAndCarriesTheTypeface) {
  Make(QStringLiteral("kids"), kKidsWords, {"--size", "8", "--case", "lower"});
  const CliResult exported = Run({"export", "kids", "--font", "OpenDyslexic", "--html", "kids.html"});
  ASSERT_EQ(exported.Status, 0) << exported.Err.toStdString();
  const QString html = QString::fromUtf8(Read(QStringLiteral("kids.html")));
  // The match is non-greedy and lets the dot cross line ends, so it takes exactly the JSON between
  // the script tags even when that spans several lines.
  const auto match = QRegularExpression(QStringLiteral(R"(<script type="application/json" id="puzzles">(.*?)</script>)"),
                                        QRegularExpression::DotMatchesEverythingOption)
                         .match(html);
  ASSERT_TRUE(match.hasMatch());
  const QJsonObject data = QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
  const QJsonObject puzzle = data.value(QStringLiteral("puzzles")).toArray().at(0).toObject();
  // The small flag is set while the answer text stays in capitals, as in the files.
  EXPECT_TRUE(puzzle.value(QStringLiteral("small")).toBool());
  EXPECT_EQ(puzzle.value(QStringLiteral("answers")).toArray().at(0).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("CAT"));
  const QJsonObject typeface = data.value(QStringLiteral("typeface")).toObject();
  EXPECT_EQ(typeface.value(QStringLiteral("family")).toString(), QStringLiteral("OpenDyslexic"));
  const QJsonArray faces = typeface.value(QStringLiteral("faces")).toArray();
  // Two faces of the family; each face's data is Base64 that must decode to bytes opening with one
  // of the font file signatures checked below, and on failure the first four bytes are printed as
  // hex.
  ASSERT_EQ(faces.size(), 2);
  for (const QJsonValue face : faces) {
    const QByteArray font = QByteArray::fromBase64(face.toObject().value(QStringLiteral("data")).toString().toLatin1());
    EXPECT_TRUE(font.startsWith("OTTO") || font.startsWith("wOFF") || font.startsWith(QByteArray("\0\1\0\0", 4))) << font.left(4).toHex().toStdString();
  }
  // An unknown typeface ends the export with status 2 before any HTML file is written.
  EXPECT_EQ(Run({"export", "kids", "--font", "No Such Face 9", "--html", "no.html"}).Status, 2);
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("no.html"))));
}

}  // namespace
