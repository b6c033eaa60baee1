// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConstructWizard.h"

#include <algorithm>
#include <charconv>

namespace glimmerset {

// A function-local static gives one WizardMemory for the whole run, created on the first call and
// shared by every wizard window.
WizardMemory& ProgramWizardMemory() {
  static WizardMemory memory;
  return memory;
}

void ConstructWizard::GoTo(WizardPage page) {
  // Exactly one of the three tabs is visible, indexed like the WizardPage values.
  TabVisible = {page == WizardPage::Choice, page == WizardPage::Auto, page == WizardPage::Size};
  Page = page;
}

void ConstructWizard::FormActivate() {
  // The suggested size is held to 1 through 40, so 0 becomes 1 and 55 becomes 40.
  const int size = std::clamp(memory_.WizardSize, 1, MaximumWizardSize);
  Horizontal = {size, size};
  Vertical = {size, size};
  GoTo(WizardPage::Choice);
}

void ConstructWizard::AutoBtnClick() {
  GoTo(WizardPage::Auto);
  // The choice is stored as soon as a page is entered. Back leaves it as it is, so Continue from
  // the choice page answers with the page last visited.
  memory_.WizardChoice = 0;
}

void ConstructWizard::SizeBtnClick() {
  GoTo(WizardPage::Size);
  memory_.WizardChoice = 1;
}

void ConstructWizard::BackBtn1Click() { GoTo(WizardPage::Choice); }

void ConstructWizard::ContBtnClick() { Closed = true; }

void ConstructWizard::OvalButton3Click() {
  memory_.WizardChoice = -1;
  Closed = true;
}

void ConstructWizard::CloseWithoutButton() {
  // Closed keeps a close that follows Continue or Cancel from overwriting the stored choice with
  // -1.
  if (Closed) return;
  OvalButton3Click();
}

void ConstructWizard::Step(SizeNumber& number, int delta) {
  // This clamps rather than wraps: a Position of 40 plus 1 stays 40, and any step below Minimum is
  // held at Minimum.
  number.Position = std::clamp(number.Position + delta, number.Minimum, MaximumWizardSize);
}

int ConstructWizard::Type(SizeNumber& number, const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no spaces and must use up the whole text, so "12a" and " 12" are rejected. A
  // rejected or out-of-range value leaves Position unchanged, and that value is returned.
  if (error == std::errc() && last == end && !text.empty() && value >= number.Minimum && value <= MaximumWizardSize)
    number.Position = value;
  return number.Position;
}

SizeAnswer ConstructWizard::Answer() const {
  switch (memory_.WizardChoice) {
    case 0: {
      // Auto ignores both numbers and answers with the suggested size, clamped again because the
      // memory may have changed since FormActivate.
      const int size = std::clamp(memory_.WizardSize, 1, MaximumWizardSize);
      return {WizardChoice::Auto, size, size};
    }
    case 1:
      return {WizardChoice::Size, Horizontal.Position, Vertical.Position};
    // Any stored value other than 0 or 1, including -1, counts as cancelled.
    default:
      return {WizardChoice::Cancelled, 0, 0};
  }
}

}  // namespace glimmerset
