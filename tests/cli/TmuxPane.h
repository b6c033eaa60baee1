// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TmuxPane: a terminal of a given width for a test: a tmux server of the test's own (its own
// socket, no configuration), one pane that runs a command once Go() is called (a signal on a
// tmux channel, so nothing is typed into the pane), a recording of every byte the command wrote
// to it, and the screen as capture-pane shows it. The server is ended at the end.

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace glimmerset::testing {

class TmuxPane {
 public:
  TmuxPane(int width, int height) : width_(width), height_(height) {
    static int made = 0;
    socket_ = QStringLiteral("glimmerset-test-%1-%2").arg(getpid()).arg(++made);
    tmux_ = QStandardPaths::findExecutable(QStringLiteral("tmux"));
  }
  ~TmuxPane() {
    if (started_) Tmux({QStringLiteral("kill-server")});
  }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  bool Available() const { return !tmux_.isEmpty() && folder_.isValid(); }

  // Opens the pane in the folder; the command waits for Go(), then runs, then the pane shows
  // "status N" and stays.
  bool Start(const QString& command, const QString& folder) {
    const QString script = QStringLiteral("tmux wait-for go; %1; echo \"status $?\"; exec sleep 600").arg(command);
    started_ = Tmux({QStringLiteral("-f"), QStringLiteral("/dev/null"), QStringLiteral("new-session"), QStringLiteral("-d"),
                     QStringLiteral("-x"), QString::number(width_), QStringLiteral("-y"), QString::number(height_),
                     QStringLiteral("-c"), folder, QStringLiteral("sh"), QStringLiteral("-c"), script});
    return started_ && Tmux({QStringLiteral("pipe-pane"), QStringLiteral("-o"),
                             QStringLiteral("cat >> '%1'").arg(RecordingFile())});
  }
  void Go() { Tmux({QStringLiteral("wait-for"), QStringLiteral("-S"), QStringLiteral("go")}); }

  // The screen's lines as they look (wrapped lines joined, blanks at their ends left out), without
  // the empty ones at the bottom.
  QStringList Screen() {
    QProcess capture;
    capture.start(tmux_, {QStringLiteral("-L"), socket_, QStringLiteral("capture-pane"), QStringLiteral("-p"), QStringLiteral("-J")});
    capture.waitForFinished(10000);
    QStringList lines;
    for (const QString& line : QString::fromUtf8(capture.readAllStandardOutput()).split(QLatin1Char('\n'))) {
      qsizetype end = line.size();
      while (end > 0 && line[end - 1] == QLatin1Char(' ')) --end;
      lines << line.left(end);
    }
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
    return lines;
  }
  // Waits (up to a few minutes) until a line of the screen satisfies the test; the screen then.
  template <typename Test>
  QStringList WaitForScreen(Test test) {
    for (int tries = 0; tries < 3000; ++tries) {
      const QStringList screen = Screen();
      for (const QString& line : screen)
        if (test(line)) return screen;
      QThread::msleep(50);
    }
    return {};
  }
  // Every byte the command wrote to the terminal so far, with the terminal's CR LF line ends
  // back to the LF the command wrote.
  QByteArray Recording() const {
    QFile file(RecordingFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll().replace("\r\n", "\n") : QByteArray();
  }

 private:
  QString RecordingFile() const { return folder_.filePath(QStringLiteral("pane.out")); }
  bool Tmux(QStringList arguments) {
    arguments.prepend(socket_);
    arguments.prepend(QStringLiteral("-L"));
    QProcess tmux;
    tmux.start(tmux_, arguments);
    return tmux.waitForFinished(10000) && tmux.exitStatus() == QProcess::NormalExit && tmux.exitCode() == 0;
  }

  int width_;
  int height_;
  QString socket_;
  QString tmux_;
  QTemporaryDir folder_;
  bool started_ = false;
};

}  // namespace glimmerset::testing
