// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Files written as one set: a set that refuses existing files writes nothing when one of its
// names is taken, of two writers racing for the same names exactly one succeeds and the files
// are all its own, and a set that replaces keeps each old file's permissions, writes through a
// link and removes the file it has no new content for.
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <atomic>
#include <thread>

#include "FileTestSupport.h"
#include "files/CommitRecord.h"
#include "files/SafeFileSet.h"

namespace glimmerset {
namespace {

using testing::FileTest;

}  // namespace
}  // namespace glimmerset

// Test messages show lists of names as text.
inline void PrintTo(const QStringList& names, std::ostream* os) { *os << names.join(QLatin1Char(' ')).toStdString(); }

namespace glimmerset {
namespace {

class SafeFileSetTest : public FileTest {
 protected:
  // Every entry of the folder, hidden ones too.
  QStringList Entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }

  std::vector<FileChange> Pair(const std::string& content) const {
    return {{Path("p.glm"), content + " grid"}, {Path("p.ans"), content + " answers"}, {Path("p.hidden"), content + " hidden"}};
  }
};

TEST_F(SafeFileSetTest, ASetThatRefusesExistingFilesWritesNothingWhenOneNameIsTaken) {
  struct Case {
    const char* taken;
    std::function<void(const QString&)> take;
  };
  const Case cases[] = {
      {"p.glm", [this](const QString& name) { WriteBytes(name, "mine"); }},
      {"p.ans", [this](const QString& name) { WriteBytes(name, "mine"); }},
      {"p.hidden", [this](const QString& name) { WriteBytes(name, "mine"); }},
      {"p.ans", [this](const QString& name) { QFile::link(QStringLiteral("elsewhere.ans"), Path(name)); }},  // a link to nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken);
    for (const QString& name : Entries()) QFile::remove(Path(name));
    c.take(QString::fromLatin1(c.taken));
    const QStringList before = Entries();
    try {
      WriteFileSet(Pair("new"), ExistingFiles::Refuse, true);
      ADD_FAILURE() << "the set was written over " << c.taken;
    } catch (const FileExistsError& taken) {
      EXPECT_EQ(taken.Name, Path(QString::fromLatin1(c.taken)));
    } catch (const CommandError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot create file " + Path(QString::fromLatin1(c.taken)).toStdString());
    }
    EXPECT_EQ(Entries(), before);
  }
}

// Two writers claim the same names at the same moment: one gets them all, the other nothing.
TEST_F(SafeFileSetTest, OfTwoWritersRacingForTheSameNamesExactlyOneSucceeds) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    for (const QString& name : Entries()) QFile::remove(Path(name));
    std::atomic<int> ready{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> writers;
    for (const std::string content : {"first", "second"})
      writers.emplace_back([&, content] {
        ++ready;
        while (ready < 2) {
        }
        try {
          WriteFileSet(Pair(content), ExistingFiles::Refuse, false);
        } catch (const FileExistsError&) {
          ++refused;
        }
      });
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(refused, 1);
    const std::string grid = ReadBytes(Path("p.glm"));
    const std::string winner = grid.substr(0, grid.find(' '));
    EXPECT_EQ(ReadBytes(Path("p.ans")), winner + " answers");
    EXPECT_EQ(ReadBytes(Path("p.hidden")), winner + " hidden");
    EXPECT_EQ(Entries(), (QStringList{"p.ans", "p.glm", "p.hidden"}));
  }
}

TEST_F(SafeFileSetTest, ASetThatReplacesKeepsPermissionsWritesThroughLinksAndRemovesWhatItHasNoContentFor) {
  const QString grid = WriteBytes("real.glm", "old grid");
  QFile::setPermissions(grid, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  ASSERT_TRUE(QFile::link(grid, Path("p.glm")));
  WriteBytes("p.ans", "old answers");
  WriteBytes("p.hidden", "old hidden");
  WriteFileSet({{Path("p.glm"), "new grid"}, {Path("p.ans"), "new answers"}, {Path("p.hidden"), std::nullopt}},
               ExistingFiles::Replace, true);
  EXPECT_EQ(ReadBytes(grid), "new grid");
  EXPECT_TRUE(QFileInfo(Path("p.glm")).isSymLink());
  EXPECT_EQ(QFile::permissions(grid), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
  EXPECT_EQ(ReadBytes(Path("p.ans")), "new answers");
  EXPECT_EQ(Entries(), (QStringList{"p.ans", "p.glm", "real.glm"}));
}

// What a killed run left is finished by the next set written into the folder: a recorded commit
// whose new file still waits under its part's name takes its place. A record that names a file
// outside its own folder, or anything but a part of the program's own, completes nothing, so a
// record put in a shared folder cannot have a run remove or replace files elsewhere.
TEST_F(SafeFileSetTest, ALeftRecordIsCompletedOnlyWithinItsOwnFolder) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("set"));
  const QString outside = WriteBytes("outside.txt", "keep me");
  const QString target = WriteBytes("set/p.glm", "old grid");
  const QString part = WriteBytes("set/.p.glm.0000beef.glimmerset-part", "new grid");
  const auto inode = [](const QString& name) {
    struct stat status {};
    ::lstat(QFile::encodeName(name).constData(), &status);
    return static_cast<quint64>(status.st_ino);
  };
  const auto record = [&](const QString& name, const CommitRecord& commit) {
    const std::string text = CommitRecordText(commit);
    WriteBytes(name, text);
    EXPECT_EQ(ParseCommitRecord(QByteArray::fromStdString(text)), commit);
  };
  const QByteArray folder = QFile::encodeName(QFileInfo(Path("set")).canonicalFilePath());
  record("set/.p.glm.00000001.glimmerset-commit",
         {ExistingFiles::Replace, {{true, folder + "/p.glm", folder + "/.p.glm.0000beef.glimmerset-part", inode(part)}}});
  record("set/.q.glm.00000002.glimmerset-commit",
         {ExistingFiles::Replace, {{false, QFile::encodeName(outside), folder + "/.q.glm.0000cafe.glimmerset-part", inode(outside)}}});
  record("set/.r.glm.00000003.glimmerset-commit",
         {ExistingFiles::Replace, {{true, folder + "/r.glm", QFile::encodeName(outside), inode(outside)}}});
  WriteBytes("set/.cut.0000f00d.glimmerset-commit", std::string("glimmerset-commit\0replace\0write\0", 33));  // killed while written

  WriteFileSet({{Path("set/other.ans"), "other"}}, ExistingFiles::Replace, false);
  EXPECT_EQ(ReadBytes(target), "new grid");
  EXPECT_EQ(ReadBytes(outside), "keep me");
  EXPECT_FALSE(QFile::exists(Path("set/r.glm")));
  EXPECT_EQ(QDir(Path("set")).entryList(QDir::Files | QDir::Hidden), (QStringList{"other.ans", "p.glm"}));
}

// A run killed after it recorded its commit leaves the record beside files that later writes
// replace. Every write looks for such leftovers under the folder's lock before it writes, so the
// record is finished before the newer files take their places and never later over them.
TEST_F(SafeFileSetTest, ARecordLeftBetweenTwoWritesIsFinishedBeforeTheSecond) {
  WriteFileSet(Pair("first"), ExistingFiles::Replace, true);
  const QByteArray folder = QFile::encodeName(QDir(dir.path()).canonicalPath());
  const QString part = WriteBytes(".p.glm.0000beef.glimmerset-part", "killed grid");
  struct stat status {};
  ::lstat(QFile::encodeName(part).constData(), &status);
  WriteBytes(".p.glm.0000f00d.glimmerset-commit",
             CommitRecordText({ExistingFiles::Replace,
                               {{true, folder + "/p.glm", folder + "/.p.glm.0000beef.glimmerset-part", quint64(status.st_ino)}}}));

  WriteFileSet(Pair("second"), ExistingFiles::Replace, true);
  EXPECT_EQ(ReadBytes(Path("p.glm")), "second grid");
  EXPECT_EQ(Entries(), (QStringList{"p.ans", "p.glm", "p.hidden"}));

  WriteFileSet({{Path("other.ans"), "other"}}, ExistingFiles::Replace, true);  // the next run finds nothing to replay
  EXPECT_EQ(ReadBytes(Path("p.glm")), "second grid");
}

}  // namespace
}  // namespace glimmerset
