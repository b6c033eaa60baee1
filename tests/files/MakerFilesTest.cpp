// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// What the puzzle maker reads and writes: the block list that comes with the program and the
// user's own words to avoid, the lines cleaning changes, the hidden words file beside a pair,
// the maker dialog's remembered choices, and shapes from a text or a picture.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include "core/CommandError.h"
#include "files/AnswerText.h"
#include "files/AvoidList.h"
#include "files/HiddenExtras.h"
#include "files/MakerSettings.h"
#include "files/MakerSetup.h"
#include "files/ProgramFolder.h"
#include "files/ShapeFile.h"

namespace glimmerset {
namespace {

// Each test gets its own temporary folder. TearDown resets the program folder to empty so that a
// folder set by one test does not carry over to the next.
class MakerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  void TearDown() override { SetProgramFolder({}); }
  // The check on open is EXPECT rather than ASSERT, so the full path is returned even after a
  // failed open. The QFile closes when it goes out of scope.
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  QTemporaryDir dir;
};

// The program's own list is a plain word list in its folder: notes skipped, words in capitals.
TEST_F(MakerFilesTest, TheShippedBlockListIsAPlainWordListInTheProgramFolder) {
  // The program folder is pointed at the folder named by GLIMMERSET_PROGRAM_DIR, which the build
  // defines.
  SetProgramFolder(QStringLiteral(GLIMMERSET_PROGRAM_DIR));
  const std::vector<std::string> words = ShippedBlockList();
  EXPECT_GE(words.size(), 50u);
  for (const std::string& word : words) {
    EXPECT_GE(word.size(), 3u) << word;
    EXPECT_EQ(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << word;
  }
  EXPECT_NE(std::find(words.begin(), words.end(), "TURD"), words.end());
  // If the folder has no list, the result is empty rather than an error, unlike ReadAvoidList on a
  // missing file.
  SetProgramFolder(dir.path());
  EXPECT_TRUE(ShippedBlockList().empty()) << "a folder without the list avoids nothing of its own";
}

TEST_F(MakerFilesTest, WordsToAvoidAreReadAsAnswersAreWithoutTheirNotes) {
  // Notes are skipped, whether they start at column 0 or are indented. "foo bar" gives two words.
  // "R2D2" loses its digits and becomes RD. The blank line and the one-letter X give nothing. CRLF
  // and LF ends mix freely.
  const QString file = Write(QStringLiteral("avoid.txt"), "# my words\r\nfoo bar\n  # an indented note\nR2D2\n\nX\n");
  EXPECT_EQ(ReadAvoidList(file), (std::vector<std::string>{"FOO", "BAR", "RD"}));
  EXPECT_THROW(ReadAvoidList(dir.filePath(QStringLiteral("missing.txt"))), CommandError);
  // Commas, spaces and line ends all separate the typed words.
  EXPECT_EQ(TypedWords(QStringLiteral("moon, sun\nstar")), (std::vector<std::string>{"MOON", "SUN", "STAR"}));
}

TEST_F(MakerFilesTest, LinesThatCleaningChangesAreFound) {
  const std::vector<std::string> lines = {"CAT", "  rock   and roll ", "R2D2", "ice-cream", "CAT OX", "A", "", "New York City", "10 OX"};
  const std::vector<CleanedLine> cleaned = CleanedLines(lines);
  ASSERT_EQ(cleaned.size(), 5u);
  const std::vector<std::pair<int, std::vector<std::string>>> expected = {
      {3, {"RD"}}, {4, {"ICECREAM"}}, {5, {"CAT"}}, {6, {}}, {9, {}}};
  for (std::size_t i = 0; i < cleaned.size(); ++i) {
    EXPECT_EQ(cleaned[i].Number, expected[i].first);
    EXPECT_EQ(cleaned[i].Words, expected[i].second) << cleaned[i].Text;
  }
  // Text keeps the line exactly as it was written.
  EXPECT_EQ(cleaned[0].Text, "R2D2");
}

TEST_F(MakerFilesTest, TheHiddenWordsFileReadsBackAndGoesWithThePair) {
  const HiddenExtras extras{"HAPPY VALENTINE'S DAY", {"SUN", "MOON"}};
  // The text is one Message line, then one Bonus line per word, each ending in CRLF. The parse
  // must give back the same value.
  EXPECT_EQ(HiddenExtrasText(extras), "Message: HAPPY VALENTINE'S DAY\r\nBonus: SUN\r\nBonus: MOON\r\n");
  EXPECT_EQ(ParseHiddenExtras(HiddenExtrasText(extras)), extras);
  // Labels in any case, words cleaned, other lines passed over, the first message kept.
  EXPECT_EQ(ParseHiddenExtras("bonus: star-fish\nMESSAGE:  Hi there \nnoise\nMessage: second\nBonus: X\n"),
            (HiddenExtras{"Hi there", {"STARFISH"}}));
  // The extension, in any case, is replaced by .hidden. A name without one simply gains it.
  EXPECT_EQ(HiddenExtrasFileOf(QStringLiteral("/p/heart-001.glm")), QStringLiteral("/p/heart-001.hidden"));
  EXPECT_EQ(HiddenExtrasFileOf(QStringLiteral("heart.ANS")), QStringLiteral("heart.hidden"));
  EXPECT_EQ(HiddenExtrasFileOf(QStringLiteral("heart")), QStringLiteral("heart.hidden"));

  const QString file = dir.filePath(QStringLiteral("p.hidden"));
  // A missing file reads as nothing hidden, without an error.
  EXPECT_EQ(ReadHiddenExtras(file), HiddenExtras{}) << "no file: nothing hidden";
  WriteHiddenExtras(file, extras);
  EXPECT_EQ(ReadHiddenExtras(file), extras);
  WriteHiddenExtras(file, {});
  EXPECT_FALSE(QFile::exists(file)) << "a puzzle that hides nothing leaves no old file behind";
}

TEST_F(MakerFilesTest, TheMakerDialogsChoicesAreRememberedAsTexts) {
  // An INI file in the temporary folder stands in for the settings store, and an empty store loads
  // the defaults.
  QSettings store(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
  EXPECT_EQ(LoadMakerSettings(store), MakerSettings{}) << "nothing stored: the defaults";
  MakerSettings chosen;
  chosen.Rows = 12;
  chosen.Cols = 15;
  chosen.Directions = QStringLiteral("right,up-left");
  chosen.Shape = QStringLiteral("heart");
  chosen.Message = QStringLiteral("Be mine");
  chosen.Bonus = QStringLiteral("ROSE\nLOVE");
  chosen.Avoid = QStringLiteral("EX");
  chosen.BlockList = false;
  chosen.Seed = 42;
  chosen.StripAccents = true;
  chosen.SmallLetters = true;
  SaveMakerSettings(store, chosen);
  // Every setting named by MakerSettingNames is stored as a string, whatever its type in
  // MakerSettings.
  for (const QString& name : MakerSettingNames()) EXPECT_EQ(store.value(name).typeId(), QMetaType::QString) << name.toStdString();
  EXPECT_EQ(store.value(QStringLiteral("Maker Size")).toString(), QStringLiteral("12 x 15"));
  EXPECT_EQ(store.value(QStringLiteral("Maker Seed")).toString(), QStringLiteral("42"));
  EXPECT_EQ(store.value(QStringLiteral("Maker Accents")).toString(), QStringLiteral("strip"));
  EXPECT_EQ(store.value(QStringLiteral("Maker Case")).toString(), QStringLiteral("lower"));
  EXPECT_EQ(LoadMakerSettings(store), chosen);

  // Values that make no sense keep their defaults.
  store.setValue(QStringLiteral("Maker Size"), QStringLiteral("99 x 3"));
  store.setValue(QStringLiteral("Maker Directions"), QStringLiteral("sideways"));
  store.setValue(QStringLiteral("Maker Seed"), QStringLiteral("soon"));
  store.setValue(QStringLiteral("Maker Accents"), QStringLiteral("maybe"));
  store.setValue(QStringLiteral("Maker Case"), QStringLiteral("tiny"));
  const MakerSettings read = LoadMakerSettings(store);
  EXPECT_FALSE(read.StripAccents);
  EXPECT_FALSE(read.SmallLetters);
  EXPECT_EQ(read.Rows, 0);
  EXPECT_EQ(read.Directions, QStringLiteral("hard"));
  EXPECT_FALSE(read.Seed);

  const MakerSetup setup = SetupFromSettings(chosen);
  EXPECT_EQ(setup.Size.Choice, WizardChoice::Size);
  // From these pairs, right is 0, up-left is 5, left is 4 and up is 6. The set {0, 2} has the name
  // "easy". The Bonus text is split at its line ends.
  EXPECT_EQ(setup.Directions, (std::vector<int>{0, 5}));
  EXPECT_EQ(setup.ShapeName, "heart");
  EXPECT_TRUE(setup.SmallLetters);
  EXPECT_EQ(setup.Bonus, (std::vector<std::string>{"ROSE", "LOVE"}));
  EXPECT_EQ(setup.Avoided, std::vector<std::string>{"EX"});
  EXPECT_TRUE(setup.StripAccents);
  EXPECT_EQ(DirectionNames({0, 2}), QStringLiteral("easy"));
  EXPECT_EQ(DirectionNames({4, 6}), QStringLiteral("left,up"));
}

// Stripping takes the accents off the answers, the bonus words, the words to avoid and the
// message before the puzzle is made; keeping leaves every word as it is.
TEST_F(MakerFilesTest, AccentsAreTakenOffEveryWordWhenStripped) {
  MakerSetup setup;
  setup.Message = QStringLiteral("Joyeux Noël");
  setup.Bonus = {"CRÈME", "ΆΝΘΟΣ"};
  setup.Avoided = {"ÉTÉ"};
  const std::vector<std::string> answers = {"CAFÉ", "ÑANDÚ", "ÜBER", "STRAẞE", "ØRE", "ЁЖИК", "ЙОГА", "KIWI"};
  // When accents are kept, the answers are passed through unchanged, and the message is put in
  // capitals with its space removed.
  const MakerRequest kept = MakerRequestFor(setup, answers);
  EXPECT_EQ(kept.Answers, answers);
  EXPECT_EQ(kept.Message, "JOYEUXNOËL");
  setup.StripAccents = true;
  const MakerRequest stripped = MakerRequestFor(setup, answers);
  // É, Ñ, Ú, Ü and Ά lose their marks. ẞ, Ø, Ё and Й stand as they are.
  EXPECT_EQ(stripped.Answers,
            (std::vector<std::string>{"CAFE", "NANDU", "UBER", "STRAẞE", "ØRE", "ЁЖИК", "ЙОГА", "KIWI"}));
  EXPECT_EQ(stripped.Bonus, (std::vector<std::string>{"CREME", "ΑΝΘΟΣ"}));
  EXPECT_EQ(stripped.Avoided, std::vector<std::string>{"ETE"});
  EXPECT_EQ(stripped.Message, "JOYEUXNOEL");
  EXPECT_EQ(AnswersAsMade(setup, answers), stripped.Answers);
  MadePuzzle made;
  // The first bonus word has a place and the second has none, so the hidden words file lists only
  // CREME. Its message keeps the space that the request's message dropped.
  made.BonusPlaces = {Segment{}, std::nullopt};
  const HiddenExtras hidden = HiddenExtrasOf(setup, made);
  EXPECT_EQ(hidden.Message, "JOYEUX NOEL");
  EXPECT_EQ(hidden.Bonus, std::vector<std::string>{"CREME"});
}

TEST_F(MakerFilesTest, ShapesFromATextOrAPicture) {
  // The shape is an L, 3 by 3.
  const ShapeSource text = ReadShapeFile(Write(QStringLiteral("l.txt"), "#..\r\n#..\r\n###\r\n"));
  ASSERT_TRUE(text.OwnSize());
  EXPECT_EQ(*text.OwnSize(), std::make_pair(3, 3));
  // On a 6-by-6 grid each shape cell covers 2 by 2 cells. The bottom row is therefore all #, and
  // the top row has # in its first two cells only.
  EXPECT_EQ(text.OnGrid(6, 6).Picture()[5], "######");
  EXPECT_EQ(text.OnGrid(6, 6).Picture()[0], "##....");

  // A picture: its dark part, on a transparent or white ground, is the shape.
  QImage picture(120, 60, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.fillRect(QRect(10, 10, 50, 40), Qt::black);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  const ShapeSource drawn = ReadShapeFile(Write(QStringLiteral("box.png"), png));
  EXPECT_FALSE(drawn.OwnSize());
  // The box fills the whole 4-by-4 grid, so all 16 cells are inside.
  EXPECT_EQ(drawn.OnGrid(4, 4).CellsInside(), 16);  // the margins are left out

  struct Refusal {
    QByteArray bytes;
    std::string text;
  };
  const std::vector<Refusal> refusals = {
      {"#?#\n", "Shape file " + dir.filePath(QStringLiteral("bad")).toStdString() + ": line 1 holds a character other than # and ."},
      {"\n...\n", "Shape file " + dir.filePath(QStringLiteral("bad")).toStdString() + ": the shape holds no # cell"},
      {QByteArray("\x89PNG\r\n\x1a\n broken", 15), "Shape file " + dir.filePath(QStringLiteral("bad")).toStdString() +
                                                      " is neither a picture nor a text of # and ."},
  };
  for (const Refusal& refusal : refusals) {
    const QString file = Write(QStringLiteral("bad"), refusal.bytes);
    try {
      ReadShapeFile(file);
      ADD_FAILURE() << refusal.text;
    } catch (const CommandError& error) {
      EXPECT_EQ(std::string(error.what()), refusal.text);
    }
  }
  // A missing shape file throws a CommandError rather than giving an empty shape.
  EXPECT_THROW(ReadShapeFile(dir.filePath(QStringLiteral("missing.png"))), CommandError);
}

}  // namespace
}  // namespace glimmerset
