// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// File > "Export Web Page…": the puzzle of the window as a web page, the window's game untouched.
#include <QAction>
#include <QMenu>

#include "WordsFixture.h"
#include "controls/OvalButton.h"

namespace glimmerset::ui::testing {
namespace {

using WordsWebExportTest = WordsWindowFixture;

QByteArray ReadAll(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(WordsWebExportTest, WritesThePuzzleWithItsAnswersAndLeavesTheGameAlone) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  EXPECT_EQ(form.ExportWebAction->text(), QStringLiteral("Export &Web Page…"));
  const QList<QAction*> file = form.Menus[0]->actions();
  ASSERT_GT(file.indexOf(form.ExportWebAction), 0);
  EXPECT_EQ(file[file.indexOf(form.ExportWebAction) - 1], form.ExportPdfAction);

  Click(form.GameBtn);
  PressCell(0, 0);  // P of PARIS: the trace has begun
  const int letter = form.Model().CurrentLetter;
  const bool tracking = form.Model().Tracking;

  const QString exported = QDir(folder.path()).filePath(QStringLiteral("capitals.html"));
  dialogs->files.push_back(exported);
  form.ExportWebAction->trigger();
  const QByteArray page = ReadAll(exported);
  ASSERT_FALSE(page.isEmpty());
  EXPECT_TRUE(page.contains(R"("line":[[0,0],[0,4]],"present":true,"text":"PARIS")")) << "PARIS and where it lies";
  EXPECT_TRUE(page.contains(R"("showAnswers":true)"));
  EXPECT_TRUE(page.contains(R"("present":false,"text":"BERN")")) << "BERN is not in the grid";
  ASSERT_FALSE(dialogs->requests.empty());
  EXPECT_EQ(dialogs->requests.back().DefaultSuffix, QStringLiteral("html"));
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(form.Model().GameRunning);
  EXPECT_EQ(form.Model().CurrentLetter, letter);
  EXPECT_EQ(form.Model().Tracking, tracking);

  // A file that cannot be made: the message of the puzzle files, with why.
  dialogs->files.push_back(folder.path());
  form.ExportWebAction->trigger();
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0], QStringLiteral("Cannot create file ") + folder.path() + QStringLiteral(": it is a folder")) << dialogs->messages[0].toStdString();
}

}  // namespace
}  // namespace glimmerset::ui::testing
