// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The characters of the model's UTF-8 texts and their capitals.
#include "core/Letters.h"

#include <gtest/gtest.h>

namespace glimmerset {
namespace {

TEST(LettersTest, CharactersNeverSplitALetter) {
  struct Case {
    std::string text;
    std::vector<std::string> characters;
  };
  const Case cases[] = {
      {"CAT", {"C", "A", "T"}},
      {"CAFÉ", {"C", "A", "F", "É"}},
      {"ΑΘΗΝΑ", {"Α", "Θ", "Η", "Ν", "Α"}},
      {"МОСКВА", {"М", "О", "С", "К", "В", "А"}},
      {"STRAẞE", {"S", "T", "R", "A", "ẞ", "E"}},
      // A letter with a mark that has no precomposed form stays one character with its mark.
      {"J\u030CA", {"J\u030C", "A"}},
      // A mark with no letter before it is a character of its own.
      {"\u0301A", {"\u0301", "A"}},
      // A byte that starts no UTF-8 letter is one character, never merged with its neighbours.
      {"A\xE9" "B", {"A", "\xE9", "B"}},
      {"\xE2\x82", {"\xE2", "\x82"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Characters(c.text), c.characters) << c.text;
    EXPECT_EQ(CharacterCount(c.text), static_cast<int>(c.characters.size())) << c.text;
  }
  EXPECT_EQ(FirstCharacters("ÑANDÚ", 3), "ÑAN");
  EXPECT_EQ(FirstCharacters("ЖУК", 5), "ЖУК");
  EXPECT_EQ(FirstCharacters("ab", -1), "");
}

TEST(LettersTest, Utf8Validity) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"plain", true},          {"Ünïcödé ΣΩ Жж ẞ", true}, {"\xF0\x9F\x98\x80", true},
      {"\xE9", false},          // a Windows-1252 é
      {"\xC0\xAF", false},      // overlong
      {"\xED\xA0\x80", false},  // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xE2\x82", false},      // cut short
      {"\x80", false},          // a lone continuation byte
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

std::string Shout(std::string_view text) { return "<" + std::string(text) + ">"; }

TEST(LettersTest, UpperCaseFollowsTheInstalledRule) {
  // Without a rule only a to z change, every other byte stays.
  EXPECT_EQ(UpperLetters("az AZ 09 {}`@ é"), "AZ AZ 09 {}`@ é");
  SetUpperCaseRule(Shout);
  EXPECT_EQ(UpperLetters("ab"), "<ab>");
  SetUpperCaseRule(nullptr);
  EXPECT_EQ(UpperLetters("ab"), "AB");
}

}  // namespace
}  // namespace glimmerset
