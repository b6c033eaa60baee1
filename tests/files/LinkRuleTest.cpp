// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Links at the names the program writes: removing a name removes the link itself and never the
// file it points at; a write goes through a link only when the link is the user's own and sits in
// a folder that no one else may write to. Otherwise the write is refused and both the link and
// its target stay as they were. Every writer (a pair, a single file, the hidden words file) keeps
// the same rule.
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "FileTestSupport.h"
#include "files/HiddenExtras.h"
#include "files/PairFile.h"
#include "files/SafeFile.h"
#include "files/SafeFileSet.h"
#include "files/TextFile.h"

namespace glimmerset {
namespace {

using testing::FileTest;

constexpr uid_t kOtherUser = 65534;  // nobody

class LinkRuleTest : public FileTest {
 protected:
  // A folder inside the test's own, with the given permissions.
  QString Folder(const QString& name, mode_t mode) const {
    EXPECT_TRUE(QDir(dir.path()).mkpath(name));
    ::chmod(QFile::encodeName(Path(name)).constData(), mode);
    return Path(name);
  }
  static void Link(const QString& target, const QString& link, uid_t owner = ::geteuid()) {
    ASSERT_TRUE(QFile::link(target, link));
    if (owner != ::geteuid()) {
      ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), owner, owner), 0);
    }
  }
  static bool IsLink(const QString& name) { return QFileInfo(name).isSymLink(); }
};

// Every way the program removes an old NAME.hidden, for a pair that now hides nothing.
const std::vector<std::pair<const char*, std::function<void(const QString& pair)>>>& HiddenRemovers() {
  static const std::vector<std::pair<const char*, std::function<void(const QString&)>>> removers = {
      {"a pair that hides nothing",
       [](const QString& pair) {
         LetterGrid grid(2, 2);
         for (int r = 0; r < 2; ++r)
           for (int c = 0; c < 2; ++c) grid.SetText(c, r, "A");
         WritePuzzlePair(grid, {"AA"}, {}, pair + QStringLiteral(".glm"), pair + QStringLiteral(".ans"));
       }},
      {"the hidden words file emptied", [](const QString& pair) { WriteHiddenExtras(pair + QStringLiteral(".hidden"), {}); }},
  };
  return removers;
}

TEST_F(LinkRuleTest, RemovingTheHiddenWordsFileRemovesTheLinkAndNeverItsTarget) {
  struct Case {
    const char* where;
    mode_t folderMode;
  };
  for (const auto& [how, remove] : HiddenRemovers())
    for (const Case& c : {Case{"a folder of the user's own", 0700}, Case{"a folder others may write to", 01777}}) {
      SCOPED_TRACE(std::string(how) + " in " + c.where);
      const QString folder = Folder(QStringLiteral("pairs"), c.folderMode);
      const QString outside = WriteBytes(QStringLiteral("report.txt"), "someone's report");
      const QString hidden = folder + QStringLiteral("/week1.hidden");
      Link(outside, hidden);
      remove(folder + QStringLiteral("/week1"));
      EXPECT_EQ(ReadBytes(outside), "someone's report");
      EXPECT_FALSE(IsLink(hidden));
      EXPECT_FALSE(QFileInfo::exists(hidden));
      QDir(folder).removeRecursively();
    }
}

// A link that another user owns is never deleted through either, even by root.
TEST_F(LinkRuleTest, RemovingTheHiddenWordsFileNeverDeletesThroughAnotherUsersLink) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a link that another user owns needs root";
  const QString folder = Folder(QStringLiteral("shared"), 01777);
  for (const auto& [how, remove] : HiddenRemovers()) {
    SCOPED_TRACE(how);
    const QString outside = WriteBytes(QStringLiteral("report.txt"), "root's own report");
    Link(outside, folder + QStringLiteral("/week1.hidden"), kOtherUser);
    try {
      remove(folder + QStringLiteral("/week1"));
    } catch (const CommandError&) {
      // Refusing is as good as removing the link: the target is what matters.
    }
    EXPECT_EQ(ReadBytes(outside), "root's own report");
    QFile::remove(folder + QStringLiteral("/week1.hidden"));
  }
}

// The writers of a single file and of a set, each given a link to write through.
const std::vector<std::pair<const char*, std::function<void(const QString& name)>>>& Writers() {
  static const std::vector<std::pair<const char*, std::function<void(const QString&)>>> writers = {
      {"a single file (PDF, web page, picture, settings)", [](const QString& name) { ReplaceFile(name, "new bytes"); }},
      {"a set that replaces", [](const QString& name) { WriteFileSet({{name, "new bytes"}}, ExistingFiles::Replace, true); }},
      {"a batch's pair", [](const QString& name) { PlaceFilesQuickly({{name, "new bytes"}}); }},
      {"a word list", [](const QString& name) { WriteFileLines(name, {"new bytes"}); }},
  };
  return writers;
}

TEST_F(LinkRuleTest, AWriteGoesThroughALinkOnlyWhenItIsTheUsersOwnInAFolderOnlyTheyMayWriteTo) {
  struct Case {
    const char* where;
    mode_t folderMode;
    bool writtenThrough;
  };
  const Case cases[] = {
      {"a folder of the user's own", 0700, true},
      {"a folder of the user's own that others may read", 0755, true},
      {"a folder the group may write to", 0770, false},
      {"a folder everyone may write to", 0777, false},
      {"a folder everyone may write to, sticky like /tmp", 01777, false},
  };
  for (const auto& [writer, write] : Writers())
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(writer) + " in " + c.where);
      const QString folder = Folder(QStringLiteral("out"), c.folderMode);
      const QString target = WriteBytes(QStringLiteral(".bashrc"), "old bytes");
      const QString link = folder + QStringLiteral("/week1.ans");
      Link(target, link);
      std::string error = "<no error>";
      try {
        write(link);
      } catch (const FileWriteError& refused) {
        error = std::string(refused.what()) + ": " + refused.Reason();
      }
      if (c.writtenThrough) {
        EXPECT_EQ(error, "<no error>");
        EXPECT_EQ(ReadBytes(target).substr(0, 9), "new bytes");
      } else {
        EXPECT_EQ(error, "Cannot create file " + link.toStdString() + ": it is a link in a folder that others may write to");
        EXPECT_EQ(ReadBytes(target), "old bytes");
      }
      EXPECT_TRUE(IsLink(link));
      QDir(folder).removeRecursively();
    }
}

// A chain of links is judged link by link: the user's own link to a link that another planted in
// a shared folder is refused as well.
TEST_F(LinkRuleTest, EveryLinkOfAChainIsJudged) {
  const QString shared = Folder(QStringLiteral("shared"), 01777);
  const QString mine = Folder(QStringLiteral("mine"), 0700);
  const QString target = WriteBytes(QStringLiteral("notes.txt"), "old bytes");
  Link(target, shared + QStringLiteral("/planted"));
  Link(shared + QStringLiteral("/planted"), mine + QStringLiteral("/sheet.pdf"));
  for (const auto& [writer, write] : Writers()) {
    SCOPED_TRACE(writer);
    EXPECT_THROW(write(mine + QStringLiteral("/sheet.pdf")), FileWriteError);
    EXPECT_EQ(ReadBytes(target), "old bytes");
  }
}

TEST_F(LinkRuleTest, AWriteNeverGoesThroughALinkThatAnotherUserOwns) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a link that another user owns needs root";
  for (const mode_t folderMode : {mode_t(0700), mode_t(0755)})
    for (const auto& [writer, write] : Writers()) {
      SCOPED_TRACE(std::string(writer) + " in a folder of mode " + std::to_string(folderMode));
      const QString folder = Folder(QStringLiteral("out"), folderMode);
      const QString target = WriteBytes(QStringLiteral(".bashrc"), "old bytes");
      const QString link = folder + QStringLiteral("/week1.ans");
      Link(target, link, kOtherUser);
      std::string error = "<no error>";
      try {
        write(link);
      } catch (const FileWriteError& refused) {
        error = std::string(refused.what()) + ": " + refused.Reason();
      }
      EXPECT_EQ(error, "Cannot create file " + link.toStdString() + ": it is a link that another user owns");
      EXPECT_EQ(ReadBytes(target), "old bytes");
      EXPECT_TRUE(IsLink(link));
      QDir(folder).removeRecursively();
    }
}

}  // namespace
}  // namespace glimmerset
