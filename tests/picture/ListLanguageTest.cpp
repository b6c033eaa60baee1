// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a puzzle read without one given: a grid the recognizer reads in Greek or
// Cyrillic letters keeps its script's language, however its list reads.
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
