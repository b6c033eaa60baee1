// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli on a real terminal (a tmux pane of 30 and of 120 columns): the progress bar is
// one line that fits and is redrawn in place, warnings take lines of their own with the bar below
// them, print's bar counts the pages drawn, and the run ends with its summary.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CliFolder.h"
#include "TmuxPane.h"

using namespace glimmerset::testing;

namespace {

// The frames of the progress bars the command drew: the texts between carriage returns that
// hold a bar, without the blanks that pad them to the terminal's width.
QStringList BarFrames(const QByteArray& recording, const QString& label) {
  QStringList frames;
  for (const QByteArray& piece : recording.split('\r')) {
    const QString text = QString::fromUtf8(piece);
    if (text.startsWith(label)) frames << text;
  }
  return frames;
}

class CliTerminal : public ::testing::TestWithParam<int>, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Cli() const { return QStringLiteral("'" GLIMMERSET_CLI "'"); }
};

TEST_P(CliTerminal, TheBarIsOneLineThatFitsAndTheSummaryFollowsIt) {
  const int width = GetParam();
  TmuxPane pane(width, 40);
  if (!pane.Available()) GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  Write(QStringLiteral("words.txt"), "CAT\nDOG\nSUN\nHAT\nBED\nCUP\nPEN\nBOX\nEGG\nMAP\n");
  ASSERT_TRUE(pane.Start(Cli() + QStringLiteral(" make words.txt --count 3000 --seed 1 --out b"), dir.path()));
  pane.Go();

  // While it runs: one line of the screen holds the bar, and it fits the width.
  const QStringList running = pane.WaitForScreen([](const QString& line) { return line.startsWith(QLatin1String("Making")); });
  ASSERT_FALSE(running.isEmpty()) << "no bar was seen";
  EXPECT_EQ(running.filter(QStringLiteral("Making")).size(), 1) << running.join(QLatin1Char('\n')).toStdString();
  EXPECT_LT(running.filter(QStringLiteral("Making")).front().trimmed().size(), width);
  EXPECT_LE(running.size(), 1) << "nothing but the bar: " << running.join(QLatin1Char('\n')).toStdString();

  const QStringList done = pane.WaitForScreen([](const QString& line) { return line.startsWith(QLatin1String("status ")); });
  ASSERT_FALSE(done.isEmpty());
  EXPECT_EQ(done, (QStringList{"made 3000 puzzles: b-0001 … b-3000", "status 0"})) << done.join(QLatin1Char('\n')).toStdString();

  // Every frame fits the terminal's width less its last column, and none ends a line.
  const QByteArray recording = pane.Recording();
  const QStringList frames = BarFrames(recording, QStringLiteral("Making"));
  ASSERT_GE(frames.size(), 2);
  for (const QString& frame : frames) EXPECT_LE(frame.size(), width - 1) << frame.toStdString();
  for (const QString& frame : frames) EXPECT_FALSE(frame.contains(QLatin1Char('\n'))) << frame.toStdString();
  EXPECT_TRUE(frames.back().trimmed().endsWith(QStringLiteral("3000/3000"))) << frames.back().toStdString();
  EXPECT_EQ(recording.count('\n'), 2) << "the summary and the status, no line of bar";
}

TEST_P(CliTerminal, AWarningTakesALineOfItsOwnAndTheBarComesBackBelowIt) {
  const int width = GetParam();
  TmuxPane pane(width, 60);
  if (!pane.Available()) GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  Write(QStringLiteral("long.txt"), "CAT\nELEPHANT\nGIRAFFE\n");
  ASSERT_TRUE(pane.Start(Cli() + QStringLiteral(" make long.txt --size 4 --count 12 --out b"), dir.path()));
  pane.Go();
  const QStringList done = pane.WaitForScreen([](const QString& line) { return line.startsWith(QLatin1String("status ")); });
  ASSERT_EQ(done.size(), 14) << done.join(QLatin1Char('\n')).toStdString();
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(done[i], QStringLiteral("b-%1: not made, as ELEPHANT is longer than a 4 by 4 grid allows; not placed: ELEPHANT, GIRAFFE")
                           .arg(i + 1, 3, 10, QLatin1Char('0')));
  EXPECT_EQ(done[12], QStringLiteral("made none of 12 puzzles"));
  EXPECT_EQ(done[13], QStringLiteral("status 1"));

  // In the recording each warning starts on a cleared line, and the bar is drawn again after it.
  const QByteArray recording = pane.Recording();
  const QList<QByteArray> lines = recording.split('\n');
  int warnings = 0;
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (!lines[i].contains("not made")) continue;
    ++warnings;
    EXPECT_TRUE(lines[i].startsWith("\rMaking")) << "the bar was there: " << lines[i].toStdString();
    const QByteArray before = lines[i].left(lines[i].lastIndexOf('\r') + 1);
    EXPECT_TRUE(before.endsWith('\r' + QByteArray(width - 1, ' ') + '\r')) << "the bar is cleared first: " << lines[i].toStdString();
    EXPECT_TRUE(lines[i].mid(lines[i].lastIndexOf('\r') + 1).startsWith("b-")) << lines[i].toStdString();
    EXPECT_TRUE(lines[i + 1].startsWith("\rMaking")) << "the bar comes back below: " << lines[i + 1].toStdString();
  }
  EXPECT_EQ(warnings, 12);
}

TEST_P(CliTerminal, PrintCountsThePagesItDraws) {
  const int width = GetParam();
  TmuxPane pane(width, 40);
  if (!pane.Available()) GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  QStringList pairs;
  for (int i = 1; i <= 30; ++i) {
    const QString name = QStringLiteral("p%1").arg(i);
    ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Demo/Citys.glm"), dir.filePath(name + QStringLiteral(".glm"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Demo/CityAns.ans"), dir.filePath(name + QStringLiteral(".ans"))));
    pairs << name;
  }
  ASSERT_TRUE(pane.Start(Cli() + QStringLiteral(" print ") + pairs.join(QLatin1Char(' ')) + QStringLiteral(" --key --pdf booklet.pdf"), dir.path()));
  pane.Go();
  const QStringList done = pane.WaitForScreen([](const QString& line) { return line.startsWith(QLatin1String("status ")); });
  ASSERT_FALSE(done.isEmpty());
  EXPECT_EQ(done, (QStringList{"printed 30 puzzles (p1 … p30) on 60 pages into booklet.pdf", "status 0"}))
      << done.join(QLatin1Char('\n')).toStdString();

  const QStringList frames = BarFrames(pane.Recording(), QStringLiteral("Drawing pages"));
  ASSERT_FALSE(frames.isEmpty());
  QStringList counts;
  for (const QString& frame : frames) {
    EXPECT_LE(frame.size(), width - 1);
    const QString count = frame.trimmed().section(QLatin1Char(' '), -1);
    EXPECT_TRUE(count.endsWith(QStringLiteral("/60"))) << frame.toStdString();
    if (!counts.contains(count)) counts << count;
  }
  EXPECT_EQ(counts.back(), QStringLiteral("60/60"));
  EXPECT_GE(counts.size(), 3) << "the bar moves while pages are drawn: " << counts.join(QLatin1Char(' ')).toStdString();
}

// A PDF is not poured onto the terminal: "--pdf -" wants standard output sent to a file or a program.
TEST_P(CliTerminal, APdfIsNotWrittenOntoTheTerminal) {
  TmuxPane pane(GetParam(), 20);
  if (!pane.Available()) GTEST_SKIP() << "tmux is not installed (Debian package tmux)";
  ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Demo/Citys.glm"), dir.filePath(QStringLiteral("Citys.glm"))));
  ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Demo/CityAns.ans"), dir.filePath(QStringLiteral("Citys.ans"))));
  ASSERT_TRUE(pane.Start(Cli() + QStringLiteral(" print Citys --pdf -"), dir.path()));
  pane.Go();
  const QStringList done = pane.WaitForScreen([](const QString& line) { return line.startsWith(QLatin1String("status ")); });
  EXPECT_EQ(done, (QStringList{"--pdf - writes the PDF to standard output, which is a terminal: send it to a file or a program "
                               "(> booklet.pdf, | lp)",
                               "status 2"}));
  EXPECT_FALSE(pane.Recording().contains("%PDF"));
}

INSTANTIATE_TEST_SUITE_P(Widths, CliTerminal, ::testing::Values(30, 120), [](const auto& info) { return "Width" + std::to_string(info.param); });

}  // namespace
