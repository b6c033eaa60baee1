// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/list/ListLanguage.h"

#include <algorithm>
#include <map>

#include "picture/letters/Alphabet.h"
#include "picture/grid/GlyphShapes.h"

namespace glimmerset::picture {

namespace {

constexpr float kSureList = 75;      // a list read at least this surely is in the language read
constexpr float kSureGrid = 70;      // the same for a grid without a list
constexpr float kLatinShapes = 0.88f; // a grid with fewer glyphs like the letters read may be another language
constexpr float kScriptShapes = 0.92f; // ... or, with fewer than these, another script
constexpr int kTelltaleWords = 4;    // a Latin language's own letters stand in one word in this many
constexpr int kAccentedShare = 50;   // one glyph in this many with a mark apart: the grid has accents
constexpr float kLatinMargin = 5;    // a Latin language with its own letters may read this much less surely
constexpr float kAccentedMargin = 25; // ... and this much where the grid's letters carry accents
constexpr float kOtherMargin = 10;   // another script must read this much more surely
constexpr float kOwnLetters = 0.2f;  // a grid of another script has at least this share of its letters
// Greek and Cyrillic capitals drawn as Latin ones are.
const QString kLatinLookalikes = QStringLiteral("ΑΒΕΖΗΙΚΜΝΟΡΤΥΧАВЕЁКМНОРСТУХ");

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

// The share of the grid's glyphs, counted by look-group, that look more like a letter of the
// script that the Latin alphabet lacks (Π, Σ, Ж, Я...) than like any Latin letter; 1 when no font
// can draw the letters to compare.
float ShareOfOwnLetters(const std::vector<Glyph>& glyphs, const LetterReading& grid, const ReadingLanguage& script) {
  std::map<int, std::pair<std::size_t, int>> groups;  // group -> a member, and how many
  for (std::size_t i = 0; i < grid.Cells.size() && i < glyphs.size(); ++i)
    if (grid.Cells[i].Group >= 0 && !glyphs[i].IsEmpty()) {
      auto& [member, count] = groups.try_emplace(grid.Cells[i].Group, i, 0).first->second;
      ++count;
    }
  std::vector<char32_t> own;
  for (const char32_t letter : script.Capitals.toUcs4())
    if (!kLatinLookalikes.contains(LetterText(letter))) own.push_back(letter);
  int owned = 0, counted = 0;
  for (const auto& [group, member] : groups) {
    const GlyphShape shape = ShapeOf(glyphs[member.first]);
    float latin = 1e9f, other = 1e9f;
    for (const char32_t letter : English().Capitals.toUcs4()) latin = std::min(latin, DistanceToLetter(shape, letter, grid.Small, latin));
    for (const char32_t letter : own) {
      const float d = DistanceToLetter(shape, letter, grid.Small, std::min(other, latin));
      if (d >= 0) other = std::min(other, d);
    }
    if (latin < 0) return 1;
    counted += member.second;
    owned += other < latin ? member.second : 0;
  }
  return counted ? static_cast<float>(owned) / static_cast<float>(counted) : 1;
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
  const float shapes = grid.ShapeAgreement < 0 ? 1 : grid.ShapeAgreement;
  // Read in the wrong alphabet, the list reads unsurely or the grid's letters do not look like
  // the glyphs: Greek and Cyrillic capitals read as Latin ones look unlike them, accented ones a
  // little.
  const bool unsure = words.empty() ? grid.EngineConfidence < kSureGrid : listConfidence < kSureList;
  const bool otherLatin = accents || unsure || shapes < kLatinShapes;
  const bool otherScript = unsure || shapes < kScriptShapes;
  if (words.empty() || (!otherLatin && !otherScript)) return read;
  const ReadingLanguage* best = &read;
  float bestConfidence = listConfidence;
  for (const ReadingLanguage& language : ReadingLanguages()) {
    if (&language == &read || !(language.LatinScript() ? otherLatin : otherScript)) continue;
    if (accents && language.LatinScript() && (language.Code == QLatin1String("de")) != umlauts) continue;
    // Another script is tried only where the grid has letters of its own.
    if (!language.LatinScript() && ShareOfOwnLetters(glyphs, grid, language) < kOwnLetters) continue;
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
