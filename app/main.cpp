// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Glimmerset: the command line, the application object, the font stand-ins, the main window and
// the event loop.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QProcessEnvironment>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "QuitOnSignal.h"
#include "files/FileNames.h"
#include "files/FolderLock.h"
#include "files/Translations.h"
#include "picture/load/ShapePictures.h"
#include "ui/window/words.h"

using glimmerset::app::CommandLine;

namespace {

// The faces the program names, mapped to installed faces that look the part.
void InstallFontSubstitutes() {
  const std::pair<const char*, const char*> substitutes[] = {
      {"MS Sans Serif", "Liberation Sans"},       {"Arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},    {"Times new roman", "Liberation Serif"},
      {"Times new Roman", "Liberation Serif"},    {"Courier New", "Liberation Mono"},
      {"Mural Script", "Dancing Script"},         {"Book Antiqua", "TeX Gyre Pagella"},
  };
  for (const auto& [face, standIn] : substitutes) QFont::insertSubstitution(QString::fromLatin1(face), QString::fromLatin1(standIn));
}

QStringList ArgumentsAfterName(const QStringList& arguments) { return arguments.mid(1); }

// Answers --help, --version and a faulty command line on the terminal; the exit status, or -1
// when the program is to run.
int AnswerOnTerminal(const CommandLine& line) {
  switch (line.What) {
    case CommandLine::Action::Help:
      std::fputs(glimmerset::app::HelpText().toLocal8Bit().constData(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(glimmerset::app::VersionText(QStringLiteral(GLIMMERSET_VERSION)).toLocal8Bit().constData(), stdout);
      return 0;
    case CommandLine::Action::Usage:
      std::fputs(glimmerset::app::UsageText().toLocal8Bit().constData(), stderr);
      return 2;
    case CommandLine::Action::Run:
      break;
  }
  return -1;
}

// While the application object starts, Qt's notes on its window system are held back; should it
// fail to reach a display (Qt would abort), the terminal is told plainly and the program ends with
// status 2. Once started, the notes held back go out as usual.
struct StartupMessages {
  static inline QtMessageHandler previous = nullptr;
  static inline QString gridFile;
  static inline std::vector<std::pair<QtMsgType, QString>> heldTexts;
  static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
      const QString display = qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"));
      const QString reason =
          text.contains(QLatin1String("platform plugin"))
              ? QCoreApplication::translate("CommandLine", "the display %1 cannot be reached").arg(display)
              : text.section(QLatin1Char('\n'), 0, 0);
      std::fputs(glimmerset::app::NoDisplayText(reason, gridFile).toLocal8Bit().constData(), stderr);
      std::fflush(stderr);
      std::_Exit(2);
    }
    heldTexts.push_back({type, text});
  }

  static void Begin(const QString& file) {
    gridFile = file;
    previous = qInstallMessageHandler(Handle);
  }
  static void End() {
    qInstallMessageHandler(previous);
    for (const auto& [type, text] : heldTexts) {
      const QByteArray bytes = text.toLocal8Bit();
      switch (type) {
        case QtDebugMsg: qDebug("%s", bytes.constData()); break;
        case QtInfoMsg: qInfo("%s", bytes.constData()); break;
        case QtWarningMsg: qWarning("%s", bytes.constData()); break;
        default: qCritical("%s", bytes.constData()); break;
      }
    }
    heldTexts.clear();
  }
};

// A request to stop saves the settings and closes the window, message boxes and dialogs
// included, once the start-up has read the settings that closing saves.
void CloseOnceStarted(TWordForm& window) {
  if (window.RequestShutdown()) return;
  QTimer::singleShot(50, &window, [&window] { CloseOnceStarted(window); });
}

}  // namespace

int main(int argc, char** argv) {
  // --help, --version and a faulty command line are answered before the window system starts, so
  // they need no display; Qt's own options (-platform NAME, ...) are left to Qt.
  QStringList raw;
  for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
  const CommandLine early = glimmerset::app::ParseCommandLine(glimmerset::app::WithoutQtOptions(raw), QDir::currentPath());
  const QString missing = early.What == CommandLine::Action::Run
                              ? glimmerset::app::MissingDisplay(raw, QProcessEnvironment::systemEnvironment())
                              : QString();
  if (early.What != CommandLine::Action::Run || !missing.isEmpty()) {
    const QCoreApplication terminal(argc, argv);  // for the translations only
    glimmerset::InstallTranslations();
    if (const int status = AnswerOnTerminal(early); status >= 0) return status;
    std::fputs(glimmerset::app::NoDisplayText(missing, early.GridFile).toLocal8Bit().constData(), stderr);
    return 2;
  }

  StartupMessages::Begin(early.GridFile);
  QApplication app(argc, argv);
  StartupMessages::End();
  QApplication::setApplicationName(QStringLiteral("Glimmerset"));
  QApplication::setOrganizationName(QStringLiteral("Marlock"));
  QGuiApplication::setDesktopFileName(QStringLiteral(GLIMMERSET_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(GLIMMERSET_APP_ID)));
  glimmerset::InstallTranslations();
  const CommandLine line = glimmerset::app::ParseCommandLine(ArgumentsAfterName(QApplication::arguments()), QDir::currentPath());
  if (const int status = AnswerOnTerminal(line); status >= 0) return status;
  InstallFontSubstitutes();
  // A save waits for a folder that another program holds only a moment: the window would stand
  // still while it waited. The message then says who holds it up.
  glimmerset::SetFolderLockWait(std::chrono::milliseconds(500));
  glimmerset::picture::UseLoaderForShapes();

  glimmerset::ui::WindowSetup setup;
  // Qt decoded the argument; a name with bytes that are not UTF-8 is found again by its bytes.
  setup.StartupGrid = glimmerset::RealFileName(line.GridFile);
  TWordForm window(std::move(setup));
  glimmerset::app::QuitOnSignal quit([&window] { CloseOnceStarted(window); });
  window.show();
  window.activateWindow();
  return app.exec();
}
