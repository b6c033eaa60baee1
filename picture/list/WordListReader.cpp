// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/list/WordListReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "picture/grid/Ink.h"
#include "picture/grid/Median.h"
#include "picture/load/DisjointSets.h"
#include "picture/list/ListPage.h"
#include "picture/grid/Rectifier.h"

namespace glimmerset::picture {

namespace {
constexpr double kTextHeight = 30;            // pixels the list's letters are drawn at
constexpr double kMostPixels = 4'000'000;     // the largest region handed to the engine
constexpr double kListDistance = 2.5;            // how far from the grid a list stands, in grid sizes
constexpr double kGridMargin = 0.15;          // cells around the grid taken as the grid's (its frame)
constexpr int kLeastLetter = 6;               // pixels: pieces lower are specks, not letters
constexpr double kShortestLetter = 0.5;       // letters' heights, of the print's middle one ...
constexpr double kTallestLetter = 2.0;        // ... that print left unread may have
constexpr std::size_t kLeastUnreadLetters = 8;   // letters left unread that are worth a second reading
constexpr std::size_t kMostUnreadPieces = 3000;  // more pieces left unread are a texture
constexpr double kLetterWidth = 0.7;          // a letter's width, as a share of its height, on the whole
constexpr double kSolid = 0.8;                // the share of its box a solid square of ink fills
constexpr double kLineGap = 1.5;              // letters' heights between the lines of one piece of print
constexpr int kCoarseSide = 200;              // the side of the coarse view the table is looked for in
constexpr double kTableShare = 0.15;          // the share of the picture a table the page lies on covers at least
constexpr double kTableDarkness = 0.4;        // ... and at most its brightness, as a share of the paper's
constexpr int kBlackPart = 64, kGreyPart = 192; // stretched levels below which print is black, or grey
constexpr double kSoftPrint = 0.4;            // a page with more grey print than this for each black pixel is soft
constexpr int kSharpenedPerLetter = 8;        // the sharpening's reach: this share of a letter's height
constexpr float kSureUnread = 60;             // the least confidence of words read in print passed over

// Whether most of the picture outside the grid is darker than middle grey.
bool MostlyDark(const GreyImage& image, const QRect& grid) {
  long dark = 0, counted = 0;
  const int left = std::clamp(grid.left(), 0, image.Width), right = std::clamp(grid.right() + 1, left, image.Width);
  for (int y = 0; y < image.Height; ++y) {
    const std::uint8_t* line = image.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width);
    auto count = [&](int from, int to) {
      counted += to - from;
      dark += std::count_if(line + from, line + to, [](std::uint8_t p) { return p < kDarkGrey; });
    };
    // The grid's columns are passed over in its rows.
    if (grid.isValid() && y >= grid.top() && y <= grid.bottom()) {
      count(0, left);
      count(right, image.Width);
    } else {
      count(0, image.Width);
    }
  }
  return 2 * dark > counted;
}

// Whether the picture outside the grid is a dark screen: mostly darker than middle grey, with no
// paper in its light part (a page photographed dim on a dark table has paper). The grid's light
// tiles are no paper either: the grid is filled with the grey of the ground just around it first.
bool DarkScreen(const GreyImage& image, const QRect& grid) {
  if (!MostlyDark(image, grid)) return false;
  const int rim = std::max(4, std::min(grid.width(), grid.height()) / 20);
  const QRect ring = grid.adjusted(-rim, -rim, rim, rim).intersected(QRect(0, 0, image.Width, image.Height));
  std::vector<double> ground;
  for (int y = ring.top(); y <= ring.bottom(); ++y)
    for (int x = ring.left(); x <= ring.right(); ++x)
      if (!grid.contains(x, y)) ground.push_back(image.At(x, y));
  const auto fill = static_cast<std::uint8_t>(ground.empty() ? 0 : Median(ground));
  GreyImage filled = image;
  for (int y = std::max(0, grid.top()); y <= std::min(image.Height - 1, grid.bottom()); ++y)
    for (int x = std::max(0, grid.left()); x <= std::min(image.Width - 1, grid.right()); ++x) filled.At(x, y) = fill;
  return !HoldsPaper(filled);
}

// The words of a part of the page, placed on the page.
std::vector<OcrWord> ReadPart(OcrEngine& engine, const GreyImage& page, const QRect& part, WordLayout layout, const CancelCheck& cancelled) {
  GreyImage crop(part.width(), part.height());
  for (int y = 0; y < part.height(); ++y)
    std::copy_n(page.Pixels.begin() + static_cast<std::ptrdiff_t>(part.top() + y) * page.Width + part.left(), part.width(),
                crop.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * part.width());
  std::vector<OcrWord> words = engine.ReadWords(crop, layout, cancelled);
  for (OcrWord& w : words) w.Box.translate(part.topLeft());
  return words;
}

// The table a page was photographed on, darker than the paper, made white: left as it is, it
// becomes a grain of specks once the light is evened out, and the engine takes the page for a
// picture and passes over the list. The table is the dark ground, in a coarse view, that reaches
// the picture's edge, covers a good share of it and is far darker than the paper (a shadow across
// the page is lighter, a dark bar or panel of a screen smaller).
void WhitenTable(GreyImage& page) {
  const int factor = std::max(1, std::max(page.Width, page.Height) / kCoarseSide);
  const GreyImage coarse = ShrunkBy(page, factor);
  const int split = OtsuThreshold(page);
  const Labelled dark = FindComponents(DarkerThan(coarse, split), true);
  // How bright the light part (the paper) and each dark piece are, on the whole.
  double light = 0, lightCount = 0;
  std::vector<double> sum(dark.Blobs.size(), 0);
  for (std::size_t i = 0; i < coarse.Pixels.size(); ++i) {
    if (const int label = dark.Labels[i]; label >= 0) sum[static_cast<std::size_t>(label)] += coarse.Pixels[i];
    else light += coarse.Pixels[i], ++lightCount;
  }
  if (lightCount == 0) return;
  light /= lightCount;
  std::vector<bool> table(dark.Blobs.size(), false);
  for (std::size_t i = 0; i < dark.Blobs.size(); ++i) {
    const Blob& b = dark.Blobs[i];
    const bool edge = b.Left == 0 || b.Top == 0 || b.Right == coarse.Width - 1 || b.Bottom == coarse.Height - 1;
    // A shadow across the paper is a good deal lighter than a table seen beside dim paper.
    const bool darkest = sum[i] / b.Pixels < kTableDarkness * light;
    table[i] = edge && darkest && b.Pixels >= kTableShare * static_cast<double>(coarse.Pixels.size());
  }
  if (std::none_of(table.begin(), table.end(), [](bool t) { return t; })) return;
  for (int y = 0; y < page.Height; ++y)
    for (int x = 0; x < page.Width; ++x) {
      const int cx = std::min(coarse.Width - 1, x / factor), cy = std::min(coarse.Height - 1, y / factor);
      const int label = dark.Labels[static_cast<std::size_t>(cy) * static_cast<std::size_t>(coarse.Width) + static_cast<std::size_t>(cx)];
      if (label >= 0 && table[static_cast<std::size_t>(label)]) page.At(x, y) = 255;
    }
}


// The height most pieces of ink share, give or take a pixel: the letters' (the median is pulled
// away where a frame's dashes and pictures are many); 0 for none.
double CommonestHeight(const std::vector<Blob>& blobs) {
  std::map<int, int> count;
  for (const Blob& b : blobs)
    if (b.Height() >= kLeastLetter) ++count[b.Height()];
  int best = 0, most = 0;
  for (const auto& [height, n] : count) {
    const int near = n + (count.count(height - 1) ? count.at(height - 1) : 0) + (count.count(height + 1) ? count.at(height + 1) : 0);
    if (near > most) most = near, best = height;
  }
  return best;
}

// The grey levels of an evened-out page stretched so its ink is black and its paper pure white.
std::array<std::uint8_t, 256> StretchOf(const GreyImage& page) {
  const int ink = InkThreshold(page), black = ink / 2, white = (ink + kEvenedPaper) / 2;
  std::array<std::uint8_t, 256> stretched{};
  for (int v = 0; v < 256; ++v)
    stretched[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(std::clamp(255 * (v - black) / std::max(1, white - black), 0, 255));
  return stretched;
}

}  // namespace

double PrintSoftness(const GreyImage& page) {
  const std::array<std::uint8_t, 256> stretched = StretchOf(page);
  long black = 0, grey = 0;
  for (const std::uint8_t p : page.Pixels) {
    const std::uint8_t v = stretched[p];
    black += v < kBlackPart ? 1 : 0;
    grey += v >= kBlackPart && v < kGreyPart ? 1 : 0;
  }
  return black > 0 ? static_cast<double>(grey) / static_cast<double>(black) : 0.0;
}

std::vector<QRect> PrintLeftUnread(const GreyImage& page, const std::vector<OcrWord>& words) {
  // Light print counts too: the words a game has crossed off its list are printed pale.
  const Labelled pieces = FindComponents(DarkerThan(page, kLightPrint), false);
  const double letter = CommonestHeight(pieces.Blobs);
  if (letter <= 0) return {};
  std::vector<QRect> unread;
  std::vector<std::size_t> letters;  // how many letters each piece holds: blurred print runs together
  for (const Blob& b : pieces.Blobs) {
    if (b.Height() < kShortestLetter * letter || b.Height() > kTallestLetter * letter) continue;
    // A square of solid ink (a dashed frame's, a bullet) is no letter.
    const double fill = static_cast<double>(b.Pixels) / (static_cast<double>(b.Width()) * b.Height());
    if (fill > kSolid && b.Width() > kShortestLetter * b.Height() && b.Height() > kShortestLetter * b.Width()) continue;
    const QPoint middle(static_cast<int>(b.CentreX()), static_cast<int>(b.CentreY()));
    const int near = static_cast<int>(0.3 * letter);
    if (std::any_of(words.begin(), words.end(), [&](const OcrWord& w) { return w.Box.adjusted(-near, -near, near, near).contains(middle); }))
      continue;
    unread.emplace_back(QPoint(b.Left, b.Top), QPoint(b.Right, b.Bottom));
    letters.push_back(std::max<std::size_t>(1, static_cast<std::size_t>(b.Width() / (kLetterWidth * b.Height()))));
  }
  if (unread.size() > kMostUnreadPieces) return {};  // a texture (a table's grain, a photo), not print
  DisjointSets groups(unread.size());
  const int across = static_cast<int>(letter), down = static_cast<int>(kLineGap * letter);
  for (std::size_t i = 0; i < unread.size(); ++i)
    for (std::size_t j = i + 1; j < unread.size(); ++j)
      if (unread[i].adjusted(-across, -down, across, down).intersects(unread[j])) groups.Join(i, j);
  std::map<std::size_t, std::pair<QRect, std::size_t>> areas;
  for (std::size_t i = 0; i < unread.size(); ++i) {
    auto& [area, count] = areas[groups.SetOf(i)];
    area |= unread[i];
    count += letters[i];
  }
  // A line of specks down the page (a rule the threshold broke up) is no print either.
  std::vector<QRect> result;
  const int margin = static_cast<int>(0.5 * letter);
  for (const auto& [set, area] : areas)
    if (area.second >= kLeastUnreadLetters && area.first.width() >= letter) result.push_back(area.first.adjusted(-margin, -margin, margin, margin));
  return result;
}

ListText ListPageOf(const GreyImage& source, const Homography& toSource, int rows, int cols, const std::vector<Blob>& blobs, int shrink) {
  const auto toGrid = toSource.Inverted();
  if (!toGrid) return {};
  // Print further from the grid than a grid and a bit is another puzzle's or the page's.
  const double reach = kListDistance * std::max(rows, cols) + 4;
  std::vector<double> heights;
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  const int width = source.Width / shrink, height = source.Height / shrink;
  for (const Blob& b : blobs) {
    if (b.Height() < 3 || b.Pixels < 6 || b.Height() > height / 4 || b.Width() > width / 3) continue;
    if (b.Left <= 1 || b.Top <= 1 || b.Right >= width - 2 || b.Bottom >= height - 2) continue;  // the scanner's edge
    const QPointF q = toGrid->Map(b.CentreX() * shrink, b.CentreY() * shrink);
    if (q.x() < -0.5 - reach || q.x() > cols - 0.5 + reach || q.y() < -0.5 - reach || q.y() > rows - 0.5 + reach) continue;
    if (q.x() > -0.5 - kGridMargin && q.x() < cols - 0.5 + kGridMargin && q.y() > -0.5 - kGridMargin && q.y() < rows - 0.5 + kGridMargin)
      continue;
    const double pitch = SourcePitch(toSource, q.x(), q.y());
    if (pitch <= 0) continue;
    const double h = b.Height() * shrink / pitch;
    heights.push_back(h);
    // The corners of the blob in the grid's plane.
    for (const QPointF corner : {QPointF(b.Left, b.Top), QPointF(b.Right + 1, b.Top), QPointF(b.Left, b.Bottom + 1),
                                 QPointF(b.Right + 1, b.Bottom + 1)}) {
      const QPointF g = toGrid->Map(corner.x() * shrink, corner.y() * shrink);
      left = std::min(left, g.x()), right = std::max(right, g.x());
      top = std::min(top, g.y()), bottom = std::max(bottom, g.y());
    }
  }
  if (heights.size() < 2) return {};
  const double letter = Median(heights);
  if (letter <= 0) return {};
  const QRectF region(QPointF(std::max(left, -0.5 - reach) - letter, std::max(top, -0.5 - reach) - letter),
                      QPointF(std::min(right, cols - 0.5 + reach) + letter, std::min(bottom, rows - 0.5 + reach) + letter));
  double perCell = std::min(kTextHeight / letter, 3.0 * SourcePitch(toSource, cols / 2.0, rows / 2.0));
  const double pixels = region.width() * region.height() * perCell * perCell;
  if (pixels > kMostPixels) perCell *= std::sqrt(kMostPixels / pixels);
  GreyImage page = RectifyBySamples(source, toSource, region, perCell);
  const int gx0 = std::max(0, static_cast<int>((-0.5 - kGridMargin - region.left()) * perCell));
  const int gy0 = std::max(0, static_cast<int>((-0.5 - kGridMargin - region.top()) * perCell));
  const int gx1 = std::min(page.Width, static_cast<int>((cols - 0.5 + kGridMargin - region.left()) * perCell) + 1);
  const int gy1 = std::min(page.Height, static_cast<int>((rows - 0.5 + kGridMargin - region.top()) * perCell) + 1);
  const QRect grid(QPoint(gx0, gy0), QPoint(gx1 - 1, gy1 - 1));
  // A dark page (an app's dark screen) has light print: it is turned over first.
  if (DarkScreen(page, grid)) TurnOver(page);
  WhitenTable(page);
  // The engine reads the letters' grey edges better than a threshold's steps: the page is evened
  // out and stretched so its paper is pure white (as the blanked grid is, or the engine takes
  // the blank for a picture and the list beside it for part of it), and the engine picks its own
  // threshold.
  page = EvenedOut(page);
  // Print out of focus (a soft photo) runs together for the engine: it is sharpened first.
  if (PrintSoftness(page) > kSoftPrint) page = Sharpened(page, std::max(1, static_cast<int>(letter * perCell / kSharpenedPerLetter)));
  const std::array<std::uint8_t, 256> stretched = StretchOf(page);
  for (auto& p : page.Pixels) p = stretched[p];
  // The grid is blanked out.
  for (int y = gy0; y < gy1; ++y)
    for (int x = gx0; x < gx1; ++x) page.At(x, y) = 255;
  const double textHeight = letter * perCell;
  TurnButtonsOver(page, textHeight);
  const std::vector<QRect> frameStarts = RemoveLongLines(page, textHeight);
  RemoveSpecks(page, textHeight);
  ListText text;
  text.Marks = RemoveItemMarks(page, textHeight);
  text.Marks.insert(text.Marks.end(), frameStarts.begin(), frameStarts.end());
  text.Page = std::move(page);
  return text;
}

std::vector<OcrWord> ReadListText(OcrEngine& engine, const ListText& text, const QRect& area, const CancelCheck& cancelled) {
  if (text.Page.IsEmpty()) return {};
  const QRect whole(0, 0, text.Page.Width, text.Page.Height);
  const QRect part = area.isEmpty() ? whole : area.intersected(whole);
  if (part.isEmpty()) return {};
  if (part != whole) return ReadPart(engine, text.Page, part, WordLayout::Page, cancelled);
  std::vector<OcrWord> words = engine.ReadWords(text.Page, WordLayout::Page, cancelled);
  // What the engine passed over is read on its own as one block, its lines and blocks after the
  // others.
  int lines = 0, blocks = 0;
  for (const OcrWord& w : words) lines = std::max(lines, w.Line + 1), blocks = std::max(blocks, w.Block + 1);
  for (const QRect& unread : PrintLeftUnread(text.Page, words)) {
    int moreLines = 0;
    for (OcrWord& w : ReadPart(engine, text.Page, unread.intersected(whole), WordLayout::Block, cancelled)) {
      if (w.Confidence < kSureUnread) continue;  // what the page layout rightly passed over: pictures, specks
      moreLines = std::max(moreLines, w.Line + 1);
      w.Line += lines, w.Block = blocks;
      words.push_back(std::move(w));
    }
    lines += moreLines, ++blocks;
  }
  return words;
}

}  // namespace glimmerset::picture
