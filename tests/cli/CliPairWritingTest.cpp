// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli make writes every pair whole, also against another run and when it is killed:
// of two runs making pairs of one name at once without --force one fails cleanly and every pair is
// the other's; a run with --force killed at any moment leaves each pair old or new as a whole
// (the grid, the answer list and the hidden words file together), and the next run in the folder
// finishes what it left and succeeds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <map>
#include <random>

#include "CliFolder.h"
#include "CliRun.h"

using namespace glimmerset::testing;

namespace {

// The files of one pair: grid, answer list and hidden words file (empty when there is none).
using PairFiles = std::array<QByteArray, 3>;
constexpr std::array<const char*, 3> kPairExtensions = {".glm", ".ans", ".hidden"};

class CliPairWriting : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Write(QStringLiteral("old.txt"), "CAT\nDOG\nBIRD\nFISH\nLION\nTIGER\nBEAR\nWOLF\n");
    Write(QStringLiteral("new.txt"), "APPLE\nPEAR\nPLUM\nGRAPE\nMELON\nLEMON\nLIME\nKIWI\n");
  }

  static QString PairName(const QString& stem, int i) { return QStringLiteral("%1-%2").arg(stem).arg(i, 3, 10, QLatin1Char('0')); }

  // The pairs stem-001 to stem-count in the folder.
  static std::vector<PairFiles> Pairs(const QString& folder, const QString& stem, int count) {
    std::vector<PairFiles> pairs;
    for (int i = 1; i <= count; ++i) {
      PairFiles files;
      for (std::size_t e = 0; e < kPairExtensions.size(); ++e) {
        QFile file(folder + QLatin1Char('/') + PairName(stem, i) + QLatin1String(kPairExtensions[e]));
        if (file.open(QIODevice::ReadOnly)) files[e] = file.readAll();
      }
      pairs.push_back(files);
    }
    return pairs;
  }

  // Makes a batch into a folder of its own and gives its pairs.
  std::vector<PairFiles> Reference(const QString& name, const QStringList& arguments, int count) const {
    const QString folder = Path(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    QFile::copy(Path(QStringLiteral("old.txt")), folder + QStringLiteral("/old.txt"));
    QFile::copy(Path(QStringLiteral("new.txt")), folder + QStringLiteral("/new.txt"));
    const CliResult made = RunCli(arguments, folder);
    EXPECT_EQ(made.Status, 0) << made.Err.toStdString();
    return Pairs(folder, QStringLiteral("k"), count);
  }

  // The program's own leftovers: files it was writing, and commit records.
  QStringList Leftovers(const QString& folder) const {
    return QDir(folder).entryList({QStringLiteral("*.glimmerset-*")}, QDir::Files | QDir::Hidden | QDir::System);
  }

  // A fresh folder holding the old pairs.
  QString OldFolder(const QString& name, const std::vector<PairFiles>& old) const {
    const QString folder = Path(name);
    QDir(folder).removeRecursively();
    EXPECT_TRUE(QDir().mkpath(folder));
    QFile::copy(Path(QStringLiteral("new.txt")), folder + QStringLiteral("/new.txt"));
    for (std::size_t i = 0; i < old.size(); ++i)
      for (std::size_t e = 0; e < kPairExtensions.size(); ++e) {
        if (old[i][e].isEmpty()) continue;
        QFile file(folder + QLatin1Char('/') + PairName(QStringLiteral("k"), static_cast<int>(i) + 1) + QLatin1String(kPairExtensions[e]));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old[i][e]);
      }
    return folder;
  }

  // Every pair in the folder is the old one or the new one as a whole.
  static void ExpectWholePairs(const QString& folder, const std::vector<PairFiles>& old, const std::vector<PairFiles>& made,
                               const std::string& when) {
    const std::vector<PairFiles> now = Pairs(folder, QStringLiteral("k"), static_cast<int>(old.size()));
    for (std::size_t i = 0; i < now.size(); ++i)
      EXPECT_TRUE(now[i] == old[i] || now[i] == made[i]) << "pair " << i + 1 << " is a mix " << when;
  }
  // After a killed run: every pair is whole (unless the kill came between two files of one pair,
  // when a commit record is left to complete), and once the next run in the folder (one that
  // makes other pairs) has finished what was left, every pair is whole and nothing is left.
  void ExpectWholeAfterTheKill(const QString& folder, const std::vector<PairFiles>& old, const std::vector<PairFiles>& made) const {
    if (Leftovers(folder).filter(QStringLiteral(".glimmerset-commit")).isEmpty()) ExpectWholePairs(folder, old, made, "right after the kill");
    const CliResult other = RunCli({"make", "new.txt", "--seed", "3", "--out", "other", "--quiet"}, folder);
    EXPECT_EQ(other.Status, 0) << other.Err.toStdString();
    ExpectWholePairs(folder, old, made, "after the next run");
    EXPECT_TRUE(Leftovers(folder).isEmpty()) << Leftovers(folder).join(' ').toStdString();
  }
};

TEST_F(CliPairWriting, OfTwoRunsMakingOneNameAtOnceWithoutForceOneFailsCleanly) {
  constexpr int kCount = 9;
  const QStringList oldRun = {"make", "old.txt", "--count", "9", "--seed", "1", "--message", "OLD", "--out", "k", "--quiet"};
  const QStringList newRun = {"make", "new.txt", "--count", "9", "--seed", "2", "--out", "k", "--quiet"};
  const std::vector<PairFiles> oldPairs = Reference(QStringLiteral("old-alone"), oldRun, kCount);
  const std::vector<PairFiles> newPairs = Reference(QStringLiteral("new-alone"), newRun, kCount);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const QString folder = OldFolder(QStringLiteral("race"), {});
    QFile::copy(Path(QStringLiteral("old.txt")), folder + QStringLiteral("/old.txt"));
    QProcess first, second;
    for (auto [process, arguments] : {std::pair{&first, oldRun}, std::pair{&second, newRun}}) {
      process->setWorkingDirectory(folder);
      process->start(QStringLiteral(GLIMMERSET_CLI), arguments);
    }
    ASSERT_TRUE(first.waitForFinished(120000) && second.waitForFinished(120000));
    const std::vector<int> statuses = {first.exitCode(), second.exitCode()};
    ASSERT_EQ(std::count(statuses.begin(), statuses.end(), 0), 1) << "both or neither made the pairs";
    QProcess& loser = statuses[0] == 0 ? second : first;
    EXPECT_EQ(loser.exitCode(), 2);
    EXPECT_TRUE(QString::fromLocal8Bit(loser.readAllStandardError()).contains("exists already: give --force to replace it, or another --out"));
    EXPECT_EQ(Pairs(folder, QStringLiteral("k"), kCount), statuses[0] == 0 ? oldPairs : newPairs) << "every pair is the winner's";
    EXPECT_TRUE(Leftovers(folder).isEmpty());
  }
}

// Killed at random moments: every pair on disk stays old or new as a whole; the next run in the
// folder (here one that makes other pairs) completes a commit the killed one recorded, and then
// the same command as the killed one succeeds.
TEST_F(CliPairWriting, AForcedRunKilledAtRandomMomentsLeavesEveryPairWhole) {
  constexpr int kCount = 100;
  const QStringList oldRun = {"make", "old.txt", "--count", "100", "--seed", "1", "--message", "OLD", "--out", "k", "--quiet"};
  const QStringList newRun = {"make", "new.txt", "--count", "100", "--seed", "2", "--out", "k", "--quiet", "--force"};
  const std::vector<PairFiles> oldPairs = Reference(QStringLiteral("old-alone"), oldRun, kCount);
  const std::vector<PairFiles> newPairs = Reference(QStringLiteral("new-alone"), newRun, kCount);
  std::mt19937 random(20261213);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    const QString folder = OldFolder(QStringLiteral("killed"), oldPairs);
    QProcess run;
    run.setWorkingDirectory(folder);
    run.start(QStringLiteral(GLIMMERSET_CLI), newRun);
    ASSERT_TRUE(run.waitForStarted());
    QThread::msleep(std::uniform_int_distribution<int>(5, 200)(random));
    run.kill();
    run.waitForFinished();
    ExpectWholeAfterTheKill(folder, oldPairs, newPairs);
    const CliResult again = RunCli(newRun, folder);
    EXPECT_EQ(again.Status, 0) << again.Err.toStdString();
    EXPECT_EQ(Pairs(folder, QStringLiteral("k"), kCount), newPairs);
  }
}

// The same with the kill placed at every step that puts a file in its place or removes one, by
// strace's fault injection: killed just before its n-th renameat2 or unlink, for every n the run
// reaches.
TEST_F(CliPairWriting, AForcedRunKilledAtEveryStepOfItsCommitsLeavesEveryPairWhole) {
  if (QProcess::execute(QStringLiteral("strace"), {"-f", "-qq", "-o", "/dev/null", "true"}) != 0)
    GTEST_SKIP() << "strace cannot trace here (not installed, or tracing not allowed): skipped";
  constexpr int kCount = 2;
  const QStringList oldRun = {"make", "old.txt", "--count", "2", "--seed", "1", "--message", "OLD", "--out", "k", "--quiet"};
  const QStringList newRun = {"make", "new.txt", "--count", "2", "--seed", "2", "--out", "k", "--quiet", "--force"};
  const std::vector<PairFiles> oldPairs = Reference(QStringLiteral("old-alone"), oldRun, kCount);
  const std::vector<PairFiles> newPairs = Reference(QStringLiteral("new-alone"), newRun, kCount);
  for (const char* call : {"renameat2", "unlink"}) {
    int n = 1;
    for (bool killed = true; killed && n < 50; ++n) {
      SCOPED_TRACE(std::string(call) + " " + std::to_string(n));
      const QString folder = OldFolder(QStringLiteral("stepped"), oldPairs);
      QProcess run;
      run.setWorkingDirectory(folder);
      run.start(QStringLiteral("strace"), QStringList{"-f", "-qq", "-o", "/dev/null", "-e",
                                                      QStringLiteral("inject=%1:signal=KILL:when=%2").arg(QLatin1String(call)).arg(n),
                                                      QStringLiteral(GLIMMERSET_CLI)} +
                                              newRun);
      ASSERT_TRUE(run.waitForFinished(120000));
      killed = run.exitStatus() == QProcess::CrashExit || run.exitCode() != 0;
      ExpectWholeAfterTheKill(folder, oldPairs, newPairs);
      if (!killed) {
        EXPECT_EQ(Pairs(folder, QStringLiteral("k"), kCount), newPairs);
      }
    }
    EXPECT_GT(n, 4) << call << " was never reached";
  }
}

}  // namespace
