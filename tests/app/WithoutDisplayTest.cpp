// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset without a display: --help, --version and a faulty command line answer on the
// terminal before the window system starts, and a file to open is refused in plain words with
// status 2 rather than Qt's abort.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "DisplayCheck.h"

namespace glimmerset::app {
namespace {

// Only the given pairs go in, with none of the running session's variables, so a test machine's
// own DISPLAY cannot change a case; a pair with an empty value is set but empty.
QProcessEnvironment Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
  QProcessEnvironment environment;
  for (const auto& [name, value] : values) environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  return environment;
}

// A display counts as missing when neither DISPLAY nor WAYLAND_DISPLAY names one and the chosen
// platform is a desktop one (xcb, or a list such as "wayland;xcb"), while offscreen or minimal
// need none. A -platform argument, separate or after "=", wins over QT_QPA_PLATFORM: "-platform
// xcb" with offscreen in the environment still needs a display. "-display :3" names a display
// itself.
TEST(DisplayCheck, OnlyTheDesktopWindowSystemsNeedADisplay) {
  const struct {
    QStringList arguments;
    QProcessEnvironment environment;
    bool missing;
  } cases[] = {
      {{}, Environment({}), true},
      {{"zoo.glm"}, Environment({{"DISPLAY", ""}}), true},
      {{}, Environment({{"DISPLAY", ":0"}}), false},
      {{}, Environment({{"WAYLAND_DISPLAY", "wayland-0"}}), false},
      {{}, Environment({{"QT_QPA_PLATFORM", "xcb"}}), true},
      {{}, Environment({{"QT_QPA_PLATFORM", "wayland;xcb"}}), true},
      {{}, Environment({{"QT_QPA_PLATFORM", "offscreen"}}), false},
      {{"-platform", "offscreen"}, Environment({}), false},
      {{"-platform=minimal"}, Environment({}), false},
      {{"-platform", "xcb"}, Environment({{"QT_QPA_PLATFORM", "offscreen"}}), true},
      {{"-display", ":3"}, Environment({}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString() + " " + c.environment.toStringList().join(' ').toStdString());
    // MissingDisplay gives the text to show, and an empty text means a display is there.
    EXPECT_EQ(!MissingDisplay(c.arguments, c.environment).isEmpty(), c.missing);
  }
  // The double-dash spelling "--platform" is read as well as "-platform".
  EXPECT_EQ(ChosenPlatform({"--platform", "vnc"}, Environment({})), QStringLiteral("vnc"));
}

// The defaults, status -1 and crashed, are what a run that never ended in time reports, so such a
// run fails every check below.
struct Ran {
  int status = -1;
  bool crashed = true;
  QString out;
  QString err;
};

// The built program, run with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM as given (unset when
// left out).
Ran RunProgram(const QStringList& arguments, std::initializer_list<std::pair<const char*, const char*>> set = {}) {
  // The system environment is kept for everything else the program needs, but the three display
  // variables are removed so the session running the tests cannot lend its display.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
  for (const auto& [name, value] : set) environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(GLIMMERSET_PROGRAM_FILE), arguments);
  // After 60 seconds the program is killed and waited for so no process outlives the test, and the
  // failing defaults are returned.
  if (!program.waitForFinished(60000)) {
    program.kill();
    program.waitForFinished();
    return {};
  }
  return {program.exitCode(), program.exitStatus() == QProcess::CrashExit, QString::fromLocal8Bit(program.readAllStandardOutput()),
          QString::fromLocal8Bit(program.readAllStandardError())};
}

// Help and version answer on standard output with status 0 and nothing on standard error. A faulty
// command line prints the two-line usage to standard error alone with status 2, even when a Qt
// option such as "-platform offscreen" stands before the fault.
TEST(WithoutDisplay, TheTerminalIsAnsweredAndNothingAborts) {
  const struct {
    QStringList arguments;
    int status;
    const char* out;  // what standard output starts with
    const char* err;  // what standard error holds
  } cases[] = {
      {{"--help"}, 0, "Usage: glimmerset [FILE.glm]\n", ""},
      {{"-h"}, 0, "Usage: glimmerset [FILE.glm]\n", ""},
      {{"--version"}, 0, "Glimmerset " GLIMMERSET_PROJECT_VERSION "\n", ""},
      {{"--bogus"}, 2, "", "Usage: glimmerset [FILE.glm]\n       glimmerset --help | --version\n"},
      {{"-platform", "offscreen", "--bogus"}, 2, "", "Usage: glimmerset [FILE.glm]\n       glimmerset --help | --version\n"},
      {{"one.glm", "two.glm"}, 2, "", "Usage: glimmerset [FILE.glm]\n       glimmerset --help | --version\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Ran ran = RunProgram(c.arguments);
    EXPECT_FALSE(ran.crashed) << ran.err.toStdString();
    EXPECT_EQ(ran.status, c.status) << ran.err.toStdString();
    const QString out = QString::fromLatin1(c.out);
    // An empty expected output means nothing may be printed; otherwise only the start is compared,
    // since the help goes on past its first line.
    EXPECT_TRUE(out.isEmpty() ? ran.out.isEmpty() : ran.out.startsWith(out)) << ran.out.toStdString();
    EXPECT_EQ(ran.err, QString::fromLatin1(c.err));
  }
}

// With every display variable unset, naming a file gives the exact message that points to
// glimmerset-cli, and a bare start gives the shorter words about showing the window, both with
// status 2.
TEST(WithoutDisplay, AFileToOpenIsRefusedPlainlyWithStatusTwo) {
  const Ran unset = RunProgram({"/srv/puzzles/zoo.glm"});
  EXPECT_FALSE(unset.crashed);
  EXPECT_EQ(unset.status, 2);
  EXPECT_EQ(unset.err, QStringLiteral("Glimmerset cannot open /srv/puzzles/zoo.glm: it needs a window, and no display is set (DISPLAY "
                                      "and WAYLAND_DISPLAY are empty).\nStart it on the desktop, or use glimmerset-cli to solve, "
                                      "print or export puzzles without a window.\n"));
  const Ran bare = RunProgram({});
  EXPECT_EQ(bare.status, 2);
  EXPECT_TRUE(bare.err.startsWith(QStringLiteral("Glimmerset cannot show its window: no display is set"))) << bare.err.toStdString();

  // A display that is named but cannot be reached: Qt's own failure, told the same way.
  const Ran unreachable = RunProgram({"/srv/puzzles/zoo.glm"}, {{"DISPLAY", ":4917"}});
  EXPECT_FALSE(unreachable.crashed) << unreachable.err.toStdString();
  EXPECT_EQ(unreachable.status, 2);
  // The message names the display that was set, here :4917, rather than saying none is set.
  EXPECT_TRUE(unreachable.err.startsWith(
      QStringLiteral("Glimmerset cannot open /srv/puzzles/zoo.glm: it needs a window, and the display :4917 cannot be reached.\n")))
      << unreachable.err.toStdString();
}

}  // namespace
}  // namespace glimmerset::app
