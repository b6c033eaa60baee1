// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli writing onto names that hold a pipe or a device: print --pdf and make --out
// refuse them with "Cannot create file %s" and leave them as they were.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "CliRun.h"

using namespace glimmerset::testing;

namespace {

struct Node {
  mode_t Type = 0;
  ino_t Inode = 0;
  bool operator==(const Node&) const = default;
};

Node NodeAt(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return Node{info.st_mode & S_IFMT, info.st_ino};
}

TEST(CliNonRegularFiles, PdfAndPairsAreNotWrittenOverPipesOrDevices) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString demo = QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Demo/");
  ASSERT_TRUE(QFile::copy(demo + QStringLiteral("Citys.glm"), dir.filePath(QStringLiteral("Citys.glm"))));
  ASSERT_TRUE(QFile::copy(demo + QStringLiteral("CityAns.ans"), dir.filePath(QStringLiteral("Citys.ans"))));
  QFile words(dir.filePath(QStringLiteral("words.txt")));
  ASSERT_TRUE(words.open(QIODevice::WriteOnly));
  words.write("CAT\nDOG\nBIRD\nFISH\n");
  words.close();

  std::vector<QString> nonRegular;
  for (const char* name : {"pipe.pdf", "pair.glm", "other.ans"}) {
    const QString path = dir.filePath(QLatin1String(name));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << name;
    nonRegular.push_back(path);
  }
  // A device like /dev/full, made privately (root only) so the machine's own is never at risk.
  const QString device = dir.filePath(QStringLiteral("full.pdf"));
  const bool haveDevice = ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0;
  if (haveDevice) nonRegular.push_back(device);
  std::vector<Node> before;
  for (const QString& path : nonRegular) before.push_back(NodeAt(path));

  struct Case {
    QStringList arguments;
    QString refused;
  };
  std::vector<Case> cases = {
      {{"print", "Citys", "--pdf", "pipe.pdf"}, dir.filePath(QStringLiteral("pipe.pdf"))},
      {{"make", "words.txt", "--seed", "1", "--out", "pair"}, dir.filePath(QStringLiteral("pair.glm"))},
      {{"make", "words.txt", "--seed", "1", "--out", "other"}, dir.filePath(QStringLiteral("other.ans"))},
  };
  if (haveDevice) cases.push_back({{"print", "Citys", "--pdf", "full.pdf"}, device});
  for (const Case& c : cases) {
    const CliResult result = RunCli(c.arguments, dir.path());
    EXPECT_EQ(result.Status, 2) << c.arguments.join(' ').toStdString() << "\n" << result.Err.toStdString();
    EXPECT_TRUE(result.Err.contains(QStringLiteral("Cannot create file ") + c.refused) ||
                result.Err.contains(QStringLiteral("Cannot create file ") + QFileInfo(c.refused).fileName()))
        << result.Err.toStdString();
  }
  for (std::size_t i = 0; i < nonRegular.size(); ++i) EXPECT_EQ(NodeAt(nonRegular[i]), before[i]) << nonRegular[i].toStdString();
  // Neither half of a refused pair is left behind.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("pair.ans"))));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("other.glm"))));
}

}  // namespace
