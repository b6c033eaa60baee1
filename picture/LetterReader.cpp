// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Alphabet.h"
#include "GlyphLooks.h"

namespace glimmerset::picture {

namespace {

constexpr float kSure = 80;        // an engine confidence at least this is taken as sure
constexpr int kAllLettersCells = 150;  // a grid this large holds every letter, as a rule

struct EngineReading {
  char Letter = '\0';
  char RunnerUp = '\0';
  float Confidence = 0;
  int Symbols = 0;
};

EngineReading FromSymbol(const OcrSymbol& symbol) {
  EngineReading reading;
  reading.Symbols = 1;
  reading.Confidence = symbol.Confidence;
  for (const auto& [text, probability] : symbol.Choices) {
    const char letter = text.size() == 1 ? ToGridLetter(text[0]) : '\0';
    if (!letter) continue;
    if (!reading.Letter)
      reading.Letter = letter;
    else if (!reading.RunnerUp && letter != reading.Letter)
      reading.RunnerUp = letter;
  }
  if (!reading.Letter && symbol.Text.size() == 1) reading.Letter = ToGridLetter(symbol.Text[0]);
  return reading;
}

// A picture of the glyphs, each in a slot of its own, ink black on white.
struct Sheet {
  GreyImage Image;
  int SlotWidth, SlotHeight, Margin;
};

Sheet SheetOf(const std::vector<Glyph>& glyphs, int rows, int cols, int pitch) {
  Sheet sheet{{}, pitch * 3 / 2, pitch * 13 / 10, pitch};
  sheet.Image = GreyImage(2 * sheet.Margin + cols * sheet.SlotWidth, 2 * sheet.Margin + rows * sheet.SlotHeight);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const Glyph& glyph = glyphs[static_cast<std::size_t>(r * cols + c)];
      if (glyph.IsEmpty()) continue;
      const int left = sheet.Margin + c * sheet.SlotWidth + (sheet.SlotWidth - pitch) / 2 + glyph.Box.left() - c * pitch;
      const int top = sheet.Margin + r * sheet.SlotHeight + (sheet.SlotHeight - pitch) / 2 + glyph.Box.top() - r * pitch;
      for (int y = 0; y < glyph.Box.height(); ++y)
        for (int x = 0; x < glyph.Box.width(); ++x)
          if (glyph.Ink[static_cast<std::size_t>(y * glyph.Box.width() + x)]) sheet.Image.At(left + x, top + y) = 0;
    }
  return sheet;
}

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
  if (h < 3 * w) return false;
  int ink = 0;
  for (const auto p : glyph.Ink) ink += p;
  return ink * 10 >= w * h * 7;
}

GreyImage AloneOf(const Glyph& glyph, int pitch) {
  GreyImage image(glyph.Box.width() + pitch, glyph.Box.height() + pitch);
  for (int y = 0; y < glyph.Box.height(); ++y)
    for (int x = 0; x < glyph.Box.width(); ++x)
      if (glyph.Ink[static_cast<std::size_t>(y * glyph.Box.width() + x)]) image.At(pitch / 2 + x, pitch / 2 + y) = 0;
  return image;
}

// The letter a group of alike glyphs takes.
struct GroupVote {
  int Members = 0;
  std::map<char, float> Votes;    // letter read -> summed confidence
  std::map<char, float> Seconds;  // runner-up read -> summed confidence
  char Letter = '\0', RunnerUp = '\0';
  float Share = 0;  // of the votes, the letter's
  float Strength = 0;  // the letter's votes

  void Decide() {
    float total = 0, top = 0, second = 0;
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
};

// The shapes the engine takes for one another.
std::string_view PartnersOf(char letter) {
  switch (letter) {
    case 'O': return "QDCG";
    case 'Q': return "O";
    case 'D': return "OP";
    case 'C': return "GO";
    case 'G': return "CO";
    case 'I': return "LTJ";
    case 'L': return "IT";
    case 'T': return "IJLF";
    case 'J': return "IT";
    case 'E': return "FL";
    case 'F': return "EP";
    case 'P': return "FD";
    case 'B': return "R";
    case 'R': return "BK";
    case 'K': return "RX";
    case 'H': return "N";
    case 'N': return "H";
    case 'V': return "UY";
    case 'U': return "V";
    default: return "";
  }
}

// Two groups of glyphs that look clearly unlike but were read as one letter are two letters.
// In a grid large enough to hold every letter, the one read less surely takes the letter the
// engine confuses with it that no group was read as (its runner-up first), when exactly one
// such letter is missing.
void SettleSharedLetters(std::vector<GroupVote>& groups, const std::vector<GlyphLook>& looks, const std::vector<int>& groupOf,
                         bool allLetters) {
  std::map<char, std::vector<std::size_t>> byLetter;
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (groups[g].Letter && groups[g].Members >= 3) byLetter[groups[g].Letter].push_back(g);
  std::vector<std::vector<const GlyphLook*>> members(groups.size());
  for (std::size_t i = 0; i < groupOf.size(); ++i)
    if (groupOf[i] >= 0) members[static_cast<std::size_t>(groupOf[i])].push_back(&looks[i]);
  std::vector<GlyphLook> means(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) means[g] = MeanLook(members[g]);
  // The surest group of each letter is its main group.
  std::map<char, std::size_t> mainOf;
  for (auto& [letter, list] : byLetter) {
    std::sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) { return groups[a].Strength > groups[b].Strength; });
    mainOf[letter] = list.front();
  }
  // A group that looks more like the main group of its runner-up than like its letter's main
  // group is its runner-up.
  for (auto& [letter, list] : byLetter)
    for (std::size_t k = 1; k < list.size(); ++k) {
      GroupVote& other = groups[list[k]];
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
  for (auto& [letter, list] : byLetter) {
    if (list.size() < 2) continue;
    // The surest group keeps the letter; the others may be the letters missing.
    std::sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) {
      return groups[a].Strength / groups[a].Members > groups[b].Strength / groups[b].Members;
    });
    const GlyphLook& keeper = means[list.front()];
    for (std::size_t k = 1; k < list.size(); ++k) {
      GroupVote& other = groups[list[k]];
      if (other.Members * 4 < groups[list.front()].Members) continue;  // a few worn glyphs of the letter
      if (LookDistance(means[list[k]], keeper) < 0.5f) continue;
      std::string missing;
      auto absent = [&](char c) {
        return std::none_of(groups.begin(), groups.end(), [c](const GroupVote& g) { return g.Letter == c; });
      };
      if (other.RunnerUp && absent(other.RunnerUp)) missing = std::string(1, other.RunnerUp);
      else
        for (const char c : PartnersOf(letter))
          if (absent(c)) missing += c;
      if (missing.size() != 1) continue;
      other.RunnerUp = other.Letter;
      other.Letter = missing.front();
    }
  }
}

}  // namespace

bool PrintedSmall(const std::vector<Glyph>& glyphs) {
  std::vector<int> heights;
  for (const Glyph& g : glyphs)
    if (!g.IsEmpty()) heights.push_back(g.Box.height());
  if (heights.size() < 4) return false;
  std::sort(heights.begin(), heights.end());
  const int tall = heights[heights.size() * 9 / 10];
  const auto low = std::count_if(heights.begin(), heights.end(), [tall](int h) { return h < 0.8 * tall; });
  return low * 4 >= static_cast<long>(heights.size());
}

std::vector<CellReading> ReadCellLetters(OcrEngine& engine, const std::vector<Glyph>& glyphs, int rows, int cols, int pitch,
                                         const CancelCheck& cancelled) {
  const bool small = PrintedSmall(glyphs);
  const std::string alphabet(small ? kSmallAlphabet : kGridAlphabet);
  const Sheet sheet = SheetOf(glyphs, rows, cols, pitch);
  const std::vector<OcrSymbol> symbols = engine.ReadLetters(sheet.Image, alphabet, false, cancelled);
  if (cancelled && cancelled()) return {};
  const std::size_t cells = glyphs.size();
  std::vector<EngineReading> engine_(cells);
  for (const OcrSymbol& symbol : symbols) {
    const QPoint centre = symbol.Box.center();
    const int c = (centre.x() - sheet.Margin) / sheet.SlotWidth;
    const int r = (centre.y() - sheet.Margin) / sheet.SlotHeight;
    if (centre.x() < sheet.Margin || centre.y() < sheet.Margin || c >= cols || r >= rows) continue;
    EngineReading& reading = engine_[static_cast<std::size_t>(r * cols + c)];
    const int before = reading.Symbols;
    const EngineReading now = FromSymbol(symbol);
    if (before == 0 || now.Confidence > reading.Confidence) reading = now;
    reading.Symbols = before + 1;
  }
  // A cell the sheet left unread, or read as several letters, is read again alone.
  for (std::size_t i = 0; i < cells; ++i) {
    if (glyphs[i].IsEmpty() || (engine_[i].Symbols == 1 && engine_[i].Letter)) continue;
    if (cancelled && cancelled()) return {};
    const auto alone = engine.ReadLetters(AloneOf(glyphs[i], pitch), alphabet, true, cancelled);
    if (alone.size() == 1) {
      engine_[i] = FromSymbol(alone.front());
      engine_[i].Confidence = std::min(engine_[i].Confidence, kSure - 1);
    } else if (IsRing(glyphs[i])) {
      engine_[i] = EngineReading{'O', '\0', kSure - 1, 1};
    } else if (IsBar(glyphs[i])) {
      engine_[i] = EngineReading{small ? 'L' : 'I', '\0', kSure - 1, 1};
    } else {
      engine_[i].Confidence = 0;
    }
  }

  // Glyphs that look alike are one letter: the cells are gathered into groups of one look
  // (surest readings first, unread glyphs last), and each group takes the letter its members'
  // readings vote for, weighted by the engine's confidence.
  std::vector<GlyphLook> looks(cells);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < cells; ++i)
    if (!glyphs[i].IsEmpty()) {
      looks[i] = LookOf(glyphs[i], pitch, static_cast<int>(i) / cols);
      order.push_back(i);
    }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return (engine_[a].Letter ? engine_[a].Confidence + 1 : 0) > (engine_[b].Letter ? engine_[b].Confidence + 1 : 0);
  });
  int groupCount = 0;
  const std::vector<int> groupOf = GroupLooks(looks, order, &groupCount);
  std::vector<GroupVote> groups(static_cast<std::size_t>(groupCount));
  for (const std::size_t i : order) {
    GroupVote& group = groups[static_cast<std::size_t>(groupOf[i])];
    ++group.Members;
    if (!engine_[i].Letter) continue;
    const float weight = std::max(engine_[i].Confidence, 1.0f);
    group.Votes[engine_[i].Letter] += weight;
    if (engine_[i].RunnerUp) group.Seconds[engine_[i].RunnerUp] += weight;
  }
  for (GroupVote& group : groups) group.Decide();
  SettleSharedLetters(groups, looks, groupOf, rows * cols >= kAllLettersCells);

  std::vector<CellReading> readings(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    CellReading& cell = readings[i];
    const EngineReading& read = engine_[i];
    if (groupOf[i] < 0) {
      cell.Uncertain = true;
      continue;
    }
    const GroupVote& group = groups[static_cast<std::size_t>(groupOf[i])];
    cell.Group = groupOf[i];
    if (!group.Letter) {
      cell.Uncertain = true;
      continue;
    }
    cell.Letter = group.Letter;
    cell.Confidence = group.Members > 1 ? 100 * group.Share : read.Confidence;
    cell.RunnerUp = group.RunnerUp;
    // A sure reading of the glyph itself that differs from its group's makes the cell doubtful.
    if (read.Letter && read.Letter != group.Letter && read.Confidence >= kSure) {
      cell.Uncertain = true;
      cell.RunnerUp = read.Letter;
    }
    if (group.Members == 1) cell.Uncertain |= read.Confidence < kSure;
    cell.Uncertain |= group.Share < 0.75f;
    if (cell.RunnerUp == cell.Letter) cell.RunnerUp = '\0';
  }
  return readings;
}

}  // namespace glimmerset::picture
