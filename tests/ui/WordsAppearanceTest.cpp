// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The appearance commands: grid font, background, answer font and the Regular switch.
#include <QAction>

#include "WordsFixture.h"
#include "controls/OvalButton.h"
#include "ui/ColourConvert.h"

namespace glimmerset::ui::testing {
namespace {

using WordsAppearanceTest = WordsWindowFixture;

// Clicks the solve-all button; the tests use it where every answer of the loaded puzzle should be
// marked.
void SolveAll(TWordForm& form) { WordsWindowFixture::Click(form.ScanAll); }

TEST_F(WordsAppearanceTest, ARedBackgroundRepaintsEveryCellAndTakesTheMarksAway) {
  TWordForm& form = Open();
  form.show();
  LoadPuzzle(CapitalsPuzzle());
  SolveAll(form);
  // Cell (0,0) is the P of PARIS, answer 1 of the capitals puzzle, so before the change it carries
  // answer 1's highlight.
  ASSERT_EQ(PaintedCell(0, 0), toQColor(HighlightFor(1)));
  // The scripted colour dialog returns this queued colour on its next showing.
  dialogs->colours.push_back(QColor(0xFF, 0, 0));
  form.BackgroundAction->trigger();
  // The stored value keeps red in its low byte: QColor(0xFF, 0, 0) becomes 0x0000FF, just as green
  // 0x80 becomes 0x008000 below.
  EXPECT_EQ(form.Model().Look.BCol, 0x0000FFu);
  // Six rows of seven columns cover the whole capitals grid, marked and unmarked cells alike.
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 7; ++col) {
      EXPECT_EQ(form.Model().Grid.Record(col, row)->Colour, 0x0000FFu);
      EXPECT_EQ(PaintedCell(col, row), QColor(0xFF, 0, 0)) << col << "," << row;
    }
  // The list keeps its colours and the paths stay.
  EXPECT_EQ(ListLineColour(3), QColor(0xFF, 0, 0));
  // The path recorded for the first letter of answer 1 survives the repaint.
  EXPECT_TRUE(form.Model().Paths.Get(1, 1).IsSet());

  // Opened again, the dialog shows the colour last chosen; cancelling changes nothing.
  form.BackgroundAction->trigger();
  // The second showing has no colour queued, so it acts as Cancel; the first had opened on black.
  ASSERT_EQ(dialogs->shownColours.size(), 2u);
  EXPECT_EQ(dialogs->shownColours[0], QColor(Qt::black));
  EXPECT_EQ(dialogs->shownColours[1], QColor(0xFF, 0, 0));
  EXPECT_EQ(form.Model().Look.BCol, 0x0000FFu);
}

TEST_F(WordsAppearanceTest, GridFontKeepsOnlyTheFaceAndColourAndTheAnswerFontDialogShowsIt) {
  TWordForm& form = Open();
  form.show();
  LoadPuzzle(CapitalsPuzzle());
  dialogs->fonts.push_back(ChosenFont{QStringLiteral("Liberation Mono"), QColor(0, 0x80, 0)});
  form.GridFontAction->trigger();
  ASSERT_EQ(dialogs->shownFonts.size(), 1u);
  EXPECT_EQ(dialogs->shownFonts[0].Face, QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(form.Model().Look.GFont, "Liberation Mono");
  EXPECT_EQ(form.Model().Look.FCol, 0x008000u);
  const Tspec* record = form.Model().Grid.Record(2, 3);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->FontName, "Liberation Mono");
  EXPECT_EQ(record->FontColour, 0x008000u);
  // The size stays 11: of the chosen font only face and colour reach the cells.
  EXPECT_EQ(record->FontSize, 11);

  // Cancelled: nothing changes.
  form.AnswerFontAction->trigger();
  // No font is queued, so the answer font dialog is cancelled, yet it opened on the grid face just
  // chosen.
  ASSERT_EQ(dialogs->shownFonts.size(), 2u);
  EXPECT_EQ(dialogs->shownFonts[1].Face, QStringLiteral("Liberation Mono"));
  EXPECT_EQ(form.Model().Look.AFont, "Times new Roman");
}

TEST_F(WordsAppearanceTest, AnAnswerFontBeforeAnyGridChangesOnlyTheAnswerLook) {
  TWordForm& form = Open();
  const Appearance before = form.Model().Look;
  dialogs->fonts.push_back(ChosenFont{QStringLiteral("Liberation Serif"), QColor(0xFF, 0, 0)});
  form.AnswerFontAction->trigger();
  EXPECT_EQ(form.Model().Look.AFont, "Liberation Serif");
  EXPECT_EQ(form.Model().Look.AFCol, 0x0000FFu);
  EXPECT_EQ(form.Model().Look.GFont, before.GFont);
  EXPECT_EQ(form.Model().Look.BCol, before.BCol);
  // No grid was loaded, so there are no cell records and only the stored answer look changes.
  EXPECT_FALSE(form.Model().CellsReady);
  EXPECT_EQ(form.Model().Grid.Record(0, 0), nullptr);
}

TEST_F(WordsAppearanceTest, FoundAnswersAreMarkedInTheAnswerFontAfterAChange) {
  TWordForm& form = Open();
  form.show();
  LoadPuzzle(CapitalsPuzzle());
  dialogs->fonts.push_back(ChosenFont{QStringLiteral("Liberation Serif"), QColor(0xFF, 0xFF, 0xFF)});
  form.AnswerFontAction->trigger();
  SolveAll(form);
  // Solving after the change marks the P of PARIS in the answer font and its colour.
  const Tspec* marked = form.Model().Grid.Record(0, 0);
  ASSERT_NE(marked, nullptr);
  EXPECT_EQ(marked->FontName, "Liberation Serif");
  EXPECT_EQ(marked->FontColour, 0xFFFFFFu);
}

TEST_F(WordsAppearanceTest, RegularAndLoadLastOnlyReverseTheirTicks) {
  TWordForm& form = Open();
  // Each tick is triggered twice and must end where it began; its text names the failing switch.
  for (QAction* tick : {form.Regular, form.LoadLast}) {
    const bool before = tick->isChecked();
    tick->trigger();
    EXPECT_EQ(tick->isChecked(), !before) << tick->text().toStdString();
    tick->trigger();
    EXPECT_EQ(tick->isChecked(), before) << tick->text().toStdString();
  }
}

}  // namespace
}  // namespace glimmerset::ui::testing
