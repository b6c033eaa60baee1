// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// File names that are not UTF-8 (a Latin-1 "Café" is the bytes C a f E9): every name survives
// the round trip from bytes to the program and back, messages show such a byte as \xE9, the
// files are read, written, found again from the name Qt made of them and remembered in the
// settings, and nothing is ever written under a garbled name.
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QSettings>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "FileTestSupport.h"
#include "files/FileCommands.h"
#include "files/FileNames.h"
#include "files/PairFile.h"
#include "files/SafeFile.h"
#include "files/SettingsStore.h"
#include "files/TextFile.h"

namespace glimmerset {
namespace {

using testing::FileTest;
using testing::QueuedChooser;

TEST(FileNamesTest, EveryNameOfBytesComesBackByteForByteAndShowsItsStrayBytes) {
  struct Case {
    const char* label;
    std::string bytes;
    QString shown;
  };
  const Case cases[] = {
      {"plain", "Citys.glm", QStringLiteral("Citys.glm")},
      {"UTF-8", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80.glm", QStringLiteral("Café € 😀.glm")},
      {"Latin-1", "Caf\xE9.glm", QStringLiteral("Caf\\xE9.glm")},
      {"a lone continuation byte", "a\x80z", QStringLiteral("a\\x80z")},
      {"an overlong slash", "a\xC0\xAFz", QStringLiteral("a\\xC0\\xAFz")},
      {"an encoded surrogate", "\xED\xA0\x80", QStringLiteral("\\xED\\xA0\\x80")},
      {"a sequence cut short", "\xE2\x82.ans", QStringLiteral("\\xE2\\x82.ans")},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", QStringLiteral("\\xF4\\x90\\x80\\x80")},
      {"every high byte", std::string("\xFF\xFE\xF5\xC1"), QStringLiteral("\\xFF\\xFE\\xF5\\xC1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const QByteArray bytes(c.bytes.data(), static_cast<qsizetype>(c.bytes.size()));
    const QString name = FileNameFromBytes(bytes);
    EXPECT_EQ(FileNameBytes(name), bytes);
    EXPECT_EQ(ShownFileName(name), c.shown);
    EXPECT_EQ(HasRawBytes(name), c.shown.contains(QStringLiteral("\\x")));
    // A dropped file's address spells the same bytes.
    const QUrl dropped = QUrl::fromEncoded("file:///home/ann/" + bytes.toPercentEncoding("/"));
    EXPECT_EQ(FileNameBytes(FileNameOfUrl(dropped)), "/home/ann/" + bytes);
    // UTF-8 reads exactly as Qt reads it.
    if (!HasRawBytes(name)) {
      EXPECT_EQ(name, QString::fromUtf8(bytes));
    }
  }
}

class RawFileNamesTest : public FileTest {
 protected:
  // Qt cannot name these files to remove them with their folder.
  void TearDown() override { std::filesystem::remove_all(QFile::encodeName(dir.path()).toStdString()); }

  // A file made by the bytes of its name, as another program would make it.
  QString MakeRaw(const QByteArray& bytes, const std::string& content) {
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + bytes;
    const int handle = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(handle, 0);
    EXPECT_EQ(::write(handle, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    ::close(handle);
    return FileNameFromBytes(path);
  }
  // The entries of the folder by their bytes.
  std::set<QByteArray> Entries() const {
    std::set<QByteArray> names;
    DIR* folder = ::opendir(QFile::encodeName(dir.path()).constData());
    while (const dirent* entry = ::readdir(folder))
      if (QByteArray(entry->d_name) != "." && QByteArray(entry->d_name) != "..") names.insert(entry->d_name);
    ::closedir(folder);
    return names;
  }
  static std::string RawContent(const QString& name) {
    QFile file;
    if (!OpenRegularFile(file, name)) return "<missing>";
    return file.readAll().toStdString();
  }
};

TEST_F(RawFileNamesTest, AFileIsReadAndReplacedByItsOwnBytesAndNothingElseIsWritten) {
  const QString grid = MakeRaw("Caf\xE9.glm", "2\r\n2\r\nA\r\nB\r\n\r\nC\r\nD\r\n\r\n\r\n\r\n\r\n");
  EXPECT_TRUE(IsRegularFile(grid));
  EXPECT_EQ(ReadFileLines(grid, kGridFileLimit).size(), 11u);

  ReplaceFile(grid, "new");
  EXPECT_EQ(RawContent(grid), "new");
  WritePuzzlePair(session.Model.Grid, {"ONE", "TWO"}, {}, grid, WithExtension(grid, ".ans"));
  PlaceFilesQuickly({{WithExtension(grid, ".txt"), "batch"}});
  EXPECT_EQ(RawContent(WithExtension(grid, ".txt")), "batch");
  EXPECT_EQ(RawContent(WithExtension(grid, ".ans")), "ONE\r\nTWO\r\n");
  // Exactly the three names of those bytes, no garbled or left-over one beside them.
  EXPECT_EQ(Entries(), (std::set<QByteArray>{"Caf\xE9.glm", "Caf\xE9.ans", "Caf\xE9.txt"}));
}

TEST_F(RawFileNamesTest, MessagesShowTheStrayBytes) {
  const QString missing = FileNameFromBytes(QFile::encodeName(dir.path()) + "/Caf\xE9.glm");
  try {
    ReadFileLines(missing, kGridFileLimit);
    FAIL() << "read a file that is not there";
  } catch (const CommandError& error) {
    EXPECT_EQ(QString::fromStdString(error.what()), QStringLiteral("Cannot open file %1/Caf\\xE9.glm").arg(dir.path()));
  }
  QueuedChooser chooser;
  FileCommands commands(session, settings, chooser);
  commands.LoadGivenPuzzle(missing);
  ASSERT_FALSE(port.messages.empty());
  EXPECT_EQ(port.messages.back(), "Unable to load Glimmerset " + dir.path().toStdString() + "/Caf\\xE9.glm");
}

TEST_F(RawFileNamesTest, TheNameQtMadeOfAFileFindsItAgainUnlessTwoFilesLookAlike) {
  const QString latin1 = MakeRaw("Caf\xE9.glm", "x");
  // What a file dialog or a command-line argument gives: Qt's reading, with U+FFFD.
  const QString seen = QFile::decodeName(FileNameBytes(latin1));
  ASSERT_TRUE(seen.contains(QChar(0xFFFD)));
  EXPECT_EQ(RealFileName(seen), latin1);
  EXPECT_EQ(RealFileName(dir.filePath(QStringLiteral("plain.glm"))), dir.filePath(QStringLiteral("plain.glm")));

  // A folder of such a name, too.
  ASSERT_EQ(::mkdir((QFile::encodeName(dir.path()) + "/Dossier \xE9t\xE9").constData(), 0755), 0);
  const QString inside = MakeRaw("Dossier \xE9t\xE9/Caf\xE9.ans", "y");
  EXPECT_EQ(RealFileName(QFile::decodeName(FileNameBytes(inside))), inside);

  // Two names that Qt reads alike: no guess.
  MakeRaw("Caf\xE8.glm", "z");
  EXPECT_EQ(RealFileName(seen), seen);
}

TEST_F(RawFileNamesTest, TheSettingsKeepTheNameWithItsBytesShownAndReadItBack) {
  const QString grid = MakeRaw("Caf\xE9.glm", "x");
  const QString answers = MakeRaw("Caf\xE9.ans", "y");
  settings.GridFileName = grid;
  settings.AnswerFileName = answers;
  const QString ini = Path(QStringLiteral("Glimmerset.conf"));
  {
    QSettings store(ini, QSettings::IniFormat);
    SaveSettings(store, session.Model, settings);
  }
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("gridfile")).toString(),
            dir.path() + QStringLiteral("/Caf\\xE9.glm"));
  ProgramSettings loaded;
  QSettings store(ini, QSettings::IniFormat);
  LoadSettings(store, session.Model, loaded);
  EXPECT_EQ(loaded.GridFileName, grid);
  EXPECT_EQ(loaded.AnswerFileName, answers);

  // A name that really holds a backslash and an x stays as it is.
  const QString literal = WriteBytes(QStringLiteral("Caf\\xE9.glm"), "z");
  EXPECT_EQ(FileNameFromShown(literal), literal);
}

}  // namespace
}  // namespace glimmerset
