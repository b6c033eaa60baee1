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
constexpr int kTelltaleWords = 4;    // a Latin language's own letters stand in one word in this many
constexpr int kAccentedShare = 50;   // one glyph in this many with a mark apart: the grid has accents
constexpr float kLatinMargin = 5;    // a Latin language with its own letters may read this much less surely
constexpr float kAccentedMargin = 25; // ... and this much where the grid's letters carry accents
constexpr float kSurelyBeyond = 90;   // grid letters read this surely tell a grid's language
constexpr int kLettersBeyond = 2;     // ... when at least this many lie beyond a language's letters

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

// Whether the list read again in the Latin language (with this confidence) is in it.
bool ReadsAs(const ReadingLanguage& language, const std::vector<OcrWord>& again, float confidence, float listConfidence, bool accents) {
  // The reading must hold letters of its language alone, in a good share of its words (a
  // misread accent or two is no language).
  if (&LanguageOfText(CapitalsOf(again)) != &language) return false;
  // Where the grid's letters carry accents, a word or two with the language's own letters
  // tells it, even read less surely than in English (which reads the accented letters as
  // others); so it does in a reading clearly surer than in English; otherwise a good share of
  // the words must have them.
  const int telltales = WordsWithTelltales(again, language);
  const bool clearlyBetter = confidence >= listConfidence + kLatinMargin;
  if (accents || clearlyBetter ? telltales == 0 : kTelltaleWords * telltales < static_cast<int>(again.size())) return false;
  return confidence >= listConfidence - (accents ? kAccentedMargin : kLatinMargin);
}

// How many of the grid's cells hold a letter read surely for which wanted holds.
int SureLettersWhere(const LetterReading& letters, const std::function<bool(const QString&)>& wanted) {
  return static_cast<int>(std::count_if(letters.Cells.begin(), letters.Cells.end(), [&](const CellReading& cell) {
    return cell.Letter && cell.Confidence >= kSurelyBeyond && wanted(LetterText(cell.Letter));
  }));
}

// The language whose own letters (beyond English's) the grid holds most of, read surely; none
// when it holds fewer than a few.
const ReadingLanguage* LanguageOfLetters(const LetterReading& letters) {
  const ReadingLanguage* best = nullptr;
  int most = kLettersBeyond - 1;
  for (const ReadingLanguage& language : ReadingLanguages()) {
    const int own = SureLettersWhere(letters, [&](const QString& letter) {
      return language.Capitals.contains(letter) && !English().Capitals.contains(letter);
    });
    if (own > most) most = own, best = &language;
  }
  return best;
}

}  // namespace

bool HoldsSureLettersBeyond(const LetterReading& letters, const QString& capitals) {
  return SureLettersWhere(letters, [&](const QString& letter) { return !capitals.contains(letter); }) >= kLettersBeyond;
}

const ReadingLanguage& LanguageOfGridLetters(const ReadingLanguage& guessed, const LetterReading& grid) {
  if (!HoldsSureLettersBeyond(grid, guessed.Capitals)) return guessed;
  const ReadingLanguage* own = LanguageOfLetters(grid);
  if (!own || HoldsSureLettersBeyond(grid, own->Capitals)) return guessed;
  // The grid is in a language whose data is missing: its list would lose its letters without a
  // word, so the reading stops and says which package to install.
  if (!OcrEngine::Installed(*own)) OcrEngine::OfThisThread(*own);
  return *own;
}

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
  // The recognizer tells the grid's script. A grid of Greek or Cyrillic letters is in its
  // script's language however its list reads (a list read in a Latin language that way is the
  // wrong letters' best guess), and a Latin grid is no other script's.
  if (grid.Alphabet != Script::Latin) {
    const auto& languages = ReadingLanguages();
    const auto own = std::find_if(languages.begin(), languages.end(), [&](const ReadingLanguage& language) {
      return !language.LatinScript() && ScriptOfLanguage(language) == grid.Alphabet && OcrEngine::Installed(language);
    });
    return own != languages.end() ? *own : read;
  }
  // Read in the wrong language, the list reads unsurely.
  const bool unsure = words.empty() ? grid.EngineConfidence < kSureGrid : listConfidence < kSureList;
  if (words.empty() || !(accents || unsure)) return read;
  const ReadingLanguage* best = &read;
  float bestConfidence = listConfidence;
  for (const ReadingLanguage& language : ReadingLanguages()) {
    if (&language == &read || !language.LatinScript()) continue;
    if (accents && (language.Code == QLatin1String("de")) != umlauts) continue;
    if (!OcrEngine::Installed(language)) continue;
    const std::vector<OcrWord> again = readListWith(OcrEngine::OfThisThread(language));
    const float confidence = WordConfidence(again);
    if (ReadsAs(language, again, confidence, listConfidence, accents) && (best == &read || confidence > bestConfidence)) {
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
