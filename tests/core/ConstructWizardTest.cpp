// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ConstructWizard.h"

namespace glimmerset {
namespace {

// Fixture whose one WizardMemory outlives each wizard it opens, so tests can read what a wizard
// stored and carry it into the next wizard.
class ConstructWizardTest : public ::testing::Test {
 protected:
  // Stores the suggested size before building the wizard, then calls FormActivate, the step that
  // puts the wizard on its Choice page with both numbers set from that size.
  ConstructWizard Open(int suggested) {
    memory.WizardSize = suggested;
    ConstructWizard wizard{memory};
    wizard.FormActivate();
    return wizard;
  }
  WizardMemory memory;
};

TEST_F(ConstructWizardTest, WalksReportTheLastBranchEntered) {
  using Click = void (ConstructWizard::*)();
  // A walk is a list of pointers to member functions, called in order on one wizard, with the
  // choice Answer must report and the value left in memory: 0 for Auto, 1 for Size, -1 for a
  // cancel.
  struct Case {
    std::vector<Click> clicks;
    WizardChoice choice;
    std::int32_t stored;
  };
  // Only the last branch entered before Continue counts, even across Back; the cancel button or a
  // close without a button gives Cancelled and -1, even after a branch was entered.
  const Case cases[] = {
      {{&ConstructWizard::AutoBtnClick, &ConstructWizard::ContBtnClick}, WizardChoice::Auto, 0},
      {{&ConstructWizard::SizeBtnClick, &ConstructWizard::ContBtnClick}, WizardChoice::Size, 1},
      {{&ConstructWizard::AutoBtnClick, &ConstructWizard::BackBtn1Click, &ConstructWizard::SizeBtnClick,
        &ConstructWizard::ContBtnClick},
       WizardChoice::Size, 1},
      {{&ConstructWizard::SizeBtnClick, &ConstructWizard::BackBtn1Click, &ConstructWizard::AutoBtnClick,
        &ConstructWizard::ContBtnClick},
       WizardChoice::Auto, 0},
      {{&ConstructWizard::OvalButton3Click}, WizardChoice::Cancelled, -1},
      {{&ConstructWizard::SizeBtnClick, &ConstructWizard::OvalButton3Click}, WizardChoice::Cancelled, -1},
      {{&ConstructWizard::AutoBtnClick, &ConstructWizard::CloseWithoutButton}, WizardChoice::Cancelled, -1},
      {{&ConstructWizard::CloseWithoutButton}, WizardChoice::Cancelled, -1},
  };
  for (const auto& c : cases) {
    // Starting each round at 1 means the Auto and cancel walks pass only if the wizard writes 0 or
    // -1 over it.
    memory.WizardChoice = 1;  // left from an earlier use
    ConstructWizard wizard = Open(12);
    // Each pointer is called on this wizard through the pointer-to-member syntax.
    for (Click click : c.clicks) (wizard.*click)();
    wizard.CloseWithoutButton();  // the window's own close after a button is no second answer
    EXPECT_TRUE(wizard.Closed);
    EXPECT_EQ(memory.WizardChoice, c.stored);
    const SizeAnswer answer = wizard.Answer();
    EXPECT_EQ(answer.Choice, c.choice);
    // Numbers are checked only for a real answer; with Open(12) and no steps, both are 12 for Auto
    // and Size alike.
    if (c.choice != WizardChoice::Cancelled) {
      EXPECT_EQ(answer.Horizontal, 12);
      EXPECT_EQ(answer.Vertical, 12);
    }
  }
}

// The three TabVisible flags follow the Choice, Auto and Size pages, and exactly one is set at
// each step of this walk.
TEST_F(ConstructWizardTest, PagesAndTabsFollowTheWalk) {
  ConstructWizard wizard = Open(9);
  EXPECT_EQ(wizard.Page, WizardPage::Choice);
  EXPECT_EQ(wizard.TabVisible, (std::array<bool, 3>{true, false, false}));
  wizard.AutoBtnClick();
  EXPECT_EQ(wizard.Page, WizardPage::Auto);
  EXPECT_EQ(wizard.TabVisible, (std::array<bool, 3>{false, true, false}));
  wizard.BackBtn1Click();
  EXPECT_EQ(wizard.Page, WizardPage::Choice);
  EXPECT_EQ(wizard.TabVisible, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(memory.WizardChoice, 0);  // Back leaves the choice
  wizard.SizeBtnClick();
  EXPECT_EQ(wizard.Page, WizardPage::Size);
  EXPECT_EQ(wizard.TabVisible, (std::array<bool, 3>{false, false, true}));
  EXPECT_FALSE(wizard.Closed);
}

// The range is the suggested size, capped at 40, up to 40: suggested 45 gives 40 and 3 gives 3; a
// step below the minimum stays put, and 50 steps up stop at 40.
TEST_F(ConstructWizardTest, SizeNumbersStayBetweenTheSuggestedSizeAndForty) {
  struct Case {
    int suggested;
    int minimum;
  };
  for (const Case c : {Case{12, 12}, Case{40, 40}, Case{45, 40}, Case{3, 3}}) {
    ConstructWizard wizard = Open(c.suggested);
    wizard.SizeBtnClick();
    EXPECT_EQ(wizard.Horizontal.Minimum, c.minimum);
    EXPECT_EQ(wizard.Horizontal.Position, c.minimum);
    EXPECT_EQ(wizard.Vertical.Position, c.minimum);
    wizard.Step(wizard.Horizontal, -1);
    EXPECT_EQ(wizard.Horizontal.Position, c.minimum);
    for (int i = 0; i < 50; ++i) wizard.Step(wizard.Vertical, +1);
    EXPECT_EQ(wizard.Vertical.Position, 40);
    wizard.ContBtnClick();
    EXPECT_EQ(wizard.Answer().Horizontal, c.minimum);
    EXPECT_EQ(wizard.Answer().Vertical, 40);
  }
}

// Typed text is taken only when it is plain digits within 12..40; otherwise the last position
// stays and is returned.
TEST_F(ConstructWizardTest, TypedNumbersCountOnlyWithinTheRange) {
  ConstructWizard wizard = Open(12);
  struct Case {
    std::string typed;
    int position;
  };
  const Case cases[] = {{"15", 15}, {"2", 15}, {"41", 15}, {"40", 40}, {"abc", 40}, {"", 40},
                        {"13x", 40}, {"-12", 40}, {"12", 12}, {" 20", 12}};
  // Trace: "15" gives 15, "2" and "41" keep 15, "40" gives 40, the four refused strings keep 40,
  // "12" gives 12 and " 20" keeps 12.
  for (const auto& c : cases) EXPECT_EQ(wizard.TypeHorizontal(c.typed), c.position) << c.typed;
  EXPECT_EQ(wizard.TypeVertical("33"), 33);
  wizard.SizeBtnClick();
  wizard.ContBtnClick();
  // Typed positions survive SizeBtnClick and Continue, so the answer is the last accepted values,
  // 12 and 33.
  EXPECT_EQ(wizard.Answer().Horizontal, 12);
  EXPECT_EQ(wizard.Answer().Vertical, 33);
}

TEST_F(ConstructWizardTest, ComingBackResetsNumbersAndPageButKeepsTheChoice) {
  ConstructWizard wizard = Open(12);
  wizard.SizeBtnClick();
  wizard.TypeHorizontal("20");
  wizard.Step(wizard.Vertical, +3);
  // A second activation acts as a reopening: page, tabs and both numbers return to their start,
  // but the 1 that SizeBtnClick wrote to memory stays.
  wizard.FormActivate();
  EXPECT_EQ(wizard.Page, WizardPage::Choice);
  EXPECT_EQ(wizard.TabVisible, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(wizard.Horizontal.Position, 12);
  EXPECT_EQ(wizard.Vertical.Position, 12);
  EXPECT_EQ(memory.WizardChoice, 1);
}

}  // namespace
}  // namespace glimmerset
