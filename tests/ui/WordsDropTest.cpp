// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the window: a word list opens the Puzzle Maker with its words, which become
// the answer list of the puzzle it makes (Cancel changes nothing); a picture opens the review of
// Read Puzzle Picture.
#include <QCheckBox>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>

#include "MakerScript.h"
#include "WordsFixture.h"
#include "core/WordFinder.h"
#include "ui/dialogs/MakerDialog.h"

namespace glimmerset::ui::testing {
namespace {

class WordsDropTest : public WordsWindowFixture {
 protected:
  QString WriteList(const QString& name, const QByteArray& lines) {
    const QString file = QDir(folder.path()).filePath(name);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines);
    return file;
  }
  // Drops the file on the window and lets what the drop queued run.
  void Drop(const QString& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint at(400, 300);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    SettleEvents();
  }
};

TEST_F(WordsDropTest, AWordListOpensThePuzzleMakerWithItsWords) {
  Open();
  LoadPuzzle(CapitalsPuzzle());
  const QString list = WriteList(QStringLiteral("pets.TXT"), "cat\ndog\nhamster\nrabbit\n");
  QStringList shown;
  // Cancel: the window keeps its puzzle.
  dialogs->dialogScripts.push_back([&shown](QDialog& dialog) {
    auto& maker = dynamic_cast<TMakerForm&>(dialog);
    for (int i = 0; i < maker.AnswerList->count(); ++i) shown << maker.AnswerList->item(i)->text();
    maker.CancelButton->click();
  });
  Drop(list);
  EXPECT_EQ(dialogs->dialogTitles, QStringList{QStringLiteral("Puzzle Maker")});
  EXPECT_EQ(shown, (QStringList{"CAT", "DOG", "HAMSTER", "RABBIT"}));
  EXPECT_EQ(window->Model().Grid.RowText(0), "PARISXQ");
  EXPECT_EQ(window->Model().Answers.front().Text, "PARIS");

  // Make: the list's words are the answers of the new puzzle.
  dialogs->dialogScripts.push_back(MakeAtSize(9, 9));
  Drop(list);
  const PuzzleModel& model = window->Model();
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(model.AnswersList, (std::vector<std::string>{"CAT", "DOG", "HAMSTER", "RABBIT"}));
  EXPECT_EQ(model.AnswerCount, 4);
  EXPECT_EQ(model.Grid.RowCount(), 9);
  WordFinder finder(window->session());
  for (const AnswerLine& line : model.Answers) EXPECT_TRUE(finder.FindWord(line.Text, 1, false)) << line.Text;
  EXPECT_EQ(Panel(WordsPanel), QStringLiteral("4 Answers"));

  // A list too short to make a puzzle from says so, as the menu command does.
  Drop(WriteList(QStringLiteral("two.txt"), "cat\ndog\n"));
  EXPECT_EQ(dialogs->messages, QStringList{"You need to enter at least 3 answers before a new game can be constructed"});
}

// A line of a dropped list is one answer, its words joined, and the maker's notes say so.
TEST_F(WordsDropTest, ALineOfADroppedListIsOneAnswerWithANote) {
  Open();
  const QString list = WriteList(QStringLiteral("cities.txt"), "New York\nParis\nRio de Janeiro\nice-cream\n");
  QStringList shown, notes;
  dialogs->dialogScripts.push_back([&](QDialog& dialog) {
    auto& maker = dynamic_cast<TMakerForm&>(dialog);
    for (int i = 0; i < maker.AnswerList->count(); ++i) shown << maker.AnswerList->item(i)->text();
    for (int i = 0; i < maker.Notes->count(); ++i) notes << maker.Notes->item(i)->text();
    maker.CancelButton->click();
  });
  Drop(list);
  EXPECT_EQ(shown, (QStringList{"NEWYORK", "PARIS", "RIODEJANEIRO", "ICECREAM"}));
  EXPECT_TRUE(notes.contains(QStringLiteral("line 1: \"New York\" is read as one answer with its words joined: NEWYORK")))
      << notes.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(notes.contains(QStringLiteral("line 4: \"ice-cream\" is read as ICECREAM"))) << notes.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(WordsDropTest, APictureOpensTheReview) {
  Open();
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const QString file = QDir(folder.path()).filePath(QStringLiteral("page.png"));
  ASSERT_TRUE(picture.save(file));
  dialogs->dialogScripts.push_back([](QDialog& dialog) { dialog.reject(); });
  Drop(file);
  EXPECT_EQ(dialogs->dialogTitles, QStringList{QStringLiteral("Read Puzzle Picture")});
}

}  // namespace
}  // namespace glimmerset::ui::testing
