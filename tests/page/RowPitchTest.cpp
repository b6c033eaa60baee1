// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of a printed grid stands on one pitch, whatever letters it holds: a row with ẞ, which
// many faces lack and take from another, sits where a row of plain capitals would, and so does
// the ẞ itself, on the puzzle's page, its answer key, large print and a typeface of the user's.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "page/AnswerKeyPage.h"
#include "page/PageStyle.h"
#include "page/PdfExport.h"
#include "page/PrintPageText.h"
#include "page/PuzzlePage.h"
#include "tests/page/PageTestSupport.h"
#include "tests/page/PdfProbe.h"

using namespace glimmerset;
using namespace glimmerset::page;
using namespace glimmerset::testing;

namespace {

// Rows 1 and 3 hold ẞ; every letter of the grid appears once, so each word of the PDF is a cell.
const std::vector<std::vector<std::string>> kRows = {
    {"A", "B", "C", "D"}, {"E", "ẞ", "F", "G"}, {"H", "I", "J", "K"}, {"L", "M", "ẞ", "N"}, {"O", "P", "Q", "R"}};

LetterGrid SharpSGrid() {
  LetterGrid grid(static_cast<int>(kRows.size()), static_cast<int>(kRows[0].size()));
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetText(c, r, kRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  return grid;
}

TEST(RowPitch, RowsWithSharpSKeepThePitchOfTheOthers) {
  const struct {
    const char* name;
    bool key;
    PageStyle style;
  } cases[] = {
      {"page", false, {}},
      {"key", true, {}},
      {"large print", false, {true, {}, KeyLetters::All}},
      // OpenDyslexic has no ẞ: it comes from another face, with other heights
      {"own typeface", false, {false, QStringLiteral("OpenDyslexic"), KeyLetters::All}},
      {"own typeface's key", true, {false, QStringLiteral("OpenDyslexic"), KeyLetters::All}},
      {"large print in own typeface", false, {true, QStringLiteral("OpenDyslexic"), KeyLetters::All}},
  };
  if (InstalledTypeface(QStringLiteral("OpenDyslexic")).isEmpty()) GTEST_SKIP() << "fonts-opendyslexic is not installed";
  QTemporaryDir dir;
  const LetterGrid grid = SharpSGrid();
  const std::vector<AnswerLine> answers = Lines({"ABCD", "HIJK"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
    const PrintPageText text = FillPrintPage(grid, answers);
    WritePdf(path, {c.key ? AnswerKeyPageSet(MakeAnswerKey(grid, answers), QStringLiteral("date"), c.style)
                          : PuzzlePageSet(text, QStringLiteral("date"), c.style)});
    const std::vector<PdfWord> words = PdfWords(path);
    // The top and bottom of each row's plain letters, and each ẞ.
    std::vector<double> rowTops, rowBottoms;
    // Letters of a face that sets them close may come back as one word ("QR"): each letter of the
    // grid is found in the words of the grid's lines, with its word's height.
    std::vector<PdfWord> sharpS;
    std::map<QString, std::vector<PdfWord>> byLetter;
    for (const PdfWord& word : words)
      if (word.Text.size() <= 2)
        for (const QChar letter : word.Text) (letter == QChar(0x1E9E) ? sharpS : byLetter[letter]).push_back(word);
    for (const auto& row : kRows) {
      std::vector<PdfWord> letters;
      for (const std::string& letter : row) {
        if (letter == "ẞ") continue;
        const auto& found = byLetter[QString::fromStdString(letter)];
        ASSERT_EQ(found.size(), 1u) << letter;
        letters.push_back(found[0]);
      }
      for (const PdfWord& letter : letters) EXPECT_NEAR(letter.Bottom, letters.front().Bottom, 0.05) << "a row stays level";
      rowTops.push_back(letters.front().Top);
      rowBottoms.push_back(letters.front().Bottom);
    }
    const double pitch = rowBottoms[1] - rowBottoms[0];
    EXPECT_GT(pitch, 1.0);
    for (std::size_t r = 1; r < rowBottoms.size(); ++r)
      EXPECT_NEAR(rowBottoms[r] - rowBottoms[r - 1], pitch, 0.05) << "row " << r;
    // Each ẞ stands inside its own row, and both where the other stands in its row: its box,
    // from its own face's heights, may differ from its neighbours', its line may not.
    ASSERT_EQ(sharpS.size(), 2u);
    const std::size_t sharpRows[] = {1, 3};
    for (std::size_t i = 0; i < 2; ++i) {
      const double middle = (sharpS[i].Top + sharpS[i].Bottom) / 2;
      EXPECT_GT(middle, rowTops[sharpRows[i]]);
      EXPECT_LT(middle, rowBottoms[sharpRows[i]]);
    }
    EXPECT_NEAR(sharpS[0].Bottom - rowBottoms[1], sharpS[1].Bottom - rowBottoms[3], 0.05);
  }
}

}  // namespace
