// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli solve timed as a user runs it, its report sent to /dev/null: on a 40 by 40 puzzle,
// the largest word list read (4 MB: 599,000 random six-letter words) in text and in JSON, and a
// list of 1,000 such words. Counters give the process's own processor time and peak memory, as the
// system counts them. GLIMMERSET_BENCH_CLI names another glimmerset-cli to time in place of the one
// built here, so two builds can be timed side by side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <vector>

extern char** environ;

namespace {

QByteArray Program() {
  const QByteArray other = qgetenv("GLIMMERSET_BENCH_CLI");
  return other.isEmpty() ? QByteArray(GLIMMERSET_CLI) : other;
}

struct Measured {
  bool Ok = false;
  double CpuSeconds = 0;
  double PeakMegabytes = 0;
};

// Runs the program in folder with standard output to /dev/null; ok for status 0 or 1.
Measured RunMeasured(const std::vector<QByteArray>& arguments, const QByteArray& folder) {
  std::vector<QByteArray> strings{Program()};
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (QByteArray& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Measured measured;
  if (started != 0) return measured;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return measured;
  measured.Ok = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
  measured.CpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  measured.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return measured;
}

// A 40 by 40 puzzle p whose answer list is count random six-letter words, as many as fit in 4 MB
// for 599,000.
bool MakePuzzle(const QTemporaryDir& dir, int count) {
  QFile few(dir.filePath(QStringLiteral("few.txt")));
  if (!few.open(QIODevice::WriteOnly) || few.write("CAT\nDOG\nBIRD\nFISH\n") < 0) return false;
  few.close();
  if (!RunMeasured({"make", "few.txt", "--out", "p", "--size", "40", "--seed", "1"}, QFile::encodeName(dir.path())).Ok) return false;
  std::mt19937 random(24);
  QByteArray list;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < 6; ++k) list += static_cast<char>('A' + random() % 26);
    list += '\n';
  }
  QFile answers(dir.filePath(QStringLiteral("p.ans")));
  return answers.open(QIODevice::WriteOnly) && answers.write(list) == list.size();
}

void Solve(benchmark::State& state, int count, const std::vector<QByteArray>& options) {
  QTemporaryDir dir;
  if (!MakePuzzle(dir, count)) {
    state.SkipWithError("make failed");
    return;
  }
  std::vector<QByteArray> arguments{"solve", "p"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  double cpu = 0;
  double peak = 0;
  for (auto _ : state) {
    const Measured run = RunMeasured(arguments, QFile::encodeName(dir.path()));
    if (!run.Ok) state.SkipWithError("solve failed");
    cpu += run.CpuSeconds;
    peak = std::max(peak, run.PeakMegabytes);
  }
  state.counters["cpu_s"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
  state.counters["peak_MB"] = benchmark::Counter(peak);
}

void SolveTheLargestList(benchmark::State& state) { Solve(state, 599'000, {}); }
BENCHMARK(SolveTheLargestList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void SolveTheLargestListInJson(benchmark::State& state) { Solve(state, 599'000, {"--json"}); }
BENCHMARK(SolveTheLargestListInJson)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void SolveAThousandWords(benchmark::State& state) { Solve(state, 1'000, {}); }
BENCHMARK(SolveAThousandWords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
