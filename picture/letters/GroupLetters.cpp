// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/letters/GroupLetters.h"

#include <QChar>
#include <algorithm>

namespace glimmerset::picture {

namespace {

// A letter another group's glyph must look this much nearer to (as a share of the distance to
// the letter read) before the reading is doubted.
constexpr float kClearlyNearer = 0.75f;
// A glyph this far from a letter as the fonts draw it looks nothing like it.
constexpr float kUnlike = 4 * kShapeMatch;

// The shapes the engine takes for one another.
std::u32string_view ShapeFellows(char32_t letter) {
  switch (letter) {
    case U'O': return U"QDCGUN0";
    case U'Q': return U"OG";
    case U'D': return U"OPB";
    case U'C': return U"GOJ";
    case U'G': return U"COQ";
    case U'I': return U"LTJ1";
    case U'L': return U"IT";
    case U'T': return U"IJLF";
    case U'J': return U"ITZC";
    case U'Z': return U"J";
    case U'E': return U"FL";
    case U'F': return U"EP";
    case U'P': return U"FDBR";
    case U'B': return U"RPD";
    case U'R': return U"BKP";
    case U'K': return U"RX";
    case U'H': return U"N";
    case U'N': return U"HOM";
    case U'M': return U"WN";
    case U'W': return U"MV";
    case U'V': return U"UYW";
    case U'U': return U"VO";
    default: return U"";
  }
}

// A letter without its accent (Ä -> A), or itself.
char32_t BaseOf(char32_t letter) {
  const QString decomposed = QString::fromUcs4(&letter, 1).normalized(QString::NormalizationForm_D);
  return decomposed.isEmpty() ? letter : static_cast<char32_t>(decomposed.toUcs4().front());
}

bool InAlphabet(char32_t letter, const QString& alphabet) { return alphabet.toUcs4().contains(static_cast<uint>(letter)); }

}  // namespace

void GroupLetter::Add(const GlyphReading& reading) {
  ++Members;
  if (!reading.Letter) return;
  const float weight = std::max(reading.Confidence, 1.0f);
  Votes[reading.Letter] += weight;
  if (reading.RunnerUp) Seconds[reading.RunnerUp] += weight;
}

void GroupLetter::Decide() {
  float total = 0, top = 0, second = 0;
  Letter = RunnerUp = 0;
  for (const auto& [letter, votes] : Votes) {
    total += votes;
    if (votes > top) second = top, RunnerUp = Letter, top = votes, Letter = letter;
    else if (votes > second) second = votes, RunnerUp = letter;
  }
  if (!RunnerUp) {
    float best = 0;
    for (const auto& [letter, votes] : Seconds)
      if (letter != Letter && votes > best) best = votes, RunnerUp = letter;
  }
  Share = total > 0 ? top / total : 0;
  Strength = top;
}

std::vector<char32_t> LookAlikesOf(char32_t letter, const QString& alphabet) {
  std::vector<char32_t> fellows;
  auto add = [&](char32_t c) {
    if (c != letter && InAlphabet(c, alphabet) && std::find(fellows.begin(), fellows.end(), c) == fellows.end()) fellows.push_back(c);
  };
  const char32_t base = BaseOf(letter);
  for (const char32_t c : ShapeFellows(base)) add(c);
  // The same letter with another accent, or none.
  add(base);
  for (const uint c : alphabet.toUcs4())
    if (BaseOf(c) == base) add(c);
  return fellows;
}

float CheckAgainstShape(GroupLetter& group, const GlyphShape& shape, bool small, const QString& alphabet,
                        const std::function<GlyphReading()>& readAlone) {
  if (!group.Letter || shape.IsEmpty()) return -1;
  const float own = DistanceToLetter(shape, group.Letter, small);
  if (own < 0) return own;  // no fonts to compare with
  // The letters the engine takes for this one; when the glyph does not look like the letter at
  // all, every letter.
  std::vector<char32_t> candidates;
  if (own > kShapeMatch)
    for (const uint c : alphabet.toUcs4()) candidates.push_back(c);
  else
    candidates = LookAlikesOf(group.Letter, alphabet);
  for (const auto& [letter, votes] : group.Votes)
    if (letter != group.Letter && std::find(candidates.begin(), candidates.end(), letter) == candidates.end()) candidates.push_back(letter);
  if (group.RunnerUp && std::find(candidates.begin(), candidates.end(), group.RunnerUp) == candidates.end())
    candidates.push_back(group.RunnerUp);
  char32_t nearest = 0;
  float nearestDistance = own * kClearlyNearer;
  for (const char32_t c : candidates) {
    const float d = DistanceToLetter(shape, c, small, nearestDistance);
    if (d >= 0 && d < nearestDistance) nearestDistance = d, nearest = c;
  }
  if (!nearest) return own;
  // The shape speaks for another letter: the glyph read alone settles it when it agrees with
  // either; otherwise the group is in doubt.
  const GlyphReading alone = readAlone();
  if (alone.Letter == nearest) {
    group.RunnerUp = group.Letter;
    group.Letter = nearest;
    return nearestDistance;
  }
  if (alone.Letter == group.Letter) return own;
  // Left unread alone, a glyph that looks nothing like the letter read and just like another is
  // that other letter.
  if (!alone.Letter && own > kUnlike && nearestDistance <= kShapeMatch) {
    group.RunnerUp = group.Letter;
    group.Letter = nearest;
    return nearestDistance;
  }
  group.Doubtful = true;
  group.RunnerUp = nearest;
  return own;
}

void SettleSharedLetters(std::vector<GroupLetter>& groups, const std::vector<GlyphLook>& means, const QString& alphabet,
                         bool allLetters) {
  std::map<char32_t, std::vector<std::size_t>> byLetter;
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (groups[g].Letter && groups[g].Members >= 3) byLetter[groups[g].Letter].push_back(g);
  // The surest group of each letter is its main group.
  std::map<char32_t, std::size_t> mainOf;
  for (auto& [letter, list] : byLetter) {
    std::sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) { return groups[a].Strength > groups[b].Strength; });
    mainOf[letter] = list.front();
  }
  // A group that looks more like the main group of its runner-up than like its letter's main
  // group is its runner-up.
  for (auto& [letter, list] : byLetter)
    for (std::size_t k = 1; k < list.size(); ++k) {
      GroupLetter& other = groups[list[k]];
      const auto runnerUp = mainOf.find(other.RunnerUp);
      if (runnerUp == mainOf.end()) continue;
      if (LookDistance(means[list[k]], means[runnerUp->second]) < LookDistance(means[list[k]], means[list.front()])) {
        other.RunnerUp = other.Letter;
        other.Letter = runnerUp->first;
      }
    }
  if (!allLetters) return;
  byLetter.clear();
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (groups[g].Letter && groups[g].Members >= 3) byLetter[groups[g].Letter].push_back(g);
  auto absent = [&](char32_t c) { return std::none_of(groups.begin(), groups.end(), [c](const GroupLetter& g) { return g.Letter == c; }); };
  for (auto& [letter, list] : byLetter) {
    if (list.size() < 2) continue;
    // The surest group keeps the letter; the others may be the letters missing.
    std::sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) {
      return groups[a].Strength / static_cast<float>(groups[a].Members) > groups[b].Strength / static_cast<float>(groups[b].Members);
    });
    const GlyphLook& keeper = means[list.front()];
    for (std::size_t k = 1; k < list.size(); ++k) {
      GroupLetter& other = groups[list[k]];
      if (other.Members * 4 < groups[list.front()].Members) continue;  // a few worn glyphs of the letter
      if (LookDistance(means[list[k]], keeper) < 0.5f) continue;
      std::vector<char32_t> missing;
      if (other.RunnerUp && other.RunnerUp != letter && absent(other.RunnerUp)) missing.push_back(other.RunnerUp);
      else
        for (const char32_t c : LookAlikesOf(letter, alphabet))
          if (absent(c) && BaseOf(c) != BaseOf(letter)) missing.push_back(c);
      if (missing.size() != 1) continue;
      other.RunnerUp = other.Letter;
      other.Letter = missing.front();
    }
  }
}

}  // namespace glimmerset::picture
