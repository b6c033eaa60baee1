// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// What the words after the program's name ask for.
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace glimmerset::app {
namespace {

using Action = CommandLine::Action;

// Each row gives the words after the program's name, the action expected and the absolute grid
// file expected, with /home/ann as the folder relative names start from: "zoo.glm" becomes
// /home/ann/zoo.glm, and "../puzzles/zoo.glm" is cleaned to /home/puzzles/zoo.glm. After "--" even
// "-odd.glm" and "--help" are file names. An unknown option, a lone "-" or "--", an empty name,
// two files, or two actions together all give Usage with no file.
TEST(CommandLineTest, EachCommandLineAsksForItsAction) {
  const struct {
    QStringList arguments;
    Action what;
    QString file;
  } cases[] = {
      {{}, Action::Run, {}},
      {{"--help"}, Action::Help, {}},
      {{"-h"}, Action::Help, {}},
      {{"--version"}, Action::Version, {}},
      {{"zoo.glm"}, Action::Run, "/home/ann/zoo.glm"},
      {{"../puzzles/zoo.glm"}, Action::Run, "/home/puzzles/zoo.glm"},
      {{"/srv/Zoo.GLM"}, Action::Run, "/srv/Zoo.GLM"},
      {{"--", "-odd.glm"}, Action::Run, "/home/ann/-odd.glm"},
      {{"--", "--help"}, Action::Run, "/home/ann/--help"},
      {{"--verbose"}, Action::Usage, {}},
      {{"-"}, Action::Usage, {}},
      {{"--"}, Action::Usage, {}},
      {{""}, Action::Usage, {}},
      {{"--", ""}, Action::Usage, {}},
      {{"a.glm", "b.glm"}, Action::Usage, {}},
      {{"--help", "--version"}, Action::Usage, {}},
      {{"zoo.glm", "--help"}, Action::Usage, {}},
  };
  for (const auto& c : cases) {
    // The second argument is the folder that relative file names are resolved against; the case's
    // own words, joined, label any failing expectation.
    const CommandLine line = ParseCommandLine(c.arguments, QStringLiteral("/home/ann"));
    const std::string said = c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.What, c.what) << said;
    EXPECT_EQ(line.GridFile, c.file) << said;
  }
}

// Qt's own options are left to Qt, so the rest can be read before the window system starts.
TEST(CommandLineTest, QtsOwnOptionsAreLeftOut) {
  // Qt options leave together with their value ("-platform offscreen", "-display :1") or in their
  // "=" form ("-style=fusion"). Anything after "--" stays, "-reverse=yes" stays because "-reverse"
  // takes no value, and options the program reads itself stay for the command line parser.
  const struct {
    QStringList arguments;
    QStringList kept;
  } cases[] = {
      {{"-platform", "offscreen", "zoo.glm"}, {"zoo.glm"}},
      {{"--platform", "xcb", "--help"}, {"--help"}},
      {{"-style=fusion", "-reverse", "zoo.glm"}, {"zoo.glm"}},
      {{"-display", ":1", "-qwindowgeometry", "640x480", "--bogus"}, {"--bogus"}},
      {{"--", "-platform"}, {"--", "-platform"}},
      {{"-reverse=yes"}, {"-reverse=yes"}},
      {{"--verbose", "zoo.glm"}, {"--verbose", "zoo.glm"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutQtOptions(c.arguments), c.kept) << c.arguments.join(' ').toStdString();
}

TEST(CommandLineTest, TheTerminalTextsNameTheProgramItsFileAndItsOptions) {
  EXPECT_EQ(VersionText(QStringLiteral("1.2.3")), QStringLiteral("Glimmerset 1.2.3\n"));
  const QString help = HelpText();
  EXPECT_TRUE(help.startsWith(QLatin1String("Usage: glimmerset [FILE.glm]\n")));
  // The help also names FILE.ans, the answer file, alongside the two options.
  for (const char* option : {"--help", "--version", "FILE.ans"}) EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
  const QString usage = UsageText();
  EXPECT_TRUE(usage.startsWith(QLatin1String("Usage: glimmerset")));
  // Fewer than four line breaks keep the usage text short enough for a terminal after a mistake.
  EXPECT_LT(usage.count('\n'), 4);  // a reminder, not the help
}

}  // namespace
}  // namespace glimmerset::app
