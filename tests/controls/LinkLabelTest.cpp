// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// TKURL2: its look and defaults, the address a click hands on in either mode, its width
// following its text, and the hint switch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "controls/KURL2.h"

namespace {

// setOpener routes every click to a lambda that records the address instead of opening it. Tests
// read opened to see what a click would have opened.
struct LinkLabelTest : ::testing::Test {
  TKURL2 link;
  std::vector<QUrl> opened;
  void SetUp() override {
    link.setOpener([this](const QUrl& url) { opened.push_back(url); });
  }
};

TEST_F(LinkLabelTest, StartsAsABlueUnderlinedWebLinkThirteenPixelsHigh) {
  EXPECT_EQ(link.Choose(), TKURL2::LinkType::ltURL);
  EXPECT_TRUE(link.ShowHint());
  EXPECT_TRUE(link.URLorEMAIL().startsWith(QLatin1String("http://")));
  EXPECT_EQ(link.toolTip(), QStringLiteral("Put here the Hint for your site link!"));
  // The hint is copied onto the inner LinkLabel, since that is what the pointer rests on.
  EXPECT_EQ(link.LinkLabel->toolTip(), link.toolTip());
  EXPECT_EQ(link.height(), 13);
  EXPECT_EQ(link.width(), link.LinkLabel->width());
  EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(link.LinkLabel->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_TRUE(link.LinkLabel->font().underline());
  // Choose is also readable as a Qt property and gives the same value as the getter.
  EXPECT_EQ(link.property("Choose").value<TKURL2::LinkType>(), TKURL2::LinkType::ltURL);
}

TEST_F(LinkLabelTest, AClickOpensTheTextOrAMailToIt) {
  // E-mail mode prefixes "mailto:". URL mode passes the text on, even when the text looks like a
  // mail address.
  const std::vector<std::tuple<TKURL2::LinkType, QString, QString>> cases = {
      {TKURL2::LinkType::ltEMAIL, "help@marlock.example", "mailto:help@marlock.example"},
      {TKURL2::LinkType::ltURL, "https://marlock.example/puzzles", "https://marlock.example/puzzles"},
      {TKURL2::LinkType::ltURL, "help@marlock.example", "help@marlock.example"},
  };
  for (const auto& [type, text, target] : cases) {
    SCOPED_TRACE(text.toStdString());
    opened.clear();
    link.setChoose(type);
    link.setURLorEMAIL(text);
    QTest::mouseClick(link.LinkLabel, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(opened.size(), 1u);
    // In URL mode only the end of the opened address is compared, so whatever is put in front of
    // the text is allowed.
    if (type == TKURL2::LinkType::ltEMAIL) EXPECT_EQ(opened[0].toString(), target);
    else EXPECT_TRUE(opened[0].toString().endsWith(target)) << opened[0].toString().toStdString();
  }
  // A right click, or a press that leaves before its release, opens nothing.
  opened.clear();
  QTest::mouseClick(link.LinkLabel, Qt::RightButton, {}, QPoint(2, 2));
  QTest::mousePress(link.LinkLabel, Qt::LeftButton, {}, QPoint(2, 2));
  // The release lands 40 pixels past the right edge, so the press left the text before it came up.
  QTest::mouseRelease(link.LinkLabel, Qt::LeftButton, {}, QPoint(link.width() + 40, 2));
  EXPECT_TRUE(opened.empty());
}

TEST_F(LinkLabelTest, ALongerTextWidensTheControl) {
  link.setURLorEMAIL(QStringLiteral("a.example"));
  const int narrow = link.width();
  link.setURLorEMAIL(QStringLiteral("a-much-longer-address.example/with/a/path"));
  EXPECT_GT(link.width(), narrow);
  EXPECT_EQ(link.width(), link.LinkLabel->width());
  // The label is sized to its text's size hint, and the control takes the label's width while its
  // height stays 13.
  EXPECT_EQ(link.LinkLabel->width(), link.LinkLabel->sizeHint().width());
  EXPECT_EQ(link.height(), 13);
}

TEST_F(LinkLabelTest, ShowHintOffShowsNoHintOverTheText) {
  link.setToolTip(QStringLiteral("Browse our website"));
  EXPECT_EQ(link.LinkLabel->toolTip(), QStringLiteral("Browse our website"));
  link.show();
  // The hint a pointer resting on the text brings up (a tip shown earlier may still be fading).
  const auto hover = [this] {
    // Sends the same help event Qt sends when a pointer rests at (2, 2). Returns the visible tip
    // text, or empty when no tip shows.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), link.LinkLabel->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(link.LinkLabel, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(hover(), QStringLiteral("Browse our website"));
  link.setShowHint(false);
  link.setToolTip(QStringLiteral("A new hint"));
  // With ShowHint off, setToolTip still keeps the new hint on the control but leaves the label's
  // own tip empty. Turning ShowHint on copies the kept hint onto the label.
  EXPECT_TRUE(link.LinkLabel->toolTip().isEmpty());
  // Compared with EXPECT_NE rather than checked for empty, because the earlier tip may still be
  // showing.
  EXPECT_NE(hover(), QStringLiteral("A new hint"));  // neither the label nor the control around it shows it
  link.setShowHint(true);
  EXPECT_EQ(link.LinkLabel->toolTip(), QStringLiteral("A new hint"));
  EXPECT_EQ(hover(), QStringLiteral("A new hint"));
  // Hides the tip so it does not carry over into later tests.
  QToolTip::hideText();
}

}  // namespace
