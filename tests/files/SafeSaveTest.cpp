// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that fail half-way: every write is checked, the old file stays byte for byte as it was,
// a pair save replaces neither file unless both are written, and the settings follow the same
// rule. The full disk is a real one: a small tmpfs, mounted where the test may (as root).
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include "FileTestSupport.h"
#include "files/FileCommands.h"
#include "files/ProgramFolder.h"
#include "files/PairFile.h"
#include "files/SafeFile.h"
#include "files/SafeFileSet.h"
#include "files/SettingsStore.h"

namespace glimmerset {
namespace {

using testing::FileTest;

// A pair of a batch: replaced as a whole, the disk left to the batch's end.
constexpr PairWriting kBatch{ExistingFiles::Replace, false};
using testing::QueuedChooser;

// A device that takes at most chunk bytes a call and fails once capacity bytes are in.
class LimitedDevice : public QIODevice {
 public:
  LimitedDevice(qint64 capacity, qint64 chunk) : capacity_(capacity), chunk_(chunk) { open(QIODevice::WriteOnly); }
  QByteArray taken;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    const qint64 room = capacity_ - taken.size();
    if (room <= 0) return -1;
    const qint64 n = std::min({size, chunk_, room});
    taken.append(data, n);
    return n;
  }

 private:
  qint64 capacity_;
  qint64 chunk_;
};

TEST(WriteAllBytesTest, EveryWriteIsCheckedAndShortWritesGoOn) {
  const std::string bytes(1000, 'x');
  struct Case {
    qint64 capacity, chunk;
    bool written;
  };
  for (const Case& c : {Case{1000, 1000, true}, Case{5000, 7, true}, Case{999, 1000, false}, Case{999, 10, false},
                        Case{0, 1000, false}, Case{1000, 0, false}}) {
    LimitedDevice device(c.capacity, c.chunk);
    EXPECT_EQ(WriteAllBytes(device, bytes), c.written) << c.capacity << " " << c.chunk;
    if (c.written) {
      EXPECT_EQ(device.taken.toStdString(), bytes);
    }
  }
}

class SafeSaveTest : public FileTest {
 protected:
  QueuedChooser chooser;
  FileCommands commands{session, settings, chooser};

  void SetUp() override {
    QDir(dir.path()).mkpath("program/Demo");
    SetProgramFolder(Path("program"));
    SetGrid({"AB", "CD"});
    session.Model.AnswersList = {"NEW", "WORDS"};
  }
  void TearDown() override { SetProgramFolder(QString()); }
};

TEST_F(SafeSaveTest, PairSaveReplacesNeitherFileWhenTheSecondCannotBeWritten) {
  settings.GridFileName = WriteBytes("zoo.glm", "old grid");
  settings.AnswerFileName = WriteBytes("old.ans", "old answers");
  QDir(dir.path()).mkdir("zoo.ans");  // the answer file's place is taken by a folder
  chooser.answers = {Path("zoo")};
  EXPECT_EQ(ErrorOf([&] { commands.SaveGlimmersetClick(); }), "Cannot create file " + Path("zoo.ans").toStdString());
  EXPECT_EQ(ReadBytes(Path("zoo.glm")), "old grid");
  EXPECT_EQ(settings.GridFileName, Path("zoo.glm"));
  EXPECT_EQ(settings.AnswerFileName, Path("old.ans"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"old.ans", "zoo.glm"}));  // no leftovers
}

// A made grid's hidden words go with the pair: when their file cannot be written, neither file of
// the pair is replaced.
TEST_F(SafeSaveTest, APairSaveWhoseHiddenWordsCannotBeWrittenReplacesNothing) {
  session.Model.Hidden = {"HI", {"SUN"}};
  session.Model.HiddenGridRevision = session.Model.Grid.Revision();
  const QString grid = WriteBytes("zoo.glm", "old grid");
  const QString answers = WriteBytes("zoo.ans", "old answers");
  QDir(dir.path()).mkdir("zoo.hidden");  // the hidden words file's place is taken by a folder
  chooser.answers = {Path("zoo")};
  EXPECT_EQ(ErrorOf([&] { commands.SaveGlimmersetClick(); }), "Cannot create file " + Path("zoo.hidden").toStdString());
  EXPECT_EQ(ReadBytes(grid), "old grid");
  EXPECT_EQ(ReadBytes(answers), "old answers");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"zoo.ans", "zoo.glm"}));
}

// A file that cannot take its place once the others have (a name with a file system mounted on
// it) gives every one of them back its old content: the pair, the hidden words file with it.
TEST_F(SafeSaveTest, FilesOfASetAreUndoneWhenALaterOneCannotTakeItsPlace) {
  const QString grid = WriteBytes("pair.glm", "old grid");
  const QString answers = WriteBytes("pair.ans", "old answers");
  const QString hidden = WriteBytes("pair.hidden", "Message: OLD\r\n");
  const QString other = WriteBytes("other", "mounted");
  if (QProcess::execute("mount", {"--bind", other, hidden}) != 0)
    GTEST_SKIP() << "cannot bind-mount a file here (needs root): skipped";
  const std::string error = ErrorOf([&] {
    WriteFileSet({{grid, "new grid"}, {answers, "new answers"}, {hidden, "Message: NEW\r\n"}}, ExistingFiles::Replace, true);
  });
  QProcess::execute("umount", {hidden});
  EXPECT_EQ(error, "Cannot create file " + hidden.toStdString());
  EXPECT_EQ(ReadBytes(grid), "old grid");
  EXPECT_EQ(ReadBytes(answers), "old answers");
  EXPECT_EQ(ReadBytes(hidden), "Message: OLD\r\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4) << "nothing of the set is left beside them";
}

// A 16 KB tmpfs mounted in the test's folder and filled to the last byte.
class FullDiskTest : public SafeSaveTest {
 protected:
  QString disk;

  void SetUp() override {
    SafeSaveTest::SetUp();
    disk = Path("disk");
    QDir(dir.path()).mkdir("disk");
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", disk}) != 0) {
      disk.clear();
      GTEST_SKIP() << "cannot mount a tmpfs here (the full-disk tests need root): skipped";
    }
  }
  void TearDown() override {
    if (!disk.isEmpty()) QProcess::execute("umount", {disk});
    SafeSaveTest::TearDown();
  }

  QString OnDisk(const QString& name) const { return disk + "/" + name; }

  QString Put(const QString& name, const std::string& bytes) const {
    QFile file(OnDisk(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    return file.fileName();
  }

  void Fill() const {
    QFile fill(OnDisk("fill"));
    ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'f');
    while (fill.write(block) == block.size()) {
    }
    fill.close();
    QFile probe(OnDisk("probe"));
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ASSERT_EQ(probe.write("x", 1), -1) << "the tmpfs still has room";
    probe.remove();
  }
};

TEST_F(FullDiskTest, SavesOntoAFullDiskFailAndKeepTheOldFiles) {
  const QString grid = Put("grid.glm", "2\r\n2\r\nO\r\nL\r\n\r\nD\r\n!\r\n\r\n\r\n\r\n\r\n");
  const QString answers = Put("list.ans", "OLD\r\nLIST\r\n");
  const QString pairGrid = Put("pair.glm", "old pair grid");
  const QString pairAnswers = Put("pair.ans", "old pair answers");
  const std::map<QString, std::string> before = {{grid, ReadBytes(grid)},
                                                 {answers, ReadBytes(answers)},
                                                 {pairGrid, ReadBytes(pairGrid)},
                                                 {pairAnswers, ReadBytes(pairAnswers)}};
  Fill();
  settings.GridFileName = Path("remembered.glm");
  settings.AnswerFileName = Path("remembered.ans");

  struct Case {
    const char* command;
    std::function<void()> run;
    QString failing;
  };
  const std::vector<Case> cases = {
      {"Save Word Grid", [&] { commands.SaveGridClick(); }, grid},
      {"Save Answer List", [&] { commands.SaveAnswersClick(); }, answers},
      {"Save Glimmerset", [&] { commands.SaveGlimmersetClick(); }, pairGrid},
  };
  for (const Case& c : cases) {
    chooser.answers = {c.command == std::string("Save Glimmerset") ? OnDisk("pair") : c.failing};
    EXPECT_EQ(ErrorOf(c.run), "Cannot create file " + c.failing.toStdString()) << c.command;
    for (const auto& [file, bytes] : before) EXPECT_EQ(ReadBytes(file), bytes) << c.command << ": " << file.toStdString();
    EXPECT_EQ(settings.GridFileName, Path("remembered.glm")) << c.command;
    EXPECT_EQ(settings.AnswerFileName, Path("remembered.ans")) << c.command;
  }
  EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden).size(), 5);  // the four files and the filler, no leftovers
}

TEST_F(FullDiskTest, ABatchPairOntoAFullDiskFailsAndLeavesNoPartOfIt) {
  const QString pairGrid = Put("pair.glm", "old pair grid");
  const QString pairAnswers = Put("pair.ans", "old pair answers");
  Fill();
  EXPECT_EQ(ErrorOf([&] { WritePuzzlePair(session.Model.Grid, {"NEW", "WORDS"}, {}, pairGrid, pairAnswers, kBatch); }),
            "Cannot create file " + pairGrid.toStdString());
  EXPECT_EQ(ReadBytes(pairGrid), "old pair grid");
  EXPECT_EQ(ReadBytes(pairAnswers), "old pair answers");
  EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden).size(), 3);  // the two files and the filler, no part files
  EXPECT_TRUE(SyncFolder(disk));
}

TEST_F(SafeSaveTest, ABatchPairIsWrittenWholeAndAFolderInTheWayStopsItBeforeAnyFileIsPlaced) {
  WritePuzzlePair(session.Model.Grid, {"NEW", "WORDS"}, {}, Path("p.glm"), Path("p.ans"), kBatch);
  EXPECT_EQ(ReadBytes(Path("p.ans")), "NEW\r\nWORDS\r\n");
  EXPECT_EQ(ReadBytes(Path("p.glm")).substr(0, 6), "2\r\n2\r\n");
  QDir(dir.path()).mkdir("q.ans");
  EXPECT_EQ(ErrorOf([&] { WritePuzzlePair(session.Model.Grid, {"X"}, {}, Path("q.glm"), Path("q.ans"), kBatch); }),
            "Cannot create file " + Path("q.ans").toStdString());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"p.ans", "p.glm", "program", "q.ans"}));
}

TEST_F(FullDiskTest, SettingsSavedOntoAFullDiskKeepTheOldStore) {
  const QString ini = Put("Glimmerset.conf", "[General]\nAllowed=3\ngridfile=/old.glm\n");
  const std::string before = ReadBytes(ini);
  Fill();
  settings.GridFileName = "/new.glm";
  QSettings store(ini, QSettings::IniFormat);
  EXPECT_EQ(ErrorOf([&] { SaveSettings(store, session.Model, settings); }),
            "Cannot save the settings in " + ini.toStdString() + ": No space left on device");
  EXPECT_EQ(ReadBytes(ini), before);

  // With room again the same save goes through.
  QFile::remove(OnDisk("fill"));
  SaveSettings(store, session.Model, settings);
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("gridfile").toString(), "/new.glm");
}

}  // namespace
}  // namespace glimmerset
