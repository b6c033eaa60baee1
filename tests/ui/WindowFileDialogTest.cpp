// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own file dialogs with names that are not UTF-8: a Latin-1 "Café.glm" that the
// dialog lists (as Qt reads it, with U+FFFD) and the user picks is handed on by its real bytes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <fcntl.h>
#include <unistd.h>

#include "files/FileNames.h"
#include "ui/window/WindowDialogs.h"

namespace glimmerset::ui {
namespace {

// Closes the box a refusing file dialog shows, then the dialog itself: the test sees no choice.
void CloseRefusal(QFileDialog* dialog) {
  QTimer::singleShot(0, dialog, [dialog] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "the dialog said: " << box->text().toStdString();
      box->reject();
      CloseRefusal(dialog);
      return;
    }
    dialog->reject();
  });
}

// Picks the name in the file dialog as soon as it is open, as a user's click and Open would.
void PickWhenOpen(const QString& name) {
  QTimer::singleShot(0, [name] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(name);
    CloseRefusal(dialog);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

TEST(WindowFileDialogTest, AFileWhoseNameIsNotUtf8IsHandedOnByItsBytes) {
  QTemporaryDir dir;
  const QByteArray bytes = QFile::encodeName(dir.path()) + "/Caf\xE9.glm";
  const int handle = ::open(bytes.constData(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(handle, 0);
  ::close(handle);
  const QString seen = QFile::decodeName(bytes);  // how the dialog lists it

  QtWindowDialogs dialogs;
  FileRequest request;
  request.Folder = dir.path();
  PickWhenOpen(seen);
  const std::optional<QString> opened = dialogs.OpenFile(nullptr, request);
  ASSERT_TRUE(opened);
  EXPECT_EQ(FileNameBytes(*opened), bytes);

  PickWhenOpen(seen);
  const std::optional<QString> saved = dialogs.SaveFile(nullptr, request);
  ASSERT_TRUE(saved);
  EXPECT_EQ(FileNameBytes(*saved), bytes);
  ::unlink(bytes.constData());  // Qt could not remove it with the folder
}

}  // namespace
}  // namespace glimmerset::ui
