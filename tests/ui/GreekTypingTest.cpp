// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Greek typed into the grid entry, the answer entry and the word box is written as Greek
// capitals are: without the tonos, keeping the dialytika.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <functional>

#include "DialogTestHelpers.h"
#include "RecordingPort.h"
#include "core/EnterGrid.h"
#include "files/UnicodeLetters.h"
#include "ui/dialogs/AnswerEntry.h"
#include "ui/dialogs/gridentry.h"
#include "ui/window/WordBox.h"

namespace {

using glimmerset::testing::RecordingPort;

// Types the text letter by letter, as a keyboard with a Greek layout sends it.
void Type(QWidget* box, const QString& text) {
  for (const QChar letter : text) {
    // Key code 0 with the letter only as the event's text, so each entry must take the letter from
    // the text alone.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(box, &press);
  }
}

void TypeGreekLine(QWidget* box, const QString& text) {
  Type(box, text);
  // Return ends the line so that it is written to the grid or answer list.
  QTest::keyClick(box, Qt::Key_Return);
}

class GreekTypingTest : public ::testing::Test {
 protected:
  // Runs before each test body, so every entry in the case list is typed with the Unicode letters
  // installed.
  GreekTypingTest() { glimmerset::InstallUnicodeLetters(); }

  RecordingPort port;
  // One fixture serves the whole case loop, so all grid and answer cases share this session; each
  // grid case calls Begin again.
  glimmerset::Session session{port};
};

TEST_F(GreekTypingTest, CapitalsWithoutTonosInEveryEntry) {
  struct Case {
    const char* entry;
    QString typed;
    QString written;
  };
  // Worked cases: ά loses its tonos and becomes Α, while ΐ, ϊ and ΰ keep the dialytika as Ϊ or Ϋ;
  // ή and ώ become Η and Ω.
  const std::vector<Case> cases = {
      {"grid", QStringLiteral("λάμδαΐ"), QStringLiteral("ΛΑΜΔΑΪ")},
      {"grid", QStringLiteral("ϊΰήώ"), QStringLiteral("ΪΫΗΩ")},
      {"answer", QStringLiteral("λάμδα"), QStringLiteral("ΛΑΜΔΑ")},
      {"answer", QStringLiteral("ΐδιος"), QStringLiteral("ΪΔΙΟΣ")},
      {"word", QStringLiteral("Άρης"), QStringLiteral("ΑΡΗΣ")},
      {"word", QStringLiteral("προϊόν"), QStringLiteral("ΠΡΟΪΟΝ")},
  };
  for (const Case& c : cases) {
    // Labels any failure with the typed text, since several cases share each entry.
    SCOPED_TRACE(c.typed.toStdString());
    const std::string entry = c.entry;
    if (entry == "grid") {
      glimmerset::EnterGrid enter{session};
      enter.Begin();
      TGridEntryForm form{session, enter.EntryColumns, [] { return true; }};
      form.show();
      TypeGreekLine(form.Rowofchars, c.typed);
      EXPECT_EQ(QString::fromStdString(session.Model.Grid.RowText(0)), c.written);
      // The column count equals the number of letters written, six for λάμδαΐ, so each Greek
      // letter fills one column although UTF-8 gives it two bytes.
      EXPECT_EQ(session.Model.Grid.ColCount(), c.written.size());
    } else if (entry == "answer") {
      TAnswersEntry form{session};
      form.Refill();
      form.show();
      TypeGreekLine(form.AnswerName, c.typed);
      ASSERT_EQ(form.AnswersList->count(), 1);
      EXPECT_EQ(form.AnswersList->item(0)->text(), c.written);
    } else {
      // The word box takes the key events directly and needs no Return; its text is read straight
      // after typing.
      glimmerset::ui::WordBox box;
      box.show();
      Type(&box, c.typed);
      EXPECT_EQ(box.text(), c.written);
    }
  }
}

}  // namespace
