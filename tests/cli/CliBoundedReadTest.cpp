// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli read on hostile and unlucky files, each made here: every one is refused with the
// message that says what is wrong and status 2, or read, within 500 MB (or less where a row shows
// that less is enough) and a bound of processor time against a hang, set as limits on the process;
// and no file is left in its temporary folder or beside the picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <optional>
#include <random>

#include "BoundedRun.h"
#include "files/FileNames.h"
#include "files/TextFile.h"
#include "picture/SavedPicture.h"

using namespace glimmerset::testing;

namespace {

// The PNG chunk of that type and data, with its checksum.
QByteArray PngChunk(const QByteArray& type, const QByteArray& data) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : type + data) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  const quint32 length = qToBigEndian<quint32>(static_cast<quint32>(data.size())), sum = qToBigEndian<quint32>(~crc);
  return QByteArray(reinterpret_cast<const char*>(&length), 4) + type + data + QByteArray(reinterpret_cast<const char*>(&sum), 4);
}

// A PNG file that says it is width by height pixels and holds almost none of them.
QByteArray PngDeclaring(quint32 width, quint32 height) {
  const quint32 size[2] = {qToBigEndian(width), qToBigEndian(height)};
  const QByteArray header = QByteArray(reinterpret_cast<const char*>(size), 8) + QByteArray("\x08\x02\x00\x00\x00", 5);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
         PngChunk("IEND", {});
}

QImage White(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  QImage image(width, height, format);
  image.fill(Qt::white);
  return image;
}

// A progressive JPEG of 7744 by 7744 pixels (just under 60 megapixels) whose last scan, which
// refines every block of the picture, comes 2,000 times: each one is a pass over the whole.
QByteArray JpegOfManyScans() {
  const QByteArray jpeg = SavedPicture(White(7744, 7744, QImage::Format_Grayscale8), "jpeg", true);
  const qsizetype lastScan = jpeg.lastIndexOf("\xff\xda"), end = jpeg.lastIndexOf("\xff\xd9");
  const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
  return jpeg.left(end) + scan.repeated(2000) + QByteArray("\xff\xd9", 2);
}

// A BMP of 70 bytes whose header declares 7000 by 8000 pixels of 24 bits.
QByteArray BmpDeclaring() {
  QByteArray bmp(70, '\0');
  const auto put = [&bmp](int at, quint32 value, int size) {
    for (int i = 0; i < size; ++i) {
      bmp[at + i] = static_cast<char>(value >> (8 * i));
    }
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put(2, 70, 4), put(10, 54, 4), put(14, 40, 4), put(18, 7000, 4), put(22, 8000, 4), put(26, 1, 2), put(28, 24, 2);
  return bmp;
}

// A PDF file of one page of the given size in points, or one whose page list names itself.
QByteArray Pdf(const QByteArray& pages, const QByteArray& page) {
  const QByteArrayList objects = {"<< /Type /Catalog /Pages 2 0 R >>", pages, page};
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> offsets;
  for (int i = 0; i < objects.size(); ++i) {
    offsets << pdf.size();
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 4\n0000000000 65535 f \n";
  for (const qsizetype offset : offsets) pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  return pdf + "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
}

// The state letter and parent of a process from /proc (R, S, Z...), or nothing once it is gone.
struct ProcessState {
  char State;
  pid_t Parent;
  QByteArray Name;
};
std::optional<ProcessState> StateOf(const QByteArray& pid) {
  QFile stat(QByteArray("/proc/" + pid + "/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray line = stat.readAll();
  const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
  if (open < 0 || close < open) return std::nullopt;
  const QList<QByteArray> fields = line.mid(close + 2).split(' ');
  if (fields.size() < 2) return std::nullopt;
  return ProcessState{fields[0].isEmpty() ? '?' : fields[0][0], static_cast<pid_t>(fields[1].toInt()), line.mid(open + 1, close - open - 1)};
}

// A child of parent whose name starts so, waited for while the parent runs; 0 when none came.
pid_t ChildNamed(pid_t parent, const QByteArray& start) {
  for (int look = 0; look < 3000; ++look) {
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
      const auto state = StateOf(entry.toLatin1());
      if (state && state->Parent == parent && state->Name.startsWith(start)) return static_cast<pid_t>(entry.toInt());
    }
    const auto parentState = StateOf(QByteArray::number(parent));
    if (!parentState || parentState->State == 'Z') return 0;
    QThread::msleep(10);
  }
  return 0;
}

// Whether the process ends (or is left only as an entry waiting to be collected).
bool Ends(pid_t pid) {
  for (int look = 0; look < 3000; ++look) {
    const auto state = StateOf(QByteArray::number(pid));
    if (!state || state->State == 'Z' || state->State == 'X') return true;
    QThread::msleep(10);
  }
  return false;
}

// A bound of processor time against a hang, at least five times what the longest run takes on a
// slow two-core machine, optimised and under the sanitizers (which run several times slower).
constexpr int kBoundSeconds = kSanitizedBuild ? 60 : 20;

class CliBoundedRead : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tmp")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".runtime")));
    QFile::setPermissions(Path(QStringLiteral(".runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  // Writes the file by the bytes of its name; the rest of a long file is zeros the file system
  // need not store.
  void Write(const QByteArray& name, const QByteArray& bytes, qint64 paddedTo = 0) const {
    const int file = ::open((QFile::encodeName(dir.path()) + "/" + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0) << name.toStdString();
    EXPECT_EQ(::write(file, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    if (paddedTo > 0) {
      EXPECT_EQ(::ftruncate(file, paddedTo), 0);
    }
    ::close(file);
  }
  QStringList Entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  QTemporaryDir dir;
};

TEST_F(CliBoundedRead, EveryHostileFileIsRefusedOrReadWithinItsBounds) {
  constexpr qint64 kMegabyte = 1 << 20;
  constexpr qint64 kGigabyte = 1LL << 30;
  struct Case {
    QByteArray file;
    std::function<void()> make;
    int status;
    QByteArray message;     // the whole of standard error, %1 for the file's name as shown
    qint64 memory = 500 * kMegabyte;
  };
  const QByteArray pages = "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
  const Case cases[] = {
      {"loop.pdf",
       [&] { Write("loop.pdf", Pdf("<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>", "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] >>")); },
       2, "%1 could not be read within 10 seconds"},
      {"sliver.pdf", [&] { Write("sliver.pdf", Pdf(pages, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 0.1 34560000] >>")); }, 2,
       "%1 is too small to hold a puzzle"},
      {"poster.pdf", [&] { Write("poster.pdf", Pdf(pages, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 2384 3370] >>")); }, 2,
       "No letter grid found in %1"},
      {"scans.jpg", [&] { Write("scans.jpg", JpegOfManyScans()); }, 2, "%1 is not a picture Glimmerset can read"},
      {"bomb.bmp", [&] { Write("bomb.bmp", BmpDeclaring()); }, 2, "%1 is not a picture Glimmerset can read"},
      {"padded.png", [&] { Write("padded.png", SavedPicture(White(100, 100), "png"), kGigabyte); }, 2,
       "%1 is too large to read (1024 MB; the most is 200 MB)"},
      {"huge.pdf", [&] { Write("huge.pdf", Pdf(pages, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] >>"), kGigabyte + 1); }, 2,
       "%1 is too large to read (1025 MB; the most is 200 MB)"},
      // read only as far as a PNG goes: the zeros after it would not fit in the memory given
      {"tail.png", [&] { Write("tail.png", SavedPicture(White(100, 100), "png"), 150 * kMegabyte); }, 2, "No letter grid found in %1",
       100 * kMegabyte},
      {"over.png", [&] { Write("over.png", PngDeclaring(7800, 7800)); }, 2,
       "%1 is too large to read (7800 × 7800 pixels; the most is 60 megapixels)", 100 * kMegabyte},
      {"wide.png", [&] { Write("wide.png", PngDeclaring(25000, 100)); }, 2,
       "%1 is too large to read (25000 × 100 pixels; the most is 20,000 pixels a side)", 100 * kMegabyte},
      {"dot.png", [&] { Write("dot.png", SavedPicture(White(1, 1), "png")); }, 2, "%1 is too small to hold a puzzle"},
      {"strip.png", [&] { Write("strip.png", PngDeclaring(20000, 3)); }, 2, "%1 is too small to hold a puzzle"},
      // the largest picture taken, four bytes a pixel, is read within 500 MB
      {"full.png", [&] { Write("full.png", SavedPicture(White(7500, 8000), "png")); }, 2, "No letter grid found in %1"},
      // a name in bytes that are not UTF-8 is the file's own
      {"Caf\xe9.png", [&] { Write("Caf\xe9.png", SavedPicture(White(300, 200), "png")); }, 2, "No letter grid found in %1"},
  };
  const QByteArray folder = QFile::encodeName(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    c.make();
    const BoundedResult result = RunBounded(GLIMMERSET_CLI, {"read", c.file, "--out", "out"}, folder, folder + "/tmp",
                                            kBoundSeconds, c.memory);
    EXPECT_EQ(result.Signal, 0) << "ended by signal " << result.Signal << " (" << ::strsignal(result.Signal) << ")";
    EXPECT_EQ(result.Status, c.status) << result.Err.toStdString();
    const QString shown = glimmerset::ShownFileName(glimmerset::FileNameFromBytes(c.file));
    EXPECT_EQ(result.Err.toStdString(), (QString::fromUtf8(c.message).arg(shown) + QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(Entries(Path("tmp")).isEmpty()) << Entries(Path("tmp")).join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(Path("out.glm")));
    ::unlink((folder + "/" + c.file).constData());
    EXPECT_EQ(Entries(dir.path()), (QStringList{".runtime", "tmp"}));
  }
}

// A word list of the largest size read is made into puzzles, and solved as a 40 by 40 puzzle's
// list, within the same bounds; one byte more is refused unread.
TEST_F(CliBoundedRead, AWordListOfTheLargestSizeReadIsMadeAndSolvedWithinTheBounds) {
  constexpr qint64 kMegabyte = 1 << 20;
  const qint64 limit = glimmerset::kWordListLimit.MaxBytes;
  std::mt19937 random(24);
  QByteArray list;
  while (list.size() + 7 <= limit) {
    for (int i = 0; i < 6; ++i) list += static_cast<char>('A' + random() % 26);
    list += '\n';
  }
  list += QByteArray(limit - list.size(), '\n');
  ASSERT_EQ(list.size(), limit);
  Write("full.txt", list);
  Write("over.txt", list + "\n");
  Write("few.txt", "CAT\nDOG\nBIRD\nFISH\n");
  const QByteArray folder = QFile::encodeName(dir.path());
  ASSERT_EQ(RunBounded(GLIMMERSET_CLI, {"make", "few.txt", "--out", "p", "--size", "40", "--seed", "1"}, folder, folder + "/tmp", 60, 0).Status, 0);
  Write("p.ans", list);
  ASSERT_TRUE(QFile::copy(Path(QStringLiteral("p.glm")), Path(QStringLiteral("q.glm"))));
  Write("q.ans", list + "\n");
  struct Case {
    QList<QByteArray> arguments;
    int status;
    QByteArray message;  // the start of standard error
  };
  const Case cases[] = {
      {{"make", "full.txt", "--out", "s"}, 1, "s: not made, as "},
      {{"solve", "p"}, 1, ""},
      {{"make", "over.txt", "--out", "s"}, 2, "File over.txt is too large for a word list: Glimmerset reads at most 4 MB\n"},
      {{"solve", "q"}, 2, "File q.ans is too large for a word list: Glimmerset reads at most 4 MB\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const BoundedResult result = RunBounded(GLIMMERSET_CLI, c.arguments, folder, folder + "/tmp", kBoundSeconds, 500 * kMegabyte);
    EXPECT_EQ(result.Signal, 0) << "ended by signal " << result.Signal << " (" << ::strsignal(result.Signal) << ")";
    EXPECT_EQ(result.Status, c.status) << result.Err.left(300).toStdString();
    EXPECT_TRUE(result.Err.startsWith(c.message)) << result.Err.left(300).toStdString();
    EXPECT_FALSE(QFile::exists(Path("s.glm")));
  }
}

// Stopped while the page program draws a page that never ends, a read leaves nothing behind: no
// copy of the file in the temporary folder, no page program running on, no pair.
TEST_F(CliBoundedRead, APdfReadStoppedByTermOrInterruptLeavesNothingBehind) {
  Write("loop.pdf", Pdf("<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>", "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] >>"));
  const QByteArray folder = QFile::encodeName(dir.path());
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(::strsignal(signal));
    const BoundedChild run = StartBounded(GLIMMERSET_CLI, {"read", "loop.pdf", "--out", "out"}, folder, folder + "/tmp", 60, 0);
    ASSERT_GT(run.Pid, 0);
    const pid_t page = ChildNamed(run.Pid, "glimmerset-pdf");
    if (page == 0) ::kill(run.Pid, SIGKILL);
    ASSERT_NE(page, 0) << "the page program was not started";
    ASSERT_EQ(::kill(run.Pid, signal), 0);
    const BoundedResult result = FinishBounded(run);
    EXPECT_EQ(result.Signal, signal) << result.Err.toStdString();
    EXPECT_TRUE(Ends(page)) << "the page program runs on";
    EXPECT_TRUE(Entries(Path("tmp")).isEmpty()) << Entries(Path("tmp")).join(' ').toStdString();
    EXPECT_EQ(Entries(dir.path()), (QStringList{".runtime", "loop.pdf", "tmp"}));
  }
}

}  // namespace
