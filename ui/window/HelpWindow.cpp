// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/HelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace glimmerset::ui {

// The browser is a child of the dialog, which deletes it.
HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), Browser(new QTextBrowser(this)) {
  setWindowTitle(tr("Glimmerset Help"));
  // Not modal: help stays open beside the game window.
  setModal(false);
  resize(560, 600);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Browser);
  Browser->setOpenExternalLinks(true);
}

bool HelpWindow::ShowContents(const QString& file) {
  const QFileInfo help(file);
  // A path that is no readable regular file gives false, and the window is not shown.
  if (!help.isFile() || !help.isReadable()) return false;
  Browser->setSource(QUrl::fromLocalFile(help.absoluteFilePath()));
  Browser->scrollToAnchor(QStringLiteral("contents"));
  show();
  // raise and activateWindow bring a help window that is already open to the front.
  raise();
  activateWindow();
  return true;
}

}  // namespace glimmerset::ui
