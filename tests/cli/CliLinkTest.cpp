// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli in a folder that two users share: the links a second user plants there (run as
// that user, where the test may start one) never make make, print or export write into, or
// delete, a file of the first; the first user's files stay byte for byte as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "CliFolder.h"
#include "CliRun.h"

using namespace glimmerset::testing;

namespace {

class CliLinks : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "a second user can only be started by root";
    if (QProcess::execute(QStringLiteral("setpriv"), {QStringLiteral("--version")}) != 0)
      GTEST_SKIP() << "setpriv, which starts the second user, is not installed";
    ASSERT_TRUE(dir.isValid());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("shared")));
    ::chmod(QFile::encodeName(Path(QStringLiteral("shared"))).constData(), 01777);
    Write(QStringLiteral("shared/words.txt"), "CAT\nDOG\nBIRD\nFISH\nLION\n");
    const QString demo = QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Demo/");
    ASSERT_TRUE(QFile::copy(demo + QStringLiteral("Citys.glm"), Path(QStringLiteral("shared/Citys.glm"))));
    ASSERT_TRUE(QFile::copy(demo + QStringLiteral("CityAns.ans"), Path(QStringLiteral("shared/Citys.ans"))));
  }

  // The second user (nobody) plants a link in the shared folder.
  void PlantLink(const QString& target, const QString& link) const {
    const int status = QProcess::execute(QStringLiteral("setpriv"),
                                         {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                                          QStringLiteral("ln"), QStringLiteral("-s"), target, Path(link)});
    ASSERT_EQ(status, 0) << "the second user could not plant " << link.toStdString();
    struct stat status_ {};
    ASSERT_EQ(::lstat(QFile::encodeName(Path(link)).constData(), &status_), 0);
    ASSERT_EQ(status_.st_uid, 65534u);
  }
};

TEST_F(CliLinks, LinksThatAnotherUserPlantedAreNeitherWrittenThroughNorDeletedThrough) {
  struct Case {
    const char* link;
    QStringList arguments;
    int status;
  };
  const Case cases[] = {
      // The pair hides nothing: its old hidden words file goes, and only the link goes with it.
      {"week1.hidden", {"make", "words.txt", "--seed", "1", "--out", "week1", "--force"}, 0},
      {"week2.ans", {"make", "words.txt", "--seed", "1", "--out", "week2", "--force"}, 2},
      {"sheet.pdf", {"print", "Citys", "--pdf", "sheet.pdf"}, 2},
      {"page.html", {"export", "Citys", "--html", "page.html"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const QString mine = Write(QStringLiteral("report.txt"), "the first user's report\n");
    PlantLink(mine, QStringLiteral("shared/") + QLatin1String(c.link));
    const CliResult result = RunCli(c.arguments, Path(QStringLiteral("shared")));
    EXPECT_EQ(result.Status, c.status) << result.Err.toStdString();
    if (c.arguments.front() == QLatin1String("make") && c.status != 0) {
      EXPECT_TRUE(result.Err.contains(QStringLiteral("it is a link that another user owns"))) << result.Err.toStdString();
    }
    EXPECT_EQ(Read(QStringLiteral("report.txt")), "the first user's report\n");
  }
  EXPECT_FALSE(QFileInfo(Path(QStringLiteral("shared/week1.hidden"))).isSymLink());
}

}  // namespace
