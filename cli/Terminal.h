// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Terminal: what glimmerset-cli says and where. Standard output carries only what a command
// produces (solve's report, a PDF written to "-"); standard error carries everything said to the
// person at the terminal: the progress bar, warnings, the closing summary and errors. The bar is
// drawn only when standard error is a terminal, as one line that fits its width and is redrawn in
// place; a warning clears it, takes a line of its own, and the bar comes back below it.

#include <QString>
#include <chrono>

namespace glimmerset::cli {

// A line on standard output.
void PrintOut(const QString& text);
// A line on standard error: a warning, a summary or an error. A progress bar on the terminal is
// cleared first and drawn again below the line.
void PrintError(const QString& text);

// The width of the terminal on standard error, in columns: the terminal's own, else $COLUMNS,
// else 80.
int TerminalWidth();

// The text of a progress bar for a terminal of the given width: "LABEL [####....] DONE/TOTAL",
// at most width - 1 characters (the last column is left free so the terminal never wraps). On a
// narrow terminal the bar shrinks, then goes, then the label is cut. part (0 to 1) is how far the
// item after the done ones has come: the bar fills with it, the count stays.
QString ProgressLine(const QString& label, int done, int total, int width, double part = 0);

// A bar on standard error that shows how far a batch has come. Only one is shown at a time; it
// disappears when it is destroyed (or when the batch has nothing to show: a total below 2, a
// standard error that is not a terminal, or a quiet command).
class Progress {
 public:
  // byTries: the items are made in tries, which move the bar (Trying), so even one item shows it.
  Progress(const QString& label, int total, bool shown = true, bool byTries = false);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void Step();
  // The item after the done ones is at try tries of at most most.
  void Trying(int tries, int most);

  // Used by PrintError: takes the bar off the screen, and puts it back.
  void Clear();
  void Redraw();

 private:
  void Draw(bool now);
  QString label_;
  int total_;
  int done_ = 0;
  double part_ = 0;
  bool shown_;
  bool onScreen_ = false;
  QString drawn_;
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace glimmerset::cli
