// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's printing choices: File > Print Choices sets large print, a typeface and the key's
// letters for Print and Export PDF; File > Book gathers pairs into a book; a puzzle the Puzzle
// Maker makes in small letters is shown, printed and exported in them. The dialogs' keys are
// their own in every language.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTranslator>
#include <set>

#include "WordsFixture.h"
#include "controls/OvalButton.h"
#include "files/AnswerFile.h"
#include "files/GridFile.h"
#include "files/HiddenExtras.h"
#include "files/MakerSettings.h"
#include "tests/page/PdfProbe.h"
#include "ui/dialogs/MakerDialog.h"
#include "ui/print/BookDialog.h"
#include "ui/print/PrintChoices.h"

namespace glimmerset::ui::testing {
namespace {

using glimmerset::testing::PdfPageCount;
using glimmerset::testing::PdfPageText;
using glimmerset::testing::PdfWord;
using glimmerset::testing::PdfWords;
using glimmerset::testing::RunTool;

class WordsPrintChoicesTest : public WordsWindowFixture {
 protected:
  void SetUp() override {
    WordsWindowFixture::SetUp();
    pdf = QDir(folder.path()).filePath(QStringLiteral("puzzle.pdf"));
    PrintInto(pdf);
  }
  void Choose(const std::function<void(TPrintChoicesForm&)>& choose, bool ok = true) {
    dialogs->dialogScripts.push_back([choose, ok](QDialog& dialog) {
      auto& form = dynamic_cast<TPrintChoicesForm&>(dialog);
      choose(form);
      (ok ? form.OkButton : form.CancelButton)->click();
    });
    window->PrintChoicesAction->trigger();
  }
  // A pair on disk, NAME.glm and NAME.ans, in the test's folder.
  QString WritePair(const QString& name, const PuzzleText& puzzle) {
    LetterGrid grid(static_cast<int>(puzzle.rows.size()), static_cast<int>(puzzle.rows.front().size()));
    for (int r = 0; r < grid.RowCount(); ++r)
      for (int c = 0; c < grid.ColCount(); ++c) grid.SetText(c, r, std::string(1, puzzle.rows[r][c]));
    const QString stem = QDir(folder.path()).filePath(name);
    WriteGridFile(grid, stem + QStringLiteral(".glm"));
    WriteAnswerFile(puzzle.answers, stem + QStringLiteral(".ans"));
    return stem + QStringLiteral(".glm");
  }
  // Single capitals on a page of the PDF: the grid's letters.
  static int Letters(const QString& file, int page) {
    int letters = 0;
    for (const PdfWord& word : PdfWords(file)) letters += word.Page == page && word.Text.size() == 1 && word.Text[0].isUpper();
    return letters;
  }
  QString pdf;
};

TEST_F(WordsPrintChoicesTest, PrintChoicesReachPrintAndTheExportedKeyAndCancelKeepsThem) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  form.PrinterSetupAction->trigger();
  EXPECT_EQ(form.QRForm->Style(), page::PageStyle{}) << "the page as it always printed until a choice is made";

  const QString face = page::InstalledTypeface(QStringLiteral("OpenDyslexic"));
  Choose([&](TPrintChoicesForm& choices) {
    EXPECT_FALSE(choices.LargePrint->isChecked());
    EXPECT_EQ(choices.Typeface->currentIndex(), 0);
    EXPECT_TRUE(choices.EveryLetter->isChecked());
    choices.LargePrint->setChecked(true);
    if (!face.isEmpty()) choices.Typeface->setCurrentIndex(choices.Typeface->findData(face));
    choices.AnswersOnly->setChecked(true);
  });
  EXPECT_TRUE(form.QRForm->Style().Large);
  EXPECT_EQ(form.QRForm->Style().Typeface, face);
  EXPECT_EQ(form.QRForm->Style().Key, page::KeyLetters::AnswersOnly);

  Click(form.PrintBtn);
  ASSERT_GE(PdfPageCount(pdf), 1);
  // Large print: the first row's letters stand 16 mm or more apart.
  std::vector<PdfWord> row;
  for (const PdfWord& word : PdfWords(pdf))
    if (word.Page == 1 && word.Text.size() == 1 && (row.empty() || qAbs(word.Top - row.front().Top) < 1)) row.push_back(word);
  ASSERT_EQ(row.size(), 7u);
  EXPECT_GE((row[1].Left + row[1].Right) / 2 - (row[0].Left + row[0].Right) / 2, glimmerset::testing::MmToPoints(16) - 0.5);
  if (!face.isEmpty()) {
    EXPECT_TRUE(RunTool(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("OpenDyslexic")));
  }

  // The exported key shows only the answers' letters: PARIS, OSLO, ROME and LIMA cover 17 cells.
  const QString exported = QDir(folder.path()).filePath(QStringLiteral("export.pdf"));
  dialogs->files.push_back(exported);
  form.ExportPdfAction->trigger();
  ASSERT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();
  const int keyPage = PdfPageCount(exported);
  EXPECT_EQ(Letters(exported, keyPage), 17);

  // Cancel keeps the choices as they were.
  Choose([](TPrintChoicesForm& choices) { choices.LargePrint->setChecked(false); }, false);
  EXPECT_TRUE(form.QRForm->Style().Large);
  Choose([](TPrintChoicesForm& choices) {
    EXPECT_TRUE(choices.LargePrint->isChecked());
    EXPECT_TRUE(choices.AnswersOnly->isChecked());
    choices.LargePrint->setChecked(false);
    choices.Typeface->setCurrentIndex(0);
    choices.EveryLetter->setChecked(true);
  });
  EXPECT_EQ(form.QRForm->Style(), page::PageStyle{});
}

TEST_F(WordsPrintChoicesTest, BookGathersPairsInTheOrderChosenIntoOnePdf) {
  const QString first = WritePair(QStringLiteral("first"), {{"CATX", "DOGX", "XXXX"}, {"CAT", "DOG"}});
  const QString second = WritePair(QStringLiteral("second"), CapitalsPuzzle());
  const QString third = WritePair(QStringLiteral("third"), {{"SUNX", "XXXX", "MOON"}, {"SUN", "MOON"}});
  TWordForm& form = Open(first);
  ASSERT_EQ(form.Settings().GridFileName, first);

  dialogs->files.push_back(third);
  dialogs->files.push_back(second);
  dialogs->dialogScripts.push_back([](QDialog& dialog) {
    auto& book = dynamic_cast<TBookForm&>(dialog);
    ASSERT_EQ(book.PuzzleList->count(), 1) << "the window's puzzle to begin with";
    EXPECT_EQ(book.PuzzleList->item(0)->text(), QStringLiteral("first (on screen)"));
    book.AddButton->click();  // third
    book.AddButton->click();  // second
    book.UpButton->click();   // second before third
    book.TitleEdit->setText(QStringLiteral("Three Puzzles"));
    book.KeysChoice->setCurrentIndex(1);
    book.PaperChoice->setCurrentIndex(1);
    book.MakeButton->click();
  });
  const QString out = QDir(folder.path()).filePath(QStringLiteral("book.pdf"));
  dialogs->files.push_back(out);
  form.BookAction->trigger();
  ASSERT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();
  ASSERT_EQ(dialogs->dialogTitles, QStringList{"Book"});
  EXPECT_EQ(dialogs->requests.back().DefaultSuffix, QStringLiteral("pdf"));

  // A title page, the three puzzles, and one page of keys.
  ASSERT_EQ(PdfPageCount(out), 5);
  EXPECT_NEAR(glimmerset::testing::PdfPageSize(out).width(), 612, 1);
  EXPECT_TRUE(PdfPageText(out, 1).contains(QStringLiteral("Three Puzzles"))) << PdfPageText(out, 1).toStdString();
  EXPECT_TRUE(PdfPageText(out, 2).contains(QStringLiteral("Puzzle 1: first")));
  EXPECT_TRUE(PdfPageText(out, 3).contains(QStringLiteral("Puzzle 2: second")));
  EXPECT_TRUE(PdfPageText(out, 4).contains(QStringLiteral("Puzzle 3: third")));
  const QString keys = PdfPageText(out, 5);
  for (const char* heading : {"Puzzle 1: first", "Puzzle 2: second", "Puzzle 3: third", "MOON r3 c1"})
    EXPECT_TRUE(keys.contains(QLatin1String(heading))) << heading;

  // A pair whose answer file is gone is named, with why, and nothing is written.
  ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("third.ans"))));
  ASSERT_TRUE(QFile::remove(out));
  dialogs->files.push_back(third);
  dialogs->dialogScripts.push_back([](QDialog& dialog) {
    auto& book = dynamic_cast<TBookForm&>(dialog);
    book.AddButton->click();
    book.MakeButton->click();
  });
  dialogs->files.push_back(out);
  form.BookAction->trigger();
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].startsWith(QStringLiteral("Cannot open file "))) << dialogs->messages[0].toStdString();
  EXPECT_TRUE(dialogs->messages[0].endsWith(QStringLiteral("third.ans: No such file or directory"))) << dialogs->messages[0].toStdString();
  EXPECT_FALSE(QFile::exists(out));
}

// The book starts with the puzzle on screen as it stands, not the last grid file named: a puzzle
// made or read and never saved goes in as it is. A demo's grid file goes with its own answer
// file. Cancel in the save dialog, or an error, brings the dialog back with its list and title.
TEST_F(WordsPrintChoicesTest, BookStartsWithThePuzzleOnScreenAndKeepsItsListWhenNotWritten) {
  const QString old = WritePair(QStringLiteral("old"), {{"CATX", "DOGX", "XXXX"}, {"CAT", "DOG"}});
  QDir(folder.path()).mkpath(QStringLiteral("Demo"));
  const QString demoGrid = QDir(folder.path()).filePath(QStringLiteral("Demo/Citys.glm"));
  for (const char* name : {"Citys.glm", "CityAns.ans"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Demo/") + QLatin1String(name),
                            QDir(folder.path()).filePath(QStringLiteral("Demo/") + QLatin1String(name))));
  TWordForm& form = Open(old);
  // A puzzle made since, not saved: the window still names the old grid file.
  LoadPuzzle({{"MOONXX", "XSUNXX", "STARXX"}, {"MOON", "SUN", "STAR"}});
  form.Model().Name = "made";
  ASSERT_EQ(form.Settings().GridFileName, old);

  const QString out = QDir(folder.path()).filePath(QStringLiteral("book.pdf"));
  int shown = 0;
  // First the save dialog is cancelled, then the folder is missing, then the book is written.
  dialogs->files.push_back(demoGrid);
  dialogs->dialogScripts.push_back([&shown](QDialog& dialog) {
    auto& book = dynamic_cast<TBookForm&>(dialog);
    ++shown;
    ASSERT_EQ(book.PuzzleList->count(), 1);
    EXPECT_EQ(book.PuzzleList->item(0)->text(), QStringLiteral("made (on screen)"));
    book.AddButton->click();
    book.TitleEdit->setText(QStringLiteral("Sky 1/2"));
    book.MakeButton->click();
  });
  dialogs->files.push_back(std::nullopt);
  const auto again = [&shown](QDialog& dialog) {
    auto& book = dynamic_cast<TBookForm&>(dialog);
    ++shown;
    EXPECT_EQ(book.PuzzleList->count(), 2);
    EXPECT_EQ(book.TitleEdit->text(), QStringLiteral("Sky 1/2"));
    book.MakeButton->click();
  };
  dialogs->dialogScripts.push_back(again);
  dialogs->files.push_back(QDir(folder.path()).filePath(QStringLiteral("nowhere/book.pdf")));
  dialogs->dialogScripts.push_back(again);
  dialogs->files.push_back(out);
  form.BookAction->trigger();
  EXPECT_EQ(shown, 3);
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].startsWith(QStringLiteral("Cannot create file "))) << dialogs->messages[0].toStdString();
  // The suggested name holds no folder separator.
  EXPECT_EQ(dialogs->requests.back().FileName, QStringLiteral("Sky 1-2.pdf"));

  // A title page, the made puzzle, the capitals demo, and their keys.
  ASSERT_EQ(PdfPageCount(out), 4);
  const QString made = PdfPageText(out, 2);
  EXPECT_TRUE(made.contains(QStringLiteral("Puzzle 1: made"))) << made.toStdString();
  EXPECT_TRUE(made.contains(QStringLiteral("STAR"))) << made.toStdString();
  EXPECT_FALSE(made.contains(QStringLiteral("DOG"))) << "not the old grid file";
  EXPECT_TRUE(PdfPageText(out, 3).contains(QStringLiteral("PARIS"))) << PdfPageText(out, 3).toStdString();
}

TEST_F(WordsPrintChoicesTest, APuzzleMadeInSmallLettersIsShownAndPrintedInThem) {
  TWordForm& form = Open();
  LoadPuzzle({{"AB", "CD"}, {"PARIS", "OSLO", "ROME", "LIMA", "BERN"}});
  form.Model().GridPresent = false;
  dialogs->dialogScripts.push_back([](QDialog& dialog) {
    auto& maker = dynamic_cast<TMakerForm&>(dialog);
    maker.SmallLetters->setChecked(true);
    maker.SameSeed->setChecked(true);
    maker.Seed->setValue(3);
    maker.MakeButton->click();
  });
  form.PuzzleMakerAction->trigger();
  SettleEvents();
  ASSERT_TRUE(form.Model().ShowsSmallLetters());
  EXPECT_TRUE(form.Model().Hidden.SmallLetters);
  QSettings store(settingsFile, QSettings::IniFormat);
  EXPECT_TRUE(LoadMakerSettings(store).SmallLetters);

  // The list shows small letters; the model keeps its capitals.
  EXPECT_EQ(form.AList->LineText(0), QStringLiteral("paris"));
  EXPECT_EQ(form.Model().Answers[0].Text, "PARIS");

  // The grid is painted as a grid of those small letters would be.
  const QImage small = Grid().grab().toImage();
  PuzzleModel& model = form.Model();
  const LetterGrid capitals = model.Grid;
  for (int r = 0; r < model.Grid.RowCount(); ++r)
    for (int c = 0; c < model.Grid.ColCount(); ++c) model.Grid.SetText(c, r, QString::fromStdString(capitals.Text(c, r)).toLower().toStdString());
  ASSERT_FALSE(model.ShowsSmallLetters()) << "a grid changed after the maker made it";
  form.session().Redraw();
  SettleEvents();
  EXPECT_EQ(Grid().grab().toImage(), small);
  EXPECT_EQ(form.AList->LineText(0), QStringLiteral("PARIS")) << "shown as the list is once the grid is no longer the maker's";

  // Printed in small letters while the grid is the maker's.
  model.Grid = capitals;
  model.HiddenGridRevision = model.Grid.Revision();
  form.PrinterSetupAction->trigger();
  Click(form.PrintBtn);
  const QString page = PdfPageText(pdf, 1);
  EXPECT_TRUE(page.contains(QStringLiteral("paris"))) << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("PARIS")));
}

// The Print Choices and Book dialogs: every marked label and button has a letter of its own in
// each language, and their texts are translated.
TEST_F(WordsPrintChoicesTest, TheDialogsKeysAreTheirOwnInEveryLanguage) {
  for (const char* locale : {"de_DE", "fr_FR", "es_ES"}) {
    SCOPED_TRACE(locale);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QLocale(QString::fromLatin1(locale)), QStringLiteral("glimmerset"), QStringLiteral("_"),
                                QStringLiteral(GLIMMERSET_PROGRAM_DIR "/translations")));
    QCoreApplication::installTranslator(&translator);
    TPrintChoicesForm choices(page::PageStyle{});
    TBookForm book({}, QPageSize(QPageSize::A4), {});
    for (QDialog* dialog : std::initializer_list<QDialog*>{&choices, &book}) {
      QStringList marked;
      for (const QLabel* label : dialog->findChildren<QLabel*>()) marked << label->text();
      for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) marked << button->text();
      std::set<QChar> seen;
      static const QRegularExpression key(QStringLiteral("(?<!&)&([^&])"));
      for (const QString& text : marked)
        if (const auto match = key.match(text); match.hasMatch()) {
          EXPECT_TRUE(seen.insert(match.captured(1).at(0).toCaseFolded()).second) << "used twice: " << text.toStdString();
        }
      EXPECT_GE(seen.size(), 4u) << marked.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_NE(choices.windowTitle(), QStringLiteral("Print Choices"));
    EXPECT_NE(book.MakeButton->text(), QStringLiteral("&Make Book…"));
    QCoreApplication::removeTranslator(&translator);
  }
}

}  // namespace
}  // namespace glimmerset::ui::testing
