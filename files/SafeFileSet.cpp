// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFileSet.h"

#include <QMutex>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

#include "CommitRecord.h"
#include "FileNames.h"
#include "TextFile.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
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

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// An open file handle, closed with its owner.
class Handle {
 public:
  explicit Handle(int handle = -1) : handle_(handle) {}
  ~Handle() {
    if (handle_ >= 0) ::close(handle_);
  }
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
  Handle& operator=(Handle&&) = delete;
  int get() const { return handle_; }
  // Closes it, reporting a failed close (a write the system could not finish) as false.
  bool Close() { return ::close(std::exchange(handle_, -1)) == 0; }

 private:
  int handle_;
};

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray BaseOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// A name beside the path for its new content (or its old file while it is removed), or for the
// set's commit record: hidden, marked as the program's own, and unique.
QByteArray NameBeside(const QByteArray& path, const char* suffix) {
  constexpr qsizetype kKeptBytes = 200;  // so that the name stays within the file system's limit
  const QByteArray tag = QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
  return FolderOf(path) + "/." + BaseOf(path).left(kKeptBytes) + "." + tag + suffix;
}

bool EndsWith(const char* name, const char* suffix) {
  const std::size_t length = std::strlen(name), suffixLength = std::strlen(suffix);
  return length > suffixLength && std::strcmp(name + length - suffixLength, suffix) == 0;
}

std::optional<ino_t> InodeAt(const QByteArray& path) {
  struct stat status {};
  if (::lstat(path.constData(), &status) != 0) return std::nullopt;
  return status.st_ino;
}

// Gives the file at from the name to, unless to is taken: false with errno EEXIST when it is.
bool ClaimName(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  // A file system that cannot rename without replacing can still link a second name.
  if (::link(from.constData(), to.constData()) != 0) return false;
  ::unlink(from.constData());
  return true;
}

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

// The record a killed run left in the folder, when it is one this run may complete: a whole
// record naming only files of that folder and parts of the program's own names. Anything else (a
// record cut short, one naming files elsewhere) completes nothing.
std::optional<CommitRecord> LeftRecord(const QByteArray& recordFile) {
  Handle file(::open(recordFile.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  constexpr qsizetype kMostBytes = 1 << 20;
  QByteArray bytes;
  char buffer[4096];
  for (ssize_t got; (got = ::read(file.get(), buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || bytes.size() + got > kMostBytes) return std::nullopt;
    bytes.append(buffer, got);
  }
  std::optional<CommitRecord> record = ParseCommitRecord(bytes);
  const QByteArray folder = FolderOf(recordFile);
  if (record)
    for (const CommitRecord::File& entry : record->Files) {
      const QByteArray part = BaseOf(entry.Part);
      if (FolderOf(entry.Path) != folder || FolderOf(entry.Part) != folder || BaseOf(entry.Path).isEmpty() ||
          !part.startsWith('.') || !EndsWith(part.constData(), kPartSuffix))
        return std::nullopt;
    }
  return record;
}

// Completes the commit that a killed run recorded: every new file takes its place (or, when a
// name a run meant to claim was taken meanwhile, none does), and the record goes.
// True for a file of this user; another user's leftovers are theirs to finish.
bool OwnFile(const QByteArray& path) {
  struct stat status {};
  return ::lstat(path.constData(), &status) == 0 && status.st_uid == ::geteuid();
}

void FinishCommit(const QByteArray& recordFile) {
  if (!OwnFile(recordFile)) return;
  const std::optional<CommitRecord> record = LeftRecord(recordFile);
  bool claimed = true;
  for (const CommitRecord::File& file : record ? record->Files : std::vector<CommitRecord::File>{}) {
    const std::optional<ino_t> part = InodeAt(file.Part);
    if (!file.Write) {
      // Removed once its file moved to the part's name; not yet while it stands at its own.
      if (InodeAt(file.Path) == file.PartNumber) ::unlink(file.Path.constData());
      ::unlink(file.Part.constData());
    } else if (part == file.PartNumber) {
      const bool placed = record->Existing == ExistingFiles::Replace ? ::rename(file.Part.constData(), file.Path.constData()) == 0
                                                                      : ClaimName(file.Part, file.Path);
      if (!placed && errno == EEXIST) {
        claimed = false;
        break;
      }
    } else if (part) {
      ::unlink(file.Part.constData());  // the old file, changed places with the new one
    }
  }
  if (!claimed)
    for (const CommitRecord::File& file : record->Files) {
      if (file.Write && InodeAt(file.Path) == file.PartNumber) ::unlink(file.Path.constData());
      ::unlink(file.Part.constData());
    }
  ::unlink(recordFile.constData());
}

// What killed runs of this user left in the folder: their recorded commits are completed, and the
// files they were writing are removed. Only runs that held the folder's lock make such files, so
// with the lock held, every one found belongs to a run that is over. Done once a folder in each
// run.
void FinishLeftovers(const QByteArray& folder) {
  static QMutex guard;
  static std::set<QByteArray> finished;
  {
    const QMutexLocker locker(&guard);
    if (!finished.insert(folder).second) return;
  }
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  std::vector<QByteArray> records, parts;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] != '.') continue;
    if (EndsWith(entry->d_name, kCommitSuffix)) records.push_back(folder + "/" + entry->d_name);
    if (EndsWith(entry->d_name, kPartSuffix)) parts.push_back(folder + "/" + entry->d_name);
  }
  ::closedir(dir);
  for (const QByteArray& record : records) FinishCommit(record);
  for (const QByteArray& part : parts)
    if (OwnFile(part)) ::unlink(part.constData());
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
