// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps Qt's print dialog from freezing the program on a pipe named as its output file. When
// the dialog is accepted, Qt tries the chosen file by opening it for writing, and opening a pipe
// that nobody reads waits for ever. The guard checks the name first: a pipe, a device or a socket
// is refused with the caller's message and the dialog stays open; any other name goes on to Qt's
// own checks (a folder, a file that cannot be written, the question before replacing a file).

#include <QString>
#include <functional>

class QPrintDialog;
class QPrintPreviewDialog;

namespace glimmerset::ui {

// True when the name exists and is neither a regular file (nor a link to one) nor a folder. A
// relative name is also looked up in the home folder, where the print dialog puts it.
bool IsSpecialPrintFile(const QString& fileName);

// Puts the check in front of the dialog's OK. Returns false, leaving the dialog as it was, when
// the dialog is not built as the check expects.
bool GuardPrintFile(QPrintDialog& dialog, std::function<void(const QString& fileName)> refuse);

// Takes over the preview's Print, which otherwise writes into whatever file is chosen: on a
// printer it asks with a guarded print dialog; into a PDF file it asks chooseFile for the name
// (empty: cancelled, nothing printed) and refuses a pipe or a device. Then it prints and closes
// the preview, as the preview does. Returns false, leaving the preview as it was, when the
// preview is not built as expected.
bool GuardPreviewPrint(QPrintPreviewDialog& preview, std::function<QString(const QString& suggested)> chooseFile,
                       std::function<void(const QString& fileName)> refuse);

}  // namespace glimmerset::ui
