// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/letters/LetterReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "picture/letters/Alphabet.h"
#include "picture/grid/GlyphLooks.h"
#include "picture/grid/GlyphShapes.h"
#include "picture/letters/GroupLetters.h"
#include "picture/letters/LetterSheet.h"

namespace glimmerset::picture {

namespace {

constexpr float kSure = 80;            // an engine confidence at least this is taken as sure
constexpr float kAgreed = 0.75f;       // a group whose letter has less of its votes is in doubt
constexpr int kAllLettersCells = 150;  // a grid this large holds every letter, as a rule
constexpr std::size_t kShapedPerGroup = 5; // members of a group its shape is taken from
constexpr std::size_t kUprightSample = 12; // unlike glyphs read turned each way
constexpr std::size_t kCaseSample = 12;    // unlike glyphs read in either case

// A glyph that is one closed ring, round and with a large hole, is the O however the engine
// took it (the engine finds no letter in a lone perfect ring at all).
bool IsRing(const Glyph& glyph) {
  const int w = glyph.Box.width(), h = glyph.Box.height();
  if (w < 6 || h < 6 || w > 1.3 * h || h > 1.3 * w) return false;
  // Paper reached from the box's edge; the rest of the paper is the hole.
  std::vector<std::uint8_t> outside(static_cast<std::size_t>(w * h), 0);
  std::vector<int> stack;
  auto push = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y * w + x);
    if (x < 0 || y < 0 || x >= w || y >= h || outside[i] || glyph.Ink[i]) return;
    outside[i] = 1;
    stack.push_back(y * w + x);
  };
  for (int x = 0; x < w; ++x) push(x, 0), push(x, h - 1);
  for (int y = 0; y < h; ++y) push(0, y), push(w - 1, y);
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    push(p % w + 1, p / w), push(p % w - 1, p / w), push(p % w, p / w + 1), push(p % w, p / w - 1);
  }
  int hole = 0;
  for (std::size_t i = 0; i < outside.size(); ++i) hole += !outside[i] && !glyph.Ink[i];
  return hole * 10 >= w * h * 3;
}

// A glyph that is one upright bar is the I (or, printed small, the l) however the engine took it.
bool IsBar(const Glyph& glyph) {
  const int w = glyph.Box.width(), h = glyph.Box.height();
  if (h < 3 * w || glyph.Pieces != 1) return false;  // the i has its dot
  int ink = 0;
  for (const auto p : glyph.Ink) ink += p;
  return ink * 10 >= w * h * 7;
}

// The language's own capital drawn as the Latin one is (the Greek Ι and Ο, the Cyrillic О), or 0
// when the language has none.
char32_t OwnLetter(char32_t latin, const QString& capitals) {
  static const std::map<char32_t, std::u32string> kAlike{{U'I', U"IΙ"}, {U'O', U"OΟО"}, {U'L', U"L"}};
  for (const char32_t letter : kAlike.at(latin))
    if (capitals.contains(LetterText(letter))) return letter;
  return 0;
}

// The letter a plain bar is: the l of a grid printed small, the I of one printed in capitals.
char32_t BarLetter(bool small, const QString& capitals) { return OwnLetter(small ? U'L' : U'I', capitals); }

// A glyph the engine left unread, taken by its form where that is plain.
GlyphReading ByForm(const Glyph& glyph, bool small, const QString& capitals) {
  if (IsRing(glyph)) return {OwnLetter(U'O', capitals), 0, kSure - 1, 1};
  if (IsBar(glyph)) return {BarLetter(small, capitals), 0, kSure - 1, 1};
  return {};
}

// The groups' members, each group's nearest its mean look first.
std::vector<std::vector<std::size_t>> MembersOf(const std::vector<int>& groupOf, int groups, const std::vector<GlyphLook>& looks) {
  std::vector<std::vector<std::size_t>> members(static_cast<std::size_t>(groups));
  for (std::size_t i = 0; i < groupOf.size(); ++i)
    if (groupOf[i] >= 0) members[static_cast<std::size_t>(groupOf[i])].push_back(i);
  for (auto& list : members) {
    std::vector<const GlyphLook*> of;
    for (const std::size_t i : list) of.push_back(&looks[i]);
    const GlyphLook mean = MeanLook(of);
    std::vector<std::pair<float, std::size_t>> ranked;
    for (const std::size_t i : list) ranked.emplace_back(LookDistance(looks[i], mean), i);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < list.size(); ++k) list[k] = ranked[k].second;
  }
  return members;
}

// The members of a group the engine reads: the group is split by look into a few clusters (more
// for a larger group), each seeded by the member farthest from the seeds before it, and the
// member nearest each cluster's mean is read. Glyphs of two letters that one group gathered fall
// into different clusters and read differently, and then the whole group is read.
std::vector<std::size_t> TypicalMembers(const std::vector<std::size_t>& list, const std::vector<GlyphLook>& looks) {
  const std::size_t clusters = std::min(list.size(), 1 + static_cast<std::size_t>(std::sqrt(static_cast<double>(list.size())) / 1.5));
  if (clusters <= 1) return {list.front()};
  std::vector<GlyphLook> centres{looks[list.front()]};
  while (centres.size() < clusters) {
    std::size_t farthest = list.front();
    float most = -1;
    for (const std::size_t i : list) {
      float nearest = 1e9f;
      for (const GlyphLook& c : centres) nearest = std::min(nearest, LookDistance(looks[i], c));
      if (nearest > most) most = nearest, farthest = i;
    }
    centres.push_back(looks[farthest]);
  }
  std::vector<std::size_t> clusterOf(list.size(), 0);
  auto assign = [&] {
    for (std::size_t k = 0; k < list.size(); ++k) {
      float nearest = 1e9f;
      for (std::size_t c = 0; c < centres.size(); ++c) {
        const float d = LookDistance(looks[list[k]], centres[c]);
        if (d < nearest) nearest = d, clusterOf[k] = c;
      }
    }
  };
  for (int round = 0; round < 2; ++round) {
    assign();
    for (std::size_t c = 0; c < centres.size(); ++c) {
      std::vector<const GlyphLook*> of;
      for (std::size_t k = 0; k < list.size(); ++k)
        if (clusterOf[k] == c) of.push_back(&looks[list[k]]);
      if (!of.empty()) centres[c] = MeanLook(of);
    }
  }
  assign();
  std::vector<std::size_t> typical;
  for (std::size_t c = 0; c < centres.size(); ++c) {
    std::size_t best = list.size();
    float nearest = 1e9f;
    for (std::size_t k = 0; k < list.size(); ++k)
      if (clusterOf[k] == c && LookDistance(looks[list[k]], centres[c]) < nearest) nearest = LookDistance(looks[list[k]], centres[c]), best = k;
    if (best < list.size()) typical.push_back(list[best]);
  }
  return typical;
}

// The cells to read set out so that no two glyphs of one group stand side by side: on a line of
// one glyph over and over the engine reads letters that are not there. Where one group has more
// glyphs than the others can part, typical glyphs of other groups go between them.
std::vector<std::size_t> Interleaved(const std::vector<std::size_t>& cells, const std::vector<int>& groupOf,
                                     const std::vector<std::vector<std::size_t>>& members) {
  std::map<int, std::vector<std::size_t>> byGroup;
  for (const std::size_t i : cells) byGroup[groupOf[i]].push_back(i);
  std::vector<std::size_t> fillers;
  for (const auto& list : members)
    if (!list.empty()) fillers.push_back(list.front());
  std::vector<std::size_t> order;
  std::size_t nextFiller = 0;
  int last = -2;
  for (;;) {
    int pick = -2;
    std::size_t most = 0;
    for (const auto& [group, list] : byGroup)
      if (group != last && list.size() > most) most = list.size(), pick = group;
    if (pick == -2) {
      if (byGroup.empty()) break;
      // Only the last group's glyphs are left: another group's goes between.
      std::size_t tries = 0;
      while (tries++ < fillers.size() && groupOf[fillers[nextFiller % fillers.size()]] == last) ++nextFiller;
      if (tries > fillers.size()) {
        for (const std::size_t i : byGroup.begin()->second) order.push_back(i);
        break;
      }
      const std::size_t filler = fillers[nextFiller++ % fillers.size()];
      order.push_back(filler);
      last = groupOf[filler];
      continue;
    }
    auto& list = byGroup[pick];
    order.push_back(list.back());
    list.pop_back();
    if (list.empty()) byGroup.erase(pick);
    last = pick;
  }
  return order;
}

// The language's letters in either case.
QString AlphabetOf(const ReadingLanguage& language) { return language.Capitals + language.Capitals.toLower(); }

// Whether most glyphs read as letters whose small form does not look like the capital were read
// small.
bool MostlySmall(const std::vector<GlyphReading>& readings) {
  static const QString kAlike = QStringLiteral("COSUVWXZ");
  float small = 0, capital = 0;
  for (const GlyphReading& r : readings)
    if (r.Letter && !kAlike.contains(LetterText(r.Letter))) (r.Small ? small : capital) += std::max(r.Confidence, 1.0f);
  return small > capital;
}

// A bar is the l of a grid printed small and the I of one printed in capitals.
void BarsAs(bool small, const QString& capitals, const Glyph& glyph, GlyphReading& reading) {
  if (IsBar(glyph) && BarLetter(small, capitals)) reading.Letter = BarLetter(small, capitals);
}

}  // namespace

LetterReading ReadCellLetters(OcrEngine& engine, const std::vector<Glyph>& glyphs, int rows, int cols, int pitch,
                                         const CancelCheck& cancelled) {
  const QString& capitals = engine.Language().Capitals;
  QString alphabet = capitals;
  bool small = false;
  const std::size_t cells = glyphs.size();

  // Glyphs that look alike are one letter.
  std::vector<GlyphLook> looks(cells);
  std::vector<std::size_t> order;
  const int letterSize = LetterSizeOf(glyphs);
  for (std::size_t i = 0; i < cells; ++i)
    if (!glyphs[i].IsEmpty()) {
      looks[i] = LookOf(glyphs[i], pitch, static_cast<int>(i) / cols, letterSize);
      order.push_back(i);
    }
  int groupCount = 0;
  std::vector<int> groupOf = GroupLooks(looks, order, &groupCount);
  std::vector<std::vector<std::size_t>> members = MembersOf(groupOf, groupCount, looks);

  // A few typical members of each group are read.
  std::vector<GlyphReading> own(cells);
  std::vector<char> read(cells, 0);
  auto readCells = [&](const std::vector<std::size_t>& cellsToRead) {
    const std::vector<std::size_t> which = Interleaved(cellsToRead, groupOf, members);
    std::vector<const Glyph*> sheet;
    for (const std::size_t i : which) sheet.push_back(&glyphs[i]);
    const std::vector<GlyphReading> readings = ReadGlyphs(engine, sheet, pitch, alphabet, 0, true, cancelled);
    for (std::size_t k = 0; k < which.size(); ++k) {
      GlyphReading reading = readings[k].Letter ? readings[k] : ByForm(glyphs[which[k]], small, capitals);
      BarsAs(small, capitals, glyphs[which[k]], reading);
      if (!read[which[k]] || reading.Confidence > own[which[k]].Confidence) own[which[k]] = reading;
      read[which[k]] = 1;
    }
  };
  std::vector<std::size_t> first;
  for (const auto& list : members)
    for (const std::size_t i : TypicalMembers(list, looks)) first.push_back(i);
  {
    // Which case the grid is printed in, from what typical glyphs of its commonest letters read
    // as in either case.
    std::vector<std::vector<std::size_t>> largest = members;
    std::stable_sort(largest.begin(), largest.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::vector<const Glyph*> sample;
    for (std::size_t g = 0; g < largest.size() && sample.size() < kCaseSample; ++g)
      if (!largest[g].empty()) sample.push_back(&glyphs[largest[g].front()]);
    small = MostlySmall(ReadGlyphs(engine, sample, pitch, AlphabetOf(engine.Language()), 0, false, cancelled));
    alphabet = small ? capitals.toLower() : capitals;
  }
  readCells(first);
  if (cancelled && cancelled()) return {};
  LetterReading result;
  result.Small = small;
  for (const std::size_t i : first) result.EngineConfidence += own[i].Letter ? own[i].Confidence : 0;
  if (!first.empty()) result.EngineConfidence /= static_cast<float>(first.size());

  // A group whose members read as different letters has all of them read, and is split by what
  // they read: a letter that several of its glyphs read as, or one surely, makes a group of its own.
  std::vector<std::size_t> rest;
  for (const auto& list : members) {
    std::set<char32_t> letters;
    for (const std::size_t i : list)
      if (read[i] && own[i].Letter) letters.insert(own[i].Letter);
    if (letters.size() > 1)
      for (const std::size_t i : list)
        if (!read[i]) rest.push_back(i);
  }
  if (!rest.empty()) {
    readCells(rest);
    if (cancelled && cancelled()) return {};
    const int before = groupCount;
    for (int g = 0; g < before; ++g) {
      auto& list = members[static_cast<std::size_t>(g)];
      if (!std::all_of(list.begin(), list.end(), [&](std::size_t i) { return read[i]; })) continue;
      GroupLetter vote;
      std::map<char32_t, std::vector<std::size_t>> readAs;
      for (const std::size_t i : list) {
        vote.Add(own[i]);
        if (own[i].Letter) readAs[own[i].Letter].push_back(i);
      }
      vote.Decide();
      for (const auto& [letter, cellsOf] : readAs) {
        if (letter == vote.Letter) continue;
        const bool sure = std::any_of(cellsOf.begin(), cellsOf.end(), [&](std::size_t i) { return own[i].Confidence >= kSure; });
        if (cellsOf.size() < 2 && !sure) continue;
        for (const std::size_t i : cellsOf) groupOf[i] = groupCount;
        ++groupCount;
      }
    }
    if (groupCount != before) members = MembersOf(groupOf, groupCount, looks);
  }

  // Each group's letter from its members' readings, checked against its shape.
  std::vector<GroupLetter> groups(static_cast<std::size_t>(groupCount));
  std::vector<GlyphLook> means(static_cast<std::size_t>(groupCount));
  int shaped = 0, matching = 0;
  for (std::size_t g = 0; g < members.size(); ++g) {
    GroupLetter& group = groups[g];
    for (const std::size_t i : members[g])
      if (read[i]) group.Add(own[i]);
    group.Members = static_cast<int>(members[g].size());
    group.Decide();
    std::vector<const GlyphLook*> of;
    std::vector<GlyphShape> shapes;
    for (std::size_t k = 0; k < members[g].size(); ++k) {
      of.push_back(&looks[members[g][k]]);
      if (k < kShapedPerGroup) shapes.push_back(ShapeOf(glyphs[members[g][k]]));
    }
    means[g] = MeanLook(of);
    std::vector<const GlyphShape*> shapeOf;
    for (const GlyphShape& s : shapes) shapeOf.push_back(&s);
    if (members[g].empty()) continue;
    const Glyph& typical = glyphs[members[g].front()];
    const float distance = CheckAgainstShape(group, MeanShape(shapeOf), small, capitals,
                                             [&] { return ReadGlyphAlone(engine, typical, pitch, alphabet, cancelled); });
    if (distance >= 0) {
      shaped += group.Members;
      if (distance <= kShapeMatch) matching += group.Members;
    }
  }
  if (cancelled && cancelled()) return {};
  if (shaped > 0) result.ShapeAgreement = static_cast<float>(matching) / static_cast<float>(shaped);
  SettleSharedLetters(groups, means, capitals, rows * cols >= kAllLettersCells);

  std::vector<CellReading>& readings = result.Cells;
  readings.resize(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    CellReading& cell = readings[i];
    if (groupOf[i] < 0) {
      cell.Uncertain = true;
      continue;
    }
    const GroupLetter& group = groups[static_cast<std::size_t>(groupOf[i])];
    cell.Group = groupOf[i];
    if (!group.Letter) {
      cell.Uncertain = true;
      continue;
    }
    cell.Letter = group.Letter;
    cell.RunnerUp = group.RunnerUp;
    cell.Confidence = group.Members > 1 ? 100 * group.Share : own[i].Confidence;
    // A sure reading of the glyph itself that differs from its group's makes the cell doubtful.
    if (read[i] && own[i].Letter && own[i].Letter != group.Letter && own[i].Confidence >= kSure) {
      cell.Uncertain = true;
      cell.RunnerUp = own[i].Letter;
    }
    if (group.Members == 1) cell.Uncertain |= own[i].Confidence < kSure;
    cell.Uncertain |= group.Share < kAgreed || group.Doubtful;
    if (cell.RunnerUp == cell.Letter) cell.RunnerUp = 0;
  }
  return result;
}

int UprightTurns(OcrEngine& engine, const std::vector<Glyph>& glyphs, int pitch, const CancelCheck& cancelled) {
  // The typical glyphs of the largest groups: unlike letters, so no one shape decides.
  std::vector<GlyphLook> looks(glyphs.size());
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    if (!glyphs[i].IsEmpty()) looks[i] = LookOf(glyphs[i], pitch, 0, LetterSizeOf(glyphs)), order.push_back(i);
  if (order.empty()) return 0;
  int groupCount = 0;
  const std::vector<int> groupOf = GroupLooks(looks, order, &groupCount);
  std::vector<std::vector<std::size_t>> members = MembersOf(groupOf, groupCount, looks);
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  std::vector<const Glyph*> sample;
  for (std::size_t g = 0; g < members.size() && sample.size() < kUprightSample; ++g)
    if (!members[g].empty()) sample.push_back(&glyphs[members[g].front()]);
  const QString alphabet = AlphabetOf(engine.Language());
  int best = 0;
  float bestScore = -1;
  for (int turns = 0; turns < 4; ++turns) {
    const std::vector<GlyphReading> readings = ReadGlyphs(engine, sample, pitch, alphabet, turns, false, cancelled);
    float score = 0;
    for (std::size_t k = 0; k < sample.size(); ++k) {
      const GlyphReading& r = readings[k];
      if (!r.Read()) continue;
      // Turned the wrong way, the engine still finds letters, but not ones that look like the glyph.
      const float distance = DistanceToLetter(ShapeOf(TurnedGlyph(*sample[k], pitch, turns)), r.Letter, r.Small);
      if (distance <= kShapeMatch) score += r.Confidence;
    }
    if (score > bestScore) bestScore = score, best = turns;
  }
  return best;
}

}  // namespace glimmerset::picture
