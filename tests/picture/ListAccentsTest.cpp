// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// List words whose marks the engine lost or misread get them back from the grid, where the grid
// tells them in one way only; words the grid holds, or could hold in no way or in two, stay as read.
#include <gtest/gtest.h>

#include <set>

#include "picture/list/ListAccents.h"

namespace glimmerset::picture {
namespace {

struct AccentCase {
  const char* name;
  const char* language;
  std::string read;
  std::set<std::string> grid;  // the words the grid holds
  std::string told;
  std::vector<std::string> gridLines = {};
};

TEST(ListAccents, PutsBackMarksTheGridTells) {
  const AccentCase cases[] = {
      {"a tilde lost", "es", "MANANA", {"MAÑANA", "PERRO"}, "MAÑANA"},
      {"an umlaut lost", "de", "APFEL", {"ÄPFEL"}, "ÄPFEL"},
      {"an umlaut misread", "de", "MÜHRE", {"MÖHRE"}, "MÖHRE"},
      {"a mark read where there is none", "fr", "MÈRE", {"MERE"}, "MERE"},
      {"Ñ read as two letters", "es", "DUEFIO", {"DUEÑO"}, "DUEÑO"},
      {"a word the grid holds", "es", "MANANA", {"MANANA", "MAÑANA"}, "MANANA"},
      {"a word the grid lacks", "de", "SANDPIPER", {"ÄPFEL"}, "SANDPIPER"},
      {"two words it could be", "fr", "PATE", {"PÂTE", "PÀTE"}, "PATE"},
      {"a mark no language of the list has", "de", "CANA", {"CAÑA"}, "CANA"},
      // A list read in English for want of a better guess: the grid's own marked letters count.
      {"English, the grid's Ñ", "en", "CANA", {"CAÑA"}, "CAÑA", {"CAÑAX", "PQRST"}},
      {"English, a grid without marks", "en", "CANA", {"CAÑA"}, "CANA", {"CANAX", "PQRST"}},
  };
  for (const AccentCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadingLanguage* language = FindReadingLanguage(QString::fromLatin1(c.language));
    ASSERT_NE(language, nullptr);
    const auto inGrid = [&](const std::string& word) { return c.grid.count(word) > 0; };
    EXPECT_EQ(AccentedAsInGrid(c.read, MarkedLetters(*language, c.gridLines), inGrid), c.told);
  }
}

TEST(ListAccents, PrintsTheToldLettersInThePrintsCase) {
  EXPECT_EQ(PrintedAs("Duefio", "DUEFIO", "DUEÑO"), "Dueño");
  EXPECT_EQ(PrintedAs("1. manana", "MANANA", "MAÑANA"), "1. mañana");
  EXPECT_EQ(PrintedAs("MÜHRE", "MÜHRE", "MÖHRE"), "MÖHRE");
  EXPECT_EQ(PrintedAs("Apfel", "APFEL", "ÄPFEL"), "Äpfel");
  // Print whose letters are not those of the answer read stays as printed.
  EXPECT_EQ(PrintedAs("Apfel!", "APFELX", "ÄPFELX"), "Apfel!");
}

}  // namespace
}  // namespace glimmerset::picture
