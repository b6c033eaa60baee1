// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli make and solve with words of other alphabets than A to Z: accented Latin, Greek
// and Cyrillic lists make puzzles in their own letters that solve with every answer found once,
// --accents strip takes the accents off first, an old Windows-1252 list keeps its accents, and
// an ASCII list makes the same files as it always did.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>

#include "CliFolder.h"

using namespace glimmerset::testing;

namespace {

class CliAlphabets : public ::testing::Test, public CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // The grid's cells, row after row, read back from a grid file: counts, then one cell a line.
  std::vector<std::vector<QString>> Cells(const QString& name) const {
    const QStringList lines = QString::fromUtf8(Read(name)).split(QLatin1Char('\n'));
    const int rows = lines.value(0).trimmed().toInt(), cols = lines.value(1).trimmed().toInt();
    std::vector<std::vector<QString>> cells(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) cells[r].push_back(lines.value(2 + r * (cols + 1) + c).trimmed());
    return cells;
  }

  // solve --json: the number of places of each answer.
  std::map<QString, int> PlacesBySolve(const QString& pair) {
    const CliResult solved = Run({"solve", pair, "--json"});
    EXPECT_EQ(solved.Status, 0) << solved.Err.toStdString();
    std::map<QString, int> places;
    const QJsonObject report = QJsonDocument::fromJson(solved.OutBytes).object();
    for (const QJsonValue& entry : report.value("answers").toArray())
      places[entry.toObject().value("answer").toString()] = static_cast<int>(entry.toObject().value("places").toArray().size());
    return places;
  }
};

struct AlphabetCase {
  const char* name;
  QByteArray list;         // the word list's bytes
  QStringList answers;     // the answers as the answer file lists them
  QString alphabet;        // every letter a cell may hold
  QStringList arguments;   // more options for make
};

// An accented Latin, a Greek and a Cyrillic list, as UTF-8 and as an old Windows-1252 file, with
// accents kept and stripped: the answer file lists the words as made, every cell holds one letter
// of the list's alphabet, and solve finds every answer in exactly one place.
TEST_F(CliAlphabets, MakeThenSolveFindsEveryAnswerOnceInTheListsAlphabet) {
  const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const std::vector<AlphabetCase> cases = {
      {"AccentedLatin", "café\nÑandú\nStraße\nüber\ngarçon\nforêt\nNoël\nécole\n",
       {"CAFÉ", "ÑANDÚ", "STRAẞE", "ÜBER", "GARÇON", "FORÊT", "NOËL", "ÉCOLE"}, latin + "ÉÑÚẞÜÇÊË", {}},
      {"AccentsStripped", "café\nÑandú\nStraße\nüber\ngarçon\nforêt\nNoël\nécole\n",
       {"CAFE", "NANDU", "STRAẞE", "UBER", "GARCON", "FORET", "NOEL", "ECOLE"}, latin + "ẞ", {"--accents", "strip"}},
      {"Windows1252", "caf\xE9\nna\xEFve\ngar\xE7on\nm\xEAme\n\xE9t\xE9\n",
       {"CAFÉ", "NAÏVE", "GARÇON", "MÊME", "ÉTÉ"}, latin + "ÉÏÇÊ", {}},
      // Capitals without the tonos, so the filler gives no answer away by an accented letter; the
      // dialytika stays (λάμδα, ΐ, ϊ).
      {"Greek", "αθηνα\nΣΠΑΡΤΗ\nκρήτη\nλάμδα\nθάλασσα\nπροϊόν\nΐδιος\n",
       {"ΑΘΗΝΑ", "ΣΠΑΡΤΗ", "ΚΡΗΤΗ", "ΛΑΜΔΑ", "ΘΑΛΑΣΣΑ", "ΠΡΟΪΟΝ", "ΪΔΙΟΣ"}, QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΪ"), {}},
      {"GreekStripped", "αθηνα\nΣΠΑΡΤΗ\nκρήτη\nΡΟΔΟΣ\nθάλασσα\nΗΛΙΟΣ\n",
       {"ΑΘΗΝΑ", "ΣΠΑΡΤΗ", "ΚΡΗΤΗ", "ΡΟΔΟΣ", "ΘΑΛΑΣΣΑ", "ΗΛΙΟΣ"}, QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"),
       {"--accents", "strip"}},
      {"Cyrillic", "москва\nёжик\nЗИМА\nшкола\nдруг\nсолнце\nЙОГУРТ\n",
       {"МОСКВА", "ЁЖИК", "ЗИМА", "ШКОЛА", "ДРУГ", "СОЛНЦЕ", "ЙОГУРТ"},
       QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"), {"--accents", "strip"}},
  };
  for (const AlphabetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString list = QStringLiteral("%1.txt").arg(QString::fromLatin1(c.name));
    const QString pair = QString::fromLatin1(c.name);
    Write(list, c.list);
    const CliResult made = Run(QStringList{"make", list, "--out", pair, "--seed", "3", "--quiet"} + c.arguments);
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();

    const QByteArray answerFile = Read(pair + ".ans");
    EXPECT_EQ(QString::fromUtf8(answerFile).split(QLatin1Char('\n'), Qt::SkipEmptyParts).replaceInStrings("\r", ""), c.answers);
    for (const auto& row : Cells(pair + ".glm"))
      for (const QString& cell : row) {
        EXPECT_EQ(cell.toUcs4().size(), 1) << cell.toStdString();
        EXPECT_TRUE(c.alphabet.contains(cell)) << "\"" << cell.toStdString() << "\" is no letter of the list";
      }
    const std::map<QString, int> places = PlacesBySolve(pair);
    ASSERT_EQ(places.size(), static_cast<std::size_t>(c.answers.size()));
    for (const QString& answer : c.answers) EXPECT_EQ(places.at(answer), 1) << answer.toStdString();
  }
}

// An ASCII list makes byte for byte the pair it made before letters of other alphabets were
// placed: the same seed, the same grid, and files of ASCII alone.
TEST_F(CliAlphabets, AnAsciiListMakesTheSameFilesAsBefore) {
  Write("animals.txt", "CAT\nDOG\nHORSE\nSHEEP\nGOAT\nMOUSE\nZEBRA\nTIGER\nLION\nOTTER\n");
  const CliResult made = Run({"make", "animals.txt", "--out", "animals", "--seed", "11", "--size", "9", "--quiet"});
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  // The grid this list and seed have always made: a cell a line, a blank line after each row,
  // then the file's closing lines.
  const std::vector<QByteArray> rows = {"IGLIONCRI", "TAOGZYGEX", "SUEZTRRTS", "TKXQEOQTH", "EHNGLBCOE",
                                        "JSIYIARTE", "JTUDTSLAP", "QUNOEGAZZ", "OWGGMVMJO"};
  QByteArray expected = "9\r\n9\r\n";
  for (const QByteArray& row : rows) {
    for (const char letter : row) expected += QByteArray(1, letter) + "\r\n";
    expected += "\r\n";
  }
  expected += QByteArray("\r\n").repeated(10);
  EXPECT_EQ(Read("animals.glm"), expected);
  EXPECT_EQ(Read("animals.ans"), QByteArray("CAT\r\nDOG\r\nHORSE\r\nSHEEP\r\nGOAT\r\nMOUSE\r\nZEBRA\r\nTIGER\r\nLION\r\nOTTER\r\n"));
}

// A Greek list gives only Greek filler, also in a large grid with many filler cells.
TEST_F(CliAlphabets, AGreekListGivesOnlyGreekFiller) {
  Write("greek.txt", "ΑΘΗΝΑ\nΣΠΑΡΤΗ\nΚΡΗΤΗ\n");
  const CliResult made = Run({"make", "greek.txt", "--out", "g", "--size", "30", "--count", "3", "--quiet"});
  ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
  const QString greek = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ");
  std::set<QString> seen;
  for (const QString pair : {"g-001", "g-002", "g-003"})
    for (const auto& row : Cells(pair + ".glm"))
      for (const QString& cell : row) {
        EXPECT_TRUE(greek.contains(cell) && cell.size() == 1) << cell.toStdString();
        seen.insert(cell);
      }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(greek.size())) << "every Greek capital turns up in 2,700 cells";
}

// --accents takes keep or strip only; a message or a bonus word of letters no word can hold is
// refused with its letter named, and nothing is written.
TEST_F(CliAlphabets, BadAccentsChoicesAndLettersWithoutCapitalsAreRefused) {
  Write("words.txt", "CAFÉ\nTHÉ\nCRÈME\nPAIN\n");
  Write("hebrew-bonus.txt", "SHALOM\nשלום\n");
  struct Case {
    QStringList arguments;
    QString message;
  };
  const std::vector<Case> cases = {
      {{"--accents", "remove"}, "--accents takes keep or strip, not \"remove\""},
      {{"--accents", ""}, "--accents takes keep or strip"},
      {{"--message", "שלום"}, "--message holds \"ש\", a letter of an alphabet without capital letters"},
      {{"--message", "\u0301ABC"}, "--message holds an accent that stands on no letter"},
      {{"--bonus", "hebrew-bonus.txt"}, "Line 2 of hebrew-bonus.txt holds \"ש\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(QStringList{"make", "words.txt", "--out", "x"} + c.arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_TRUE(result.Err.contains(c.message)) << result.Err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.glm")));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.ans")));
  }
  // Keep, in capitals too, is the default.
  ASSERT_EQ(Run({"make", "words.txt", "--out", "kept", "--accents", "KEEP", "--quiet"}).Status, 0);
  EXPECT_TRUE(QString::fromUtf8(Read("kept.ans")).contains(QStringLiteral("CAFÉ")));
}

}  // namespace
