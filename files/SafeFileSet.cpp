// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFileSet.h"

#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

#include "CommitRecord.h"
#include "FileNames.h"
#include "SafeFileCalls.h"
#include "SafeFileLeftovers.h"
#include "TextFile.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glimmerset {

FileExistsError::FileExistsError(const QString& name) : CommandError(DisplayName(name) + " exists already"), Name(name) {}

namespace {

[[noreturn]] void CannotCreate(const QString& name, const QString& reason) {
  throw FileWriteError("Cannot create file " + DisplayName(name), reason.toStdString());
}

}  // namespace

#ifdef Q_OS_UNIX

using namespace safefiles;

namespace {

// The folder locked against the other runs of the program while a set is written into it. A
// folder that cannot be locked (a file system without locks) is written without.
class FolderLock {
 public:
  explicit FolderLock(const QByteArray& folder)
      : handle_(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (handle_.get() >= 0)
      while (::flock(handle_.get(), LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  void Sync() const {
    if (handle_.get() >= 0) ::fsync(handle_.get());
  }

 private:
  Handle handle_;
};

// One file of the set as it is written.
struct Target {
  enum class Step { Waiting, Exchanged, Created, Replaced, Removed };
  QString Name;                       // as given, for messages
  QByteArray Path;                    // where the file lies, links followed, from the root
  const std::optional<std::string>* Bytes = nullptr;
  bool Existed = false;
  mode_t OldMode = 0;
  ino_t OldInode = 0;
  QByteArray Part;                    // the new content, or the old file while it is removed
  ino_t PartInode = 0;
  Step Done = Step::Waiting;
};

// Where the file of the name lies, and what is there now.
Target Resolve(const FileChange& change) {
  Target target;
  target.Name = change.Name;
  target.Bytes = &change.Bytes;
  const QByteArray name = FileNameBytes(change.Name);
  struct stat status {};
  if (::lstat(name.constData(), &status) != 0) {
    if (errno != ENOENT) CannotCreate(change.Name, SystemReason(errno));
    char* folder = ::realpath(FolderOf(name).constData(), nullptr);
    if (!folder) CannotCreate(change.Name, SystemReason(errno));
    target.Path = QByteArray(folder) + "/" + BaseOf(name);
    std::free(folder);
    return target;
  }
  // A link is written through to its file; only a regular file is ever replaced.
  if (::stat(name.constData(), &status) != 0) CannotCreate(change.Name, QStringLiteral("it is a link to nothing"));
  if (S_ISDIR(status.st_mode)) CannotCreate(change.Name, QStringLiteral("it is a folder"));
  if (!S_ISREG(status.st_mode)) CannotCreate(change.Name, QStringLiteral("it is not a regular file"));
  char* real = ::realpath(name.constData(), nullptr);
  if (!real) CannotCreate(change.Name, SystemReason(errno));
  target.Path = real;
  std::free(real);
  target.Existed = true;
  target.OldMode = status.st_mode & 07777;
  target.OldInode = status.st_ino;
  return target;
}

CommitRecord RecordOf(const std::vector<Target>& targets, ExistingFiles existing) {
  CommitRecord record;
  record.Existing = existing;
  for (const Target& target : targets) record.Files.push_back({bool(*target.Bytes), target.Path, target.Part, target.PartInode});
  return record;
}

// Writes the bytes into a new file at the part's name; false, with the reason, when it cannot.
bool WritePart(Target& target, bool waitForDisk, QString& reason) {
  int handle = -1;
  for (int tries = 0; handle < 0 && tries < 8; ++tries) {
    target.Part = NameBeside(target.Path, kPartSuffix);
    handle = ::open(target.Part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0 && errno != EEXIST) break;
  }
  Handle file(handle);
  if (file.get() < 0) {
    reason = SystemReason(errno);
    target.Part.clear();
    return false;
  }
  const std::string& bytes = **target.Bytes;
  const auto fail = [&reason](int error) {
    reason = SystemReason(error);
    return false;
  };
  if (target.Existed && ::fchmod(file.get(), target.OldMode) != 0) return fail(errno);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t written = ::write(file.get(), bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return fail(written < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(written);
  }
  if (waitForDisk && ::fsync(file.get()) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS) return fail(errno);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return fail(errno);
  target.PartInode = status.st_ino;
  if (!file.Close()) return fail(errno);
  return true;
}

bool WriteRecord(const QByteArray& recordFile, const std::string& record, bool waitForDisk, QString& reason) {
  Handle file(::open(recordFile.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  bool written = file.get() >= 0;
  for (std::size_t done = 0; written && done < record.size();) {
    const ssize_t n = ::write(file.get(), record.data() + done, record.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  if (written && waitForDisk) written = ::fsync(file.get()) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
  if (file.get() >= 0 && !file.Close()) written = false;
  if (!written) reason = SystemReason(errno ? errno : ENOSPC);
  return written;
}

// Puts one file of the set in its place: 0 when done, else the system's error number, or -1 when
// a file that is no regular file has taken the name meanwhile.
int Place(Target& target, ExistingFiles existing) {
  const auto done = [&target](Target::Step step) {
    target.Done = step;
    return 0;
  };
  if (!*target.Bytes)
    return ::rename(target.Path.constData(), target.Part.constData()) == 0 ? done(Target::Step::Removed) : errno;
  if (existing == ExistingFiles::Refuse || !InodeAt(target.Path))
    return ClaimName(target.Part, target.Path) ? done(Target::Step::Created) : errno;
  struct stat status {};
  if (::lstat(target.Path.constData(), &status) == 0 && !S_ISREG(status.st_mode)) return -1;
  if (::renameat2(AT_FDCWD, target.Part.constData(), AT_FDCWD, target.Path.constData(), RENAME_EXCHANGE) == 0)
    return done(Target::Step::Exchanged);
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  // A file system that cannot exchange two names: the new file replaces the old one, which then
  // cannot be put back.
  return ::rename(target.Part.constData(), target.Path.constData()) == 0 ? done(Target::Step::Replaced) : errno;
}

// Takes a placed file back out of its place: the old one returns, a claimed name is freed.
void Unplace(Target& target) {
  switch (target.Done) {
    case Target::Step::Exchanged:
      ::renameat2(AT_FDCWD, target.Part.constData(), AT_FDCWD, target.Path.constData(), RENAME_EXCHANGE);
      break;
    case Target::Step::Created:
      if (InodeAt(target.Path) == target.PartInode) ::unlink(target.Path.constData());
      break;
    case Target::Step::Removed:
      ::rename(target.Part.constData(), target.Path.constData());
      break;
    case Target::Step::Replaced:
    case Target::Step::Waiting:
      break;
  }
  target.Done = Target::Step::Waiting;
}

// Removes the parts and the commit record of a set once it is done or given up: a part then
// holds an old file changed out of its place, a new file not placed, or nothing any more.
class SetLeftovers {
 public:
  explicit SetLeftovers(const std::vector<Target>& targets) : targets_(targets) {}
  ~SetLeftovers() {
    for (const Target& target : targets_)
      if (!target.Part.isEmpty() && target.Done != Target::Step::Created && target.Done != Target::Step::Replaced)
        ::unlink(target.Part.constData());
    if (!Record.isEmpty()) ::unlink(Record.constData());
  }
  SetLeftovers(const SetLeftovers&) = delete;
  SetLeftovers& operator=(const SetLeftovers&) = delete;
  QByteArray Record;

 private:
  const std::vector<Target>& targets_;
};

// Writes every new file of the set beside its place, and then the record of the commit.
void WriteParts(std::vector<Target>& targets, SetLeftovers& leftovers, ExistingFiles existing, bool waitForDisk) {
  QString reason;
  for (Target& target : targets) {
    if (*target.Bytes) {
      if (!WritePart(target, waitForDisk, reason)) CannotCreate(target.Name, reason);
    } else {
      target.Part = NameBeside(target.Path, kPartSuffix);
      target.PartInode = target.OldInode;
    }
  }
  const QByteArray record = NameBeside(targets.front().Path, kCommitSuffix);
  const bool written = WriteRecord(record, CommitRecordText(RecordOf(targets, existing)), waitForDisk, reason);
  if (written || InodeAt(record)) leftovers.Record = record;
  if (!written) CannotCreate(targets.front().Name, reason);
}

}  // namespace

void WriteFileSet(const std::vector<FileChange>& files, ExistingFiles existing, bool waitForDisk) {
  if (files.empty()) return;
  std::set<QByteArray> folders;
  for (const FileChange& change : files) folders.insert(FolderOf(Resolve(change).Path));
  std::vector<FolderLock> locks;
  locks.reserve(folders.size());
  for (const QByteArray& folder : folders) locks.emplace_back(folder);
  for (const QByteArray& folder : folders) FinishLeftovers(folder);

  // What lies at each name, now that no other run of the program changes it.
  std::vector<Target> targets;
  for (const FileChange& change : files) {
    Target target = Resolve(change);
    if (existing == ExistingFiles::Refuse && InodeAt(target.Path)) throw FileExistsError(change.Name);
    if (change.Bytes || target.Existed) targets.push_back(std::move(target));
  }
  if (targets.empty()) return;
  {
    SetLeftovers leftovers(targets);
    WriteParts(targets, leftovers, existing, waitForDisk);
    if (waitForDisk)
      for (const FolderLock& lock : locks) lock.Sync();
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const int error = Place(targets[i], existing);
      if (error == 0) continue;
      for (std::size_t done = i; done > 0; --done) Unplace(targets[done - 1]);
      if (existing == ExistingFiles::Refuse && error == EEXIST) throw FileExistsError(targets[i].Name);
      CannotCreate(targets[i].Name, error > 0 ? SystemReason(error) : QStringLiteral("it is not a regular file"));
    }
  }
  // Committed, and the record and the old files gone: the names' new entries go to the disk.
  if (waitForDisk)
    for (const FolderLock& lock : locks) lock.Sync();
}

#else

void WriteFileSet(const std::vector<FileChange>& files, ExistingFiles existing, bool) {
  std::vector<std::unique_ptr<PendingFile>> pending;
  for (const FileChange& change : files) {
    if (existing == ExistingFiles::Refuse && FileExists(change.Name)) throw FileExistsError(change.Name);
    if (change.Bytes) pending.push_back(std::make_unique<PendingFile>(change.Name, *change.Bytes));
  }
  for (const auto& file : pending) file->Commit();
  for (const FileChange& change : files)
    if (!change.Bytes && FileExists(change.Name) && !QFile::remove(change.Name)) CannotCreate(change.Name, QString());
}

#endif

}  // namespace glimmerset
