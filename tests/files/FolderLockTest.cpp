// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that keeps two runs of the program from writing into one folder at once: a write waits
// for it a bounded time and then fails with a message that another program holds the folder,
// leaving the old files as they were; and a user who may only read the folder cannot take it,
// whatever they try, so they cannot hold up the writes of those who may write there.
#include <QDir>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "FileTestSupport.h"
#include "files/FolderLock.h"
#include "files/SafeFile.h"
#include "files/SafeFileSet.h"

namespace glimmerset {
namespace {

using testing::FileTest;
using namespace std::chrono_literals;

// Another process that does what it is given (system calls only) and then waits to be ended.
// Ended by the test once it is done with it, or by a watchdog when the test hangs on it.
class OtherProcess {
 public:
  explicit OtherProcess(const std::function<void()>& act) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      act();
      const char done = 1;
      (void)!::write(ready[1], &done, 1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    EXPECT_EQ(::read(ready[0], &done, 1), 1) << "the other process did not get ready";
    ::close(ready[0]);
    watchdog_ = std::thread([this] {
      for (int waited = 0; waited < 600 && !ended_; ++waited) std::this_thread::sleep_for(100ms);
      if (!ended_) {
        hung_ = true;
        ::kill(pid_, SIGKILL);
      }
    });
  }
  ~OtherProcess() { End(); }
  void End() {
    if (ended_.exchange(true)) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    watchdog_.join();
  }
  // True when the test hung on the process until the watchdog ended it.
  bool Hung() const { return hung_; }

 private:
  pid_t pid_ = -1;
  std::atomic<bool> ended_{false};
  std::atomic<bool> hung_{false};
  std::thread watchdog_;
};

class FolderLockTest : public FileTest {
 protected:
  void SetUp() override { SetFolderLockWait(1s); }
  void TearDown() override { SetFolderLockWait(kDefaultFolderLockWait); }
};

// Another run of the program holds the folder: the write gives up after its wait, with a message.
TEST_F(FolderLockTest, AWriteIntoAFolderThatAnotherProgramHoldsFailsWithAMessage) {
  const QString old = WriteBytes(QStringLiteral("week1.ans"), "old answers");
  const QByteArray lockFile = QFile::encodeName(Path(QString::fromLatin1(kFolderLockName)));
  OtherProcess holder([&lockFile] {
    ::flock(::open(lockFile.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600), LOCK_EX);
  });
  const std::string expected = "Cannot create file " + old.toStdString() + ": another program holds the folder " +
                               QDir(dir.path()).canonicalPath().toStdString();
  const std::function<void()> writers[] = {
      [&] { WriteFileSet({{old, "new answers"}}, ExistingFiles::Replace, true); },
      [&] { ReplaceFile(old, "new answers"); },
  };
  for (const auto& write : writers) {
    std::string error = "<no error>";
    try {
      write();
    } catch (const FolderBusyError& busy) {
      error = busy.what();
    }
    EXPECT_EQ(error, expected);
    EXPECT_EQ(ReadBytes(old), "old answers");
  }
  EXPECT_FALSE(holder.Hung());
  holder.End();
  ReplaceFile(old, "new answers");  // once the holder is gone the folder is free again
  EXPECT_EQ(ReadBytes(old), "new answers");
}

// A second user who may read the folder but not write into it tries every lock there is on it:
// the owner's writes go on as if they were not there.
TEST_F(FolderLockTest, AUserWhoCannotWriteIntoTheFolderCannotHoldItsWritesUp) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a second user needs root";
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString old = WriteBytes(QStringLiteral("week1.ans"), "old answers");
  ReplaceFile(old, "first answers");  // a lock file, if the program keeps one, is there now
  const QByteArray folder = QFile::encodeName(dir.path());
  const QByteArray lockFile = QFile::encodeName(Path(QString::fromLatin1(kFolderLockName)));
  OtherProcess reader([&folder, &lockFile] {
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(1);
    ::flock(::open(folder.constData(), O_RDONLY | O_DIRECTORY), LOCK_EX | LOCK_NB);
    for (const int mode : {O_RDONLY, O_RDWR}) {
      const int handle = ::open(lockFile.constData(), mode | O_NONBLOCK);
      if (handle < 0) continue;
      ::flock(handle, LOCK_EX | LOCK_NB);
      struct flock whole {};
      whole.l_type = mode == O_RDONLY ? F_RDLCK : F_WRLCK;
      whole.l_whence = SEEK_SET;
      ::fcntl(handle, F_OFD_SETLK, &whole);
      ::fcntl(handle, F_SETLK, &whole);
    }
  });
  EXPECT_NO_THROW(ReplaceFile(old, "new answers"));
  EXPECT_NO_THROW(WriteFileSet({{old, "newer answers"}, {Path(QStringLiteral("week1.glm")), "grid"}}, ExistingFiles::Replace, true));
  EXPECT_FALSE(reader.Hung()) << "the write waited for a user who may only read the folder";
  EXPECT_EQ(ReadBytes(old), "newer answers");
}

}  // namespace
}  // namespace glimmerset
