// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <cstdio>

#include "files/ControlCharacters.h"
#include "files/FileNames.h"

namespace glimmerset::cli {

namespace {

// The bar on the screen now, if any: warnings clear it and bring it back.
Progress* shownBar = nullptr;

// A bar is redrawn at most this often, so a batch of many small steps does not flood the terminal.
constexpr std::chrono::milliseconds kRedrawPause{50};

// Text for the terminal: a file name's bytes that are not UTF-8 as \xE9, and control characters
// from files escaped, so that none of them acts on the terminal.
QByteArray TerminalBytes(const QString& text) { return EscapedForTerminal(ShownFileName(text)).toLocal8Bit(); }

// Writes the bytes to standard error as they are.
void WriteError(const QByteArray& bytes) {
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
  std::fflush(stderr);
}

}  // namespace

void PrintOut(const QString& text) {
  const QByteArray bytes = TerminalBytes(text);
  std::fputs(bytes.constData(), stdout);
  if (!text.endsWith(QLatin1Char('\n'))) std::fputc('\n', stdout);
  std::fflush(stdout);
}

void PrintError(const QString& text) {
  Progress* bar = shownBar;
  if (bar) bar->Clear();
  WriteError(TerminalBytes(text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n')));
  if (bar) bar->Redraw();
}

int TerminalWidth() {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  bool ok = false;
  const int columns = qEnvironmentVariableIntValue("COLUMNS", &ok);
  return ok && columns > 0 ? columns : 80;
}

QString ProgressLine(const QString& label, int done, int total, int width, double part) {
  const int room = std::max(1, width - 1);
  const QString count = QStringLiteral("%1/%2").arg(done).arg(total);
  // "LABEL [" + bar + "] " + count
  const int barRoom = room - static_cast<int>(label.size()) - 4 - static_cast<int>(count.size());
  constexpr int kSmallestBar = 5;
  constexpr int kLargestBar = 50;
  if (barRoom >= kSmallestBar) {
    const int bar = std::min(barRoom, kLargestBar);
    const double reached = std::clamp(static_cast<double>(done) + std::clamp(part, 0.0, 1.0), 0.0, static_cast<double>(total));
    const int filled = total > 0 ? static_cast<int>(reached * bar / total) : bar;
    return label + QStringLiteral(" [") + QString(filled, QLatin1Char('#')) + QString(bar - filled, QLatin1Char('.')) +
           QStringLiteral("] ") + count;
  }
  const QString plain = label + QLatin1Char(' ') + count;
  if (plain.size() <= room) return plain;
  if (count.size() <= room) return count;
  return count.left(room);
}

Progress::Progress(const QString& label, int total, bool shown, bool byTries)
    : label_(label), total_(total), shown_(shown && total > (byTries ? 0 : 1) && isatty(STDERR_FILENO) && !shownBar) {
  if (!shown_) return;
  shownBar = this;
  Draw(true);
}

Progress::~Progress() {
  if (!shown_) return;
  Clear();
  shownBar = nullptr;
}

void Progress::Step() {
  ++done_;
  part_ = 0;
  Draw(done_ >= total_);
}

void Progress::Trying(int tries, int most) {
  part_ = most > 0 ? static_cast<double>(tries) / most : 0;
  Draw(false);
}

void Progress::Clear() {
  if (!shown_ || !onScreen_) return;
  const int width = TerminalWidth();
  WriteError((QLatin1Char('\r') + QString(std::max(1, width - 1), QLatin1Char(' ')) + QLatin1Char('\r')).toLocal8Bit());
  onScreen_ = false;
}

void Progress::Redraw() { Draw(true); }

void Progress::Draw(bool now) {
  if (!shown_) return;
  const auto time = std::chrono::steady_clock::now();
  if (!now && onScreen_ && time - lastDraw_ < kRedrawPause) return;
  const int width = TerminalWidth();
  const QString line = ProgressLine(label_, done_, total_, width, part_);
  if (onScreen_ && line == drawn_) return;
  // The whole line is written each time, so a shorter text leaves nothing of a longer one behind.
  WriteError((QLatin1Char('\r') + line.leftJustified(std::max(1, width - 1))).toLocal8Bit());
  drawn_ = line;
  onScreen_ = true;
  lastDraw_ = time;
}

}  // namespace glimmerset::cli
