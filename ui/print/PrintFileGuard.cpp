// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintFileGuard.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>

namespace glimmerset::ui {

namespace {

bool IsSpecial(const QFileInfo& info) { return info.exists() && !info.isFile() && !info.isDir(); }

}  // namespace

bool IsSpecialPrintFile(const QString& fileName) {
  if (fileName.isEmpty()) return false;
  if (IsSpecial(QFileInfo(fileName))) return true;
  return QDir::isRelativePath(fileName) && IsSpecial(QFileInfo(QDir::home(), fileName));
}

bool GuardPrintFile(QPrintDialog& dialog, std::function<void(const QString&)> refuse) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!buttons || !name) return false;
  // Qt's checks run from the buttons' accepted signal; the guard takes that place and hands on.
  if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) return false;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, name, refuse = std::move(refuse)] {
    if (name->isEnabled() && IsSpecialPrintFile(name->text())) {
      refuse(name->text());
      return;
    }
    QMetaObject::invokeMethod(&dialog, "_q_checkFields");
  });
  return true;
}

}  // namespace glimmerset::ui
