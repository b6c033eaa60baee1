// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/PrintOp.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "page/PageFrame.h"
#include "page/PrintDate.h"
#include "page/PrintJobName.h"
#include "page/PuzzlePage.h"
#include "ui/print/PrintFileGuard.h"

using namespace glimmerset;
using namespace glimmerset::ui;

namespace {

// Marks the page busy for as long as it lives.
class BusyScope {
 public:
  // The flag is set on entry, and the destructor clears it on every return path, early ones
  // included.
  explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyScope() { busy_ = false; }
  // Copies are deleted so that no second scope can clear the flag while the first still holds it.
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
};

// The refusals, in English; shown in the user's language.
const char* const kNoPrinter = QT_TRANSLATE_NOOP(
    "TQRForm",
    "No printer is set up on this computer, so the puzzle cannot be printed.\n"
    "Add a printer in the desktop's printer settings, or choose File > Printer Setup and "
    "select \"Print to File (PDF)\" to print the page into a PDF file.");
// Like the text above, this is only marked for translation under the TQRForm context, and tr()
// looks it up when it is shown; %1 is the printer name kept from Printer Setup.
const char* const kPrinterGone = QT_TRANSLATE_NOOP(
    "TQRForm",
    "The printer \"%1\" cannot be found, so the puzzle was not printed.\n"
    "Choose another printer in File > Printer Setup.");
// %1 takes a phrase naming the printer or the file, built in PrintClick.
const char* const kPrintFailed = QT_TRANSLATE_NOOP(
    "TQRForm",
    "The puzzle page could not be sent to %1, so nothing was printed.\n"
    "Check the printer and try again, or choose File > Printer Setup and print to a PDF file.");

// The preview opens nearly as large as the screen, with the whole page in view and room for every
// button of its tool bar (Qt's own size shows a page at little more than a third of its size).
void FitPreviewToScreen(QPrintPreviewDialog& preview) {
  // The code falls back to the primary screen, and with no screen at all to a fixed 1024 by 768
  // area.
  const QScreen* screen = preview.screen() ? preview.screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // Room for the window frame the desktop adds.
  const QSize size(room.width() - 16, room.height() - 40);
  // Example: a work area of 1920 by 1040 gives a window of 1904 by 1000, unless the dialog's
  // minimum size hint is larger.
  preview.resize(size.expandedTo(preview.minimumSizeHint()));
  // The window is centred across and placed 8 pixels below the top of the work area; in the
  // example above, its left edge is at 8.
  preview.move(room.left() + (room.width() - preview.width()) / 2, room.top() + 8);
  // FitInView shows the whole page, however large the window is.
  if (auto* view = preview.findChild<QPrintPreviewWidget*>()) view->setZoomMode(QPrintPreviewWidget::FitInView);
}

}  // namespace

// The model is held by reference and must outlive the form; the window becomes its QObject parent.
TQRForm::TQRForm(const PuzzleModel& model, QWidget* window, PrintDialogs dialogs)
    : QObject(window), model_(model), window_(window), dialogs_(std::move(dialogs)) {
  setObjectName(QStringLiteral("QRForm"));
  // Filling the page at once gives Page() the model's contents before any command runs.
  FillPrintPage();
}

void TQRForm::FillPrintPage() { page_ = page::FillPrintPage(model_); }

void TQRForm::Tell(const QString& text) {
  // Tests hand in ShowMessage; otherwise a message box opens over the window.
  if (dialogs_.ShowMessage)
    dialogs_.ShowMessage(text);
  else
    QMessageBox::information(window_, QStringLiteral("Glimmerset"), text);
}

void TQRForm::GuardOutputFile(QPrintDialog& dialog) {
  // The refusal uses the same wording as PreparePrinter's for an output file that cannot be used.
  glimmerset::ui::GuardPrintFile(dialog, [this](const QString& file) { Tell(tr("Cannot create file %1").arg(file)); });
}

void TQRForm::PresetPrinter(QPrinter& printer) const {
  // An output file wins over any printer name.
  if (!choice_.OutputFile.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(choice_.OutputFile);
  } else {
    printer.setOutputFormat(QPrinter::NativeFormat);
    // When there is no default printer either, the printer name is left as QPrinter has it.
    const QString name = choice_.PrinterName.isEmpty() ? QPrinterInfo::defaultPrinterName() : choice_.PrinterName;
    if (!name.isEmpty()) printer.setPrinterName(name);
  }
  printer.setCopyCount(choice_.Copies);
  // The colour mode is set only once Printer Setup has stored one; until then the printer's own
  // default stays.
  if (choice_.ColourMode) printer.setColorMode(*choice_.ColourMode);
  page::SetUpPage(printer, choice_.Paper, choice_.Orientation);
  // A first page of 0 means all pages; the defaults of 1 and 1 give a range of page 1 alone.
  if (choice_.FirstPage == 0) {
    printer.setPrintRange(QPrinter::AllPages);
  } else {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(choice_.FirstPage, choice_.LastPage);
  }
}

bool TQRForm::PreparePrinter(QPrinter& printer, bool needPrinter) {
  PresetPrinter(printer);
  if (!choice_.OutputFile.isEmpty()) {
    // The printer writes straight into its file: a device or a pipe of that name is refused.
    const QFileInfo target(choice_.OutputFile);
    // A new name or an existing regular file is accepted; a folder, pipe or device is refused.
    if (!target.exists() || target.isFile()) return true;
    Tell(tr("Cannot create file %1").arg(choice_.OutputFile));
    return false;
  }
  const QString name = printer.printerName();
  // printerInfo gives a null entry for a name that no installed printer carries.
  const bool available = !name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull();
  if (available) return true;
  if (!needPrinter) {
    // The preview needs no printer: it shows the page as it would print on the chosen paper.
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The page is set up again after the format change, so that the preview's page has the chosen
    // paper and orientation.
    page::SetUpPage(printer, choice_.Paper, choice_.Orientation);
    return true;
  }
  // When no name was chosen, there is no default printer either; when a name was chosen, that
  // printer has gone.
  Tell(choice_.PrinterName.isEmpty() ? tr(kNoPrinter) : tr(kPrinterGone).arg(choice_.PrinterName));
  return false;
}

bool TQRForm::PaintPage(QPrinter& printer) {
  // Tests fix the time through Now, and the date text from it is handed to the page set.
  const QDateTime now = dialogs_.Now ? dialogs_.Now() : QDateTime::currentDateTime();
  return page::PaintPageSets(printer, {page::PuzzlePageSet(page_, page::PrintDateText(now), style_)});
}

void TQRForm::PrintClick() {
  FillPrintPage();
  // A second call while printing, such as one from events that the modal progress window lets
  // through, returns at once.
  if (busy_) return;
  BusyScope busy(busy_);
  QPrinter printer(QPrinter::HighResolution);
  if (!PreparePrinter(printer, true)) return;
  printer.setDocName(page::PrintJobName({dialogs_.PuzzleName ? dialogs_.PuzzleName() : QString()}));

  // A null cancel text shows no cancel button, and the range of 0 to 1 is one step for the single
  // page.
  QProgressDialog progress(tr("Printing the puzzle page..."), QString(), 0, 1, window_);
  progress.setWindowTitle(QStringLiteral("Glimmerset"));
  progress.setWindowModality(Qt::WindowModal);
  // A minimum duration of 0 shows the window at once instead of after Qt's usual delay.
  progress.setMinimumDuration(0);
  progress.setValue(0);
  const bool printed = PaintPage(printer);
  progress.setValue(1);
  if (!printed) {
    // The message names the file when printing to one, and the printer otherwise.
    const QString target = choice_.OutputFile.isEmpty() ? tr("the printer \"%1\"").arg(printer.printerName())
                                                        : tr("the file \"%1\"").arg(choice_.OutputFile);
    Tell(tr(kPrintFailed).arg(target));
  }
}

void TQRForm::PrintPreview1Click() {
  FillPrintPage();
  if (busy_) return;
  BusyScope busy(busy_);
  QPrinter printer(QPrinter::HighResolution);
  // With needPrinter false, a missing printer falls back to PDF output, so the page can still be
  // shown.
  PreparePrinter(printer, false);
  QPrintPreviewDialog preview(&printer, window_);
  preview.setWindowTitle(tr("Print Preview"));
  // The preview asks for a repaint each time its settings change; with the preview as context, the
  // connection ends with it.
  connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [this](QPrinter* target) { PaintPage(*target); });
  FitPreviewToScreen(preview);
  auto chooseFile = [this, &preview](const QString& suggested) {
    if (dialogs_.ChoosePdfFile) return dialogs_.ChoosePdfFile(suggested);
    // The title comes from QPrintPreviewDialog's translation context, so it matches Qt's own
    // Export to PDF wording.
    return QFileDialog::getSaveFileName(&preview, QCoreApplication::translate("QPrintPreviewDialog", "Export to PDF"),
                                        suggested, QStringLiteral("*.pdf"));
  };
  // The preview's Print goes through the guard, which uses a guarded printer dialog or checks the
  // PDF name.
  GuardPreviewPrint(preview, chooseFile, [this](const QString& file) { Tell(tr("Cannot create file %1").arg(file)); });
  if (dialogs_.RunPreview)
    dialogs_.RunPreview(preview);
  else
    preview.exec();
}

void TQRForm::PrinterSetup1Click() {
  QPrinter printer(QPrinter::HighResolution);
  PresetPrinter(printer);
  QPrintDialog dialog(&printer, window_);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintShowPageSize);
  // The page is a single sheet, so a range can only run from 1 to 1.
  dialog.setMinMax(1, 1);
  dialog.setWindowTitle(tr("Printer Setup"));
  GuardOutputFile(dialog);
  // The dialog only chooses: its button stores the choice and prints nothing yet.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(tr("OK"));
  // Tests can run the dialog themselves through RunSetup.
  const int answer = dialogs_.RunSetup ? dialogs_.RunSetup(dialog) : dialog.exec();
  if (answer != QDialog::Accepted) return;

  // Only PDF output with a file name counts as printing to a file; otherwise the printer name is
  // kept and the file is cleared.
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  choice_.OutputFile = toFile ? printer.outputFileName() : QString();
  choice_.PrinterName = toFile ? QString() : printer.printerName();
  choice_.Copies = printer.copyCount();
  choice_.Orientation = printer.pageLayout().orientation();
  choice_.Paper = printer.pageLayout().pageSize();
  choice_.ColourMode = printer.colorMode();
  // Any range other than a page range is stored as 0 and 0, which PresetPrinter reads as all
  // pages.
  if (printer.printRange() == QPrinter::PageRange) {
    choice_.FirstPage = printer.fromPage();
    choice_.LastPage = printer.toPage();
  } else {
    choice_.FirstPage = 0;
    choice_.LastPage = 0;
  }
}
