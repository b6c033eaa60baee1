// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The oval button from the keyboard and to assistive technology: Tab gives it the focus, which a
// ring shows; Space and Return click it; it is a push button named by its caption.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "controls/OvalButton.h"

namespace {

// One key press and release: which key, whether the button is enabled, and how many clicked
// signals the whole press and release should give.
struct KeyCase {
  const char* name;
  Qt::Key key;
  bool enabled;
  int clicks;
};

TEST(OvalButtonKeys, SpaceAndReturnClickAnEnabledButtonOnce) {
  // The keypad Enter clicks like Return. A letter key, or any key on a disabled button, gives no
  // click.
  const KeyCase cases[] = {
      {"Space", Qt::Key_Space, true, 1}, {"Return", Qt::Key_Return, true, 1}, {"Enter", Qt::Key_Enter, true, 1},
      {"a letter", Qt::Key_A, true, 0},  {"Space, disabled", Qt::Key_Space, false, 0},
      {"Return, disabled", Qt::Key_Return, false, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TOvalButton button(QStringLiteral("Play"));
    button.setEnabled(c.enabled);
    QSignalSpy clicked(&button, &TOvalButton::clicked);
    QTest::keyPress(&button, c.key);
    // Only Space shows the button pressed while the key is down.
    if (c.key == Qt::Key_Space && c.enabled) {
      EXPECT_TRUE(button.isPressed()) << "Space down shows the button pressed";
    }
    // Return and Enter click on key down, so their full count is already there before release.
    // Space only clicks when it comes up, so it shows 0 here.
    EXPECT_EQ(clicked.count(), c.key == Qt::Key_Space ? 0 : c.clicks) << "Space clicks when it comes up";
    QTest::keyRelease(&button, c.key);
    EXPECT_EQ(clicked.count(), c.clicks);
    // After any release the button is never left pressed.
    EXPECT_FALSE(button.isPressed());
  }
}

TEST(OvalButtonKeys, SpaceHeldWhileTheFocusLeavesClicksNothing) {
  // A real window with two buttons is needed so the focus has somewhere else to go.
  QWidget window;
  auto* button = new TOvalButton(QStringLiteral("Play"), &window);
  auto* other = new TOvalButton(QStringLiteral("Clear"), &window);
  other->move(0, 40);
  window.show();
  window.activateWindow();
  // Focus only lands in an active window, so the test waits for activation before setting it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  button->setFocus();
  ASSERT_TRUE(button->hasFocus());
  QSignalSpy clicked(button, &TOvalButton::clicked);
  QTest::keyPress(button, Qt::Key_Space);
  // Moving the focus away while Space is down cancels the press. The release is then sent straight
  // to the button and still clicks nothing.
  other->setFocus();
  QApplication::processEvents();
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_FALSE(button->isPressed());
}

TEST(OvalButtonKeys, TheFocusShowsAsARingOnTheFace) {
  QWidget window;
  window.resize(200, 100);
  auto* button = new TOvalButton(QStringLiteral("Play"), &window);
  button->setGeometry(10, 10, 89, 25);
  button->setFaceColor(QColor(0, 0x80, 0x80));
  button->setTextColor(Qt::black);
  auto* other = new TOvalButton(QStringLiteral("Clear"), &window);
  other->setGeometry(10, 50, 89, 25);
  window.show();
  other->setFocus();
  QApplication::processEvents();
  // This reference picture is grabbed while the other button holds the focus, so it has no ring.
  const QImage plain = button->grab().toImage();
  // TabFocusReason sets the focus as a Tab key would.
  button->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(button->hasFocus());
  const QImage focused = button->grab().toImage();
  // The ring runs a few pixels inside the ellipse; its left end lies where the caption never
  // reaches.
  int changed = 0;
  // Only the left 20 columns are compared. The caption never reaches there, so any changed pixel
  // belongs to the ring, and more than four must change.
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < 20; ++x) changed += plain.pixelColor(x, y) != focused.pixelColor(x, y) ? 1 : 0;
  EXPECT_GT(changed, 4);
  // (44, 1) lies on the top of the rim, outside the ring, and must be the same in both pictures.
  EXPECT_EQ(plain.pixelColor(44, 1), focused.pixelColor(44, 1)) << "the face's rim stays as it was";
}

TEST(OvalButtonAccessibility, IsAPushButtonNamedByItsCaptionWithAPressAction) {
  QWidget window;
  auto* button = new TOvalButton(QStringLiteral("&Play"), &window);
  button->setToolTip(QStringLiteral("Play the  Glimmerset Game"));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Button);
  // The accessible name leaves out the "&" accelerator marker. The description is the tooltip
  // unchanged, double space included.
  EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Play"));
  EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Play the  Glimmerset Game"));
  EXPECT_TRUE(face->state().focusable);
  QAccessibleActionInterface* actions = face->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  QSignalSpy clicked(button, &TOvalButton::clicked);
  actions->doAction(QAccessibleActionInterface::pressAction());
  // doAction only queues the click, so it appears after processEvents delivers it.
  EXPECT_EQ(clicked.count(), 0) << "the click comes after the request is answered";
  QCoreApplication::processEvents();
  EXPECT_EQ(clicked.count(), 1);
  // Once the button is disabled, the press action is taken but no click follows.
  button->setEnabled(false);
  actions->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(clicked.count(), 1) << "a disabled button does not click";
}

}  // namespace
