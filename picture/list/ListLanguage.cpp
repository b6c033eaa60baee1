// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/list/ListLanguage.h"

#include <algorithm>
#include <map>

#include "picture/letters/Alphabet.h"

namespace glimmerset::picture {

namespace {

constexpr float kSureList = 75;      // a list read at least this surely is in the language read
constexpr float kSureGrid = 70;      // the same for a grid without a list
constexpr float kLatinShapes = 0.88f; // a grid with fewer glyphs like the letters read may be another language
constexpr int kTelltaleWords = 4;    // a Latin language's own letters stand in one word in this many
constexpr int kAccentedShare = 50;   // one glyph in this many with a mark apart: the grid has accents
constexpr float kLatinMargin = 5;    // a Latin language with its own letters may read this much less surely
constexpr float kAccentedMargin = 25; // ... and this much where the grid's letters carry accents
constexpr float kOtherMargin = 10;   // another script must read this much more surely

QString CapitalsOf(const std::vector<OcrWord>& words) {
  QString capitals;
  for (const OcrWord& word : words) capitals += QString::fromStdString(GridLettersOf(word.Text));
  return capitals;
}

// The words that hold a letter of the language that English lacks.
int WordsWithTelltales(const std::vector<OcrWord>& words, const ReadingLanguage& language) {
  const QString own = language.Capitals.mid(English().Capitals.size());
  return static_cast<int>(std::count_if(words.begin(), words.end(), [&](const OcrWord& w) {
    const QString letters = QString::fromStdString(GridLettersOf(w.Text));
    return std::any_of(letters.begin(), letters.end(), [&](QChar c) { return own.contains(c); });
  }));
}

// The script a language writes in.
Script ScriptOfLanguage(const ReadingLanguage& language) {
  return language.LatinScript() ? Script::Latin : ScriptOf(static_cast<char32_t>(language.Capitals.toUcs4().front()));
}

// Whether the list read again in the language (with this confidence) is in it.
bool ReadsAs(const ReadingLanguage& language, const std::vector<OcrWord>& again, float confidence, float listConfidence, bool accents,
             float shapes) {
  // The reading must hold letters of its language alone, in a good share of its words (a
  // misread accent or two is no language).
  if (&LanguageOfText(CapitalsOf(again)) != &language) return false;
  // Where the grid's letters carry accents, a word or two with the language's own letters
  // tells it, even read less surely than in English (which reads the accented letters as
  // others); so it does in a reading clearly surer than in English; otherwise a good share of
  // the words must have them.
  const int telltales = language.LatinScript() ? WordsWithTelltales(again, language) : 0;
  const bool clearlyBetter = confidence >= listConfidence + kLatinMargin;
  if (language.LatinScript() && (accents || clearlyBetter ? telltales == 0 : kTelltaleWords * telltales < static_cast<int>(again.size())))
    return false;
  // Another script must read clearly better, unless the grid's glyphs plainly are not Latin.
  const float margin = language.LatinScript() ? -(accents ? kAccentedMargin : kLatinMargin) : shapes < kLatinShapes ? 0.0f : kOtherMargin;
  return confidence >= listConfidence + margin;
}

}  // namespace

float WordConfidence(const std::vector<OcrWord>& words) {
  float sum = 0, weight = 0;
  for (const OcrWord& word : words) {
    const float letters = static_cast<float>(QString::fromStdString(GridLettersOf(word.Text)).size());
    sum += word.Confidence * letters;
    weight += letters;
  }
  return weight > 0 ? sum / weight : 0;
}

const ReadingLanguage& GuessLanguage(OcrEngine& english, const std::vector<Glyph>& glyphs, const LetterReading& grid,
                                     const std::vector<OcrWord>& words,
                                     const std::function<std::vector<OcrWord>(OcrEngine&)>& readListWith) {
  const ReadingLanguage& read = english.Language();
  int glyphCount = 0, marked = 0, dotted = 0;
  for (const Glyph& glyph : glyphs)
    if (!glyph.IsEmpty() && (++glyphCount, HasMarkApart(glyph))) ++marked, dotted += glyph.Pieces >= 3 ? 1 : 0;
  const bool accents = !grid.Small && marked >= 2 && marked * kAccentedShare >= glyphCount;
  // Marks of two dots (Ä, Ö, Ü) are German; single strokes, rings and tildes the others'.
  const bool umlauts = 2 * dotted > marked;
  const float listConfidence = WordConfidence(words);
  // The recognizer tells the grid's script: a grid of Greek or Cyrillic letters is read so
  // whatever the list reads as, and a Latin grid is no other script's.
  const float shapes = grid.Alphabet == Script::Latin ? 1 : 0;
  // Read in the wrong alphabet, the list reads unsurely or the grid's letters do not look like
  // the glyphs: Greek and Cyrillic capitals read as Latin ones look unlike them, accented ones a
  // little.
  const bool unsure = words.empty() ? grid.EngineConfidence < kSureGrid : listConfidence < kSureList;
  const bool otherLatin = accents || unsure || shapes < kLatinShapes;
  const bool otherScript = grid.Alphabet != Script::Latin;
  if (words.empty() || (!otherLatin && !otherScript)) return read;
  const ReadingLanguage* best = &read;
  float bestConfidence = listConfidence;
  for (const ReadingLanguage& language : ReadingLanguages()) {
    if (&language == &read || !(language.LatinScript() ? otherLatin : otherScript)) continue;
    if (accents && language.LatinScript() && (language.Code == QLatin1String("de")) != umlauts) continue;
    // Another script is tried only where the grid is written in it.
    if (!language.LatinScript() && ScriptOfLanguage(language) != grid.Alphabet) continue;
    if (!OcrEngine::Installed(language)) continue;
    const std::vector<OcrWord> again = readListWith(OcrEngine::OfThisThread(language));
    const float confidence = WordConfidence(again);
    if (ReadsAs(language, again, confidence, listConfidence, accents, shapes) && (best == &read || confidence > bestConfidence)) {
      if (best != &read) OcrEngine::Forget(*best);
      best = &language, bestConfidence = confidence;
    }
    // The engines of a language not taken are let go: a picture tried in several languages
    // would otherwise keep them all.
    if (best != &language) OcrEngine::Forget(language);
  }
  return *best;
}

}  // namespace glimmerset::picture
