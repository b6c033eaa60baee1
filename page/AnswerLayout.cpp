// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "PageBands.h"
#include "PageFonts.h"
#include "PageLayout.h"
#include "PrintPageText.h"

namespace glimmerset::page {

using namespace layout;

namespace {

constexpr int kUsualLines = 11;
constexpr double kUsualLineHeightMm = kAnswersHeight / kUsualLines;
constexpr double kPointStep = 0.5;

// Where the columns stand and how wide a line each may take.
struct ColumnPlaces {
  std::vector<double> Lefts;
  std::vector<bool> Centred;
  std::vector<double> Room;
};

ColumnPlaces PageColumns(double leadMm) {
  ColumnPlaces places;
  for (std::size_t c = 0; c < kAnswerLefts.size(); ++c) {
    places.Lefts.push_back(kAnswerLefts[c]);
    places.Centred.push_back(kAnswerCentred[c]);
    const bool last = c + 1 == kAnswerLefts.size();
    // The next column's swatch stands before its text, in this column's room.
    places.Room.push_back(last ? kBandWidth - kAnswerLefts[c] : kAnswerLefts[c + 1] - kAnswerLefts[c] - kAnswerGap - leadMm);
  }
  return places;
}

// count columns of equal width from the first column's place to the right margin, left-aligned.
ColumnPlaces EvenColumns(int count, double leadMm) {
  ColumnPlaces places;
  const double first = kAnswerLefts.front();
  const double width = (kBandWidth - first) / count;
  for (int c = 0; c < count; ++c) {
    places.Lefts.push_back(first + width * c);
    places.Centred.push_back(false);
    places.Room.push_back(c + 1 == count ? width : width - kAnswerGap - leadMm);
  }
  return places;
}

// Shares count entries from first over the columns in order, the first columns one more where
// they do not divide evenly.
std::vector<std::vector<int>> ShareOut(int first, int count, int columns) {
  std::vector<std::vector<int>> shared(static_cast<std::size_t>(columns));
  int next = first;
  for (int c = 0; c < columns; ++c) {
    const int take = count / columns + (c < count % columns ? 1 : 0);
    for (int k = 0; k < take; ++k) shared[static_cast<std::size_t>(c)].push_back(next++);
  }
  return shared;
}

class Setter {
 public:
  Setter(const QStringList& entries, const QPaintDevice& device, const PageFrame& frame, double leadShare,
         const ListSetting& setting)
      : entries_(entries), device_(device), leadShare_(leadShare), setting_(setting) {
    // The answers end above the footer's writing, on any paper.
    const double bottom = frame.FooterTopMm() + kCreatedTop - 0.5;
    firstTop_ = setting.TopMm.value_or(kGridBandTop + kAnswersTop);
    // Below the grid the list keeps out of the footer's band, so on a shorter paper (US Letter) it
    // stands clear of the footer as it does on A4.
    firstHeight_ = setting.TopMm ? std::max(0.0, bottom - firstTop_) : std::min(kAnswersHeight, frame.FooterTopMm() - firstTop_);
    nextHeight_ = bottom - kContinuationTop;
  }

  std::vector<AnswerBlock> Layout() {
    const int count = static_cast<int>(entries_.size());
    if (count == 0) return {AnswerBlock{firstTop_, setting_.Points, LineHeight(setting_.Points), {}, setting_.Face}};
    if (!setting_.TopMm)
      if (auto blocks = OnePage()) return *blocks;
    if (auto blocks = Paged(0)) return *blocks;
    for (int columns = 4; columns >= 1; --columns)
      if (auto blocks = Paged(columns)) return *blocks;
    return Blocks(EvenColumns(1, 0), setting_.MinimumPoints);  // answers of a length no grid holds
  }

 private:
  // The list on its own page as the page has always set it: 11, 10, 10 and 10 lines at 10 pt, a
  // longer list shared evenly with the lines and type shrunk alike, down to 8 pt.
  std::optional<std::vector<AnswerBlock>> OnePage() {
    std::vector<std::string> placeholders(static_cast<std::size_t>(entries_.size()));
    const auto split = SplitAnswers(placeholders);
    std::size_t longest = 0;
    for (const auto& column : split) longest = std::max(longest, column.size());
    const int lines = std::max(kUsualLines, static_cast<int>(longest));
    const double points = setting_.Points * kUsualLines / lines;
    if (points < setting_.MinimumPoints - 1e-9) return std::nullopt;
    AnswerBlock block{firstTop_, points, firstHeight_ / lines, {}, setting_.Face};
    const ColumnPlaces places = PageColumns(leadShare_ * block.LineHeightMm);
    int next = 0;
    for (std::size_t c = 0; c < split.size(); ++c) {
      AnswerColumn column{places.Lefts[c], places.Centred[c], {}};
      for (std::size_t k = 0; k < split[c].size(); ++k) column.Entries.push_back(next++);
      block.Columns.push_back(std::move(column));
    }
    // A wide answer takes a smaller type, the lines keeping their places.
    for (double p = points; p >= setting_.MinimumPoints - 1e-9; p -= kPointStep) {
      block.Points = p;
      if (Fits(block, places)) return std::vector<AnswerBlock>{block};
    }
    return std::nullopt;
  }

  // The list over as many pages as it needs, at the largest type from 10 to 8 pt (or the
  // setting's own sizes) that fits the columns' room: the page's own four columns, or evenColumns
  // columns of equal width.
  std::optional<std::vector<AnswerBlock>> Paged(int evenColumns) {
    for (double p = setting_.Points; p >= setting_.MinimumPoints - 1e-9; p -= kPointStep) {
      const double lineHeight = LineHeight(p);
      const double lead = leadShare_ * lineHeight;
      const ColumnPlaces places = evenColumns == 0 ? PageColumns(lead) : EvenColumns(evenColumns, lead);
      std::vector<AnswerBlock> blocks = Blocks(places, p);
      if (std::all_of(blocks.begin(), blocks.end(), [&](const AnswerBlock& b) { return Fits(b, places); })) return blocks;
    }
    return std::nullopt;
  }

  static double LineHeight(double points) { return kUsualLineHeightMm * points / kAnswerPoints; }

  std::vector<AnswerBlock> Blocks(const ColumnPlaces& places, double points) const {
    const double lineHeight = LineHeight(points);
    const int columns = static_cast<int>(places.Lefts.size());
    const int count = static_cast<int>(entries_.size());
    std::vector<AnswerBlock> blocks;
    for (int first = 0; first < count || blocks.empty();) {
      const bool firstPage = blocks.empty();
      const double height = firstPage ? firstHeight_ : nextHeight_;
      // Only a list with a place of its own may leave the puzzle's page to the grid.
      const int least = firstPage && setting_.TopMm ? 0 : 1;
      const int perColumn = std::max(least, static_cast<int>(std::floor(height / lineHeight + 1e-9)));
      const int take = std::min(count - first, perColumn * columns);
      AnswerBlock block{firstPage ? firstTop_ : kContinuationTop, points, lineHeight, {}, setting_.Face};
      const auto shared = ShareOut(first, take, columns);
      for (int c = 0; c < columns; ++c)
        block.Columns.push_back({places.Lefts[static_cast<std::size_t>(c)], places.Centred[static_cast<std::size_t>(c)],
                                 shared[static_cast<std::size_t>(c)]});
      blocks.push_back(std::move(block));
      first += take;
    }
    return blocks;
  }

  bool Fits(const AnswerBlock& block, const ColumnPlaces& places) const {
    const QFontMetricsF metrics(Sized(setting_.Face, block.Points), &device_);
    const double pxPerMm = device_.logicalDpiX() / 25.4;
    for (std::size_t c = 0; c < block.Columns.size(); ++c)
      for (int entry : block.Columns[c].Entries)
        if (metrics.horizontalAdvance(entries_[entry]) / pxPerMm > places.Room[c]) return false;
    return true;
  }

  const QStringList& entries_;
  const QPaintDevice& device_;
  double leadShare_;
  const ListSetting& setting_;
  double firstTop_ = 0;
  double firstHeight_ = 0;
  double nextHeight_ = 0;
};

}  // namespace

ListSetting PageListSetting() { return PageListSetting(AnswerFont()); }

ListSetting PageListSetting(const QFont& face) { return {face, kAnswerPoints, kMinimumAnswerPoints, std::nullopt}; }

std::vector<AnswerBlock> LayoutAnswers(const QStringList& entries, const QPaintDevice& device, const PageFrame& frame,
                                       double leadShare, const ListSetting& setting) {
  return Setter(entries, device, frame, leadShare, setting).Layout();
}

void PaintAnswerBlock(QPainter& painter, const PageFrame& frame, const AnswerBlock& block, const QStringList& entries,
                      const EntryShown& shown) {
  const QFont font = Sized(block.Face, block.Points);
  const QFontMetricsF metrics(font, painter.device());
  const double pxPerMm = painter.device()->logicalDpiX() / 25.4;
  painter.setFont(frame.Font(font, block.Points));
  for (const AnswerColumn& column : block.Columns) {
    double width = 0;
    for (int entry : column.Entries) width = std::max(width, metrics.horizontalAdvance(entries[entry]) / pxPerMm);
    const Qt::Alignment align = (column.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    for (std::size_t i = 0; i < column.Entries.size(); ++i) {
      const QRectF line = frame.Box(column.LeftMm, block.TopMm + block.LineHeightMm * static_cast<double>(i), width, block.LineHeightMm);
      QRectF drawn;
      painter.setPen(Qt::black);
      painter.drawText(line, align | Qt::TextSingleLine | Qt::TextDontClip, entries[column.Entries[i]], &drawn);
      if (shown) shown(column.Entries[i], drawn);
    }
  }
}

}  // namespace glimmerset::page
