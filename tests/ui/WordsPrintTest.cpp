// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Print, Print Preview and Printer Setup from the window: the button and the File menu reach
// the printed page, which prints the window's puzzle of that moment.
#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "PrivateCups.h"
#include "WordsFixture.h"
#include "controls/OvalButton.h"
#include "tests/page/PdfProbe.h"

namespace glimmerset::ui::testing {
namespace {

using glimmerset::testing::PdfPageCount;
using glimmerset::testing::PdfPageText;
using glimmerset::testing::PdfText;

// Fixture for printing tests: each test prints into puzzle.pdf in its own folder, and Print
// Preview only records what it would show.
class WordsPrintTest : public WordsWindowFixture {
 protected:
  void SetUp() override {
    WordsWindowFixture::SetUp();
    pdf = QDir(folder.path()).filePath(QStringLiteral("puzzle.pdf"));
    PrintInto(pdf);
    // Stands in for the preview dialog: it saves the grid rows of the page as it is at that moment
    // and returns Rejected at once, so no dialog waits for a user.
    printing.RunPreview = [this](QPrintPreviewDialog&) {
      previewed.push_back(window->QRForm->Page().GridLines);
      return int(QDialog::Rejected);
    };
  }
  QString pdf;
  // Holds one entry per preview, each being the page's grid rows in order.
  std::vector<std::vector<std::string>> previewed;
};

TEST_F(WordsPrintTest, ButtonAndMenuPrintThePuzzleOfThatMomentIntoTheChosenFile) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  form.PrinterSetupAction->trigger();
  // Printer Setup must leave the output file chosen in SetUp, so the Print click that follows
  // writes to it.
  EXPECT_EQ(form.QRForm->Choice().OutputFile, pdf);

  Click(form.PrintBtn);
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const QString text = PdfText(pdf);
  // Grid rows appear on the page with a space between letters, and the footer line is there as
  // well.
  for (const char* expected : {"P A R I S X Q", "C A I R O V B", "PARIS", "OSLO", "LIMA", "Glimmerset Created"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;

  // Removing the first page means the second print must write the file again, so a leftover page
  // cannot pass the checks below.
  ASSERT_TRUE(QFile::remove(pdf));
  LoadPuzzle({{"CAT", "DOG"}, {"CAT"}});
  form.PrintAction->trigger();
  ASSERT_EQ(PdfPageCount(pdf), 1);
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("D O G")));
  // The page follows the puzzle loaded just before, not the one printed earlier.
  EXPECT_FALSE(PdfText(pdf).contains(QStringLiteral("P A R I S")));
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(WordsPrintTest, PreviewShowsTheWindowsGrid) {
  TWordForm& form = Open();
  LoadPuzzle({{"CAT", "DOG", "EMU"}, {"CAT"}});
  form.PrintPreviewAction->trigger();
  ASSERT_EQ(previewed.size(), 1u);
  // Each row is padded with a space on both sides and between letters, so "CAT" becomes " C A T ".
  EXPECT_EQ(previewed[0], (std::vector<std::string>{" C A T ", " D O G ", " E M U "}));
}

TEST_F(WordsPrintTest, WithoutAPrinterTheWindowSaysSo) {
  // Points the print client at a socket nobody listens on, so no printer can be found.
  PrivateCups::PointClientAt(QDir(folder.path()).filePath(QStringLiteral("no-server.sock")));
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  Click(form.PrintBtn);
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].startsWith(QStringLiteral("No printer is set up")));
}

// The page text without the footer's line, whose time of printing differs from run to run.
QString WithoutFooter(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  lines.removeIf([](const QString& line) { return line.contains(QStringLiteral("Glimmerset Created")); });
  return lines.join(QLatin1Char('\n'));
}

TEST_F(WordsPrintTest, ExportPdfWritesThePageAsPrintMakesItAndThenItsKey) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  form.PrinterSetupAction->trigger();
  // Printing first gives a page to compare with the exported one.
  Click(form.PrintBtn);  // the page as Print makes it, for comparison
  ASSERT_EQ(PdfPageCount(pdf), 1);

  const QString exported = QDir(folder.path()).filePath(QStringLiteral("export.pdf"));
  dialogs->files.push_back(exported);
  form.ExportPdfAction->trigger();
  // The export has the printed puzzle page and then the answer key as page 2.
  ASSERT_EQ(PdfPageCount(exported), 2);
  // The footers are stripped first because they carry the time of printing.
  EXPECT_EQ(WithoutFooter(PdfPageText(exported, 1)), WithoutFooter(PdfPageText(pdf, 1)));
  const QString key = PdfPageText(exported, 2);
  EXPECT_TRUE(key.contains(QStringLiteral("Answer Key")));
  EXPECT_TRUE(key.contains(QStringLiteral("BERN (missing)")));  // not in the grid
  EXPECT_TRUE(key.contains(QStringLiteral("PARIS")));
  ASSERT_FALSE(dialogs->requests.empty());
  EXPECT_EQ(dialogs->requests.back().DefaultSuffix, QStringLiteral("pdf"));
  EXPECT_TRUE(dialogs->requests.back().Filter.contains(QStringLiteral("*.pdf")));
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();

  // Cancelled: nothing written, nothing said.
  ASSERT_TRUE(QFile::remove(exported));
  // A null entry answers the file dialog as cancelled.
  dialogs->files.push_back(std::nullopt);
  form.ExportPdfAction->trigger();
  EXPECT_FALSE(QFile::exists(exported));
  EXPECT_TRUE(dialogs->messages.isEmpty());

  // A file that cannot be made: the message of the puzzle files, with why.
  dialogs->files.push_back(folder.path());
  form.ExportPdfAction->trigger();
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0], QStringLiteral("Cannot create file ") + folder.path() + QStringLiteral(": it is a folder")) << dialogs->messages[0].toStdString();
}

}  // namespace
}  // namespace glimmerset::ui::testing
