// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving onto a name that holds something other than a regular file: a device, a pipe, a link to
// a pipe or a folder is refused with "Cannot create file %s" and stays exactly what it was, for
// every writer (single files, pairs, batches and the save commands); a link to a regular file
// is written through.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "FileTestSupport.h"
#include "files/FileCommands.h"
#include "files/PairFile.h"
#include "files/SafeFile.h"
#include "files/TextFile.h"

namespace glimmerset {
namespace {

using testing::FileTest;
using testing::QueuedChooser;

// What lies at a name, as the file system tells it without following a link.
struct Node {
  mode_t Type = 0;
  ino_t Inode = 0;
  bool operator==(const Node&) const = default;
};

std::optional<Node> NodeAt(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return Node{info.st_mode & S_IFMT, info.st_ino};
}

class NonRegularFileTest : public FileTest {
 protected:
  QueuedChooser chooser;
  FileCommands commands{session, settings, chooser};

  void SetUp() override { SetGrid({"AB", "CD"}); }

  // The things other than regular files a save may meet, by a name for the report; those that cannot be made
  // here (a device node needs root) are left out.
  std::vector<std::pair<std::string, QString>> NonRegularTargets() {
    std::vector<std::pair<std::string, QString>> targets;
    const QString fifo = Path(QStringLiteral("pipe"));
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0) targets.emplace_back("a pipe", fifo);
    const QString link = Path(QStringLiteral("link-to-pipe"));
    if (QFile::link(fifo, link)) targets.emplace_back("a link to a pipe", link);
    // A device like /dev/full, made privately so the machine's own is never at risk.
    const QString device = Path(QStringLiteral("full"));
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0)
      targets.emplace_back("a device", device);
    const QString folder = Path(QStringLiteral("folder"));
    if (QDir().mkdir(folder)) targets.emplace_back("a folder", folder);
    return targets;
  }
};

TEST_F(NonRegularFileTest, EveryWriterRefusesANameThatIsNotARegularFileAndLeavesItAsItWas) {
  const auto targets = NonRegularTargets();
  ASSERT_GE(targets.size(), 3u) << "cannot make a pipe here";
  const QString neighbour = Path(QStringLiteral("neighbour.ans"));
  struct Writer {
    const char* name;
    std::function<void(const QString&)> write;
  };
  const Writer writers[] = {
      {"ReplaceFile (PDF, web page, settings)", [](const QString& target) { ReplaceFile(target, "new bytes"); }},
      {"WriteFileLines (grid and answer files)", [](const QString& target) { WriteFileLines(target, {"AB", "CD"}); }},
      {"a pair (Save Glimmerset)",
       [&](const QString& target) { WritePuzzlePair(session.Model.Grid, {"ONE", "TWO"}, {}, target, neighbour); }},
      {"a batch (glimmerset-cli make --out)",
       [](const QString& target) { PlaceFilesQuickly({{target, "2\r\n2\r\n"}, {target + QStringLiteral(".ans"), "AB\r\n"}}); }},
      {"Save Word Grid",
       [&](const QString& target) {
         chooser.answers = {target};
         commands.SaveGridClick();
       }},
  };
  for (const auto& [kind, target] : targets) {
    const std::optional<Node> before = NodeAt(target);
    ASSERT_TRUE(before) << kind;
    for (const Writer& writer : writers) {
      EXPECT_EQ(ErrorOf([&] { writer.write(target); }), "Cannot create file " + target.toStdString()) << writer.name << " onto " << kind;
      EXPECT_EQ(NodeAt(target), before) << writer.name << " replaced " << kind;
      EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".ans"))) << writer.name << " left half a batch beside " << kind;
      EXPECT_FALSE(QFileInfo::exists(neighbour)) << writer.name << " wrote half a pair beside " << kind;
    }
  }
  // Nothing was left behind beside them either.
  const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
  EXPECT_EQ(left.size(), static_cast<qsizetype>(targets.size())) << left.join(' ').toStdString();
}

TEST_F(NonRegularFileTest, ALinkToARegularFileIsWrittenThrough) {
  const QString file = WriteBytes(QStringLiteral("real.glm"), "old");
  const QString link = Path(QStringLiteral("link.glm"));
  ASSERT_TRUE(QFile::link(file, link));
  WriteFileLines(link, {"AB", "CD"});
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadBytes(file), "AB\r\nCD\r\n");
}

}  // namespace
}  // namespace glimmerset
