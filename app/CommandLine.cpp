// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCoreApplication>
#include <QDir>

namespace glimmerset::app {

namespace {

CommandLine Only(CommandLine::Action action) { return CommandLine{action, QString()}; }

CommandLine OpenFile(const QString& name, const QString& currentFolder) {
  // An empty name, as from glimmerset "" or glimmerset -- "", is a usage fault rather than a start
  // without a file.
  if (name.isEmpty()) return Only(CommandLine::Action::Usage);
  // A relative name is joined to currentFolder and cleaned of . and .. parts: folder /home/u/grids
  // with ../a.glm gives /home/u/a.glm; an absolute name keeps its own folder.
  return CommandLine{CommandLine::Action::Run, QDir::cleanPath(QDir(currentFolder).absoluteFilePath(name))};
}

}  // namespace

// Only three shapes run or answer: no arguments, one argument, or "--" and one name; any other
// count, such as "--help --version", gives Usage.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder) {
  if (arguments.isEmpty()) return Only(CommandLine::Action::Run);
  const QString& first = arguments.front();
  if (arguments.size() == 1) {
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) return Only(CommandLine::Action::Help);
    if (first == QLatin1String("--version")) return Only(CommandLine::Action::Version);
    // A lone word starting with a dash that is not a known option, "-" included, is a usage fault,
    // never a file name.
    if (first.startsWith('-')) return Only(CommandLine::Action::Usage);
    return OpenFile(first, currentFolder);
  }
  if (arguments.size() == 2 && first == QLatin1String("--")) return OpenFile(arguments[1], currentFolder);
  return Only(CommandLine::Action::Usage);
}

QStringList WithoutQtOptions(const QStringList& arguments) {
  // Qt's own options, taken with one dash or two; those of the first list take a value, as the
  // next argument or after "=".
  static const QStringList valued = {
      QStringLiteral("platform"),        QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
      QStringLiteral("plugin"),          QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
      QStringLiteral("qwindowtitle"),    QStringLiteral("session"),            QStringLiteral("display"),
      QStringLiteral("geometry"),        QStringLiteral("style"),              QStringLiteral("stylesheet"),
      QStringLiteral("qmljsdebugger"),
  };
  static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                    QStringLiteral("dograb"), QStringLiteral("sync")};
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // From "--" on, the separator included, every argument is kept as it stands, so
    // ParseCommandLine still sees the separator and a name after it such as -style is not taken
    // for a Qt option.
    if (argument == QLatin1String("--")) {
      kept << arguments.mid(i);
      break;
    }
    QString name = argument;
    if (name.startsWith(QLatin1String("--")))
      name.remove(0, 2);
    else if (name.startsWith(QLatin1Char('-')))
      name.remove(0, 1);
    else {
      kept << argument;
      continue;
    }
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    // For -style=fusion, name is style=fusion, equals is 5 and bare is style, so the whole
    // argument is dropped.
    const QString bare = equals < 0 ? name : name.left(equals);
    if (valued.contains(bare)) {
      if (equals < 0) ++i;  // the value follows
      continue;
    }
    // A flag is dropped only in its bare form; --reverse=1 is kept, and so earns the usage text.
    if (flags.contains(bare) && equals < 0) continue;
    // Unknown dash options stay, so ParseCommandLine reports them as a usage fault.
    kept << argument;
  }
  return kept;
}

QString HelpText() {
  return QCoreApplication::translate(
      "CommandLine",
      "Usage: glimmerset [FILE.glm]\n"
      "Find, play, make and print hidden-word letter-grid puzzles.\n"
      "\n"
      "  FILE.glm   open this grid file after start-up, together with the answer\n"
      "             file of the same name (FILE.ans) when one lies beside it\n"
      "  --help     show this help and exit\n"
      "  --version  show the version and exit\n"
      "\n"
      "Without a file it starts as usual, with the last puzzle when Load Last Glimmerset\n"
      "is ticked in the Options menu.\n");
}

QString VersionText(const QString& version) { return QStringLiteral("Glimmerset %1\n").arg(version); }

QString UsageText() {
  return QCoreApplication::translate(
      "CommandLine",
      "Usage: glimmerset [FILE.glm]\n"
      "       glimmerset --help | --version\n");
}

}  // namespace glimmerset::app
