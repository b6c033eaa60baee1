// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BoundedRun: runs glimmerset-cli as a separate process within limits of processor time and memory
// set on the process itself (setrlimit), with its arguments as bytes (a file name that is not
// UTF-8 reaches it as it is) and a temporary folder of its own. A process that goes past its
// processor time is ended by the system, and the run reports the signal; nothing is timed.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <cstdlib>
#include <string>
#include <vector>

namespace glimmerset::testing {

struct BoundedResult {
  int Status = -1;  // the exit status, or -1 when a signal ended it
  int Signal = 0;   // the signal that ended it (SIGXCPU: its processor time was up)
  QByteArray Out, Err;
};

// The sanitizers reserve far more address space than any limit of memory leaves; there only the
// processor time is bounded, and more of it is given.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

// A run started and not yet waited for: its process and the pipes of its output.
struct BoundedChild {
  pid_t Pid = -1;
  int Out = -1, Err = -1;
};

// Starts the program in folder with TMPDIR set to temporaryFolder (and XDG_RUNTIME_DIR, when
// unset, to the folder's .runtime), at most cpuSeconds of processor time and dataBytes of memory
// (its data and anonymous mappings; none set for 0). SIGINT and SIGTERM end it as they end a
// program started from a terminal, whatever the test runner has set.
inline BoundedChild StartBounded(const QByteArray& program, const QList<QByteArray>& arguments, const QByteArray& folder,
                                 const QByteArray& temporaryFolder, int cpuSeconds, qint64 dataBytes) {
  BoundedChild run;
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return run;
  std::vector<QByteArray> strings{program};
  for (const QByteArray& argument : arguments) strings.push_back(argument);
  std::vector<char*> argv;
  for (QByteArray& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  run.Pid = ::fork();
  if (run.Pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    if (::chdir(folder.constData()) != 0) ::_exit(126);
    ::setenv("TMPDIR", temporaryFolder.constData(), 1);
    // Qt would make its runtime folder in the temporary folder when the session names none.
    if (!std::getenv("XDG_RUNTIME_DIR")) ::setenv("XDG_RUNTIME_DIR", (folder + "/.runtime").constData(), 1);
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    const rlimit processor{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds)};
    ::setrlimit(RLIMIT_CPU, &processor);
    if (dataBytes > 0 && !kSanitizedBuild) {
      const rlimit memory{static_cast<rlim_t>(dataBytes), static_cast<rlim_t>(dataBytes)};
      ::setrlimit(RLIMIT_DATA, &memory);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  run.Out = out[0];
  run.Err = err[0];
  return run;
}

// Reads the run's output until it ends, and waits for it.
inline BoundedResult FinishBounded(const BoundedChild& run) {
  BoundedResult result;
  if (run.Pid < 0) return result;
  // Both pipes are drained together, so neither fills while the other is read.
  for (bool outOpen = true, errOpen = true; outOpen || errOpen;) {
    fd_set ready;
    FD_ZERO(&ready);
    if (outOpen) FD_SET(run.Out, &ready);
    if (errOpen) FD_SET(run.Err, &ready);
    if (::select(std::max(run.Out, run.Err) + 1, &ready, nullptr, nullptr, nullptr) < 0) break;
    char buffer[4096];
    for (auto [handle, open, text] : {std::tuple{run.Out, &outOpen, &result.Out}, std::tuple{run.Err, &errOpen, &result.Err}}) {
      if (!*open || !FD_ISSET(handle, &ready)) continue;
      const ssize_t got = ::read(handle, buffer, sizeof buffer);
      if (got <= 0)
        *open = false;
      else
        text->append(buffer, got);
    }
  }
  ::close(run.Out);
  ::close(run.Err);
  int status = 0;
  ::waitpid(run.Pid, &status, 0);
  if (WIFEXITED(status)) result.Status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.Signal = WTERMSIG(status);
  return result;
}

// Runs the program as StartBounded starts it, to its end.
inline BoundedResult RunBounded(const QByteArray& program, const QList<QByteArray>& arguments, const QByteArray& folder,
                                const QByteArray& temporaryFolder, int cpuSeconds, qint64 dataBytes) {
  return FinishBounded(StartBounded(program, arguments, folder, temporaryFolder, cpuSeconds, dataBytes));
}

}  // namespace glimmerset::testing
