// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include "DialogTestHelpers.h"
#include "controls/OvalButton.h"
#include "ui/dialogs/Construct.h"
#include "ui/dialogs/ConstructPort.h"

namespace {

using dialogtest::ClickCentre;
using glimmerset::WizardChoice;

class DialogConstructTest : public ::testing::Test {
 protected:
  // The suggested size of 12 set here is the one the wizard offers: the Auto answer is 12 by 12,
  // and on the Size page HSize starts at 12 with 12 as its minimum.
  DialogConstructTest() { memory.WizardSize = 12; }
  // Gives the visibility of tabs 0, 1 and 2 in that order (the choice, Auto and Size pages, going
  // by their tab texts), so a page test can compare all three at once.
  std::vector<bool> Tabs(const TConstructWiz& wizard) const {
    return {wizard.Wizard->isTabVisible(0), wizard.Wizard->isTabVisible(1), wizard.Wizard->isTabVisible(2)};
  }
  // All wizards built in one test share this memory, so a choice stored by one wizard is still
  // there when the next one is built.
  glimmerset::WizardMemory memory;
};

// Only the constructed state is checked, so the wizard is never shown here.
TEST_F(DialogConstructTest, LooksAndTexts) {
  TConstructWiz wizard{memory};
  EXPECT_TRUE(wizard.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(wizard.size(), QSize(413, 218));
  EXPECT_EQ(wizard.pos(), QPoint(236, 305));
  EXPECT_EQ(wizard.Wizard->tabText(0), "Choose the method required");
  EXPECT_EQ(wizard.Wizard->tabText(1), "Auto");
  EXPECT_EQ(wizard.Wizard->tabText(2), "Size");
  EXPECT_EQ(wizard.Memo2->text(), "Choose Auto to have Glimmerset \nconstruct a grid to fit your Answerlist.");
  EXPECT_EQ(wizard.Memo3->text(),
            "Glimmerset will Automaticaly Construct \na Grid which will just fit your longest answer word \n"
            "in a Horizontal or Verical direction.\n ");
  EXPECT_EQ(wizard.Label1->text(), "Horizontal Size");
  EXPECT_EQ(wizard.Label2->text(), "Vertical Size");
  struct Expected {
    TOvalButton* button;
    const char* caption;
    QColor face;
    QPoint place;
  };
  // OvalButton4 and OvalButton5 share one place, as do OvalButton1 and BackBtn1, and ContBtn and
  // OvalButton2; each pair is one Cancel, Back or Continue button on the Auto page and one on the
  // Size page, which are never shown together.
  const Expected buttons[] = {
      {wizard.AutoBtn, "Auto", QColor(255, 0, 0), {16, 40}},       {wizard.SizeBtn, "Size", QColor(0, 128, 0), {16, 88}},
      {wizard.OvalButton3, "Cancel", QColor(0, 255, 255), {296, 152}}, {wizard.OvalButton4, "Cancel", QColor(0, 128, 128), {112, 160}},
      {wizard.OvalButton1, "Back", QColor(0, 128, 0), {208, 160}},  {wizard.ContBtn, "Continue...", QColor(0, 255, 255), {304, 160}},
      {wizard.OvalButton5, "Cancel", QColor(0, 128, 128), {112, 160}}, {wizard.BackBtn1, "Back", QColor(0, 128, 0), {208, 160}},
      {wizard.OvalButton2, "Continue...", QColor(0, 255, 255), {304, 160}},
  };
  // The caption is streamed on each failure so that the failing entry among the nine can be named;
  // every button is expected to be 89 by 25.
  for (const auto& b : buttons) {
    EXPECT_EQ(b.button->caption(), b.caption);
    EXPECT_EQ(b.button->faceColor(), b.face) << b.caption;
    EXPECT_EQ(b.button->pos(), b.place) << b.caption;
    EXPECT_EQ(b.button->size(), QSize(89, 25));
  }
}

// Each case starts from a fresh wizard, runs its clicks and keys, and names the choice and the
// sizes the answer must carry; rows is compared with Horizontal and cols with Vertical.
TEST_F(DialogConstructTest, ButtonWalks) {
  struct Case {
    const char* name;
    std::function<void(TConstructWiz&)> walk;
    WizardChoice choice;
    int rows;
    int cols;
  };
  const Case cases[] = {
      {"Auto, Continue", [](TConstructWiz& w) { ClickCentre(w.AutoBtn); ClickCentre(w.ContBtn); }, WizardChoice::Auto, 12, 12},
      {"Auto, Back, Size, Continue",
       [](TConstructWiz& w) {
         ClickCentre(w.AutoBtn);
         // OvalButton1 is the Back button of the Auto page, so the Size button on the choice page
         // can be reached next.
         ClickCentre(w.OvalButton1);
         ClickCentre(w.SizeBtn);
         // Two Up presses take HSize from 12 to 14, and VSize stays at 12, so the expected answer
         // is Size, 14 by 12.
         QTest::keyClick(w.HSize, Qt::Key_Up);
         QTest::keyClick(w.HSize, Qt::Key_Up);
         QTest::keyClick(w.VSize, Qt::Key_Down);  // stops at the minimum
         ClickCentre(w.OvalButton2);
       },
       WizardChoice::Size, 14, 12},
      {"Size, change, Back, Auto, Continue",
       [](TConstructWiz& w) {
         ClickCentre(w.SizeBtn);
         // VSize goes up to 13 here, but leaving through Back and finishing with Auto still
         // answers 12 by 12: the Size page's numbers do not reach an Auto answer.
         QTest::keyClick(w.VSize, Qt::Key_Up);
         ClickCentre(w.BackBtn1);
         ClickCentre(w.AutoBtn);
         ClickCentre(w.ContBtn);
       },
       WizardChoice::Auto, 12, 12},
      {"Cancel on the choice page", [](TConstructWiz& w) { ClickCentre(w.OvalButton3); }, WizardChoice::Cancelled, 0, 0},
      {"Cancel on the Auto page", [](TConstructWiz& w) { ClickCentre(w.AutoBtn); ClickCentre(w.OvalButton4); },
       WizardChoice::Cancelled, 0, 0},
      {"Cancel on the Size page", [](TConstructWiz& w) { ClickCentre(w.SizeBtn); ClickCentre(w.OvalButton5); },
       WizardChoice::Cancelled, 0, 0},
      {"Escape", [](TConstructWiz& w) { ClickCentre(w.SizeBtn); QTest::keyClick(&w, Qt::Key_Escape); },
       WizardChoice::Cancelled, 0, 0},
      {"window close", [](TConstructWiz& w) { ClickCentre(w.AutoBtn); w.close(); }, WizardChoice::Cancelled, 0, 0},
  };
  for (const auto& c : cases) {
    // Clears the choice a previous case stored in the shared memory before the next wizard is
    // built.
    memory.WizardChoice = 0;
    TConstructWiz wizard{memory};
    // The wizard is shown so that the clicks reach its buttons and the closing can be seen as
    // isVisible turning false.
    wizard.show();
    c.walk(wizard);
    EXPECT_FALSE(wizard.isVisible()) << c.name;
    const glimmerset::SizeAnswer answer = wizard.Answer();
    EXPECT_EQ(answer.Choice, c.choice) << c.name;
    // A cancelled answer's sizes are not checked.
    if (c.choice == WizardChoice::Cancelled) continue;
    EXPECT_EQ(answer.Horizontal, c.rows) << c.name;
    EXPECT_EQ(answer.Vertical, c.cols) << c.name;
  }
}

// Only the current page's tab is visible; moving between pages hides the others.
TEST_F(DialogConstructTest, TabsFollowThePages) {
  TConstructWiz wizard{memory};
  wizard.show();
  EXPECT_EQ(Tabs(wizard), (std::vector<bool>{true, false, false}));
  ClickCentre(wizard.SizeBtn);
  EXPECT_EQ(Tabs(wizard), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(wizard.Wizard->currentWidget(), wizard.SizePage);
  EXPECT_EQ(wizard.HSize->value(), 12);
  EXPECT_EQ(wizard.HSize->minimum(), 12);
  EXPECT_EQ(wizard.VSize->maximum(), 40);
  ClickCentre(wizard.BackBtn1);
  EXPECT_EQ(Tabs(wizard), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(wizard.Wizard->currentWidget(), wizard.ChoicePage);
}

// A typed 2 lies below HSize's minimum of 12 and is not taken, so HSize keeps 12; a typed 30 lies
// inside VSize's 12 to 40, so the answer is Size, 12 by 30.
TEST_F(DialogConstructTest, TypedNumbersOutsideTheRangeAreNotTaken) {
  TConstructWiz wizard{memory};
  wizard.show();
  ClickCentre(wizard.SizeBtn);
  wizard.HSize->selectAll();
  QTest::keyClicks(wizard.HSize, "2");
  QTest::keyClick(wizard.HSize, Qt::Key_Return);
  wizard.VSize->selectAll();
  QTest::keyClicks(wizard.VSize, "30");
  QTest::keyClick(wizard.VSize, Qt::Key_Return);
  EXPECT_EQ(wizard.HSize->value(), 12);
  ClickCentre(wizard.OvalButton2);
  EXPECT_EQ(wizard.Answer().Choice, WizardChoice::Size);
  EXPECT_EQ(wizard.Answer().Horizontal, 12);
  EXPECT_EQ(wizard.Answer().Vertical, 30);
}

TEST_F(DialogConstructTest, ComingBackToTheWizardStartsItsPagesAgain) {
  TConstructWiz wizard{memory};
  wizard.show();
  ClickCentre(wizard.SizeBtn);
  QTest::keyClick(wizard.HSize, Qt::Key_Up);
  // sendEvent delivers the activation at once, without an event loop, so its effect can be checked
  // on the next line.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&wizard, &activate);
  // Activation puts the wizard back on the choice page and HSize back to 12, while the choice
  // stored in memory stays 1 after the Size button.
  EXPECT_EQ(wizard.Wizard->currentWidget(), wizard.ChoicePage);
  EXPECT_EQ(wizard.HSize->value(), 12);
  EXPECT_EQ(memory.WizardChoice, 1);
}

// RunConstructWizard blocks in a modal window, so the clicks are queued before the call on a
// zero-delay timer; the timer fires inside the modal loop and finds the wizard as the active modal
// widget.
TEST(DialogConstructPortTest, RunConstructWizardAnswersFromTheModalWindow) {
  struct Case {
    int suggested;
    const char* button;  // object to click on the open wizard
    WizardChoice choice;
    int size;
  };
  // Suggesting 9 answers 9 by 9, suggesting 45 answers 40 by 40 (VSize's maximum is 40), and the
  // choice page's Cancel answers Cancelled.
  for (const Case c : {Case{9, "Size", WizardChoice::Size, 9}, Case{45, "Size", WizardChoice::Size, 40},
                       Case{9, "Cancel", WizardChoice::Cancelled, 0}}) {
    // The case is captured by value because the lambda only runs after the loop body has reached
    // RunConstructWizard.
    QTimer::singleShot(0, [c] {
      auto* wizard = qobject_cast<TConstructWiz*>(QApplication::activeModalWidget());
      // A failed ASSERT here returns only from the lambda, so no button is clicked.
      ASSERT_NE(wizard, nullptr);
      if (QString(c.button) == "Size") {
        ClickCentre(wizard->SizeBtn);
        ClickCentre(wizard->OvalButton2);
      } else {
        ClickCentre(wizard->OvalButton3);
      }
    });
    const glimmerset::SizeAnswer answer = RunConstructWizard(c.suggested, nullptr);
    EXPECT_EQ(answer.Choice, c.choice);
    // The program-wide memory keeps the suggested number as given, so after the second case it
    // holds 45 even though the answer is 40.
    EXPECT_EQ(glimmerset::ProgramWizardMemory().WizardSize, c.suggested);
    if (c.choice == WizardChoice::Size) {
      EXPECT_EQ(answer.Horizontal, c.size);
      EXPECT_EQ(answer.Vertical, c.size);
    }
  }
}

}  // namespace
