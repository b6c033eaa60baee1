// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/PdfPageProgram.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QProcess>
#include <algorithm>

#include "files/HelperPrograms.h"
#include "picture/load/LibraryMessages.h"
#include "picture/load/PictureRefusals.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace glimmerset::picture {

namespace {

// Guards setProgram, which SetPdfPageProgram writes and PdfPageProgram reads, possibly from
// different threads.
QMutex programGuard;
QString setProgram;

constexpr const char* kProgramName = "glimmerset-pdf-page";
// How often a wait looks whether the reading was cancelled.
constexpr int kCancelLookMs = 100;

// The limits the page program runs under, set in the child between fork and exec.
void LimitChild(int fileHandle, const PictureLimits& limits) {
#ifdef Q_OS_UNIX
  ::dup2(fileHandle, STDIN_FILENO);
  // RLIMIT_DATA caps the child's data segment and heap at PdfPageBytes, with the soft and hard
  // limits equal so the child cannot raise it.
  const rlimit memory{static_cast<rlim_t>(limits.PdfPageBytes), static_cast<rlim_t>(limits.PdfPageBytes)};
  ::setrlimit(RLIMIT_DATA, &memory);
  // The clock stops it first; the processor limit is there for a parent that is gone.
  const auto seconds = static_cast<rlim_t>(std::chrono::ceil<std::chrono::seconds>(limits.PdfPageTime).count() + 1);
  const rlimit processor{seconds, seconds + 1};
  ::setrlimit(RLIMIT_CPU, &processor);
#endif
#ifdef Q_OS_LINUX
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
}

// Waits for the program's output until the deadline; false when time is up.
bool WaitForOutput(QProcess& program, const QDeadlineTimer& deadline, const CancelCheck& cancelled) {
  // Each pass waits at most kCancelLookMs, so a cancellation is noticed within about 100 ms even
  // while the program is silent.
  while (!deadline.hasExpired()) {
    if (cancelled && cancelled()) throw ReadCancelled{};
    if (program.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), kCancelLookMs)))) return true;
    // If the program has ended, any bytes it left unread still count as output.
    if (program.state() == QProcess::NotRunning) return program.bytesAvailable() > 0;
  }
  return false;
}

// Stops the program, keeping what it said in the verbose log.
void Finish(QProcess& program) {
  // The program is killed and reaped only if it still runs, and only then is its standard error
  // read, so that everything it wrote reaches the log.
  if (program.state() != QProcess::NotRunning) {
    program.kill();
    program.waitForFinished();
  }
  LogLibraryText(program.readAllStandardError());
}

struct Reply {
  QByteArray Word;
  QList<QByteArray> Numbers;
};

}  // namespace

// The lock is scoped to the inner block, so HelperProgram runs unlocked. A path set through
// SetPdfPageProgram wins over the lookup.
QString PdfPageProgram() {
  {
    const QMutexLocker locker(&programGuard);
    if (!setProgram.isEmpty()) return setProgram;
  }
  return HelperProgram(QLatin1String(kProgramName));
}

void SetPdfPageProgram(const QString& path) {
  const QMutexLocker locker(&programGuard);
  setProgram = path;
}

PdfPage DrawPdfPage(int fileHandle, const QString& name, int page, const PictureLimits& limits, const CancelCheck& cancelled) {
  QProcess program;
  program.setProgram(PdfPageProgram());
  // The program gets the page and the pixel limit as arguments. It reads the file from its
  // standard input, where LimitChild's dup2 puts fileHandle.
  program.setArguments({QString::number(page), QString::number(limits.MostPixels)});
  program.setStandardInputFile(QProcess::nullDevice());
  program.setChildProcessModifier([fileHandle, limits] { LimitChild(fileHandle, limits); });
  program.start(QIODevice::ReadOnly);
  if (!program.waitForStarted()) throw NoPageProgram(program.program());
  // This is only used in the message: 10,500 ms rounds up to 11 seconds.
  const int seconds = static_cast<int>(std::chrono::ceil<std::chrono::seconds>(limits.PdfPageTime).count());
  const QDeadlineTimer deadline(limits.PdfPageTime);
  // Every refusal goes through here, so the child is killed and its messages are logged before the
  // error leaves the function.
  const auto givenUp = [&](const PictureError& error) {
    Finish(program);
    return error;
  };
  try {
    // The reply's first line, then for a page its pixels.
    while (!program.canReadLine()) {
      // A first line longer than 64 bytes is not a reply, so it is refused at once instead of
      // waiting for a newline.
      if (program.bytesAvailable() > 64) throw givenUp(NotAPicture(name));
      if (!WaitForOutput(program, deadline, cancelled))
        throw givenUp(deadline.hasExpired() ? TookTooLong(name, seconds) : NotAPicture(name));
    }
    // A page reply looks like "page 800 600 11811 11811 3": the width, the height, the dots per
    // metre in x and y, and the page count.
    const QList<QByteArray> words = program.readLine().trimmed().split(' ');
    const QByteArray& word = words.front();
    // A missing word becomes an empty array that converts to 0. Too short a reply then yields an
    // empty size and is refused on the lines below.
    const auto number = [&words](int i) { return words.value(i).toInt(); };
    if (word == "nopage" && words.size() == 2) throw givenUp(NoSuchPage(name, page));
    if (word == "small") throw givenUp(TooSmallForAPuzzle(name));
    if (word == "password") throw givenUp(PasswordProtected(name));
    const QSize size(number(1), number(2));
    // A page reply needs exactly six words and a non-empty size within the limits.
    if (word != "page" || words.size() != 6 || size.isEmpty() || !WithinPictureLimits(size, limits.MostPixels))
      throw givenUp(NotAPicture(name));
    QImage image(size, QImage::Format_RGB32);
    // The image is null when the allocation fails.
    if (image.isNull()) throw givenUp(NotAPicture(name));
    image.setDotsPerMeterX(number(3));
    image.setDotsPerMeterY(number(4));
    char* pixels = reinterpret_cast<char*>(image.bits());
    // RGB32 takes four bytes a pixel with no row padding, so 800 × 600 needs 1,920,000 raw bytes,
    // all of which must come from the program.
    const qint64 total = image.sizeInBytes();
    for (qint64 got = 0; got < total;) {
      const qint64 read = program.read(pixels + got, total - got);
      if (read < 0) throw givenUp(NotAPicture(name));
      got += read;
      // A read of 0 means nothing is buffered yet, so the loop waits for more output or for the
      // deadline.
      if (got < total && read == 0 && !WaitForOutput(program, deadline, cancelled))
        throw givenUp(deadline.hasExpired() ? TookTooLong(name, seconds) : NotAPicture(name));
    }
    // The remaining time is clamped at 0 because Qt treats -1 as no timeout at all.
    const bool ended = program.waitForFinished(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
    if (!ended || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) throw givenUp(NotAPicture(name));
    Finish(program);
    return {image, number(5)};
  } catch (const ReadCancelled&) {
    Finish(program);
    throw;
  }
}

}  // namespace glimmerset::picture
