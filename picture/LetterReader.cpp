// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Alphabet.h"

namespace glimmerset::picture {

namespace {

constexpr float kSure = 80;        // an engine confidence at least this is taken as sure
constexpr float kVerySure = 92;    // a reading this sure stands against the look of its group
constexpr int kLook = 20;          // glyphs are compared as kLook by kLook pictures

using Look = std::array<float, kLook * kLook>;

// The glyph at one scale for the whole grid (a cell's 0.8 to the look's side), centred across
// and kept at its height in the cell, so an i and an l, or a small o and a capital O, differ.
Look LookOf(const Glyph& glyph, int pitch, int row) {
  Look look{};
  std::array<float, kLook * kLook> weight{};
  const int w = glyph.Box.width(), h = glyph.Box.height();
  const double scale = kLook / (0.8 * pitch);
  const double offsetX = kLook / 2.0 - w * scale / 2;
  const double offsetY = kLook / 2.0 - (0.5 * pitch - (glyph.Box.top() - row * pitch)) * scale;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int lx = static_cast<int>(std::floor(offsetX + (x + 0.5) * scale));
      const int ly = static_cast<int>(std::floor(offsetY + (y + 0.5) * scale));
      if (lx < 0 || ly < 0 || lx >= kLook || ly >= kLook) continue;
      look[static_cast<std::size_t>(ly * kLook + lx)] += glyph.Ink[static_cast<std::size_t>(y * w + x)];
      weight[static_cast<std::size_t>(ly * kLook + lx)] += 1;
    }
  for (std::size_t i = 0; i < look.size(); ++i)
    if (weight[i] > 0) look[i] /= weight[i];
  return look;
}

float Distance(const Look& a, const Look& b) {
  float sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return sum / static_cast<float>(a.size());
}

// How close two looks must be to be one letter: well above the distance at which most glyphs
// find a twin (a glyph of the same letter), so that wear and noise do not split a letter.
float JoinDistance(const std::vector<Look>& looks, const std::vector<std::size_t>& cells) {
  constexpr std::size_t kSampled = 160;
  std::vector<float> nearest;
  const std::size_t stride = std::max<std::size_t>(1, cells.size() / kSampled);
  for (std::size_t a = 0; a < cells.size(); a += stride) {
    float best = 1e9f;
    for (std::size_t b = 0; b < cells.size(); ++b)
      if (b != a) best = std::min(best, Distance(looks[cells[a]], looks[cells[b]]));
    nearest.push_back(best);
  }
  if (nearest.empty()) return 0;
  std::nth_element(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(nearest.size() / 2), nearest.end());
  return std::clamp(2.0f * nearest[nearest.size() / 2], 0.012f, 0.035f);
}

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
  // (surest readings first), and each group takes the letter its members' readings vote for,
  // weighted by the engine's confidence.
  std::vector<Look> looks(cells);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < cells; ++i)
    if (!glyphs[i].IsEmpty() && engine_[i].Letter) {
      looks[i] = LookOf(glyphs[i], pitch, static_cast<int>(i) / cols);
      order.push_back(i);
    }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return engine_[a].Confidence > engine_[b].Confidence; });
  const float join = JoinDistance(looks, order);
  struct Group {
    Look Sum{};
    int Count = 0;
    std::map<char, float> Votes;
  };
  std::vector<Group> groups;
  std::vector<int> groupOf(cells, -1);
  for (const std::size_t i : order) {
    int best = -1;
    float bestDistance = join;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      Look mean;
      for (std::size_t k = 0; k < mean.size(); ++k) mean[k] = groups[g].Sum[k] / static_cast<float>(groups[g].Count);
      const float d = Distance(looks[i], mean);
      if (d < bestDistance) bestDistance = d, best = static_cast<int>(g);
    }
    if (best < 0) {
      best = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    Group& group = groups[static_cast<std::size_t>(best)];
    for (std::size_t k = 0; k < group.Sum.size(); ++k) group.Sum[k] += looks[i][k];
    ++group.Count;
    group.Votes[engine_[i].Letter] += std::max(engine_[i].Confidence, 1.0f);
    groupOf[i] = best;
  }

  std::vector<CellReading> readings(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    CellReading& cell = readings[i];
    const EngineReading& read = engine_[i];
    if (groupOf[i] < 0) {
      cell.Uncertain = true;
      continue;
    }
    const Group& group = groups[static_cast<std::size_t>(groupOf[i])];
    // The group's letter: the one its sure members were read as most.
    char voted = '\0';
    float top = 0, total = 0;
    for (const auto& [letter, votes] : group.Votes) {
      total += votes;
      if (votes > top) top = votes, voted = letter;
    }
    cell.Letter = read.Letter;
    cell.RunnerUp = read.RunnerUp;
    cell.Confidence = read.Confidence;
    if (read.Confidence >= kVerySure || voted == read.Letter) {
      // A very sure reading stands; a group that says otherwise makes it doubtful.
      cell.Uncertain = (voted && voted != read.Letter) || read.Confidence < kSure;
      if (cell.Uncertain) cell.RunnerUp = voted;
    } else if (voted) {
      // An unsure reading takes the letter of the sure glyphs that look like it.
      cell.Letter = voted;
      cell.RunnerUp = read.Letter != voted ? read.Letter : read.RunnerUp;
      cell.Confidence = 100 * top / total;
      cell.Uncertain = top < 0.75f * total;
    } else {
      cell.Uncertain = true;
    }
    if (cell.RunnerUp == cell.Letter) cell.RunnerUp = '\0';
  }
  return readings;
}

}  // namespace glimmerset::picture
