// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// TMarlockAboutBox: filling in, laying out and showing the about dialog, and the program's own
// version strings.
#include "MarlockAboutBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "MarlockAbout.h"
#include "getver.h"

// The English texts; the dialog shows them in the user's language.
const QString TMarlockAboutBox::BuiltInAuthor = QStringLiteral("Written by Marlock");
const QString TMarlockAboutBox::DefaultCopyright = QStringLiteral("All rights reserved");

// With no primary screen, Top and Left keep 0.
TMarlockAboutBox::TMarlockAboutBox(QObject* parent) : QObject(parent) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    Top = screen->geometry().height() / 2;
    Left = screen->geometry().width() / 2;
  }
}

bool TMarlockAboutBox::Execute() {
  // The form is a local, so each Execute builds a fresh dialog and destroys it on return. Its
  // parent is the box's parent only when that is a widget.
  TAbout form(qobject_cast<QWidget*>(parent()));
  if (Title.isEmpty()) Title = QGuiApplication::applicationDisplayName();
  form.setWindowTitle(Caption);
  form.GetVersion->setFileName(Filename);
  if (Author.isEmpty()) Author = BuiltInAuthor;
  // The stored English defaults are recognised by value and replaced by their translations. Any
  // other text is shown exactly as given.
  const auto shown = [](const QString& text) {
    if (text == BuiltInAuthor) return tr("Written by Marlock");
    if (text == DefaultCopyright) return tr("All rights reserved");
    return text;
  };
  const QStringList values = form.GetVersion->VersionStrings();
  // The third version string read from Filename wins over the Version property. With fewer than
  // three strings, Version is shown instead.
  TAbout::SetLine(form.WVersion, values.size() > 2 ? tr("Version %1").arg(values[2]) : Version);
  TAbout::SetLine(form.WTitle, Title);
  TAbout::SetLine(form.WCopyright, shown(Copyright));
  TAbout::SetLine(form.WAuthor, shown(Author));

  // DefaultIcon keeps the built-in logo. Otherwise an empty IconFile takes the application's
  // window icon at 32 by 32.
  if (!DefaultIcon) {
    if (IconFile.isEmpty()) {
      form.SetLogoPicture(QApplication::windowIcon().pixmap(32, 32));
    } else {
      // A file that is not a picture leaves the built-in logo.
      const QPixmap picture(IconFile);
      if (!picture.isNull()) form.SetLogoPicture(picture);
    }
  }

  const int pictureWidth = form.LogoPicture().width();
  const int pictureHeight = form.LogoPicture().height();
  // With a 137 by 121 logo and the default 230 by 250, Width stays 230 and Height becomes 271,
  // since 121 + 150 > 250; OK moves to y 211. A 200-wide logo in a 150-wide box makes Width 208.
  // Width never drops under 120.
  if (pictureWidth >= Width) Width = pictureWidth + 8;
  if (Width < 120) Width = 120;
  if (pictureHeight + 150 > Height) Height = pictureHeight + 150;
  form.OkButton->move(form.OkButton->x(), pictureHeight + 90);
  form.setFixedSize(Width, Height);

  // Lines are centred on the final fixed width, or all set at TextLeft.
  for (QLabel* line : {form.WTitle, form.WAuthor, form.WCopyright, form.WVersion})
    line->move(TextCentered ? form.width() / 2 - line->width() / 2 : TextLeft, line->y());

  form.Logo->move(form.width() / 2 - pictureWidth / 2, form.Logo->y());
  form.OkButton->resize(form.width() - 60, form.OkButton->height());
  form.OkButton->move(form.width() / 2 - form.OkButton->width() / 2, form.OkButton->y());

  form.CentreOnScreen();
  // Any result other than Accepted, including closing the window, counts as false.
  const int result = runner_ ? runner_(form) : form.exec();
  return result == QDialog::Accepted;
}

// Reads the running program's own file, not Filename. Position counts from 0, and a missing entry
// yields Version.
QString TMarlockAboutBox::ProgramVersionString(int position) const {
  TGetVersionInfoFromFile reader;
  reader.setFileName(QCoreApplication::applicationFilePath());
  const QStringList values = reader.VersionStrings();
  return values.size() > position ? values[position] : Version;
}

QString TMarlockAboutBox::GetVersionText() const { return ProgramVersionString(2); }

QString TMarlockAboutBox::GetTitleText() const { return ProgramVersionString(3); }
