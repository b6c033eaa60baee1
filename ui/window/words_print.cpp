// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// TWordForm: Print, Print Preview and Printer Setup through the printed page, the print choices,
// a book of puzzles, and the export of the puzzle page with its answer key into a PDF file, or
// of the puzzle as a web page.
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "page/AnswerKeyPage.h"
#include "files/FileNames.h"
#include "page/Book.h"
#include "page/BookPuzzles.h"
#include "page/PdfExport.h"
#include "page/PrintDate.h"
#include "page/PrintJobName.h"
#include "web/WebPage.h"
#include "web/WebPuzzle.h"
#include "ui/print/BookDialog.h"
#include "ui/print/PrintChoices.h"
#include "ui/window/words.h"

using namespace glimmerset;
using namespace glimmerset::ui;

QString TWordForm::PuzzleName() const {
  const std::string& name = core_->session.Model.Name;
  return name.empty() ? tr("Puzzle") : QString::fromStdString(name);
}

// Each print command hands its work to QRForm inside RunCommand, with the same false flag that
// every command in this file passes.
void TWordForm::PrintClick() { RunCommand([this] { QRForm->PrintClick(); }, false); }

void TWordForm::PrintPreview1Click() { RunCommand([this] { QRForm->PrintPreview1Click(); }, false); }

void TWordForm::PrinterSetup1Click() { RunCommand([this] { QRForm->PrinterSetup1Click(); }, false); }

// The dialog starts from the current style, and QRForm takes the new style only on Accept, so
// Cancel leaves the printed page's style as it was.
void TWordForm::PrintChoicesClick() {
  RunCommand(
      [this] {
        TPrintChoicesForm choices(QRForm->Style(), this);
        if (RunDialog(choices) == QDialog::Accepted) QRForm->SetStyle(choices.Style());
      },
      false);
}

void TWordForm::BookClick() {
  RunCommand(
      [this] {
        // Copied when the command starts, so every Add Puzzles request looks in the folder of the
        // grid file named then: that file's folder if it exists as a file, otherwise the Documents
        // folder.
        const QString current = settings_.GridFileName;
        const auto choosePuzzles = [this, current] {
          FileRequest request;
          request.Title = tr("Add Puzzles");
          request.Folder = QFileInfo(current).isFile() ? QFileInfo(current).absolutePath()
                                                       : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
          request.Filter = tr("Grid files (*.glm);;All files (*)");
          return dialogs_->OpenFiles(this, request);
        };
        // The book starts with the puzzle on screen as it stands: loaded, made or read, saved or not.
        TBookForm form({}, QRForm->Choice().Paper, choosePuzzles, this);
        // A marker entry stands for the puzzle on screen; WriteBook builds it from the live model
        // instead of reading a file.
        if (Model().GridPresent) form.StartWithPuzzleOnScreen(PuzzleName());
        // The dialog keeps its list and title when the book is not written: after Cancel in the
        // save dialog, or an error, it comes back as the user left it.
        while (RunDialog(form) == QDialog::Accepted && !form.Puzzles().isEmpty())
          if (WriteBook(form)) return;
      },
      false);
}

// Returns true only once the PDF is written; false after Cancel in the save dialog or a
// CommandError, so BookClick shows the book dialog again.
bool TWordForm::WriteBook(const TBookForm& form) {
  FileRequest request;
  request.Title = tr("Make Book");
  request.Folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  request.Filter = tr("PDF files (*.pdf);;All files (*)");
  request.DefaultSuffix = QStringLiteral("pdf");
  // The suggested name comes from the book's title, or from the translated "Book" when
  // FileNameOfTitle falls back to it.
  request.FileName = FileNameOfTitle(form.Title(), tr("Book")) + QStringLiteral(".pdf");
  request.ConfirmOverwrite = true;
  const std::optional<QString> file = dialogs_->SaveFile(this, request);
  if (!file) return false;
  try {
    std::vector<page::BookPuzzle> puzzles;
    QStringList names;
    // Puzzles keep the dialog's order; a file that cannot be read throws before WritePdf is
    // called, so the error stops the whole book.
    for (const QString& grid : form.Puzzles()) {
      puzzles.push_back(grid == TBookForm::OnScreen ? page::BookPuzzleOf(PuzzleName(), Model(), Model().HiddenInGrid())
                                                    : page::ReadBookPuzzle(grid));
      // The titles are gathered only to name the print job when the book has no title.
      names << puzzles.back().Title;
    }
    const page::BookOptions options{form.Title(), form.KeysPerPage(), QRForm->Style()};
    // The date is taken once, so every page of the book carries the same one.
    page::WritePdf(*file, {page::BookPageSet(std::move(puzzles), options, page::PrintDateText(QDateTime::currentDateTime()))},
                   form.Paper(), form.Title().isEmpty() ? page::PrintJobName(names) : form.Title());
  } catch (const CommandError& error) {
    // The error is shown here rather than passed to RunCommand, so the dialog loop can carry on.
    ShowCommandError(error);
    return false;
  }
  return true;
}

void TWordForm::ExportPdfClick() {
  RunCommand(
      [this] {
        FileRequest request;
        request.Title = tr("Export PDF");
        request.Folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        request.Filter = tr("PDF files (*.pdf);;All files (*)");
        request.DefaultSuffix = QStringLiteral("pdf");
        request.FileName = PuzzleName() + QStringLiteral(".pdf");
        request.ConfirmOverwrite = true;
        const std::optional<QString> file = dialogs_->SaveFile(this, request);
        if (!file) return;
        // The page is filled from the model before Page() is read, so the PDF matches the puzzle
        // as it stands now.
        QRForm->FillPrintPage();
        const page::AnswerKeyText key = page::MakeAnswerKey(Model());
        page::WritePdf(*file,
                       page::PuzzleAndKeyPages(QRForm->Page(), key, page::PrintDateText(QDateTime::currentDateTime()), QRForm->Style()),
                       QRForm->Choice().Paper);
      },
      false);
}

void TWordForm::ExportWebClick() {
  RunCommand(
      [this] {
        FileRequest request;
        request.Title = tr("Export Web Page");
        request.Folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        request.Filter = tr("Web pages (*.html *.htm);;All files (*)");
        request.DefaultSuffix = QStringLiteral("html");
        // Taken once, this name serves both as the suggested file name and as the title inside the
        // page.
        const QString title = PuzzleName();
        request.FileName = title + QStringLiteral(".html");
        request.ConfirmOverwrite = true;
        const std::optional<QString> file = dialogs_->SaveFile(this, request);
        if (!file) return;
        web::WebPageOptions options;
        // The C locale writes the month name in English whatever the system language is.
        options.CreatedDate = QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
        options.Typeface = web::TypefaceForPage(QRForm->Style().Typeface);
        std::optional<web::WebPuzzle> puzzle;
        {
          // The search over a long list lets events run like Solve's, and Escape stops it.
          Session::BusyScope busy(session());
          try {
            // PumpOrStop throws OperationStopped when the user stops the export, which leaves
            // puzzle empty; any other exception passes on to RunCommand.
            puzzle = web::MakeWebPuzzle(Model(), title.toStdString(), [this] { session().PumpOrStop(); });
          } catch (const OperationStopped&) {
          }
        }
        if (!puzzle) {
          // A stopped export writes no file, and an existing file of that name is left alone.
          session().SetStatus(MessagePanel, "Export stopped");
          return;
        }
        // The page holds just this one puzzle; WriteWebPage throws CommandError when the file
        // cannot be written.
        web::WriteWebPage(*file, {*puzzle}, options);
      },
      false);
}
