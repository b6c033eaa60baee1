// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from files shown as text: the control characters that would act on a terminal or on a
// window's layout come out escaped for the terminal and as visible symbols for the window, and
// everything else, line breaks and letters of every alphabet, as it was.
#include <gtest/gtest.h>

#include <QString>

#include "files/ControlCharacters.h"

namespace glimmerset {
namespace {

TEST(ControlCharactersTest, ControlsAreEscapedForTheTerminalAndVisibleInTheWindow) {
  struct Case {
    QString text, terminal, window;
  };
  const Case cases[] = {
      {QStringLiteral("\x1b]0;owned\x07PARIS"), QStringLiteral("\\x1b]0;owned\\x07PARIS"), QStringLiteral("␛]0;owned␇PARIS")},
      {QStringLiteral("\x1b[31mRED\x1b[0m"), QStringLiteral("\\x1b[31mRED\\x1b[0m"), QStringLiteral("␛[31mRED␛[0m")},
      {QStringLiteral("over\rwritten"), QStringLiteral("over\\x0dwritten"), QStringLiteral("over␍written")},
      {QString(QChar(0)) + QStringLiteral("nul"), QStringLiteral("\\x00nul"), QStringLiteral("␀nul")},
      {QStringLiteral("del\x7f"), QStringLiteral("del\\u007f"), QStringLiteral("del␡")},
      {QStringLiteral("csi\u009b2J"), QStringLiteral("csi\\u009b2J"), QStringLiteral("csi\uFFFD2J")},
      {QStringLiteral("gpj.\u202eexe"), QStringLiteral("gpj.\\u202eexe"), QStringLiteral("gpj.\uFFFDexe")},
      {QStringLiteral("isolate\u2066x\u2069"), QStringLiteral("isolate\\u2066x\\u2069"), QStringLiteral("isolate\uFFFDx\uFFFD")},
      // kept as they are
      {QStringLiteral("line one\nline two\tand a tab"), QStringLiteral("line one\nline two\tand a tab"),
       QStringLiteral("line one\nline two\tand a tab")},
      {QStringLiteral("ΑΘΗΝΑ Ñandú ẞ \\x1b"), QStringLiteral("ΑΘΗΝΑ Ñandú ẞ \\x1b"), QStringLiteral("ΑΘΗΝΑ Ñandú ẞ \\x1b")},
      {QString(), QString(), QString()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapedForTerminal(c.text), c.terminal) << c.terminal.toStdString();
    EXPECT_EQ(VisibleControls(c.text), c.window) << c.terminal.toStdString();
  }
}

}  // namespace
}  // namespace glimmerset
