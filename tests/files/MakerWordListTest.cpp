// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle maker's word lists: a line is one answer whatever blanks and hyphens it holds, with
// a note for every line that is not simply its own answer; answer files keep their own reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/AnswerText.h"
#include "files/MakerTexts.h"
#include "files/MakerWordList.h"

namespace glimmerset {
namespace {

using Lines = std::vector<std::string>;

TEST(MakerWordListTest, EachLineIsOneAnswer) {
  struct Case {
    std::string line;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"NEW YORK", "NEWYORK"},
      {"  ice cream  ", "ICECREAM"},
      {"hot-dog", "HOTDOG"},
      {"rock  and\troll", "ROCKANDROLL"},
      // nothing after a blank is cut off, however long the line
      {"NORTH CAROLINA STATE UNIVERSITY", "NORTHCAROLINASTATEUNIVERSITY"},
      {"X ABCDEFGHIJKLMNOPQRSTUVWXYZ", "XABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"CAT OX", "CATOX"},
      {"1. APPLE", "APPLE"},
      {"O'NEILL", "ONEILL"},
      {"Straße über", "STRAẞEÜBER"},
      {"Αθήνα Σπάρτη", "ΑΘΗΝΑΣΠΑΡΤΗ"},
      {"OX", "OX"},
      {"A", ""},
      {"1 2 3", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MakerAnswerOfLine(c.line), c.answer) << c.line;
  EXPECT_EQ(MakerAnswers({"NEW YORK", "", "A", "new york", "OHIO"}), (Lines{"NEWYORK", "NEWYORK", "OHIO"}));
  // The answer file reader still cuts the same lines at their blanks.
  EXPECT_EQ(AnswerWords({"NEW YORK", "NORTH CAROLINA STATE UNIVERSITY"}), (Lines{"NEW", "YORK", "NORTH", "CAROLINA", "STATE", "UNIVE"}));
}

TEST(MakerWordListTest, NotesSayWhichLinesWereJoinedOrChanged) {
  const Lines lines = {"OHIO", "New York", "ice-cream", "R2D2", "A", "", "  ", "TEXAS  "};
  const std::vector<CleanedLine> cleaned = MakerCleanedLines(lines);
  struct Expected {
    int number;
    bool joined;
    const char* note;
  };
  const std::vector<Expected> expected = {
      {2, true, "line 2: \"New York\" is read as one answer with its words joined: NEWYORK"},
      {3, false, "line 3: \"ice-cream\" is read as ICECREAM"},
      {4, false, "line 4: \"R2D2\" is read as RD"},
      {5, false, "line 5: \"A\" gives no answer"},
  };
  ASSERT_EQ(cleaned.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(cleaned[i].Number, expected[i].number);
    EXPECT_EQ(cleaned[i].Joined, expected[i].joined) << expected[i].note;
    EXPECT_EQ(CleanedLineText(cleaned[i]).toStdString(), expected[i].note);
  }
}

}  // namespace
}  // namespace glimmerset
