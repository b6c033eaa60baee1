// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerKeyPage.h"

#include <QPainter>

#include "GridCells.h"
#include "PageBands.h"
#include "PageFonts.h"
#include "PageLayout.h"
#include "PageTexts.h"
#include "PuzzlePage.h"
#include "core/MadeGrid.h"
#include "files/MakerSetup.h"
#include "files/SmallLetters.h"

namespace glimmerset::page {

using namespace layout;

namespace {

// The hidden message's line under the key's title.
constexpr double kMessageTop = 28.5;
// The height of the message's box, and the type size it starts at before any shrinking.
constexpr double kMessageHeight = 6.0;
constexpr double kMessagePoints = 11.0;

// The arrow of the direction from a word's first letter to its second.
QString Arrow(const AnswerPlace& place) {
  // Fewer than two cells give no direction, so such a place gets no arrow.
  if (place.Cells.size() < 2) return {};
  const int dc = place.Cells[1].Col - place.Cells[0].Col;
  const int dr = place.Cells[1].Row - place.Cells[0].Row;
  // The table is indexed by dr + 1 and dc + 1, so its first row points up. For example, dc = 1 and
  // dr = -1 picks the up-right arrow, and equal cells pick the empty centre.
  static const char16_t* const arrows[3][3] = {{u"\u2196", u"\u2191", u"\u2197"},
                                               {u"\u2190", u"", u"\u2192"},
                                               {u"\u2199", u"\u2193", u"\u2198"}};
  // Steps longer than one cell fall outside the table and give no arrow.
  if (dc < -1 || dc > 1 || dr < -1 || dr > 1) return {};
  return QString::fromUtf16(arrows[dr + 1][dc + 1]);
}

// The hidden message under the key's title, between the two pictures, narrowed to fit.
void PaintMessageLine(QPainter& painter, const PageFrame& frame, const QString& message) {
  // With no message, neither the label nor the line is painted.
  if (message.isEmpty()) return;
  const QString text = PageText(kMessageLabel) + message;
  const QFont font = Sized(HeadingFont(), kMessagePoints);
  // The room is the gap between the two pictures less 4.
  const double room = kRightPicture.Left - (kLeftPicture.Left + kLeftPicture.Width) - 4;
  const double width = WidestMm({text.toStdString()}, font, *painter.device());
  double points = kMessagePoints;
  // The type shrinks in proportion to the overflow but stays at 6 points or more; a width of 80 in
  // a room of 60 gives 11 × 60 / 80 = 8.25 points.
  if (width > room) points = std::max(6.0, kMessagePoints * room / width);
  painter.setFont(frame.Font(font, points));
  painter.setPen(Qt::black);
  painter.drawText(frame.Box(0, kTitleBandTop + kMessageTop, kBandWidth, kMessageHeight), Qt::AlignCenter | Qt::TextSingleLine, text);
}

}  // namespace

namespace {

// KeyEntry and the bonus mark both use this, so the word's length in an entry is measured on the
// same shown text.
QString ShownWord(const AnswerPlace& place, bool smallLetters) {
  const QString word = QString::fromStdString(place.Text);
  return smallLetters ? SmallLetters(word) : word;
}

}  // namespace

QString KeyEntry(const AnswerPlace& place, bool smallLetters) {
  const QString word = ShownWord(place, smallLetters);
  // A word that is not present, or has no cells, gets only the missing mark and no position.
  if (!place.Present || place.Cells.empty()) return word + PageText(kMissingMark);
  const GridPos first = place.Cells.front();
  // Rows and columns are counted from 1, so Row 2, Col 6 prints as "r3 c7".
  QString entry = QStringLiteral("%1 r%2 c%3").arg(word).arg(first.Row + 1).arg(first.Col + 1);
  const QString arrow = Arrow(place);
  if (!arrow.isEmpty()) entry += QLatin1Char(' ') + arrow;
  return entry;
}

AnswerKeyText MakeAnswerKey(const LetterGrid& grid, const std::vector<AnswerLine>& answers, const HiddenExtras& hidden) {
  AnswerKeyText key;
  key.Page = FillPrintPage(grid, answers, hidden.SmallLetters);
  // The key solves and rings only the answers and bonus words its list prints: the bonus words
  // share the answers' bound, the last line then telling how many more there are of both.
  const std::size_t printed = PrintedAnswerCount(answers.size());
  const std::size_t bonusPrinted = PrintedBonusCount(printed, answers.size(), hidden.Bonus.size());
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < printed; ++i) texts.push_back(answers[i].Text);
  texts.insert(texts.end(), hidden.Bonus.begin(), hidden.Bonus.begin() + static_cast<std::ptrdiff_t>(bonusPrinted));
  // Answers and bonus words are solved in one call, and the places come back in the same order, so
  // the first printed places are the answers and the rest are the bonus words.
  std::vector<AnswerPlace> places = SolvePuzzle(grid, texts);
  key.Bonus.assign(places.begin() + static_cast<std::ptrdiff_t>(printed), places.end());
  places.resize(printed);
  key.Answers = std::move(places);
  const bool small = hidden.SmallLetters;
  for (const AnswerPlace& answer : key.Answers) key.Entries << KeyEntry(answer, small);
  for (const AnswerPlace& bonus : key.Bonus) {
    // The bonus mark goes right after the shown word, before its position or missing mark: "EMU r2
    // c4 →" becomes "EMU", the mark, then " r2 c4 →".
    const qsizetype wordEnd = ShownWord(bonus, small).size();
    const QString entry = KeyEntry(bonus, small);
    key.Entries << entry.left(wordEnd) + PageText(kBonusMark) + entry.mid(wordEnd);
  }
  // The note on the answers not printed comes last, after the entries that take colours.
  const std::size_t notPrinted = answers.size() - printed + hidden.Bonus.size() - bonusPrinted;
  if (notPrinted > 0) key.Entries << QString::fromStdString(MoreAnswersNote(notPrinted));

  key.Message = QString::fromStdString(hidden.Message);
  // The cells of every placed answer, then every bonus word, are passed along with the message's
  // letters.
  std::vector<std::vector<GridPos>> words;
  for (const auto* list : {&key.Answers, &key.Bonus})
    for (const AnswerPlace& place : *list) words.push_back(place.Cells);
  key.MessageCells = HiddenMessageCells(grid, words, MessageLetters(QString::fromStdString(hidden.Message)));
  return key;
}

namespace {

void PaintKeyFirstPage(QPainter& painter, const PageFrame& frame, const AnswerKeyText& key, const AnswerBlock& list,
                       const QString& dateText, const PageStyle& style) {
  // save and restore keep the antialiasing and the fonts set here from reaching later painting on
  // the same painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintTitleBand(painter, frame, key.Title.isEmpty() ? PageText(kKeyTitle) : key.Title);
  PaintMessageLine(painter, frame, key.Message);

  // The grid block is laid out from the page's own grid lines on this device, so the key's cells
  // match the printed puzzle's.
  const GridBlockLayout block = LayoutGridBlock(key.Page.GridLines, *painter.device());
  const GridCells cells = GridCells::OfBlock(frame, block, key.Page.GridLines, *painter.device());
  PaintKeyGrid(painter, frame, cells, key, GridFace(style), block.Points, style.Key);
  PaintGridFrame(painter, frame, block);

  PaintAnswerBlock(painter, frame, list, key.Entries, KeySwatches(painter, frame, key, list.LineHeightMm));
  PaintFooter(painter, frame, dateText, PageText(kKeyNote));
  painter.restore();
}

}  // namespace

void PaintAnswerKeyPage(QPainter& painter, const PageFrame& frame, const AnswerKeyText& key, const QString& dateText,
                        const PageStyle& style) {
  // The whole list is laid out, but only its first block is painted here; AnswerKeyPageSet paints
  // the rest on continuation pages.
  const std::vector<AnswerBlock> blocks = LayoutAnswers(key.Entries, *painter.device(), frame, kSwatchLeadShare, PageListSetting(ListFace(style)));
  PaintKeyFirstPage(painter, frame, key, blocks.front(), dateText, style);
}

PageSet AnswerKeyPageSet(const AnswerKeyText& key, const QString& dateText, const PageStyle& style) {
  // The lambda copies the key, date and style, so the page set outlives its arguments; the list is
  // laid out anew for each device and frame it is given.
  return [key, dateText, style](const QPaintDevice& device, const PageFrame& frame) {
    const std::vector<AnswerBlock> blocks = LayoutAnswers(key.Entries, device, frame, kSwatchLeadShare, PageListSetting(ListFace(style)));
    std::vector<PagePainting> pages;
    pages.push_back([key, block = blocks.front(), dateText, style](QPainter& painter, const PageFrame& f) {
      PaintKeyFirstPage(painter, f, key, block, dateText, style);
    });
    // Each block after the first gets its own continuation page, with the same title fallback,
    // note and swatches.
    for (std::size_t i = 1; i < blocks.size(); ++i)
      pages.push_back([key, block = blocks[i], dateText](QPainter& painter, const PageFrame& f) {
        PaintContinuationPage(painter, f, key.Title.isEmpty() ? PageText(kKeyTitle) : key.Title, block, key.Entries, dateText,
                              PageText(kKeyNote), KeySwatches(painter, f, key, block.LineHeightMm));
      });
    return pages;
  };
}

}  // namespace glimmerset::page
