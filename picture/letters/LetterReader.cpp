// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/letters/LetterReader.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <string_view>

#include "picture/grid/GlyphLooks.h"
#include "picture/letters/Alphabet.h"
#include "picture/letters/GlyphInput.h"
#include "picture/letters/LetterNetwork.h"

namespace glimmerset::picture {

namespace {

constexpr float kNoLetter = 0.5f;      // a glyph at least this likely to be no letter is none ...
// ... but a grid cell's glyph is none only this surely: the recognizer learnt digits as no letter,
// and in many faces 3, 8 and 5 look like З, B and S, which a letter grid holds and digits it does not
constexpr float kNoLetterInGrid = 0.85f;
constexpr float kSure = 0.9f;          // a glyph read at least this surely keeps its reading against its group
constexpr float kGroupAgrees = 0.5f;  // a group whose vote gives its letter less than this share ...
constexpr float kClearLead = 2.0f;     // ... and less than this many times the next letter's is no one letter's,
constexpr float kFairlySure = 0.5f;    // ... save for its members less sure of their own reading than this
constexpr float kDoubtful = 70;        // a cell read less surely than this (0 to 100) is uncertain
constexpr float kFloor = 1e-4f;        // the least likelihood counted, so one odd glyph cannot veto an alphabet
constexpr std::size_t kTurnSample = 40; // glyphs read turned each way

// The capital a letter of the recognizer stands for in the grid (ß stands for ẞ).
char32_t CapitalOf(char32_t letter) {
  if (letter == U'ß') return U'ẞ';
  if (letter == U'ς') return U'Σ';
  return QChar::toUpper(letter);
}

bool IsSmall(char32_t letter) { return letter != CapitalOf(letter); }

// The letter without any mark drawn on it (É: E, Й: И). Unlike a word put without accents
// (WithoutAccents, which keeps Й and Ё as the letters of their own they are in spelling), every
// mark counts here: it is what glyphs' looks tell apart least.
char32_t BareLetter(char32_t letter) {
  const QString decomposed = QString::fromUcs4(&letter, 1).normalized(QString::NormalizationForm_D);
  return decomposed.isEmpty() ? letter : decomposed.front().unicode();
}

// Letters drawn alike in the Latin, Greek and Cyrillic alphabets. A glyph of one is a glyph of
// each, so they weigh alike in settling a grid's alphabet: the recognizer learns more Latin than
// Greek and Cyrillic, and names an Α a Latin A more often than a Greek one. (Within the grid's
// alphabet each glyph is read by that alphabet's letters alone: a Λ it half takes for an A is
// still a Λ among the Greek letters.)
constexpr std::u32string_view kDrawnAlike[] = {U"AΑА", U"BΒВ", U"EΕЕ", U"HΗН", U"IΙІ", U"KΚК", U"MΜМ", U"NΝ", U"OΟО",
                                               U"PΡР", U"TΤТ", U"XΧХ", U"YΥ",  U"ZΖ",  U"CС",  U"JЈ",  U"SЅ",  U"aа",
                                               U"eе",  U"oοо", U"pρр", U"cс",  U"xх",  U"yу",  U"iі",  U"jј"};

// For each output of the recognizer and each alphabet, the output of that alphabet drawn alike
// (the output itself in its own alphabet), or kNone.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
using AlikeOutputs = std::vector<std::array<std::size_t, 3>>;

std::size_t IndexOf(Script script) { return static_cast<std::size_t>(script); }

const AlikeOutputs& DrawnAlike(const std::vector<char32_t>& letters) {
  static const AlikeOutputs alike = [&] {
    std::map<char32_t, std::size_t> output;
    for (std::size_t k = 1; k < letters.size(); ++k) output[letters[k]] = k;
    AlikeOutputs table(letters.size(), {kNone, kNone, kNone});
    for (std::size_t k = 1; k < letters.size(); ++k) table[k][IndexOf(ScriptOf(letters[k]))] = k;
    for (const std::u32string_view group : kDrawnAlike)
      for (const char32_t a : group)
        for (const char32_t b : group)
          if (output.count(a) && output.count(b)) table[output[a]][IndexOf(ScriptOf(b))] = output[b];
    return table;
  }();
  return alike;
}

// A cell's likelihoods as letters of one alphabet: each letter's own, with those of the other
// alphabets' letters drawn alike added to it.
std::vector<float> WithinScript(const float* likelihoods, const AlikeOutputs& alike, Script script) {
  std::vector<float> folded(alike.size(), 0.0f);
  for (std::size_t k = 1; k < alike.size(); ++k)
    if (const std::size_t to = alike[k][IndexOf(script)]; to != kNone) folded[to] += likelihoods[k];
  return folded;
}

// The inputs of the given cells' glyphs, one after the other.
std::vector<float> InputsOf(const std::vector<Glyph>& glyphs, const std::vector<std::size_t>& cells, int cols, int pitch) {
  std::vector<float> inputs(cells.size() * kInputValues);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const int row = static_cast<int>(cells[k]) / cols, col = static_cast<int>(cells[k]) % cols;
    GlyphInputOf(glyphs[cells[k]], row, col, pitch, inputs.data() + k * kInputValues);
  }
  return inputs;
}

// A cell's likelihoods kept to the letters chosen, summing to 1 (all 0 when none is likely).
std::vector<float> Restricted(const float* likelihoods, const std::vector<char>& chosen) {
  std::vector<float> q(chosen.size(), 0.0f);
  float sum = 0;
  for (std::size_t k = 0; k < chosen.size(); ++k)
    if (chosen[k]) sum += (q[k] = likelihoods[k]);
  if (sum > 0)
    for (float& v : q) v /= sum;
  return q;
}

// The best and second-best letters of a distribution.
std::pair<std::size_t, std::size_t> TopTwo(const std::vector<float>& q) {
  std::size_t best = 0, second = 0;
  float top = -1, next = -1;
  for (std::size_t k = 0; k < q.size(); ++k) {
    if (q[k] > top) {
      next = top, second = best;
      top = q[k], best = k;
    } else if (q[k] > next) {
      next = q[k], second = k;
    }
  }
  return {best, second};
}

}  // namespace

Script ScriptOf(char32_t letter) {
  if (letter >= 0x370 && letter < 0x400) return Script::Greek;
  if (letter >= 0x400 && letter < 0x530) return Script::Cyrillic;
  return Script::Latin;
}

CellLikelihoods RecognizeCells(const std::vector<Glyph>& glyphs, int cols, int pitch) {
  const LetterNetwork& network = LetterNetwork::Shared();
  CellLikelihoods result;
  result.Classes = network.Classes();
  result.Values.assign(glyphs.size() * result.Classes, 0.0f);
  result.Glyph.assign(glyphs.size(), 0);
  std::vector<std::size_t> cells;
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    if (!glyphs[i].IsEmpty()) cells.push_back(i), result.Glyph[i] = 1;
  const std::vector<float> likelihoods = network.Likelihoods(InputsOf(glyphs, cells, cols, pitch), cells.size());
  for (std::size_t k = 0; k < cells.size(); ++k)
    std::copy_n(likelihoods.begin() + static_cast<std::ptrdiff_t>(k * result.Classes), result.Classes,
                result.Values.begin() + static_cast<std::ptrdiff_t>(cells[k] * result.Classes));
  GroupAlikeCells(result, glyphs, cols, pitch);
  return result;
}

void GroupAlikeCells(CellLikelihoods& likelihoods, const std::vector<Glyph>& glyphs, int cols, int pitch) {
  // Surest first: a glyph read surely as some letter starts its letter's group, whatever letters
  // the grid's language turns out to write.
  const std::size_t classes = likelihoods.Classes;
  std::vector<std::size_t> order;
  std::vector<float> likeliest(glyphs.size(), 0.0f);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (!likelihoods.Glyph[i] || likelihoods.Of(i)[0] >= kNoLetterInGrid) continue;
    order.push_back(i);
    likeliest[i] = *std::max_element(likelihoods.Of(i) + 1, likelihoods.Of(i) + classes);
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return likeliest[a] > likeliest[b]; });
  std::vector<GlyphLook> looks(glyphs.size());
  const int letterSize = LetterSizeOf(glyphs);
  for (const std::size_t i : order) looks[i] = LookOf(glyphs[i], pitch, static_cast<int>(i) / cols, letterSize);
  likelihoods.Group = GroupLooks(looks, order, nullptr);
}

CellLikelihoods RecognizeLoneGlyphs(const std::vector<Glyph>& glyphs, const std::vector<QRectF>& cells) {
  const LetterNetwork& network = LetterNetwork::Shared();
  CellLikelihoods result;
  result.Classes = network.Classes();
  result.Glyph.assign(glyphs.size(), 1);
  std::vector<float> inputs(glyphs.size() * kInputValues);
  for (std::size_t k = 0; k < glyphs.size(); ++k) GlyphInputOf(glyphs[k], cells[k], inputs.data() + k * kInputValues);
  result.Values = glyphs.empty() ? std::vector<float>() : network.Likelihoods(inputs, glyphs.size());
  return result;
}

char32_t SureCapital(const CellLikelihoods& likelihoods, std::size_t cell, Script script) {
  const std::vector<char32_t>& letters = LetterNetwork::Shared().Letters();
  const float* of = likelihoods.Of(cell);
  if (of[0] >= kNoLetter) return 0;
  // A capital and its small letter differ only in size and place for many letters (C and c, O
  // and o): both count for the capital.
  std::map<char32_t, float> byCapital;
  float sum = 0;
  for (std::size_t k = 1; k < letters.size(); ++k)
    if (ScriptOf(letters[k]) == script) byCapital[CapitalOf(letters[k])] += of[k], sum += of[k];
  const auto best = std::max_element(byCapital.begin(), byCapital.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return best != byCapital.end() && sum > 0 && best->second / sum >= kSure ? best->first : 0;
}

LetterReading ReadCellLetters(const CellLikelihoods& likelihoods, const QString& capitals) {
  const std::vector<char32_t>& letters = LetterNetwork::Shared().Letters();
  const std::size_t classes = letters.size(), cells = likelihoods.Glyph.size();
  LetterReading result;
  result.Cells.resize(cells);

  // The cells that hold a letter.
  std::vector<std::size_t> lettered;
  for (std::size_t i = 0; i < cells; ++i)
    if (likelihoods.Glyph[i] && likelihoods.Of(i)[0] < kNoLetterInGrid) lettered.push_back(i);

  // The grid's alphabet and case: the pair under which its glyphs are likeliest letters.
  const AlikeOutputs& alike = DrawnAlike(letters);
  auto allowed = [&](std::size_t k) { return letters[k] && (capitals.isEmpty() || capitals.contains(LetterText(CapitalOf(letters[k])))); };
  double bestScore = -1e300;
  for (const Script script : {Script::Latin, Script::Greek, Script::Cyrillic})
    for (const bool small : {false, true}) {
      std::vector<char> in(classes, 0);
      for (std::size_t k = 1; k < classes; ++k) in[k] = allowed(k) && ScriptOf(letters[k]) == script && IsSmall(letters[k]) == small;
      if (std::find(in.begin(), in.end(), 1) == in.end()) continue;
      double score = 0;
      for (const std::size_t i : lettered) {
        const std::vector<float> folded = WithinScript(likelihoods.Of(i), alike, script);
        float share = 0;
        for (std::size_t k = 1; k < classes; ++k)
          if (in[k]) share += folded[k];
        score += std::log(std::max(share, kFloor));
      }
      if (score > bestScore) bestScore = score, result.Alphabet = script, result.Small = small;
    }
  std::vector<char> chosen(classes, 0);
  for (std::size_t k = 1; k < classes; ++k)
    chosen[k] = allowed(k) && ScriptOf(letters[k]) == result.Alphabet && IsSmall(letters[k]) == result.Small;

  // Each cell's own reading within them.
  std::vector<std::vector<float>> own(cells);
  for (const std::size_t i : lettered) own[i] = Restricted(likelihoods.Of(i), chosen);

  // Glyphs that look alike vote on their letter together; a letter without a group votes alone.
  std::vector<int> groupOf(cells, -1);
  int groupCount = 0;
  if (likelihoods.Group.size() == cells)
    for (const std::size_t i : lettered) groupCount = std::max(groupCount, (groupOf[i] = likelihoods.Group[i]) + 1);
  for (const std::size_t i : lettered)
    if (groupOf[i] < 0) groupOf[i] = groupCount++;
  std::vector<std::vector<float>> votes(static_cast<std::size_t>(groupCount), std::vector<float>(classes, 0.0f));
  std::vector<int> members(static_cast<std::size_t>(groupCount), 0);
  for (const std::size_t i : lettered) {
    const auto g = static_cast<std::size_t>(groupOf[i]);
    for (std::size_t k = 0; k < classes; ++k) votes[g][k] += own[i][k];
    ++members[g];
  }

  float sureness = 0;
  for (std::size_t i = 0; i < cells; ++i) {
    CellReading& cell = result.Cells[i];
    if (own[i].empty()) {
      // A glyph taken for no letter keeps the letter it most looks like as its second guess.
      cell.Uncertain = true;
      if (likelihoods.Glyph[i]) {
        const std::vector<float> q = Restricted(likelihoods.Of(i), chosen);
        const std::size_t best = TopTwo(q).first;
        if (q[best] > 0) cell.RunnerUp = CapitalOf(letters[best]);
      }
      continue;
    }
    const auto g = static_cast<std::size_t>(groupOf[i]);
    cell.Group = groupOf[i];
    const auto [mine, mySecond] = TopTwo(own[i]);
    const auto [voted, votedSecond] = TopTwo(votes[g]);
    const float total = std::accumulate(votes[g].begin(), votes[g].end(), 0.0f);
    const float share = total > 0 ? votes[g][voted] / total : 0;
    std::size_t letter = voted;
    float confidence = members[g] > 1 ? share : own[i][voted];
    // A group whose members' votes scatter over several letters holds glyphs of several: each
    // keeps its own. (Unsure glyphs of one letter may scatter their votes widely, but their letter
    // still leads clearly: those unsure of their own follow it. A glyph's marks are its own to
    // tell, though, as the looks of É, È and Ê differ little: a letter that only its marks part
    // from the group's keeps them.)
    const bool leads = votes[g][voted] >= kClearLead * votes[g][votedSecond] && own[i][mine] < kFairlySure &&
                       BareLetter(letters[mine]) != BareLetter(letters[voted]);
    const bool oneLetter = members[g] == 1 || share >= kGroupAgrees || leads;
    if (mine != voted && (own[i][mine] >= kSure || !oneLetter)) letter = mine, confidence = own[i][mine];
    std::size_t runnerUp = letter == mine ? mySecond : mine;
    if (runnerUp == letter) runnerUp = letter == voted ? votedSecond : voted;
    cell.Letter = CapitalOf(letters[letter]);
    cell.RunnerUp = own[i][runnerUp] > 0 && runnerUp != letter ? CapitalOf(letters[runnerUp]) : 0;
    if (cell.RunnerUp == cell.Letter) cell.RunnerUp = 0;
    cell.Confidence = 100 * confidence;
    cell.Uncertain = cell.Confidence < kDoubtful || likelihoods.Of(i)[0] >= kNoLetter;
    sureness += own[i][mine];
  }
  if (!lettered.empty()) result.EngineConfidence = 100 * sureness / static_cast<float>(lettered.size());
  return result;
}

Orientation UprightTurns(const std::vector<Glyph>& glyphs, int cols, int pitch) {
  std::vector<std::size_t> present;
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    if (!glyphs[i].IsEmpty()) present.push_back(i);
  if (present.empty()) return {};
  // A sample spread over the whole grid.
  std::vector<std::size_t> sample;
  const std::size_t step = std::max<std::size_t>(1, present.size() / kTurnSample);
  for (std::size_t k = 0; k < present.size() && sample.size() < kTurnSample; k += step) sample.push_back(present[k]);
  const std::vector<float> upright = InputsOf(glyphs, sample, cols, pitch);
  std::vector<float> all(4 * upright.size());
  for (int turns = 0; turns < 4; ++turns)
    for (std::size_t k = 0; k < sample.size(); ++k)
      TurnInput(upright.data() + k * kInputValues, turns, all.data() + (turns * sample.size() + k) * kInputValues);
  const LetterNetwork& network = LetterNetwork::Shared();
  const std::size_t classes = network.Classes();
  const std::vector<float> likelihoods = network.Likelihoods(all, 4 * sample.size());
  Orientation result;
  for (std::size_t k = 0; k < sample.size(); ++k)
    if (likelihoods[k * classes] >= kNoLetter) result.NoLetterShare += 1.0 / static_cast<double>(sample.size());
  double bestScore = -1e300;
  for (int turns = 0; turns < 4; ++turns) {
    double score = 0, sureness = 0;
    for (std::size_t k = 0; k < sample.size(); ++k) {
      const float* p = likelihoods.data() + (turns * sample.size() + k) * classes;
      const float likeliest = *std::max_element(p + 1, p + classes);
      score += std::log(std::max(likeliest, kFloor));
      sureness += likeliest;
    }
    if (score > bestScore) bestScore = score, result.Turns = turns, result.Sureness = sureness / static_cast<double>(sample.size());
  }
  return result;
}

}  // namespace glimmerset::picture
