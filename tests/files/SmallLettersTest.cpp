// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles for young readers: capitals shown as small letters in every alphabet, and the choice of
// small letters travelling beside the pair in its hidden words file, readable by older versions.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/HiddenExtras.h"
#include "files/MakerSetup.h"
#include "files/SmallLetters.h"

namespace glimmerset {
namespace {

TEST(SmallLettersTest, EveryAlphabetsCapitalsTakeTheirSmallForm) {
  const struct {
    const char* capitals;
    const char* small;
  } cases[] = {
      {"PARIS", "paris"},
      {"STRA\u1E9EE", "stra\u00DFe"},           // ẞ is ß, one letter
      {"CAF\u00C9 \u00C6\u00D8\u00C5", "caf\u00E9 \u00E6\u00F8\u00E5"},
      {"\u03A1\u039F\u0394\u039F\u03A3", "\u03C1\u03BF\u03B4\u03BF\u03C2"},  // ΡΟΔΟΣ: the last Σ is ς
      {"\u03A3\u03A0\u0391\u03A1\u03A4\u0397", "\u03C3\u03C0\u03B1\u03C1\u03C4\u03B7"},  // ΣΠΑΡΤΗ: a first Σ is σ
      {"\u03A3", "\u03C3"},                      // a grid cell: a letter on its own
      {" \u03A3 \u039F \u03A3 ", " \u03C3 \u03BF \u03C3 "},  // a printed grid row: letters on their own
      {"\u039F\u0394\u039F\u03A3 \u0398\u0395\u0391", "\u03BF\u03B4\u03BF\u03C2 \u03B8\u03B5\u03B1"},
      {"\u0391\u0301\u03A3", "\u03B1\u0301\u03C2"},  // an accent that follows its letter is passed over
      {"\u041C\u041E\u0421\u041A\u0412\u0410", "\u043C\u043E\u0441\u043A\u0432\u0430"},
      {"\u2026 and 3 more", "\u2026 and 3 more"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SmallLetters(std::string(c.capitals)), c.small) << c.capitals;
    EXPECT_EQ(SmallLetters(QString::fromUtf8(c.capitals)), QString::fromUtf8(c.small)) << c.capitals;
  }
}

TEST(SmallLettersTest, TheChoiceTravelsInTheHiddenWordsFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = HiddenExtrasFileOf(dir.filePath(QStringLiteral("kids.glm")));

  // A puzzle that hides nothing but is shown in small letters still has its file.
  HiddenExtras small;
  small.SmallLetters = true;
  EXPECT_FALSE(small.Empty());
  EXPECT_EQ(HiddenExtrasText(small), "Letters: small\r\n");
  WriteHiddenExtras(file, small);
  EXPECT_EQ(ReadHiddenExtras(file), small);

  // Beside a message and bonus words; the message and bonus lines stay as older files have them.
  const HiddenExtras all{"BE MINE", {"ROSE"}, true};
  EXPECT_EQ(HiddenExtrasText(all), "Message: BE MINE\r\nBonus: ROSE\r\nLetters: small\r\n");
  EXPECT_EQ(ParseHiddenExtras(HiddenExtrasText(all)), all);

  // A file without the line, or with a value this version does not know, shows capitals.
  const struct {
    const char* text;
    bool small;
  } files[] = {
      {"Message: HI\r\nBonus: SUN\r\n", false},
      {"letters:  SMALL \n", true},
      {"Letters: capital\n", false},
      {"Letters:\n", false},
  };
  for (const auto& f : files) EXPECT_EQ(ParseHiddenExtras(f.text).SmallLetters, f.small) << f.text;

  // Written capitals again, the file goes: nothing is left to keep.
  WriteHiddenExtras(file, HiddenExtras{});
  EXPECT_FALSE(QFile::exists(file));
}

TEST(SmallLettersTest, TheMakersSetupPutsTheChoiceBesideWhatItHides) {
  MakerSetup setup;
  setup.SmallLetters = true;
  MadePuzzle made;
  EXPECT_TRUE(HiddenExtrasOf(setup, made).SmallLetters);
  setup.SmallLetters = false;
  EXPECT_TRUE(HiddenExtrasOf(setup, made).Empty());
}

}  // namespace
}  // namespace glimmerset
