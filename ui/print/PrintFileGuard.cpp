// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintFileGuard.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace glimmerset::ui {

namespace {

// A pipe, device or socket exists but is neither a file nor a folder; QFileInfo follows links, so
// a link to a regular file counts as a file and a dangling link as absent.
bool IsSpecial(const QFileInfo& info) { return info.exists() && !info.isFile() && !info.isDir(); }

}  // namespace

bool IsSpecialPrintFile(const QString& fileName) {
  if (fileName.isEmpty()) return false;
  if (IsSpecial(QFileInfo(fileName))) return true;
  // A relative name is tried as given, against the current folder, and again under home; out.pdf,
  // for example, is looked for in both places.
  return QDir::isRelativePath(fileName) && IsSpecial(QFileInfo(QDir::home(), fileName));
}

bool GuardPrintFile(QPrintDialog& dialog, std::function<void(const QString&)> refuse) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  // Both widgets are found inside Qt's dialog by type, and the line edit also by object name; when
  // either is missing, nothing is changed.
  if (!buttons || !name) return false;
  // Qt's checks run from the buttons' accepted signal; the guard takes that place and hands on.
  if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) return false;
  // The lambda holds the dialog by reference, and giving the dialog as context ends the connection
  // when the dialog is destroyed.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, name, refuse = std::move(refuse)] {
    // The name field is enabled only when the dialog prints to a file, so a printer choice goes
    // straight on.
    if (name->isEnabled() && IsSpecialPrintFile(name->text())) {
      refuse(name->text());
      return;
    }
    // The slot is called by name because it is private; it runs Qt's usual checks and accepts the
    // dialog if they pass.
    QMetaObject::invokeMethod(&dialog, "_q_checkFields");
  });
  return true;
}

bool GuardPreviewPrint(QPrintPreviewDialog& preview, std::function<QString(const QString&)> chooseFile,
                       std::function<void(const QString&)> refuse) {
  auto* pages = preview.findChild<QPrintPreviewWidget*>();
  if (!pages) return false;
  // The one action the preview's Print slot hangs on is the Print button's.
  QAction* print = nullptr;
  for (QAction* action : preview.findChildren<QAction*>()) {
    // A disconnect succeeds only for the action wired to the preview's print slot, which is how
    // that action is found among all of them.
    if (QObject::disconnect(action, SIGNAL(triggered(bool)), &preview, SLOT(_q_print()))) {
      print = action;
      break;
    }
  }
  if (!print) return false;
  QObject::connect(print, &QAction::triggered, &preview, [&preview, pages, chooseFile = std::move(chooseFile), refuse = std::move(refuse)] {
    QPrinter* printer = preview.printer();
    if (printer->outputFormat() == QPrinter::NativeFormat) {
      QPrintDialog dialog(printer, &preview);
      GuardPrintFile(dialog, refuse);
      // A cancelled print dialog returns before printing and leaves the preview open.
      if (dialog.exec() != QDialog::Accepted) return;
    } else {
      QString file = chooseFile(printer->outputFileName());
      if (file.isEmpty()) return;
      // A name without a suffix gets .pdf, so book becomes book.pdf, while book.PDF is kept as it
      // is.
      if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
      if (IsSpecialPrintFile(file)) {
        refuse(file);
        return;
      }
      printer->setOutputFileName(file);
    }
    // print() paints the pages again into the printer through paintRequested.
    pages->print();
    preview.accept();
  });
  return true;
}

}  // namespace glimmerset::ui
