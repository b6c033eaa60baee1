// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompanionMain.h"

#include <QGuiApplication>
#include <new>

#include "CliSupport.h"
#include "core/CommandError.h"
#include "files/CoreTexts.h"
#include "files/FileNames.h"
#include "files/Translations.h"
#include "files/UnicodeLetters.h"
#include "picture/load/ShapePictures.h"

namespace glimmerset::cli {

namespace {

// The arguments as the system gave them: a file name that is not UTF-8 keeps its bytes.
QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << FileNameFromBytes(argv[i]);
  return arguments;
}

}  // namespace

int RunCompanion(int& argc, char** argv, const std::function<int(const QStringList&)>& dispatch) {
  // No window is ever shown: the offscreen platform gives fonts and painting without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtMessages);
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("glimmerset-cli"));
  InstallTranslations();
  InstallUnicodeLetters();
  picture::UseLoaderForShapes();
  try {
    // Qt has taken its own options out of argv.
    return dispatch(ArgumentsOf(argc, argv));
  } catch (const UsageError& error) {
    PrintError(error.Text);
    return kBadInput;
  } catch (const CommandError& error) {
    // The reason the system gave says what to do about it ("No space left on device").
    PrintError(CommandErrorText(error));
    return kBadInput;
  } catch (const std::bad_alloc&) {
    PrintError(Cli::tr("Out of memory"));
    return kBadInput;
  }
}

}  // namespace glimmerset::cli
