// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Control characters that came from a file show in the window as visible symbols: a grid cell
// holding ESC is drawn as ␛, and a message box shows its text as it is, with a file name's
// controls as symbols and its angle brackets as text rather than markup.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include "core/PuzzleModel.h"
#include "ui/window/GridView.h"
#include "ui/window/WindowDialogs.h"

namespace glimmerset::ui {
namespace {

QImage PaintedCell(const std::string& text) {
  PuzzleModel model;
  model.Grid.SetSize(2, 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) model.Grid.SetText(c, r, "A");
  model.Grid.SetText(0, 0, text);
  model.ResetHighlights(true);
  model.GridPresent = true;
  model.Layout.GridWidth = model.Layout.GridHeight = 44;
  GridView view(model);
  return view.grab().toImage().copy(0, 0, 21, 21);
}

TEST(ControlCharacterDisplay, AGridCellHoldingEscapeShowsItsSymbol) {
  const QImage escape = PaintedCell("\x1b"), symbol = PaintedCell("\u241b"), blank = PaintedCell(" ");
  EXPECT_EQ(escape, symbol);
  EXPECT_NE(escape, blank) << "the cell shows something";
}

TEST(ControlCharacterDisplay, AMessageBoxShowsItsTextAsItIs) {
  struct Case {
    QString text, shown;
  };
  const Case cases[] = {
      {QStringLiteral("'\x1b]0;owned\x07' is not a valid integer value"), QStringLiteral("'␛]0;owned␇' is not a valid integer value")},
      {QStringLiteral("Cannot open file <b>bold</b>.glm"), QStringLiteral("Cannot open file <b>bold</b>.glm")},
      {QStringLiteral("Glimmerset is limited to grids of 20 * 20 letters\r No changes made"),
       QStringLiteral("Glimmerset is limited to grids of 20 * 20 letters\n No changes made")},
  };
  QtWindowDialogs dialogs;
  for (const Case& c : cases) {
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shown = box->text();
      format = box->textFormat();
      box->accept();
    });
    dialogs.ShowMessage(nullptr, c.text);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(format, Qt::PlainText);
  }
}

}  // namespace
}  // namespace glimmerset::ui
