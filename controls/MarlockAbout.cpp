// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// TAbout: the parts of the about dialog at their places in the form.
#include "MarlockAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "getver.h"

namespace {

// Places a text line at x 32 and the given top, with an object name it can be looked up by, and
// sizes it to its text through SetLine.
QLabel* MakeLine(QWidget* form, const char* name, int top, const QString& text) {
  auto* label = new QLabel(form);
  label->setObjectName(QString::fromLatin1(name));
  label->move(32, top);
  TAbout::SetLine(label, text);
  return label;
}
}  // namespace

// The built-in logo lives in this static library's resources, which must be registered (outside
// any namespace).
static void RegisterLogo() { Q_INIT_RESOURCE(controls); }

TAbout::TAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  // The resource must be registered before the logo pixmap below is loaded from it; otherwise that
  // pixmap would come out null.
  RegisterLogo();
  setObjectName(QStringLiteral("About"));
  setWindowTitle(tr("About"));
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  // All places here are fixed pixels on a 180 by 254 form. TMarlockAboutBox::Execute moves and
  // resizes them afterwards.
  resize(180, 254);

  WTitle = MakeLine(this, "WTitle", 15, tr("Application Title"));
  WCopyright = MakeLine(this, "WCopyright", 30, QString());
  WAuthor = MakeLine(this, "WAuthor", 45, QString());
  WVersion = MakeLine(this, "WVersion", 60, QStringLiteral("WVersion"));

  Logo = new QLabel(this);
  Logo->setObjectName(QStringLiteral("Logo"));
  Logo->setGeometry(8, 80, 137, 121);
  Logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Logo->setAttribute(Qt::WA_TranslucentBackground);
  SetLogoPicture(QPixmap(QStringLiteral(":/controls/MarlockLogo.png")));

  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setGeometry(40, 218, 97, 25);
  OkButton->setDefault(true);
  // OK accepts the dialog, which is the result Execute tests for.
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

  GetVersion = new TGetVersionInfoFromFile(this);
  GetVersion->setObjectName(QStringLiteral("GetVersion"));
}

// The picture is kept apart from the label because the Logo frame stays 137 by 121, and layout
// uses the picture's own size.
void TAbout::SetLogoPicture(const QPixmap& picture) {
  logoPicture_ = picture;
  Logo->setPixmap(picture);
}

void TAbout::SetLine(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

void TAbout::CentreOnScreen() {
  // Falls back to the primary screen when the dialog has no screen yet. With no screen at all, the
  // dialog stays where it is. Otherwise its top-left becomes the available area's centre less half
  // its own size.
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shown) return;
  const QRect area = shown->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}
