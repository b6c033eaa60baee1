// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFileSet.h"

#include <QSaveFile>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "CommitRecord.h"
#include "FileNames.h"
#include "FolderLock.h"
#include "LinkRule.h"
#include "SafeFileCalls.h"
#include "SafeFileLeftovers.h"
#include "TextFile.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glimmerset {

FileExistsError::FileExistsError(const QString& name) : CommandError(DisplayName(name) + " exists already"), Name(name) {}

#ifdef Q_OS_UNIX

using namespace safefiles;

namespace {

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

QByteArray RealFolderOf(const QString& name, const QByteArray& bytes) {
  char* folder = ::realpath(FolderOf(bytes).constData(), nullptr);
  if (!folder) CannotCreate(name, SystemReason(errno));
  const QByteArray path = QByteArray(folder) + "/" + BaseOf(bytes);
  std::free(folder);
  return path;
}

// Where the file of the name lies, and what is there now. A name to remove is removed itself,
// link or not; a name to write is written through a link only as LinkRule.h allows.
Target Resolve(const FileChange& change) {
  Target target;
  target.Name = change.Name;
  target.Bytes = &change.Bytes;
  const QByteArray name = FileNameBytes(change.Name);
  struct stat status {};
  if (::lstat(name.constData(), &status) != 0) {
    if (errno != ENOENT) CannotCreate(change.Name, SystemReason(errno));
    target.Path = RealFolderOf(change.Name, name);
    return target;
  }
  if (S_ISLNK(status.st_mode) && !change.Bytes) {
    target.Path = RealFolderOf(change.Name, name);
    target.Existed = true;
    target.OldInode = status.st_ino;
    return target;
  }
  if (S_ISLNK(status.st_mode))
    if (const std::optional<QString> refusal = LinkRefusal(name)) CannotCreate(change.Name, *refusal);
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

// A new file of the program's own beside the path, written in full; its name in part. Throws
// with the reason when it cannot be made or written.
Handle WriteBeside(const Target& target, const char* suffix, std::string_view bytes, mode_t mode, bool waitForDisk,
                   QByteArray& part) {
  int handle = -1;
  for (int tries = 0; handle < 0 && tries < 8; ++tries) {
    part = NameBeside(target.Path, suffix);
    handle = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (handle < 0 && errno != EEXIST) break;
  }
  if (handle < 0) {
    part.clear();
    CannotCreate(target.Name, SystemReason(errno));
  }
  Handle file(handle);
  if ((mode != 0666 && ::fchmod(file.get(), mode) != 0) || !WriteAll(file.get(), bytes, waitForDisk))
    CannotCreate(target.Name, SystemReason(errno));
  return file;
}

void WritePart(Target& target, bool waitForDisk) {
  Handle file = WriteBeside(target, kPartSuffix, **target.Bytes, target.Existed ? target.OldMode : 0666, waitForDisk, target.Part);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !file.Close()) CannotCreate(target.Name, SystemReason(errno));
  target.PartInode = status.st_ino;
}

// Why a file of the set could not take its place: the system's error number and its reason.
struct PlaceFailure {
  int Error;
  QString Reason;
};

// Puts one file of the set in its place; what went wrong when it cannot.
std::optional<PlaceFailure> Place(Target& target, ExistingFiles existing) {
  const auto done = [&target](Target::Step step) {
    target.Done = step;
    return std::optional<PlaceFailure>();
  };
  const auto failed = [] {
    const int error = errno;
    return std::optional<PlaceFailure>({error, SystemReason(error)});
  };
  if (!*target.Bytes) return ::rename(target.Path.constData(), target.Part.constData()) == 0 ? done(Target::Step::Removed) : failed();
  if (existing == ExistingFiles::Refuse || !InodeAt(target.Path))
    return ClaimName(target.Part, target.Path) ? done(Target::Step::Created) : failed();
  struct stat status {};
  if (::lstat(target.Path.constData(), &status) == 0 && !S_ISREG(status.st_mode)) return PlaceFailure{EINVAL, QStringLiteral("it is not a regular file")};
  if (ExchangeNames(target.Part, target.Path)) return done(Target::Step::Exchanged);
  if (errno != EINVAL) return failed();
  // A file system that cannot exchange two names: the new file replaces the old one, which then
  // cannot be put back.
  return ::rename(target.Part.constData(), target.Path.constData()) == 0 ? done(Target::Step::Replaced) : failed();
}

// Takes a placed file back out of its place: the old one returns, a claimed name is freed.
void Unplace(Target& target) {
  switch (target.Done) {
    case Target::Step::Exchanged:
      ExchangeNames(target.Part, target.Path);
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
  for (Target& target : targets) {
    if (*target.Bytes) {
      WritePart(target, waitForDisk);
    } else {
      target.Part = NameBeside(target.Path, kPartSuffix);
      target.PartInode = target.OldInode;
    }
  }
  Handle record = WriteBeside(targets.front(), kCommitSuffix, CommitRecordText(RecordOf(targets, existing)), 0600,
                              waitForDisk, leftovers.Record);
  if (!record.Close()) CannotCreate(targets.front().Name, SystemReason(errno));
}

}  // namespace

void WriteFileSet(const std::vector<FileChange>& files, ExistingFiles existing, bool waitForDisk) {
  if (files.empty()) return;
  // The folders are locked in one order, so two runs writing into the same two never hold one
  // each while they wait for the other.
  std::map<QByteArray, QString> folders;
  for (const FileChange& change : files) folders.try_emplace(FolderOf(Resolve(change).Path), change.Name);
  std::vector<FolderLock> locks;
  locks.reserve(folders.size());
  for (const auto& [folder, name] : folders) locks.emplace_back(folder, name);
  // What killed runs left is finished before anything new is written, so that no record of an
  // older run is ever replayed over the files written now.
  for (const FolderLock& lock : locks) FinishLeftovers(lock.Folder());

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
      const std::optional<PlaceFailure> failure = Place(targets[i], existing);
      if (!failure) continue;
      for (std::size_t done = i; done > 0; --done) Unplace(targets[done - 1]);
      if (existing == ExistingFiles::Refuse && failure->Error == EEXIST) throw FileExistsError(targets[i].Name);
      CannotCreate(targets[i].Name, failure->Reason);
    }
  }
  // Committed, and the record and the old files gone: the names' new entries go to the disk.
  if (waitForDisk)
    for (const FolderLock& lock : locks) lock.Sync();
}

#else

// Elsewhere each file is written beside its place and then takes it; a set is not one step there.
void WriteFileSet(const std::vector<FileChange>& files, ExistingFiles existing, bool) {
  std::vector<std::unique_ptr<QSaveFile>> pending;
  for (const FileChange& change : files) {
    if (existing == ExistingFiles::Refuse && FileExists(change.Name)) throw FileExistsError(change.Name);
    if (!change.Bytes) continue;
    auto file = std::make_unique<QSaveFile>(change.Name);
    if (!file->open(QIODevice::WriteOnly) || !WriteAllBytes(*file, *change.Bytes))
      safefiles::CannotCreate(change.Name, file->errorString());
    pending.push_back(std::move(file));
  }
  for (const auto& file : pending)
    if (!file->commit()) safefiles::CannotCreate(file->fileName(), file->errorString());
  for (const FileChange& change : files)
    if (!change.Bytes && FileExists(change.Name) && !QFile::remove(change.Name)) safefiles::CannotCreate(change.Name, QString());
}

#endif

}  // namespace glimmerset
