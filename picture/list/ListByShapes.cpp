// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/list/ListByShapes.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "picture/letters/Alphabet.h"
#include "picture/load/Components.h"
#include "picture/grid/Median.h"

namespace glimmerset::picture {

namespace {

constexpr float kDrawnMatch = 2 * kShapeMatch;  // a grid shape this near its letter as the fonts draw it vouches for it
constexpr std::size_t kShapedMembers = 8;  // members of a group its shape is taken from
constexpr float kShapeConfidence = 90;     // the confidence given to words read by shapes
constexpr double kBodyShare = 0.5;         // a piece at least this share of the letter height is a letter's body
constexpr double kTallest = 1.8;           // ... and no piece taller than this share is print of the list
constexpr int kLeastSpeck = 4;             // pixels of ink below which a piece is a speck
constexpr std::size_t kLeastWords = 3;
constexpr float kUnlikeAspect = 0.5f;      // log of a width-to-height ratio between shapes that are unlike
constexpr float kFarApart = 1e6f;          // the distance of shapes not compared
constexpr float kNearChamfer = 1.5f;       // shape pixels: letters this much farther than the nearest are unlike
constexpr std::size_t kWeighed = 4;        // shapes nearest by the mean distance that are weighed closely
constexpr double kAligned = 0.12;          // of the letter height: how far capitals' tops and bottoms may stray
constexpr double kAboveSmall = 0.25;       // of the small letters' height: how far a capital reaches above them, at the least
constexpr std::size_t kLeastClear = 12;    // glyphs clearly like grid letters that show a list printed like the grid
constexpr int kGiveUp = 4;                 // glyphs unread beyond those read that show a line in other print
constexpr int kStrayGap = 2;               // letter heights between a lone mark and the words of its line
constexpr std::size_t kLongestMark = 3;    // glyphs of a number or mark before an item ("12.") ...
constexpr double kWidestGlyph = 2.5;       // letter heights: a glyph wider is print run together
constexpr double kWidestMark = 1.6;        // ... and its width in letter heights (a struck-out word is wider)
constexpr double kAlikeHeight = 0.2;       // lines whose letters differ in height by less are of one print
constexpr double kListLinesReach = 2.5;         // letter heights above and below the read lines that are the list's
constexpr double kCapitalShare = 0.6;      // a capital's height as a share of the grid cell it would stand in
constexpr double kMostUnread = 0.25;       // the share of the list's words the engine may be left to read

// A letter of the list: its body (the largest piece) and the marks over or under it.
struct ListGlyph {
  QRect Box, Body;
  std::vector<int> Pieces;
  char32_t Letter = 0;
  bool Letterlike = true;  // its size could be a letter's
};

Glyph GlyphOf(const ListGlyph& g, const Labelled& labelled, int width) {
  Glyph glyph;
  glyph.Box = g.Box;
  glyph.Body = g.Body;
  glyph.Pieces = static_cast<int>(g.Pieces.size());
  glyph.Ink.assign(static_cast<std::size_t>(g.Box.width()) * static_cast<std::size_t>(g.Box.height()), 0);
  for (int y = g.Box.top(); y <= g.Box.bottom(); ++y)
    for (int x = g.Box.left(); x <= g.Box.right(); ++x) {
      const int label = labelled.Labels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
      if (label >= 0 && std::find(g.Pieces.begin(), g.Pieces.end(), label) != g.Pieces.end())
        glyph.Ink[static_cast<std::size_t>((y - g.Box.top()) * g.Box.width() + (x - g.Box.left()))] = 1;
    }
  return glyph;
}

QRect BoxOf(const Blob& b) { return QRect(QPoint(b.Left, b.Top), QPoint(b.Right, b.Bottom)); }

// The page's glyphs: letters' bodies, each with the marks standing over or under it (accents,
// dots); pieces too tall for a letter (pictures) and marks beside no letter (punctuation) stand
// alone, as glyphs no letter is read in.
std::vector<ListGlyph> GlyphsOf(const Labelled& labelled, double letterHeight) {
  std::vector<ListGlyph> glyphs;
  std::vector<int> marks;
  for (int i = 0; i < static_cast<int>(labelled.Blobs.size()); ++i) {
    const Blob& b = labelled.Blobs[static_cast<std::size_t>(i)];
    if (b.Pixels < kLeastSpeck) continue;
    if (b.Height() > kTallest * letterHeight) glyphs.push_back({BoxOf(b), BoxOf(b), {i}, 0, false});
    else if (b.Height() >= kBodyShare * letterHeight) glyphs.push_back({BoxOf(b), BoxOf(b), {i}});
    else marks.push_back(i);
  }
  const std::size_t bodies = glyphs.size();
  for (const int m : marks) {
    const Blob& mark = labelled.Blobs[static_cast<std::size_t>(m)];
    ListGlyph* owner = nullptr;
    int nearest = static_cast<int>(letterHeight * 0.6);
    for (std::size_t k = 0; k < bodies; ++k) {
      ListGlyph& g = glyphs[k];
      if (!g.Letterlike || mark.CentreX() < g.Body.left() || mark.CentreX() > g.Body.right() + 1) continue;
      const int apart = mark.Bottom < g.Body.top() ? g.Body.top() - mark.Bottom : mark.Top > g.Body.bottom() ? mark.Top - g.Body.bottom() : 0;
      if (apart <= nearest) nearest = apart, owner = &g;
    }
    if (owner) {
      owner->Pieces.push_back(m);
      owner->Box |= BoxOf(mark);
    } else {
      glyphs.push_back({BoxOf(mark), BoxOf(mark), {m}, 0, false});
    }
  }
  return glyphs;
}

// The glyphs in lines: each joins the line its body stands level with, lines top to bottom and
// glyphs left to right.
std::vector<std::vector<ListGlyph>> LinesOf(std::vector<ListGlyph> glyphs) {
  std::sort(glyphs.begin(), glyphs.end(), [](const ListGlyph& a, const ListGlyph& b) { return a.Body.top() < b.Body.top(); });
  std::vector<std::vector<ListGlyph>> lines;
  std::vector<QRect> spans;
  for (ListGlyph& g : glyphs) {
    std::size_t line = lines.size();
    for (std::size_t l = 0; l < spans.size() && line == lines.size(); ++l) {
      const int overlap = std::min(spans[l].bottom(), g.Body.bottom()) - std::max(spans[l].top(), g.Body.top());
      if (2 * overlap > std::min(spans[l].height(), g.Body.height())) line = l;
    }
    if (line == lines.size()) {
      lines.emplace_back();
      spans.push_back(g.Body);
    }
    lines[line].push_back(std::move(g));
  }
  for (auto& line : lines)
    std::sort(line.begin(), line.end(), [](const ListGlyph& a, const ListGlyph& b) { return a.Box.left() < b.Box.left(); });
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.front().Body.top() < b.front().Body.top(); });
  return lines;
}

// The share of a's ink that lies farther than a stroke's width from b's when a is moved by (dx,
// dy): the parts of a letter that another lacks (the bowl of P that F lacks), which a mean
// distance hardly weighs.
float Unshared(const GlyphShape& a, const GlyphShape& b, int dx, int dy, float farInk) {
  float far = 0, ink = 0;
  for (int y = 0; y < kShapeSide; ++y)
    for (int x = 0; x < kShapeSide; ++x) {
      const float v = a.Ink[static_cast<std::size_t>(y * kShapeSide + x)];
      if (v <= 0) continue;
      ink += v;
      const int bx = x + dx, by = y + dy;
      const bool inside = bx >= 0 && by >= 0 && bx < kShapeSide && by < kShapeSide;
      if (!inside || b.Distance[static_cast<std::size_t>(by * kShapeSide + bx)] > farInk) far += v;
    }
  return ink > 0 ? far / ink : 1;
}

// How unlike two shapes are: the larger share of either's ink unshared, at the best of the
// small shifts that a letter's box, a pixel off, puts between them.
float Mismatch(const GlyphShape& a, const GlyphShape& b, float farInk) {
  // The shift is chosen by a's ink alone, then b's is weighed at it.
  float best = 2;
  int bestX = 0, bestY = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (const float u = Unshared(a, b, dx, dy, farInk); u < best) best = u, bestX = dx, bestY = dy;
  return std::max(best, Unshared(b, a, -bestX, -bestY, farInk));
}

// How sure a match must be: the most ink a glyph may leave unshared with a letter's shape, and
// how much more every other letter's must leave.
struct Sureness {
  float LooksLike, ClearRatio, ClearMargin;
};
// Matched to the grid only the clearest glyphs are taken; matched to the list's own letters,
// most are clear.
constexpr Sureness kClearly{0.08f, 2.0f, 0.06f};
constexpr Sureness kPlainly{0.12f, 1.5f, 0.05f};

// A letter's shape, and how far apart (in shape pixels) ink may lie from it and still count as
// shared: a grid's letters may be bolder or larger than the list's, so ink a little apart is
// shared; the list's own letters are printed alike, so ink must lie closer.
struct LetterShape {
  char32_t Letter;
  const GlyphShape* Shape;
  float FarInk;
};
constexpr float kGridFarInk = 1.5f;
constexpr float kListFarInk = 1.0f;
using LetterShapes = std::vector<LetterShape>;
using LookOfGlyph = std::function<const GlyphShape&(const ListGlyph&)>;

// The letter a glyph clearly looks like, or 0.
char32_t LetterLike(const GlyphShape& shape, const LetterShapes& shapes, const Sureness& sure) {
  if (shapes.empty() || shape.IsEmpty()) return 0;
  // Shapes of clearly other proportions are unlike: the mean distance is not worked out for them.
  std::vector<float> chamfer;
  for (const LetterShape& of : shapes)
    chamfer.push_back(std::abs(std::log(shape.Aspect / of.Shape->Aspect)) > kUnlikeAspect ? kFarApart : ShapeDistance(shape, *of.Shape));
  const float nearest = *std::min_element(chamfer.begin(), chamfer.end());
  // Only the letters nearest by the mean distance are weighed closely: the others leave much unshared.
  std::vector<float> sorted = chamfer;
  const std::size_t weighed = std::min(sorted.size(), kWeighed);
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(weighed - 1), sorted.end());
  const float within = std::min(nearest + kNearChamfer, sorted[weighed - 1]);
  std::map<char32_t, float> byLetter;
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    const float d = chamfer[k] > within || chamfer[k] >= kFarApart ? 1.0f : Mismatch(shape, *shapes[k].Shape, shapes[k].FarInk);
    auto [it, fresh] = byLetter.emplace(shapes[k].Letter, d);
    if (!fresh) it->second = std::min(it->second, d);
  }
  const auto best = std::min_element(byLetter.begin(), byLetter.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  if (best == byLetter.end() || best->second > sure.LooksLike) return 0;
  for (const auto& [letter, d] : byLetter)
    if (letter != best->first && d < std::max(sure.ClearRatio * best->second, best->second + sure.ClearMargin)) return 0;
  return best->first;
}

// Capitals stand between one top line and one base line. The lines that most of a line's glyphs
// (those counted) stand between, and whether a glyph stands between them.
class CapitalLines {
 public:
  CapitalLines(const std::vector<ListGlyph>& line, bool (*counted)(const ListGlyph&)) {
    std::vector<int> tops, bottoms, heights;
    for (const ListGlyph& g : line)
      if (counted(g)) tops.push_back(g.Body.top()), bottoms.push_back(g.Body.bottom()), heights.push_back(g.Body.height());
    top_ = Median(tops), bottom_ = Median(bottoms), slack_ = kAligned * Median(heights);
  }
  bool Between(const ListGlyph& g) const { return std::abs(g.Body.top() - top_) <= slack_ && std::abs(g.Body.bottom() - bottom_) <= slack_; }
  // Whether a glyph stands on the base line and reaches clearly above the top line, as a capital
  // does over small letters.
  bool TallerOnTheBaseLine(const ListGlyph& g) const { return std::abs(g.Body.bottom() - bottom_) <= slack_ && top_ - g.Body.top() > kAboveSmall * (bottom_ - top_); }
  double Top() const { return top_; }
  double Bottom() const { return bottom_; }

 private:
  double top_ = 0, bottom_ = 0, slack_ = 0;
};

bool IsRead(const ListGlyph& g) { return g.Letter != 0; }
bool IsLetterlike(const ListGlyph& g) { return g.Letterlike; }

// A glyph read whose body reaches clearly above or below the others read in its line is a small
// letter, or a digit, and is taken back (a small p looks like a capital P drawn smaller). But where
// a glyph read stands on the others' base line and reaches clearly above them, they are the small
// letters (c, o, w, x of "New Mexico", read as capitals) and it a capital: the line is mixed case,
// and every letter of it is taken back.
void KeepAlignedCapitals(std::vector<ListGlyph>& line) {
  const CapitalLines capitals(line, IsRead);
  const bool mixedCase = std::any_of(line.begin(), line.end(), [&](const ListGlyph& g) { return g.Letter && capitals.TallerOnTheBaseLine(g); });
  for (ListGlyph& g : line)
    if (g.Letter && (mixedCase || !capitals.Between(g))) g.Letter = 0;
}

// Whether most of a line's glyphs stand between one top line and one base line, as capitals do;
// a line of small letters (ascenders, descenders, letters half as high) is passed over unread.
bool CapitalsLike(const std::vector<ListGlyph>& line) {
  const CapitalLines capitals(line, IsLetterlike);
  const auto letterlike = std::count_if(line.begin(), line.end(), IsLetterlike);
  const auto aligned = std::count_if(line.begin(), line.end(), [&](const ListGlyph& g) { return g.Letterlike && capitals.Between(g); });
  return 2 * aligned > letterlike;
}

// Reads the glyphs of each line with the shapes until the line shows itself in other print (more
// glyphs unread than read, by a margin); calls took for each glyph read.
void ReadLines(std::vector<std::vector<ListGlyph>>& lines, const LookOfGlyph& lookOf, const LetterShapes& shapes, const Sureness& sure,
               const std::function<void(const ListGlyph&)>& took) {
  for (auto& line : lines) {
    int read = 0, unread = 0;
    const bool capitals = CapitalsLike(line);
    for (ListGlyph& g : line) {
      g.Letter = 0;
      if (!capitals || !g.Letterlike || unread > read + kGiveUp) continue;
      g.Letter = LetterLike(lookOf(g), shapes, sure);
      ++(g.Letter ? read : unread);
    }
    KeepAlignedCapitals(line);
    if (took)
      for (const ListGlyph& g : line)
        if (g.Letter) took(g);
  }
}

// The glyphs' letters: first those clearly like a grid letter; these, as the list prints them,
// then stand for their letters (the grid's shape for the others) in reading every glyph. False,
// with nothing read, when too few look clearly like grid letters: the list is in other print.
bool ReadGlyphs(std::vector<std::vector<ListGlyph>>& lines, const LookOfGlyph& lookOf, const GridLetterShapes& grid) {
  LetterShapes gridShapes;
  for (const auto& [letter, shape] : grid.Shapes) gridShapes.push_back({letter, &shape, kGridFarInk});
  std::map<char32_t, std::vector<const GlyphShape*>> printed;
  std::size_t clear = 0;
  ReadLines(lines, lookOf, gridShapes, kClearly, [&](const ListGlyph& g) {
    ++clear;
    if (printed[g.Letter].size() < kShapedMembers) printed[g.Letter].push_back(&lookOf(g));
  });
  if (clear < kLeastClear) return false;
  std::vector<GlyphShape> means;
  means.reserve(printed.size());
  LetterShapes listShapes;
  for (const auto& [letter, shapes] : printed) {
    means.push_back(MeanShape(shapes));
    listShapes.push_back({letter, &means.back(), kListFarInk});
  }
  for (const LetterShape& shape : gridShapes)
    if (!printed.count(shape.Letter)) listShapes.push_back(shape);
  ReadLines(lines, lookOf, listShapes, kPlainly, {});
  return true;
}

// Words of a line: its glyphs parted at gaps clearly wider than the gaps between letters (a
// space, or the gutter between columns).
std::vector<std::vector<const ListGlyph*>> GlyphWordsOf(const std::vector<ListGlyph>& line);

// The glyphs left unread in words some of whose letters the grid's shapes read (a letter the
// grid lacks, or one whose shape in the grid is unsure): the recognizer reads them, each in a
// cell as high as its line's capitals make a grid cell, and a glyph it reads surely as a letter
// of the grid's alphabet, standing between the line's capital lines, is read. Words of which
// nothing was read (numbers, marks, print of another kind) stay the engine's.
void ReadLettersTheGridLacks(std::vector<std::vector<ListGlyph>>& lines, const Labelled& labelled, int width, Script script) {
  std::vector<ListGlyph*> unread;
  std::vector<Glyph> glyphs;
  std::vector<QRectF> cells;
  for (auto& line : lines) {
    if (std::none_of(line.begin(), line.end(), IsRead)) continue;
    const CapitalLines capitals(line, IsRead);
    const double pitch = (capitals.Bottom() - capitals.Top() + 1) / kCapitalShare;
    for (const auto& word : GlyphWordsOf(line)) {
      if (std::none_of(word.begin(), word.end(), [](const ListGlyph* g) { return IsRead(*g); })) continue;
      for (const ListGlyph* g : word) {
        if (g->Letter || !g->Letterlike || !capitals.Between(*g)) continue;
        unread.push_back(&line[static_cast<std::size_t>(g - line.data())]);
        glyphs.push_back(GlyphOf(*g, labelled, width));
        const double middle = (capitals.Top() + capitals.Bottom() + 1) / 2;
        cells.emplace_back(QRectF(g->Box).center().x() - pitch / 2, middle - pitch / 2, pitch, pitch);
      }
    }
  }
  if (unread.empty()) return;
  const CellLikelihoods likelihoods = RecognizeLoneGlyphs(glyphs, cells);
  for (std::size_t k = 0; k < unread.size(); ++k) unread[k]->Letter = SureCapital(likelihoods, k, script);
}

std::vector<std::vector<const ListGlyph*>> GlyphWordsOf(const std::vector<ListGlyph>& line) {
  std::vector<int> gaps, heights;
  for (std::size_t i = 0; i < line.size(); ++i) {
    heights.push_back(line[i].Body.height());
    if (i > 0) gaps.push_back(line[i].Box.left() - line[i - 1].Box.right() - 1);
  }
  const double height = Median(heights);
  const double space = std::clamp(3.0 * std::max(0, Median(gaps)), 0.35 * height, 0.7 * height);
  std::vector<std::vector<const ListGlyph*>> words(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i > 0 && line[i].Box.left() - line[i - 1].Box.right() - 1 > space) words.emplace_back();
    words.back().push_back(&line[i]);
  }
  return words;
}

// The column a word stands in: the page's width parted at the gutters, the runs of width that
// no word crosses.
std::vector<int> ColumnsOf(const std::vector<QRect>& words, int width) {
  std::vector<bool> covered(static_cast<std::size_t>(width), false);
  for (const QRect& w : words)
    for (int x = std::max(0, w.left()); x <= std::min(width - 1, w.right()); ++x) covered[static_cast<std::size_t>(x)] = true;
  std::vector<int> columnAt(static_cast<std::size_t>(width), 0);
  int column = 0;
  for (int x = 1; x < width; ++x) {
    if (covered[static_cast<std::size_t>(x)] && !covered[static_cast<std::size_t>(x - 1)]) ++column;
    columnAt[static_cast<std::size_t>(x)] = column;
  }
  std::vector<int> columns;
  for (const QRect& w : words) columns.push_back(columnAt[static_cast<std::size_t>(std::clamp(w.left(), 0, width - 1))]);
  return columns;
}

struct Placed {
  OcrWord Word;  // without text: a word left to the engine
  int Row = 0;
};

// The median height of the bodies of a line's glyphs, and of those read.
double BodyHeight(const std::vector<ListGlyph>& line, bool readOnly) {
  std::vector<int> heights;
  for (const ListGlyph& g : line)
    if (!readOnly || g.Letter) heights.push_back(g.Body.height());
  return Median(heights);
}

// Whether most of the line's glyphs that could be letters look like grid letters.
bool MostlyRead(const std::vector<ListGlyph>& line) {
  std::size_t letterlike = 0, read = 0;
  for (const ListGlyph& g : line) letterlike += g.Letterlike, read += g.Letter != 0;
  return 2 * read > letterlike;
}

// How many glyphs at the word's start are a number or mark before its letters: a few glyphs, no
// wider together than a letter and a half, none of which is a letter, before two letters or more that all are, parted from them by the word's
// widest gap. 0 for none.
std::size_t MarkBefore(const std::vector<const ListGlyph*>& word) {
  std::size_t first = 0;
  while (first < word.size() && !word[first]->Letter) ++first;
  if (first == 0 || first > kLongestMark || word.size() - first < 2) return 0;
  if (word[first - 1]->Box.right() - word.front()->Box.left() > kWidestMark * word[first]->Body.height()) return 0;
  if (std::any_of(word.begin() + static_cast<std::ptrdiff_t>(first), word.end(), [](const ListGlyph* g) { return !g->Letter; })) return 0;
  const auto gap = [&](std::size_t i) { return word[i]->Box.left() - word[i - 1]->Box.right(); };
  for (std::size_t i = 1; i < word.size(); ++i)
    if (i != first && gap(i) >= gap(first)) return 0;
  return first;
}

// The words of a line: read where all their glyphs look like grid letters, left to the engine
// otherwise. The marks before an item (a number, a box or a bullet: a short, narrow word of glyphs
// none of which is a letter, before another word) are set apart, and lone marks far from the words,
// no wider than a letter (a piece of a dashed frame, a speck), left out.
void ReadLine(const std::vector<ListGlyph>& line, int row, bool small, std::vector<Placed>& words, std::vector<QRect>& marks) {
  int rowHeight = 0;
  for (const ListGlyph& g : line) rowHeight = std::max(rowHeight, g.Box.height());
  const auto parts = GlyphWordsOf(line);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    auto letters = parts[k];
    const auto unread = std::count_if(letters.begin(), letters.end(), [](const ListGlyph* g) { return g->Letter == 0; });
    QRect box;
    for (const ListGlyph* g : letters) box |= g->Box;
    const int before = k > 0 ? letters.front()->Box.left() - parts[k - 1].back()->Box.right() : 1 << 20;
    const int after = k + 1 < parts.size() ? parts[k + 1].front()->Box.left() - letters.back()->Box.right() : 1 << 20;
    const bool none = unread == static_cast<std::ptrdiff_t>(letters.size());
    if (none && letters.size() == 1 && box.width() <= rowHeight && std::min(before, after) > kStrayGap * rowHeight) continue;
    if (none && letters.size() <= kLongestMark && box.width() <= kWidestMark * rowHeight && k + 1 < parts.size()) {
      marks.push_back(box);
      continue;
    }
    // A number or mark close before the item's first letter ("2.ZEBRA") is set apart too.
    if (const auto mark = MarkBefore(letters); mark > 0) {
      QRect markBox;
      for (std::size_t i = 0; i < mark; ++i) markBox |= letters[i]->Box;
      marks.push_back(markBox);
      letters.erase(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(mark));
      box = QRect();
      for (const ListGlyph* g : letters) box |= g->Box;
    }
    const auto read = std::count_if(letters.begin(), letters.end(), [](const ListGlyph* g) { return g->Letter != 0; });
    Placed p;
    p.Row = row;
    p.Word.Box = box;
    p.Word.Confidence = kShapeConfidence;
    p.Word.RowHeight = static_cast<float>(rowHeight);
    if (read == static_cast<std::ptrdiff_t>(letters.size())) {
      QString word;
      for (const ListGlyph* g : letters) word += small ? LetterText(g->Letter).toLower() : LetterText(g->Letter);
      p.Word.Text = word.toStdString();
    }
    words.push_back(std::move(p));
  }
}

// The words with their lines numbered as the engine's page layout numbers them: column by
// column, top to bottom; each column a block.
std::vector<OcrWord> Numbered(std::vector<Placed> placed, int width) {
  std::vector<QRect> boxes;
  for (const Placed& p : placed) boxes.push_back(p.Word.Box);
  const std::vector<int> columns = ColumnsOf(boxes, width);
  std::map<std::pair<int, int>, int> lineOf;
  for (std::size_t i = 0; i < placed.size(); ++i) lineOf.emplace(std::pair(columns[i], placed[i].Row), 0);
  int number = 0;
  for (auto& [key, line] : lineOf) line = number++;
  std::vector<OcrWord> words;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    OcrWord w = std::move(placed[i].Word);
    w.Block = columns[i];
    w.Line = lineOf[{columns[i], placed[i].Row}];
    words.push_back(std::move(w));
  }
  std::stable_sort(words.begin(), words.end(), [](const OcrWord& a, const OcrWord& b) { return a.Line < b.Line; });
  return words;
}

// Whether print too light for the glyphs read stands in the list's area (a word struck out in
// grey, a light button's word): letter-sized ink that is only pale. The engine reads it.
bool HasFaintPrint(const GreyImage& page, const QRect& area, double letterHeight) {
  const QRect part = area.intersected(QRect(0, 0, page.Width, page.Height));
  BinaryImage pale(part.width(), part.height(), 0);
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x) pale.At(x, y) = page.At(part.left() + x, part.top() + y) < kPalestPrint ? 1 : 0;
  const Labelled pieces = FindComponents(pale, true);
  std::vector<bool> dark(pieces.Blobs.size(), false);
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x)
      if (const int label = pieces.Labels[static_cast<std::size_t>(y * part.width() + x)];
          label >= 0 && page.At(part.left() + x, part.top() + y) < kLightPrint)
        dark[static_cast<std::size_t>(label)] = true;
  for (std::size_t i = 0; i < pieces.Blobs.size(); ++i)
    if (!dark[i] && pieces.Blobs[i].Height() >= kBodyShare * letterHeight) return true;
  return false;
}

}  // namespace

GridLetterShapes SureLetterShapes(const std::vector<Glyph>& glyphs, const LetterReading& letters) {
  GridLetterShapes result;
  result.Small = letters.Small;
  result.Alphabet = letters.Alphabet;
  // A group's members that keep readings of their own (an O sure of itself among D's) lend the
  // group's shape nothing: each group's shape is drawn from the members read as one letter.
  std::map<std::pair<int, char32_t>, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < letters.Cells.size() && i < glyphs.size(); ++i) {
    const CellReading& cell = letters.Cells[i];
    if (cell.Letter && !cell.Uncertain && cell.Group >= 0 && !glyphs[i].IsEmpty())
      groups[{cell.Group, cell.Letter}].push_back(i);
  }
  for (const auto& [group, members] : groups) {
    std::vector<GlyphShape> shapes;
    for (std::size_t k = 0; k < members.size() && k < kShapedMembers; ++k) shapes.push_back(ShapeOf(glyphs[members[k]]));
    std::vector<const GlyphShape*> of;
    for (const GlyphShape& s : shapes) of.push_back(&s);
    GlyphShape mean = MeanShape(of);
    const char32_t letter = letters.Cells[members.front()].Letter;
    // The shape vouches for the letter only where the fonts at hand draw the letter nearly so (a
    // little farther than the reader asks of a group: the thin letters' proportions vary most).
    const float drawn = DistanceToLetter(mean, letter, letters.Small, kDrawnMatch + 1);
    if (drawn >= 0 && drawn <= kDrawnMatch) result.Shapes.emplace_back(letter, std::move(mean));
  }
  return result;
}

std::optional<ShapedList> ReadListByShapes(const ListText& text, const GridLetterShapes& shapes) {
  if (text.Page.IsEmpty() || shapes.Shapes.empty()) return std::nullopt;
  const BinaryImage ink = DarkerThan(text.Page, kLightPrint);
  const Labelled labelled = FindComponents(ink, true);
  std::vector<int> heights;
  for (const Blob& b : labelled.Blobs)
    if (b.Pixels >= kLeastSpeck && b.Height() >= 6) heights.push_back(b.Height());
  const double letterHeight = Median(heights);
  if (letterHeight <= 0) return std::nullopt;
  auto lines = LinesOf(GlyphsOf(labelled, letterHeight));
  // A glyph's shape is drawn when it is first compared, and kept.
  std::map<const ListGlyph*, GlyphShape> looks;
  const LookOfGlyph lookOf = [&](const ListGlyph& g) -> const GlyphShape& {
    auto [it, fresh] = looks.try_emplace(&g);
    if (fresh) it->second = ShapeOf(GlyphOf(g, labelled, ink.Width));
    return it->second;
  };
  if (!ReadGlyphs(lines, lookOf, shapes)) return std::nullopt;
  if (!shapes.Small) ReadLettersTheGridLacks(lines, labelled, ink.Width, shapes.Alphabet);

  // The list: the lines most of whose glyphs read, in letters of the size most read glyphs have,
  // and every line among them or close above or below them (an item in small letters or in
  // another face, a heading); lines elsewhere (titles, instructions, credits) are left out.
  std::vector<int> readHeights;
  for (const auto& line : lines)
    for (const ListGlyph& g : line)
      if (g.Letter) readHeights.push_back(g.Body.height());
  const double readHeight = Median(readHeights);
  QRect listed;
  for (const auto& line : lines)
    if (MostlyRead(line) && std::abs(BodyHeight(line, true) / readHeight - 1) < kAlikeHeight)
      for (const ListGlyph& g : line) listed |= g.Box;
  if (listed.isEmpty()) return std::nullopt;
  const int reach = static_cast<int>(kListLinesReach * readHeight);
  listed.adjust(0, -reach, 0, reach);
  ShapedList list;
  std::vector<Placed> placed;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    QRect box;
    for (const ListGlyph& g : lines[row]) box |= g.Box;
    if (!listed.intersects(box)) continue;
    // Print run together (a word struck out, letters that touch) is the engine's to read.
    if (std::any_of(lines[row].begin(), lines[row].end(), [&](const ListGlyph& g) { return g.Box.width() > kWidestGlyph * readHeight; }))
      return std::nullopt;
    ReadLine(lines[row], static_cast<int>(row), shapes.Small, placed, list.Marks);
  }
  const auto unread = std::count_if(placed.begin(), placed.end(), [](const Placed& p) { return p.Word.Text.empty(); });
  if (placed.size() < kLeastWords || static_cast<double>(unread) > kMostUnread * static_cast<double>(placed.size())) return std::nullopt;
  if (HasFaintPrint(text.Page, listed, readHeight)) return std::nullopt;
  for (OcrWord& word : Numbered(std::move(placed), text.Page.Width)) {
    if (!word.Text.empty()) {
      list.Words.push_back(std::move(word));
      continue;
    }
    const int margin = static_cast<int>(word.RowHeight / 2);
    word.Box.adjust(-margin, -margin, margin, margin);
    list.Unread.push_back(std::move(word));
  }
  return list;
}

}  // namespace glimmerset::picture
