// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's message box keeps a name joined by hyphens (the package a missing language needs,
// "tesseract-ocr-deu") on one line at any width, and copies the message with its own hyphens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include "ui/window/WindowDialogs.h"

namespace glimmerset::ui {
namespace {

// The lines a label of the font breaks the text into at the width.
QStringList LinesAt(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << text.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return lines;
}

// What the box shows and what Ctrl+C on it copies, for the message.
struct Shown {
  QString text;
  QFont font;
  bool wraps = false;
  QString copied;
};

Shown ShowMessage(const QString& message) {
  Shown shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    shown.text = label->text();
    shown.font = label->font();
    shown.wraps = label->wordWrap();
    QApplication::clipboard()->clear();
    QTest::keySequence(box, QKeySequence::Copy);
    shown.copied = QApplication::clipboard()->text();
    box->accept();
  });
  QtWindowDialogs().ShowMessage(nullptr, message);
  return shown;
}

TEST(MessageBoxText, APackageNameStaysWholeOnItsLineAndIsCopiedAsTyped) {
  struct Case {
    QString message, name;
  };
  const Case cases[] = {
      {QStringLiteral("The German recognition data of Tesseract is missing: install tesseract-ocr-deu"),
       QStringLiteral("tesseract-ocr-deu")},
      {QStringLiteral("Die deutschen Erkennungsdaten von Tesseract fehlen: installieren Sie tesseract-ocr-chi-sim"),
       QStringLiteral("tesseract-ocr-chi-sim")},
      {QStringLiteral("Cannot open file /home/ann/puzzles/animals-001.glm: No such file or directory"),
       QStringLiteral("animals-001.glm")},
  };
  for (const Case& c : cases) {
    const Shown shown = ShowMessage(c.message);
    SCOPED_TRACE(c.message.toStdString());
    ASSERT_TRUE(shown.wraps);
    // The same letters; only the name's hyphens are hyphens that do not break.
    QString name = c.name;
    name.replace(QLatin1Char('-'), QChar(0x2011));
    EXPECT_EQ(shown.text, QString(c.message).replace(c.name, name));
    // However narrow the box, the name is never cut at one of its hyphens.
    for (int width = 60; width <= 600; width += 4) {
      const QStringList lines = LinesAt(shown.text, shown.font, width);
      const bool whole = std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(name); });
      const bool wider = QFontMetrics(shown.font).horizontalAdvance(name) > width;
      EXPECT_TRUE(whole || wider) << width << " pixels: " << lines.join(QStringLiteral("⏎")).toStdString();
    }
    // Copied, the message is the program's own, ready to paste into apt.
    EXPECT_TRUE(shown.copied.contains(c.message)) << shown.copied.toStdString();
    EXPECT_FALSE(shown.copied.contains(QChar(0x2011)));
  }
}

}  // namespace
}  // namespace glimmerset::ui
