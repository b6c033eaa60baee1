// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a puzzle read without one given: a grid the recognizer reads in Greek or
// Cyrillic letters keeps its script's language, however its list reads, and letters read surely
// in a Latin grid name the language that writes them.
#include <gtest/gtest.h>

#include "picture/letters/LetterReader.h"
#include "picture/list/ListLanguage.h"
#include "picture/list/OcrEngine.h"
#include "picture/list/ReadingLanguage.h"

using namespace glimmerset::picture;

namespace {

OcrWord Word(const char* text, float confidence, int line) {
  OcrWord word;
  word.Text = text;
  word.Confidence = confidence;
  word.Line = line;
  word.Box = QRect(10, 10 + 30 * line, 100, 24);
  return word;
}

// A list whose every reading, in any language, is Spanish words read surely: what a list of
// Greek or Cyrillic words read badly in Latin letters can come to.
std::vector<OcrWord> SpanishLookingList(OcrEngine&) {
  return {Word("SEÑOR", 92, 0), Word("ESPAÑA", 93, 1), Word("NIÑO", 91, 2), Word("AÑO", 90, 3)};
}

}  // namespace

TEST(ListLanguage, AGridOfGreekOrCyrillicLettersKeepsItsScriptsLanguageWhateverItsListReads) {
  struct Case {
    Script Alphabet;
    const char* Code;
  };
  for (const Case& c : {Case{Script::Greek, "el"}, Case{Script::Cyrillic, "ru"}}) {
    SCOPED_TRACE(c.Code);
    const ReadingLanguage* own = FindReadingLanguage(QString::fromLatin1(c.Code));
    ASSERT_NE(own, nullptr);
    if (!OcrEngine::Installed(*own)) GTEST_SKIP() << "the OCR data of " << c.Code << " is not installed";
    LetterReading grid;
    grid.Alphabet = c.Alphabet;
    grid.EngineConfidence = 60;
    const std::vector<OcrWord> read = {Word("NATEPAE", 40, 0), Word("OTPANOZ", 45, 1)};
    const ReadingLanguage& language = GuessLanguage(OcrEngine::OfThisThread(), {}, grid, read, SpanishLookingList);
    EXPECT_EQ(language.Code.toStdString(), c.Code);
  }
}

TEST(ListLanguage, ALatinGridIsNeverGivenAnotherScriptsLanguage) {
  LetterReading grid;
  grid.Alphabet = Script::Latin;
  grid.EngineConfidence = 60;
  const std::vector<OcrWord> read = {Word("KOШKA", 40, 0), Word("ΦΙΛΟΣ", 45, 1)};
  auto cyrillic = [](OcrEngine&) { return std::vector<OcrWord>{Word("КОШКА", 95, 0), Word("ШКОЛА", 95, 1)}; };
  const ReadingLanguage& language = GuessLanguage(OcrEngine::OfThisThread(), {}, grid, read, cyrillic);
  EXPECT_TRUE(language.LatinScript()) << language.Code.toStdString();
}

namespace {

// A grid whose cells hold the letters given, each read with the confidence given.
LetterReading GridOf(const std::u32string& letters, float confidence) {
  LetterReading grid;
  for (const char32_t letter : letters) {
    CellReading cell;
    cell.Letter = letter;
    cell.Confidence = confidence;
    grid.Cells.push_back(cell);
  }
  return grid;
}

}  // namespace

TEST(ListLanguage, LettersReadSurelyInTheGridOutweighAListThatPassedForAnotherLanguage) {
  struct Case {
    const char* Name;
    const char* Guessed;
    std::u32string Letters;
    float Confidence;
    const char* Language;
  };
  const Case cases[] = {
      {"a French grid whose list passed for Spanish", "es", U"ABCÈDEÊFGÈHÇ", 97, "fr"},
      {"a German grid whose list passed for English", "en", U"ÄBCDÖEFÜGH", 96, "de"},
      {"a French grid read as French", "fr", U"ABCÈDEÊFGÈHÇ", 97, "fr"},
      {"one accented letter is no language", "en", U"ABCÈDEFGH", 97, "en"},
      {"letters read unsurely are no language", "es", U"ABCÈDEÊFGÈH", 60, "es"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const ReadingLanguage* guessed = FindReadingLanguage(QString::fromLatin1(c.Guessed));
    const ReadingLanguage* wanted = FindReadingLanguage(QString::fromLatin1(c.Language));
    ASSERT_TRUE(guessed && wanted);
    if (!OcrEngine::Installed(*wanted)) GTEST_SKIP() << "the OCR data of " << c.Language << " is not installed";
    EXPECT_EQ(LanguageOfGridLetters(*guessed, GridOf(c.Letters, c.Confidence)).Code.toStdString(), c.Language);
  }
}
