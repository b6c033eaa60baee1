// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MonkeyDriver: plays the window the way a careless user would, from one seed. Every few
// milliseconds, from whatever event loop is running (the main one, a dialog's, or the event
// pump inside a search, a file read or a construction), it takes one action: a click weighted
// toward the buttons, the grid, the word box and the answer list, typing, keyboard play in the
// grid, a menu command, or an answer to the open message box or dialog (file dialogs get the
// fixtures' files; the picture review gets its cells and list edited). So commands
// run nested inside long operations, as they would for a user who does not wait. At the end it
// closes the window in one of the ways a user does (Exit, the window's close, a stop request),
// often while a long operation runs.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <random>

#include "MonkeyFixtures.h"

class QDialog;
class QWidget;
class TWordForm;

namespace glimmerset::monkey {

struct MonkeyLimits {
  qint64 Actions = -1;  // stop after this many actions; -1 for no limit
  qint64 Milliseconds = -1;  // stop after this long; -1 for no limit
};

struct MonkeyCounts {
  qint64 Actions = 0;
  qint64 ActionsDuringLongOperations = 0;
  qint64 LongOperations = 0;
  qint64 DialogAnswers = 0;
  int DeepestNesting = 0;  // the most actions running inside one another (dialogs, operations)
};

class MonkeyDriver : public QObject {
 public:
  MonkeyDriver(TWordForm& window, const MonkeyFixtures& fixtures, std::uint64_t seed, MonkeyLimits limits);

  void Start();
  const MonkeyCounts& Counts() const { return counts_; }
  // The last actions, newest last, for a report of a hang or a crash.
  QString RecentActions() const;
  // Milliseconds on a steady clock when the event loop last ran the heartbeat.
  qint64 LastBeat() const { return lastBeat_.load(); }
  static qint64 Now();
  // When the driver began to close the window (Now()), or 0 while it has not.
  qint64 FinishStarted() const { return finishStarted_.load(); }

 private:
  void ScheduleTick();
  void Tick();
  void Act();
  void Finish();
  void Note(const QString& action);

  void AnswerModal(QWidget* modal);
  void AnswerFileDialog(QDialog& dialog);
  bool EditInDialog(QDialog& dialog, const QString& kind);
  void ClickButton();
  void PlayGrid();
  void PlayByKeyboard();
  void TypeInWordBox();
  void PickListLine();
  void TriggerMenuCommand();
  void PressKeys();
  void StartLongOperation();

  int Pick(std::initializer_list<int> weights);
  int Below(int n);
  QString RandomLetters(int minLength, int maxLength);

  TWordForm& window_;
  const MonkeyFixtures& fixtures_;
  std::mt19937_64 random_;
  MonkeyLimits limits_;
  MonkeyCounts counts_;
  QTimer heartbeat_;
  QElapsedTimer clock_;
  int depth_ = 0;
  bool finishing_ = false;
  bool wasBusy_ = false;
  QDialog* answering_ = nullptr;  // the dialog the last answers went to
  int answersToDialog_ = 0;
  QStringList preferredFiles_;  // the next open dialogs' answers, for the long operations
  std::atomic<qint64> lastBeat_{0};
  std::atomic<qint64> finishStarted_{0};
  mutable std::mutex recentLock_;
  std::deque<QString> recent_;
};

}  // namespace glimmerset::monkey
