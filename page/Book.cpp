// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Book.h"

#include <QPainter>
#include <memory>

#include "BookFrontMatter.h"
#include "BookKeys.h"
#include "PageBands.h"
#include "PageFonts.h"
#include "PageLayout.h"
#include "PageTexts.h"

namespace glimmerset::page {

using namespace layout;

namespace {

// The heading stands in the title band, under the title, between the two pictures.
constexpr double kHeadingTop = 28.5;
constexpr double kHeadingHeight = 7.0;
constexpr double kHeadingPoints = 13.0;
// The page number stands on the footer's line, in the footer's type, at the line's right end (the
// outer corner), well clear of the note before it: a number under the date would crowd it.

void PaintPuzzleHeading(QPainter& painter, const PageFrame& frame, const QString& heading) {
  painter.save();
  painter.setFont(frame.Font(HeadingFont(), kHeadingPoints));
  painter.setPen(Qt::black);
  // The heading's box runs from the left picture's right edge to the right picture's left edge.
  // elidedText cuts the heading with an ellipsis to that same width, turned into device units by
  // frame.Length, so a long title stops short of the right picture.
  const double left = kLeftPicture.Left + kLeftPicture.Width;
  painter.drawText(frame.Box(left, kTitleBandTop + kHeadingTop, kRightPicture.Left - left, kHeadingHeight),
                   Qt::AlignCenter | Qt::TextSingleLine,
                   painter.fontMetrics().elidedText(heading, Qt::ElideRight, qRound(frame.Length(kRightPicture.Left - left))));
  painter.restore();
}

void PaintPageNumber(QPainter& painter, const PageFrame& frame, int number) {
  painter.save();
  painter.setFont(frame.Font(AnswerFont(), kFooterPoints));
  painter.setPen(Qt::black);
  // The box starts at kNoteLeft and reaches the band's right end, and the number is right-aligned
  // in it, so it lands at the outer corner whatever its digit count.
  painter.drawText(frame.Box(kNoteLeft, frame.FooterTopMm() + kNoteTop, kBandWidth - kNoteLeft, kFooterHeight - kNoteTop),
                   Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, QString::number(number));
  painter.restore();
}

// The contents' lines shared out over pages of perPage lines.
std::vector<std::vector<ContentsLine>> ContentsPages(const std::vector<ContentsLine>& lines, int perPage) {
  std::vector<std::vector<ContentsLine>> pages;
  // The loop steps by perPage, and the last page takes what is left: 25 lines at 10 per page give
  // pages of 10, 10 and 5, and no lines give no pages. The step needs perPage above zero, which
  // ContentsLinesPerPage keeps with its floor of 1.
  for (std::size_t i = 0; i < lines.size(); i += static_cast<std::size_t>(perPage))
    pages.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(i),
                       lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), i + static_cast<std::size_t>(perPage))));
  return pages;
}

}  // namespace

QString BookHeading(int number, const QString& title) { return PageText(kBookPuzzleHeading).arg(number).arg(title); }

PageSet BookPageSet(std::vector<BookPuzzle> puzzles, BookOptions options, QString dateText) {
  // The puzzles go into a shared pointer, so every copy of the returned closure holds the one
  // vector.
  auto book = std::make_shared<const std::vector<BookPuzzle>>(std::move(puzzles));
  // All layout waits until the closure is called with the device and frame, because how many pages
  // each puzzle takes depends on the paper.
  return [book, options, dateText](const QPaintDevice& device, const PageFrame& frame) {
    const int count = static_cast<int>(book->size());
    std::vector<std::vector<PagePainting>> puzzlePages;
    std::vector<BookKey> keys;
    for (int i = 0; i < count; ++i) {
      const BookPuzzle& puzzle = (*book)[static_cast<std::size_t>(i)];
      const QString heading = BookHeading(i + 1, puzzle.Title);
      std::vector<PagePainting> pages = PuzzlePageSet(puzzle.Puzzle, dateText, options.Style)(device, frame);
      for (PagePainting& page : pages)
        page = [page = std::move(page), heading](QPainter& painter, const PageFrame& f) {
          page(painter, f);
          PaintPuzzleHeading(painter, f, heading);
        };
      puzzlePages.push_back(std::move(pages));
      keys.push_back({heading, puzzle.Key});
    }
    std::vector<PagePainting> keyPages = KeyPages(keys, options.KeysPerPage, options.Style, dateText, device, frame);

    // Numbering: the title page, the contents, the puzzles, the keys.
    const int titlePages = options.Title.isEmpty() ? 0 : 1;
    const bool withContents = count > kMostPuzzlesWithoutContents;
    const int perPage = ContentsLinesPerPage(frame);
    // This rounds up over count + 1 lines: one per puzzle plus the keys' line. For example, 59
    // puzzles at 30 lines per page give (60 + 29) / 30 = 2 pages.
    const int contentsPages = withContents ? (count + 1 + perPage - 1) / perPage : 0;
    std::vector<ContentsLine> contents;
    // Page numbers count from 1, after the title page and the contents. With a title page and one
    // contents page, the first puzzle falls on page 3.
    int next = titlePages + contentsPages + 1;
    for (int i = 0; i < count; ++i) {
      contents.push_back({QString::number(i + 1), (*book)[static_cast<std::size_t>(i)].Title, next});
      // Each puzzle advances next by the pages it took. The contents then agree with the final
      // numbering only because the pages are appended below in this same order: title, contents,
      // puzzles, keys.
      next += static_cast<int>(puzzlePages[static_cast<std::size_t>(i)].size());
    }
    if (!keyPages.empty()) contents.push_back({QString(), PageText(kKeysTitle), next});

    std::vector<PagePainting> pages;
    if (titlePages > 0)
      pages.push_back([title = options.Title, count, dateText](QPainter& painter, const PageFrame& f) {
        PaintTitlePage(painter, f, title, count, dateText);
      });
    if (withContents)
      for (std::vector<ContentsLine>& lines : ContentsPages(contents, perPage))
        pages.push_back([lines = std::move(lines), dateText](QPainter& painter, const PageFrame& f) {
          PaintContentsPage(painter, f, lines, dateText);
        });
    for (std::vector<PagePainting>& set : puzzlePages)
      for (PagePainting& page : set) pages.push_back(std::move(page));
    for (PagePainting& page : keyPages) pages.push_back(std::move(page));

    // Numbering comes last, so every page, the title and contents included, gets its 1-based
    // position in the finished book.
    for (std::size_t i = 0; i < pages.size(); ++i)
      pages[i] = [page = std::move(pages[i]), number = static_cast<int>(i) + 1](QPainter& painter, const PageFrame& f) {
        page(painter, f);
        PaintPageNumber(painter, f, number);
      };
    return pages;
  };
}

}  // namespace glimmerset::page
