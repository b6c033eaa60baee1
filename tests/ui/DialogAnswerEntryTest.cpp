// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "DialogTestHelpers.h"
#include "RecordingPort.h"
#include "ui/dialogs/AnswerEntry.h"

namespace {

using dialogtest::ClickCentre;
using dialogtest::TypeLine;
using glimmerset::testing::RecordingPort;
using Words = std::vector<std::string>;

class DialogAnswerEntryTest : public ::testing::Test {
 protected:
  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < form.AnswersList->count(); ++i) items << form.AnswersList->item(i)->text();
    return items;
  }
  // Mouse events for list items are delivered to the list's viewport, so the click goes to the
  // viewport at the centre of that row's rectangle.
  void ClickItem(int row) {
    const QRect place = form.AnswersList->visualItemRect(form.AnswersList->item(row));
    QTest::mouseClick(form.AnswersList->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(), place.center());
  }

  RecordingPort port;
  glimmerset::Session session{port};
  TAnswersEntry form{session};
};

TEST_F(DialogAnswerEntryTest, ControlsAndCaptions) {
  EXPECT_EQ(form.windowTitle(), "AnswersEntry");
  EXPECT_EQ(form.size(), QSize(287, 289));
  EXPECT_EQ(form.Label3->text(), "Hit <RETURN> to Accept Word");
  EXPECT_EQ(form.counter->text(), "0 Words");
  EXPECT_EQ(form.Button2->text(), "Clear All");
  EXPECT_EQ(form.Button1->text(), "Close");
}

TEST_F(DialogAnswerEntryTest, TypingCorrectingAndRemovingWords) {
  // Refill copies the model's Answers into the list but leaves the counter label alone.
  session.Model.Answers = {{"PARIS", std::nullopt}, {"ROME", std::nullopt}};
  form.Refill();
  form.show();
  EXPECT_EQ(Items(), (QStringList{"PARIS", "ROME"}));
  EXPECT_EQ(form.counter->text(), "0 Words");  // only an accepted RETURN refreshes it

  // Each accepted word is upper-cased and appended, digits included ("r2d2" becomes "R2D2"), and
  // the box is emptied for the next word.
  TypeLine(form.AnswerName, "cat");
  TypeLine(form.AnswerName, "r2d2");
  EXPECT_EQ(Items(), (QStringList{"PARIS", "ROME", "CAT", "R2D2"}));
  EXPECT_EQ(form.counter->text(), "4 Words");
  EXPECT_TRUE(form.AnswerName->text().isEmpty());

  // "Cat" is refused as a duplicate of "CAT", so matching ignores case. Refused text stays in the
  // box, which is why " dog" ends up after it.
  TypeLine(form.AnswerName, "Cat");
  TypeLine(form.AnswerName, " dog");
  EXPECT_EQ(port.messages, (Words{"You already have that word", "Spaces are not allowed in answers"}));
  EXPECT_EQ(form.AnswerName->text(), "Cat dog");  // kept each time, the second typed after the first

  form.AnswerName->clear();
  // Clicking a row copies its text into the box. Editing it and pressing RETURN replaces that row
  // in place (ROME becomes ROMA), adds nothing, and clears the selection.
  ClickItem(1);
  EXPECT_EQ(form.AnswerName->text(), "ROME");
  QTest::keyClick(form.AnswerName, Qt::Key_Backspace);
  TypeLine(form.AnswerName, "A");
  EXPECT_EQ(Items(), (QStringList{"PARIS", "ROMA", "CAT", "R2D2"}));
  EXPECT_EQ(form.AnswersList->selectedItems().size(), 0);

  // With PARIS selected, Delete removes that row, and the same key also deletes the box's first
  // letter. The counter still reads "4 Words".
  ClickItem(0);
  QTest::keyClick(form.AnswerName, Qt::Key_Home);
  QTest::keyClick(form.AnswerName, Qt::Key_Delete);
  EXPECT_EQ(Items(), (QStringList{"ROMA", "CAT", "R2D2"}));
  EXPECT_EQ(form.AnswerName->text(), "ARIS");  // the key also did its work in the box
  EXPECT_EQ(form.counter->text(), "4 Words");

  // Clear All empties both the list and the model's AnswersList, and Close only hides the form.
  // TakeBackAnswers then reports a count of 0, yet Answers keeps its two entries.
  ClickCentre(form.Button2);
  EXPECT_TRUE(Items().isEmpty());
  EXPECT_TRUE(session.Model.AnswersList.empty());
  ClickCentre(form.Button1);
  EXPECT_FALSE(form.isVisible());
  glimmerset::TakeBackAnswers(session);
  EXPECT_EQ(session.Model.AnswerCount, 0);
  EXPECT_EQ(session.Model.Answers.size(), 2u);  // the main window's lines stay
}

// Escape hides the form just as Close does. TakeBackAnswers then carries over the three words
// upper-cased, sets the status panel to "3 Answers" and sets WordBoxWidth to 120.
TEST_F(DialogAnswerEntryTest, EscapeClosesAndTheListIsTakenBack) {
  form.Refill();
  form.show();
  for (const char* w : {"lion", "tiger", "zebra"}) TypeLine(form.AnswerName, w);
  QTest::keyClick(form.AnswerName, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  glimmerset::TakeBackAnswers(session);
  EXPECT_EQ(session.Model.AnswerCount, 3);
  EXPECT_EQ(session.Model.Status[glimmerset::WordsPanel], "3 Answers");
  ASSERT_EQ(session.Model.Answers.size(), 3u);
  EXPECT_EQ(session.Model.Answers[1].Text, "TIGER");
  EXPECT_EQ(session.Model.Layout.WordBoxWidth, 120);

  // The same dialog again: the list is refilled, the count label stays as it was.
  session.Model.Answers = {{"ONE", std::nullopt}};
  form.Refill();
  form.show();
  EXPECT_EQ(Items(), QStringList{"ONE"});
  EXPECT_EQ(form.counter->text(), "3 Words");
}

TEST_F(DialogAnswerEntryTest, RunShowsModallyAndTakesTheWordsBack) {
  session.Model.Answers = {{"ALPHA", std::nullopt}};
  // Run is modal, so the typing and the Close click are queued with a zero-delay timer and run
  // inside Run's event loop. Once Run returns, the words are already taken back without a separate
  // TakeBackAnswers call, and the answer list is marked visible.
  QTimer::singleShot(0, &form, [this] {
    TypeLine(form.AnswerName, "beta");
    ClickCentre(form.Button1);
  });
  form.Run();
  EXPECT_EQ(session.Model.AnswerCount, 2);
  EXPECT_EQ(session.Model.Answers.back().Text, "BETA");
  EXPECT_TRUE(session.Model.Commands.AnswerListVisible);
}

TEST_F(DialogAnswerEntryTest, FortyWordsAtMost) {
  // The list starts at the limit of forty. The forty-first word is refused with a message, the box
  // is emptied and the list stays at forty.
  for (int i = 0; i < 40; ++i) session.Model.Answers.push_back({"W" + std::to_string(i), std::nullopt});
  form.Refill();
  form.show();
  TypeLine(form.AnswerName, "extra");
  EXPECT_EQ(port.messages, Words{"Maximum 40 Answers Allowed"});
  EXPECT_EQ(form.AnswersList->count(), 40);
  EXPECT_EQ(form.counter->text(), "40 Words");
  EXPECT_TRUE(form.AnswerName->text().isEmpty());
}

// After Clear All the next word is typed straight away: the keyboard stays with the word box.
TEST_F(DialogAnswerEntryTest, AfterClearAllTypingGoesToTheWordBox) {
  // The form must be active so that the focus check and the typing reach real widgets. After Clear
  // All the focus must still be on AnswerName, so "dog" and RETURN land there.
  ASSERT_TRUE(dialogtest::Activate(&form));
  TypeLine(form.AnswerName, "cat");
  ClickCentre(form.Button2);
  EXPECT_EQ(QApplication::focusWidget(), form.AnswerName);
  dialogtest::TypeWhereTheFocusIs("dog");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Items(), QStringList{"DOG"});
}

}  // namespace
