// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// A real sound reaches a real audio server: a private PulseAudio with a null sink is started,
// its monitor is recorded while Find succeeds in the real window, and the recording must not be
// silent.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <cstring>

#include "controls/OvalButton.h"
#include "ui/window/WindowDialogs.h"
#include "ui/window/words.h"

namespace glimmerset::ui {
namespace {

// Messages are collected instead of shown.
class CollectedMessages : public QtWindowDialogs {
 public:
  // The text is only recorded and no box is shown, so the test can show the messages in its
  // assertion.
  void ShowMessage(QWidget*, const QString& text) override { messages << text; }
  QStringList messages;
};

// Waits, letting events run, until the condition holds or the deadline passes.
template <typename Condition>
bool WaitFor(Condition condition, int milliseconds) {
  // Each round runs events for up to 20 ms and then sleeps 10 ms. The condition is checked before
  // the deadline, so one that already holds returns true at once.
  QDeadlineTimer deadline(milliseconds);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return true;
}

// The largest absolute 16-bit sample of the WAV file's data.
int LoudestSample(const QString& file) {
  QFile wav(file);
  if (!wav.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = wav.readAll();
  // -1 means the file could not be read or has no data chunk.
  const qsizetype data = bytes.indexOf("data");
  if (data < 0) return -1;
  int loudest = 0;
  // Samples start 8 bytes after the "data" tag, past the tag and its 4-byte length; i + 1 < size
  // drops a final odd byte. memcpy reads in host byte order, which matches the s16le recording on
  // little-endian hosts.
  for (qsizetype i = data + 8; i + 1 < bytes.size(); i += 2) {
    qint16 sample;
    std::memcpy(&sample, bytes.constData() + i, sizeof sample);
    loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  }
  return loudest;
}

class SoundPlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString pulse = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parecord = QStandardPaths::findExecutable(QStringLiteral("parecord"));
    // A missing program skips the test instead of failing it.
    if (pulse.isEmpty() || parecord.isEmpty()) GTEST_SKIP() << "PulseAudio (pulseaudio, parecord) is not installed";
    ASSERT_TRUE(runtime.isValid());
    socket = runtime.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The runtime folder and home both point into the temporary folder, so the server keeps its
    // socket and state there.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("HOME"), runtime.path());
    server.setProcessEnvironment(environment);
    // --daemonize=no keeps the server as this QProcess so TearDown can stop it.
    // --exit-idle-time=-1 keeps it running while idle, and -n skips the default script, so only
    // the null sink "glimmer" and an anonymous unix socket are loaded.
    server.start(pulse, {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--system=false"),
                         QStringLiteral("-n"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--load=module-null-sink sink_name=glimmer"),
                         QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    // Waits until the socket exists or the server has exited; a server that exits or never makes
    // its socket skips the test.
    if (!server.waitForStarted() || !WaitFor([&] { return QFile::exists(socket) || server.state() == QProcess::NotRunning; }, 10000) ||
        server.state() == QProcess::NotRunning)
      GTEST_SKIP() << "PulseAudio could not be started here";
    // The window's player and the recorder both talk to this server only.
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  }

  void TearDown() override {
    // The recorder is stopped before the server. Each process gets terminate, then up to 5 s, then
    // kill.
    for (QProcess* process : {&recorder, &server}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->terminate();
      if (!process->waitForFinished(5000)) process->kill();
    }
  }

  QTemporaryDir runtime;
  QString socket;
  QProcess server;
  QProcess recorder;
};

TEST_F(SoundPlaybackTest, FindingAWordPlaysTheWonSoundOnTheAudioServer) {
  auto dialogs = std::make_shared<CollectedMessages>();
  WindowSetup setup;
  setup.ProgramFolder = QStringLiteral(GLIMMERSET_PROGRAM_DIR);
  setup.Dialogs = dialogs;
  const QString settingsFile = runtime.filePath(QStringLiteral("settings.ini"));
  // Written before the window is created, so the window does not load its last puzzle.
  QSettings(settingsFile, QSettings::IniFormat).setValue(QStringLiteral("Load Last"), QStringLiteral("0"));
  // Each call opens the same ini file again in a fresh QSettings.
  setup.SettingsStore = [settingsFile] { return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat); };
  TWordForm form(setup);
  form.FormCreate();
  ASSERT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();
  ASSERT_NE(form.Sounds().Won(), nullptr);
  ASSERT_TRUE(form.Sounds().Won()->IsOpen());

  PuzzleModel& model = form.Model();
  model.Grid.SetSize(1, 4);
  const char* letters = "ROME";
  for (int col = 0; col < 4; ++col) model.Grid.SetText(col, 0, std::string(1, letters[col]));
  model.ResetHighlights(true);
  form.session().SetGridPresent(true);
  form.session().SetWordText("ROME");

  const QString recording = runtime.filePath(QStringLiteral("recording.wav"));
  // The monitor of the null sink carries whatever is played into that sink, so this records
  // exactly the window's output.
  recorder.start(QStandardPaths::findExecutable(QStringLiteral("parecord")),
                 {QStringLiteral("--server=unix:") + socket, QStringLiteral("-d"), QStringLiteral("glimmer.monitor"),
                  QStringLiteral("--file-format=wav"), QStringLiteral("--format=s16le"), recording});
  ASSERT_TRUE(recorder.waitForStarted());
  // The file's existence shows the recorder is running before the sound starts.
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(recording); }, 10000));

  form.ScanbtnClick();
  EXPECT_EQ(model.Status[MessagePanel], "Found ROME");
  ASSERT_TRUE(WaitFor([&] { return form.Sounds().Won()->IsPlaying(); }, 5000)) << "the won sound never started";
  ASSERT_TRUE(WaitFor([&] { return !form.Sounds().Won()->IsPlaying(); }, 10000)) << "the won sound never ended";
  // Let the last buffers reach the monitor before the recorder stops.
  WaitFor([] { return false; }, 300);
  recorder.terminate();
  ASSERT_TRUE(recorder.waitForFinished(5000));

  // A 16-bit sample can reach 32767; a peak above 1000 counts as audible.
  EXPECT_GT(LoudestSample(recording), 1000) << "the recording of the sink is silent";
}

}  // namespace
}  // namespace glimmerset::ui
