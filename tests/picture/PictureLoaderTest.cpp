// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture loader: the size a PDF page is drawn at keeps within the limits however odd the page,
// a grid printed on a transparent ground reads as on white, a file is found by the bytes of its
// name, a JPEG is judged by its scans before it is decoded, and what the image libraries say goes
// to the verbose log rather than to standard error.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <chrono>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <fcntl.h>
#include <random>
#include <sys/mman.h>
#include <unistd.h>

#include "HiddenScansJpeg.h"
#include "PuzzlePainter.h"
#include "SavedPicture.h"
#include "files/FileNames.h"
#include "picture/load/PdfPageProgram.h"
#include "picture/PictureError.h"
#include "picture/load/PictureHeaders.h"
#include "picture/load/PictureLimits.h"
#include "picture/load/PictureLoader.h"
#include "picture/PictureReader.h"

using namespace glimmerset;
using namespace glimmerset::picture;
using namespace glimmerset::testing;

namespace {

// The picture tests run beside the programs' folder: PDF pages are drawn by the page program
// built there.
class PageProgramInBuild : public ::testing::Environment {
 public:
  void SetUp() override { SetPdfPageProgram(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/glimmerset-pdf-page")); }
};
const auto* const kPageProgram = ::testing::AddGlobalTestEnvironment(new PageProgramInBuild);

const std::vector<std::string> kAnimals{"LION", "TIGER", "ZEBRA", "GIRAFFE", "MONKEY", "OTTER", "BADGER"};

TEST(PictureLoader, APdfPageIsDrawnWithinTheLimitsHoweverOddItsSize) {
  struct Case {
    const char* page;
    QSizeF points;
    std::optional<QSize> pixels;  // none: no size
  };
  const Case cases[] = {
      {"A4 at 300 dpi", {595.28, 841.89}, QSize(2480, 3507)},
      {"a square inch", {72, 72}, QSize(300, 300)},
      {"a sliver 0.1 by 34,560,000 points", {0.1, 34'560'000}, std::nullopt},
      {"a point", {1, 1}, std::nullopt},
      {"no width", {0, 800}, std::nullopt},
      {"not a number", {std::nan(""), 800}, std::nullopt},
      {"endless", {std::numeric_limits<double>::infinity(), 800}, std::nullopt},
      {"upside down", {-600, 800}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<PageSize> size = PagePixels(c.points);
    ASSERT_EQ(size.has_value(), c.pixels.has_value()) << c.page;
    if (size) {
      EXPECT_EQ(size->Pixels, *c.pixels) << c.page;
    }
  }
  // Pages too large for 300 dpi come out as large as the limits allow, and no larger.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> logPoints(0, 7);  // 1 to 10,000,000 points a side
  for (int i = 0; i < 20000; ++i) {
    const QSizeF points(std::pow(10.0, logPoints(random)), std::pow(10.0, logPoints(random)));
    for (const qint64 most : {kMaximumPicturePixels, qint64{1'000'000}}) {
      const std::optional<PageSize> size = PagePixels(points, most);
      if (!size) continue;
      EXPECT_TRUE(WithinPictureLimits(size->Pixels, most)) << points.width() << " x " << points.height();
      EXPECT_FALSE(TooSmallForPuzzle(size->Pixels)) << points.width() << " x " << points.height();
      EXPECT_LE(size->Dpi, kPdfDpi);
    }
  }
  const std::optional<PageSize> a0 = PagePixels({2384, 3370});
  ASSERT_TRUE(a0);
  EXPECT_GT(static_cast<qint64>(a0->Pixels.width()) * a0->Pixels.height(), kMaximumPicturePixels * 99 / 100);
  EXPECT_NEAR(static_cast<double>(a0->Pixels.width()) / a0->Pixels.height(), 2384.0 / 3370, 0.001);
  const std::optional<PageSize> banner = PagePixels({100'000, 100});
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->Pixels, QSize(20000, 20));
}

// Black letters on a transparent ground, as a screenshot tool or a drawing program saves them:
// read as black on white.
TEST(PictureLoader, AGridOnATransparentGroundReadsAsOnWhite) {
  const TestPuzzle puzzle = MakeTestPuzzle(10, 10, kAnimals, 5);
  const QImage page = PaintFlatPuzzle(puzzle, PictureLayout{}).convertToFormat(QImage::Format_Grayscale8);
  QImage clear(page.size(), QImage::Format_ARGB32);
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) clear.setPixel(x, y, qRgba(0, 0, 0, 255 - qGray(page.pixel(x, y))));
  const LoadedPicture loaded = LoadPictureData(SavedPicture(clear, "png"), QStringLiteral("clear.png"));
  EXPECT_FALSE(loaded.Image.hasAlphaChannel());
  EXPECT_EQ(loaded.Image.pixel(0, 0), qRgb(255, 255, 255));
  const PuzzleReading reading = ReadPuzzleImage(loaded.Image, QStringLiteral("clear.png"));
  EXPECT_EQ(reading.GridLines(), puzzle.Grid);
  EXPECT_EQ(reading.Answers, puzzle.Answers);
}

TEST(PictureLoader, AFileIsFoundByTheBytesOfItsName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray folder = QFile::encodeName(dir.path());
  const auto write = [&folder](const QByteArray& name, const QByteArray& bytes) {
    const int file = ::open((folder + "/" + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_EQ(::write(file, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    ::close(file);
    return FileNameFromBytes(folder + "/" + name);
  };
  QImage white(300, 200, QImage::Format_RGB32);
  white.fill(Qt::white);
  const QString picture = write("Caf\xe9.png", SavedPicture(white, "png"));
  EXPECT_EQ(LoadPicture(picture).Image.size(), QSize(300, 200));
  const QString text = write("Caf\xe9.txt", "LION\n");
  try {
    LoadPicture(text);
    ADD_FAILURE() << "a text was read as a picture";
  } catch (const PictureError& error) {
    EXPECT_EQ(error.Text, dir.path() + QStringLiteral("/Caf\\xE9.txt is not a picture Glimmerset can read"));
  }
}

// A PDF of one empty page, locked with a user password (the standard handler, 40-bit): its
// checksum of the password is no password's at all, so no viewer opens it without asking.
QByteArray PasswordPdf() {
  const QByteArray hex32 = QByteArray(32, '\x5a').toHex();
  const QList<QByteArray> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
      "<< /Filter /Standard /V 1 /R 2 /O <" + hex32 + "> /U <" + hex32 + "> /P -4 >>",
  };
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> offsets;
  for (qsizetype i = 0; i < objects.size(); ++i) {
    offsets << pdf.size();
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const qsizetype offset : offsets) pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R /Encrypt 4 0 R /ID [<" +
         QByteArray(16, '\x11').toHex() + "> <" + QByteArray(16, '\x11').toHex() + ">] >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}

// A refusal says what is wrong: a file that is not there, a PDF locked with a password, and a
// file that is simply no picture each have their own words.
TEST(PictureLoader, ARefusalSaysWhatIsWrongWithTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&dir](const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  struct Case {
    QString file;
    QString refusal;
  };
  const Case cases[] = {
      {dir.filePath(QStringLiteral("missing.png")), QStringLiteral("%1 does not exist")},
      {write(QStringLiteral("locked.pdf"), PasswordPdf()), QStringLiteral("%1 is protected by a password")},
      {write(QStringLiteral("words.txt"), "LION\nTIGER\n"), QStringLiteral("%1 is not a picture Glimmerset can read")},
  };
  for (const Case& c : cases) {
    try {
      LoadPicture(c.file);
      ADD_FAILURE() << c.file.toStdString() << " was read";
    } catch (const PictureError& error) {
      EXPECT_EQ(error.Text, c.refusal.arg(c.file));
    }
  }
}

TEST(PictureLoader, AJpegIsJudgedByItsScansBeforeItIsDecoded) {
  QImage grey(64, 48, QImage::Format_Grayscale8);
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) grey.setPixel(x, y, qRgb(x * 4, y * 5, 0));
  const QByteArray baseline = SavedPicture(grey, "jpeg"), progressive = SavedPicture(grey, "jpeg", true);
  const qsizetype lastScan = progressive.lastIndexOf("\xff\xda"), end = progressive.lastIndexOf("\xff\xd9");
  const QByteArray repeated = progressive.left(end) + progressive.mid(lastScan, end - lastScan).repeated(150) + QByteArray("\xff\xd9", 2);
  struct Case {
    const char* jpeg;
    QByteArray bytes;
    int fewest, most;  // the scans counted
    bool read;
  };
  const Case cases[] = {
      {"baseline", baseline, 1, 1, true},
      {"progressive", progressive, 2, 12, true},
      {"a scan 150 times more", repeated, kMostJpegScans + 1, kMostJpegScans + 1, false},
  };
  for (const Case& c : cases) {
    QByteArray bytes = c.bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    device.seek(7);
    const int scans = JpegScanCount(device);
    EXPECT_GE(scans, c.fewest) << c.jpeg;
    EXPECT_LE(scans, c.most) << c.jpeg;
    EXPECT_EQ(device.pos(), 7) << c.jpeg << ": the device is left where it stood";
    try {
      EXPECT_EQ(LoadPictureData(c.bytes, QStringLiteral("scans.jpg")).Image.size(), grey.size()) << c.jpeg;
      EXPECT_TRUE(c.read) << c.jpeg << " was decoded";
    } catch (const PictureError& error) {
      EXPECT_FALSE(c.read) << c.jpeg << ": " << error.Text.toStdString();
      EXPECT_EQ(error.Text, QStringLiteral("scans.jpg is not a picture Glimmerset can read"));
    }
  }
}

// Every decode runs in the page program under its limits, whatever the header check missed: the
// hidden scans end with the time limit, at once when the reading is cancelled.
TEST(PictureLoader, ADecodeThatTheHeaderCheckMissesEndsWithinItsLimits) {
  const QByteArray jpeg = HiddenScansJpeg(40);
  QByteArray bytes = jpeg;
  QBuffer device(&bytes);
  device.open(QIODevice::ReadOnly);
  ASSERT_LE(JpegScanCount(device), kMostJpegScans) << "the scans are not hidden from the header check";

  PictureLimits limits;
  limits.PdfPageTime = std::chrono::seconds(2);
  try {
    LoadPictureData(jpeg, QStringLiteral("hidden.jpg"), 1, limits);
    ADD_FAILURE() << "the hidden scans were decoded to their end";
  } catch (const PictureError& error) {
    EXPECT_EQ(error.Text, QStringLiteral("hidden.jpg could not be read within 2 seconds"));
  }

  const auto started = std::chrono::steady_clock::now();
  const auto cancelAfter = started + std::chrono::milliseconds(300);
  EXPECT_THROW(LoadPictureData(jpeg, QStringLiteral("hidden.jpg"), 1, {},
                               [&cancelAfter] { return std::chrono::steady_clock::now() > cancelAfter; }),
               ReadCancelled);
  // A guard against a cancel that waits for the decode to end, not a measure of speed.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
}

// A 600 dpi A4 scan of 16 bits a channel (48-bit colour) is within the pixel limit and is read,
// in 8 bits; its letters are as dark as they were.
TEST(PictureLoader, APictureOfSixteenBitsAChannelIsReadInEight) {
  struct Case {
    const char* picture;
    QImage::Format format;
    QSize size;
  };
  const Case cases[] = {
      {"48-bit A4 scan at 600 dpi", QImage::Format_RGBX64, {4959, 7017}},
      {"16-bit grey", QImage::Format_Grayscale16, {1200, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    QImage scan(c.size, c.format);
    scan.fill(Qt::white);
    for (int y = 100; y < 200; ++y)
      for (int x = 100; x < 300; ++x) scan.setPixelColor(x, y, QColor::fromRgb(20, 30, 40));
    QByteArray png;
    {
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      QImageWriter writer(&buffer, "png");
      writer.setCompression(1);
      ASSERT_TRUE(writer.write(scan));
    }
    scan = QImage();
    ASSERT_EQ(static_cast<unsigned char>(png[24]), 16) << "the PNG is not of 16 bits a channel";
    const LoadedPicture loaded = LoadPictureData(png, QStringLiteral("scan.png"));
    EXPECT_EQ(loaded.Image.size(), c.size);
    EXPECT_LT(qGray(loaded.Image.pixel(150, 150)), 50);
    EXPECT_EQ(qGray(loaded.Image.pixel(50, 50)), 255);
  }
}

// What libpng says of a damaged file: nothing on standard error; in the verbose log when that is on.
TEST(PictureLoader, WhatTheImageLibrariesSayGoesToTheVerboseLog) {
  QImage white(40, 40, QImage::Format_RGB32);
  white.fill(Qt::white);
  const QByteArray png = SavedPicture(white, "png");
  const QByteArray damaged = png.left(png.size() - 30);
  static QStringList logged;
  logged.clear();
  const QtMessageHandler earlier = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (context.category && QByteArray(context.category) == "glimmerset.picture.libraries") logged << text;
  });
  QLoggingCategory::setFilterRules(QStringLiteral("glimmerset.picture.libraries.debug=true"));
  // Standard error, caught for the test.
  fflush(stderr);
  const int caught = ::memfd_create("stderr", 0), saved = ::dup(STDERR_FILENO);
  ::dup2(caught, STDERR_FILENO);
  EXPECT_THROW(LoadPictureData(damaged, QStringLiteral("damaged.png")), PictureError);
  fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  QByteArray written(4096, '\0');
  written.resize(::pread(caught, written.data(), static_cast<std::size_t>(written.size()), 0));
  ::close(caught);
  QLoggingCategory::setFilterRules(QString());
  qInstallMessageHandler(earlier);
  EXPECT_TRUE(written.isEmpty()) << written.toStdString();
  EXPECT_TRUE(logged.join('\n').contains(QStringLiteral("libpng error"))) << logged.join('\n').toStdString();
}

}  // namespace
