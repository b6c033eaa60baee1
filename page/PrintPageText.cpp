// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintPageText.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "files/SmallLetters.h"

namespace glimmerset::page {

// A row of three cells C, A and T gives " C A T ", seven characters: a leading blank, then each
// cell's text followed by a blank.
std::string PrintedRow(const LetterGrid& grid, int row) {
  std::string line = " ";
  for (int col = 0; col < grid.ColCount(); ++col) {
    line += grid.Text(col, row);
    line += ' ';
  }
  return line;
}

std::size_t PrintedAnswerCount(std::size_t count) {
  constexpr auto most = static_cast<std::size_t>(kMostAnswerLines);
  // With 1000 answers all 1000 print; with 1001 only 999 do, which leaves the thousandth line for
  // MoreAnswersNote.
  return count <= most ? count : most - 1;
}

std::size_t PrintedBonusCount(std::size_t printed, std::size_t answers, std::size_t bonus) {
  constexpr auto most = static_cast<std::size_t>(kMostAnswerLines);
  if (answers + bonus <= most) return bonus;
  // Over the bound, the bonus words get what is left of 999 lines after the printed answers. For
  // example, 990 printed answers and 20 bonus words give 9, and 999 printed answers leave none.
  return std::min(bonus, most - 1 - std::min(printed, most - 1));
}

std::string MoreAnswersNote(std::size_t notPrinted) {
  return QCoreApplication::translate("PageTexts", "… and %1 more")
      .arg(QLocale().toString(static_cast<qulonglong>(notPrinted)))
      .toStdString();
}

std::array<std::vector<std::string>, 4> SplitAnswers(const std::vector<std::string>& answers) {
  std::array<int, 4> sizes = kColumnCapacity;
  const int count = static_cast<int>(answers.size());
  if (count > kUsualAnswerCapacity) {
    // A longer list is shared evenly, the first count % 4 columns taking one more: 45 answers give
    // 12, 11, 11 and 11.
    for (int column = 0; column < 4; ++column) sizes[static_cast<std::size_t>(column)] = count / 4 + (column < count % 4 ? 1 : 0);
  }
  std::array<std::vector<std::string>, 4> columns;
  auto next = answers.begin();
  for (std::size_t column = 0; column < 4; ++column) {
    // Clamping to what remains lets a short list leave later columns empty: 15 answers give 11, 4,
    // 0 and 0.
    const auto take = std::min<std::ptrdiff_t>(sizes[column], answers.end() - next);
    columns[column].assign(next, next + take);
    next += take;
  }
  return columns;
}

PrintPageText FillPrintPage(const LetterGrid& grid, const std::vector<AnswerLine>& answers, bool smallLetters) {
  const auto shown = [smallLetters](const std::string& text) { return smallLetters ? SmallLetters(text) : text; };
  PrintPageText page;
  page.GridLines.reserve(static_cast<std::size_t>(grid.RowCount()));
  for (int row = 0; row < grid.RowCount(); ++row) {
    page.GridLines.push_back(shown(PrintedRow(grid, row)));
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(grid.ColCount()));
    for (int col = 0; col < grid.ColCount(); ++col) cells.push_back(shown(grid.Text(col, row)));
    page.Cells.push_back(std::move(cells));
  }
  // The unshrunk height: 15 rows give 112.5 mm.
  page.GridHeightMm = kGridLineHeightMm * static_cast<double>(page.GridLines.size());

  // Only the answers the page can print are copied: a word list may hold millions.
  const std::size_t printed = PrintedAnswerCount(answers.size());
  std::vector<std::string> texts;
  texts.reserve(printed + 1);
  for (std::size_t i = 0; i < printed; ++i) texts.push_back(shown(answers[i].Text));
  // The note line is not passed through small letters, and it is shared out over the columns as
  // one more entry.
  if (printed < answers.size()) texts.push_back(MoreAnswersNote(answers.size() - printed));
  page.AnswerColumns = SplitAnswers(texts);
  return page;
}

}  // namespace glimmerset::page
