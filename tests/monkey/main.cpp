// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset_monkey: the window driven by a seeded random user (MonkeyDriver) for a number of
// actions or minutes, then closed. A watchdog thread ends the run when the event loop stands
// still for 10 s or the window does not close within 10 s of being asked; a crash or a sanitizer
// report ends it by itself. Every failure names the seed that replays it; a hang also shows where
// the window's thread stood.
//
//   glimmerset_monkey [--seed N] [--actions N] [--minutes M]
#include <QApplication>
#include <QDesktopServices>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <execinfo.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include "MonkeyDriver.h"
#include "MonkeyFixtures.h"
#include "QuitOnSignal.h"
#include "picture/load/PdfPageProgram.h"
#include "ui/window/words.h"

using namespace glimmerset;
using namespace glimmerset::monkey;

namespace {

constexpr qint64 kHangMs = 10000;

// In a sanitizer build, the sanitizer's symbolised stack; absent otherwise.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

// Prints the stack of the thread it runs on; the watchdog sends it to the window's thread.
void PrintStack(int) {
  if (__sanitizer_print_stack_trace) {
    __sanitizer_print_stack_trace();
  } else {
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
  }
}

// Plays nothing: the run needs no sound server.
class SilentPlayer : public ui::SoundPlayer {
 public:
  bool Open(const QString&) override { return open_ = true; }
  bool IsOpen() const override { return open_; }
  bool IsPlaying() const override { return false; }
  void Play() override {}

 private:
  bool open_ = false;
};

// Takes the web and mail links the Help menu opens, so no browser starts.
class LinkSink : public QObject {
  Q_OBJECT
 public slots:
  void Open(const QUrl&) {}
};

struct Options {
  std::uint64_t Seed = 0;
  MonkeyLimits Limits;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  options.Seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007ULL;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--seed") options.Seed = std::strtoull(value, nullptr, 10);
    else if (name == "--actions") options.Limits.Actions = std::strtoll(value, nullptr, 10);
    else if (name == "--minutes") options.Limits.Milliseconds = static_cast<qint64>(std::strtod(value, nullptr) * 60000);
  }
  if (options.Limits.Actions < 0 && options.Limits.Milliseconds < 0) options.Limits.Actions = 500;
  return options;
}

[[noreturn]] void Fail(const char* what, std::uint64_t seed, const MonkeyDriver& driver) {
  std::fprintf(stderr, "monkey: FAILED: %s\nmonkey: replay with --seed %llu\nmonkey: the last actions:\n%s\n", what,
               static_cast<unsigned long long>(seed), driver.RecentActions().toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  std::printf("monkey: seed %llu\n", static_cast<unsigned long long>(options.Seed));
  std::fflush(stdout);

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Glimmerset"));
  QApplication::setOrganizationName(QStringLiteral("Marlock"));
  LinkSink links;
  for (const char* scheme : {"http", "https", "mailto", "file"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "Open");

  QTemporaryDir folder;
  // MONKEY_KEEP_FILES keeps the files of a run, to look at after a failure.
  if (qEnvironmentVariableIsSet("MONKEY_KEEP_FILES")) {
    folder.setAutoRemove(false);
    std::printf("monkey: the files are in %s\n", qPrintable(folder.path()));
  }
  std::mt19937_64 fixtureRandom(options.Seed);
  const MonkeyFixtures fixtures(folder.path(), fixtureRandom);

  ui::WindowSetup setup;
  setup.ProgramFolder = QStringLiteral(GLIMMERSET_PROGRAM_DIR);
  // PDF pages are drawn by the page program beside the built programs.
  picture::SetPdfPageProgram(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/glimmerset-pdf-page"));
  setup.Players = [] { return std::make_unique<SilentPlayer>(); };
  const QString settingsFile = folder.filePath(QStringLiteral("settings/Glimmerset.conf"));
  setup.SettingsStore = [settingsFile] { return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat); };
  setup.Launcher = [](const QString&, const QString&, const QString&, int) {};  // no OCR program starts
  TWordForm window(setup);
  std::function<void()> shutdown = [&window, &shutdown] {
    if (!window.RequestShutdown()) QTimer::singleShot(50, &window, shutdown);
  };
  app::QuitOnSignal quit(shutdown);
  window.show();
  window.activateWindow();

  MonkeyDriver driver(window, fixtures, options.Seed, options.Limits);
  driver.Start();
  const pthread_t windowThread = pthread_self();
  std::signal(SIGUSR1, PrintStack);
  std::atomic<bool> running{true};
  std::thread watchdog([&] {
    while (running) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      const qint64 now = MonkeyDriver::Now();
      if (now - driver.LastBeat() > kHangMs) {
        std::fprintf(stderr, "monkey: the window's thread stands here:\n");
        pthread_kill(windowThread, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        Fail("the window stood still for more than 10 s", options.Seed, driver);
      }
      const qint64 finish = driver.FinishStarted();
      if (finish > 0 && now - finish > kHangMs) Fail("the window did not close within 10 s", options.Seed, driver);
    }
  });

  const int status = QApplication::exec();
  for (const char* scheme : {"http", "https", "mailto", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  running = false;
  watchdog.join();
  const MonkeyCounts& counts = driver.Counts();
  std::printf("monkey: %lld actions, %lld of them during %lld long operations, %lld dialog answers, nested %d deep; "
              "closed with status %d\n",
              static_cast<long long>(counts.Actions), static_cast<long long>(counts.ActionsDuringLongOperations),
              static_cast<long long>(counts.LongOperations), static_cast<long long>(counts.DialogAnswers),
              counts.DeepestNesting, status);
  if (window.isVisible()) Fail("the event loop ended with the window still open", options.Seed, driver);
  return status;
}

#include "main.moc"
