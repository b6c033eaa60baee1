// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// An oval button's caption in every language: kept in the button's own type while its letters lie
// inside the oval, drawn smaller down to a floor when they would not, and cut with an ellipsis
// below it, the tooltip then showing the whole caption above the hint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QToolTip>

#include "controls/OvalButton.h"
#include "controls/TextFit.h"

namespace {

enum class Fit { Whole, Smaller, Cut };

TEST(OvalButtonFit, TheCaptionShrinksThenIsCutWithTheWholeCaptionInTheTooltip) {
  struct Case {
    const char* caption;
    int width;
    Fit shown;
  };
  const Case cases[] = {
      {"Exit", 89, Fit::Whole},
      {"Antworten", 110, Fit::Smaller},
      {"&Antworten", 110, Fit::Smaller},
      {"Zurück zu Glimmerset und weiter", 89, Fit::Cut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    TOvalButton button(QString::fromUtf8(c.caption));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    button.setFont(font);
    button.setGeometry(0, 0, c.width, 25);
    button.setToolTip(QStringLiteral("Enter or Edit an Answer List"));

    const int own = QFontInfo(button.font()).pixelSize();
    const int drawn = QFontInfo(button.captionFont()).pixelSize();
    EXPECT_EQ(button.captionCut(), c.shown == Fit::Cut);
    EXPECT_GE(drawn, glimmerset::FloorPixelSize(button.font()));
    if (c.shown == Fit::Whole) {
      EXPECT_EQ(drawn, own);
    } else if (c.shown == Fit::Smaller) {
      EXPECT_LT(drawn, own);
    }
    if (c.shown != Fit::Cut) {
      EXPECT_EQ(button.shownCaption(), button.caption());
      continue;
    }
    EXPECT_TRUE(button.shownCaption().endsWith(QChar(0x2026))) << button.shownCaption().toStdString();
    button.show();
    const QPoint inside = button.rect().center();
    QHelpEvent tip(QEvent::ToolTip, inside, button.mapToGlobal(inside));
    QApplication::sendEvent(&button, &tip);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.caption) + QStringLiteral("\nEnter or Edit an Answer List"));
    QToolTip::hideText();
    EXPECT_EQ(button.toolTip(), QStringLiteral("Enter or Edit an Answer List")) << "the hint itself stays";
  }
}

}  // namespace
