// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "DialogTestHelpers.h"
#include "RecordingPort.h"
#include "core/EnterGrid.h"
#include "ui/dialogs/gridentry.h"

namespace {

using dialogtest::ClickCentre;
using dialogtest::TypeLine;
using glimmerset::testing::RecordingPort;

// Before each test EnterGrid is begun and the form is shown; the form is given the session, the
// entry's column count and a lambda that reads the regular flag.
class DialogGridEntryTest : public ::testing::Test {
 protected:
  DialogGridEntryTest() {
    enter.Begin();
    form.show();
  }
  // Collects every grid row from the model, in order, for comparison with a list of the rows
  // typed.
  QStringList Rows() const {
    QStringList rows;
    for (int r = 0; r < session.Model.Grid.RowCount(); ++r)
      rows << QString::fromStdString(session.Model.Grid.RowText(r));
    return rows;
  }

  RecordingPort port;
  glimmerset::Session session{port};
  glimmerset::EnterGrid enter{session};
  // The lambda reads this flag at each Return, so a test can switch between regular and free-form
  // rows halfway through.
  bool regular = true;
  TGridEntryForm form{session, enter.EntryColumns, [this] { return regular; }};
};

TEST_F(DialogGridEntryTest, ControlsAndCaptions) {
  EXPECT_EQ(form.windowTitle(), "Grid Entry");
  EXPECT_EQ(form.size(), QSize(276, 133));
  EXPECT_EQ(form.Label1->text(), "Enter row and Press RETURN");
  EXPECT_EQ(form.Button1->text(), "Accept");
  EXPECT_EQ(form.New->text(), "New Grid");
  EXPECT_EQ(form.Button2->text(), "Cancel");
  EXPECT_TRUE(form.Rowofchars->text().isEmpty());
}

TEST_F(DialogGridEntryTest, TypedRowsFillTheGridAndAcceptEndsWithOk) {
  // The counter shows the number of letters typed before Return; after Return the box is emptied.
  QTest::keyClicks(form.Rowofchars, "abcd");
  EXPECT_EQ(form.counter->text(), "4");
  QTest::keyClick(form.Rowofchars, Qt::Key_Return);
  EXPECT_TRUE(form.Rowofchars->text().isEmpty());
  for (const char* row : {"efgh", "ijkl"}) TypeLine(form.Rowofchars, row);
  EXPECT_EQ(Rows(), (QStringList{"ABCD", "EFGH", "IJKL"}));
  // Three rows of four letters also mark the grid present, with no message.
  EXPECT_EQ(session.Model.Status[glimmerset::SizePanel], "3 Rows:  4 Cols:");
  EXPECT_TRUE(session.Model.GridPresent);
  EXPECT_TRUE(port.messages.empty());

  TypeLine(form.Rowofchars, "mnopqr");  // too long: refused and cut
  EXPECT_EQ(port.messages, std::vector<std::string>{"I think you made a mistake, Too many Letters, Truncated 4 required"});
  EXPECT_EQ(form.Rowofchars->text(), "mnop");
  QTest::keyClick(form.Rowofchars, Qt::Key_Return);  // the cut text is now right
  EXPECT_EQ(Rows().size(), 4);
  EXPECT_EQ(Rows().last(), "MNOP");

  // Accept closes the form as Accepted; Finish(true) then enables Edit Grid and sets the entry's
  // column count back to 0.
  ClickCentre(form.Button1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  enter.Finish(form.result() == QDialog::Accepted);
  EXPECT_TRUE(session.Model.Commands.EditGridEnabled);
  EXPECT_EQ(enter.EntryColumns, 0);
}

TEST_F(DialogGridEntryTest, FreeFormRowsFollowTheOptionAtEachReturn) {
  // Free-form rows of 5, 8 and 3 letters are all taken without a message.
  regular = false;
  for (const char* row : {"abcde", "fghijklm", "nop"}) TypeLine(form.Rowofchars, row);
  EXPECT_EQ(Rows(), (QStringList{"ABCDE", "FGHIJKLM", "NOP"}));
  EXPECT_EQ(session.Model.Layout.WordBoxWidth, 80);
  regular = true;  // now rows must have the 8 columns fixed so far
  TypeLine(form.Rowofchars, "qrs");
  EXPECT_EQ(port.messages, std::vector<std::string>{"I think you made a mistake, Not enough Letters 8 required"});
  // A row that is too short stays in the box uncut for another try, while a row too long is cut to
  // the fixed width.
  EXPECT_EQ(form.Rowofchars->text(), "qrs");
}

TEST_F(DialogGridEntryTest, NewGridThenAnotherWidth) {
  for (const char* row : {"abc", "def"}) TypeLine(form.Rowofchars, row);
  // New Grid keeps the form open, marks the grid absent and sets the column count to 0, so the
  // next row of five letters sets a new width without a message.
  ClickCentre(form.New);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(session.Model.GridPresent);
  EXPECT_EQ(enter.EntryColumns, 0);
  TypeLine(form.Rowofchars, "vwxyz");
  EXPECT_EQ(Rows(), QStringList{"VWXYZ"});
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(DialogGridEntryTest, CancelWaysLeaveTheTypedRowsHidden) {
  struct Case {
    const char* name;
    std::function<void(TGridEntryForm&)> close;
  };
  const Case cases[] = {
      {"Cancel button", [](TGridEntryForm& f) { ClickCentre(f.Button2); }},
      {"Escape in the row box", [](TGridEntryForm& f) { QTest::keyClick(f.Rowofchars, Qt::Key_Escape); }},
      {"window close", [](TGridEntryForm& f) { f.close(); }},
  };
  // Each case gets its own port, session and entry, so rows typed in one case do not reach the
  // next.
  for (const auto& c : cases) {
    RecordingPort localPort;
    glimmerset::Session local{localPort};
    glimmerset::EnterGrid localEnter{local};
    localEnter.Begin();
    TGridEntryForm dialog{local, localEnter.EntryColumns, [] { return true; }};
    dialog.show();
    for (const char* row : {"abc", "def", "ghi"}) TypeLine(dialog.Rowofchars, row);
    c.close(dialog);
    EXPECT_FALSE(dialog.isVisible()) << c.name;
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.name;
    // Finish(false) leaves the three typed rows in the grid but marks it absent and keeps Edit
    // Grid disabled.
    localEnter.Finish(dialog.result() == QDialog::Accepted);
    EXPECT_FALSE(local.Model.GridPresent) << c.name;
    EXPECT_EQ(local.Model.Grid.RowCount(), 3) << c.name;
    EXPECT_FALSE(local.Model.Commands.EditGridEnabled) << c.name;
  }
}

TEST_F(DialogGridEntryTest, LimitMessageEmptiesTheBox) {
  // 41 letters are over the entry limit: the box is emptied and no width is fixed.
  TypeLine(form.Rowofchars, QString(41, 'z'));
  EXPECT_EQ(port.messages, std::vector<std::string>{glimmerset::EntryLimitMessage});
  EXPECT_TRUE(form.Rowofchars->text().isEmpty());
  EXPECT_EQ(enter.EntryColumns, 0);
}

// After New Grid the next row is typed straight away: the keyboard stays with the row box.
TEST_F(DialogGridEntryTest, AfterNewGridTypingGoesToTheRowBox) {
  // The window must be active so that the focus can be checked after New Grid.
  ASSERT_TRUE(dialogtest::Activate(&form));
  TypeLine(form.Rowofchars, "abc");
  ClickCentre(form.New);
  EXPECT_EQ(QApplication::focusWidget(), form.Rowofchars);
  // The keys go to whatever holds the focus, so the row box's text shows where the focus went.
  dialogtest::TypeWhereTheFocusIs("wxyz");
  EXPECT_EQ(form.Rowofchars->text(), "wxyz");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Rows(), QStringList{"WXYZ"});
}

}  // namespace
