// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-pdf-page: draws one page of a PDF file, or decodes a picture, for the picture
// reader, in a process of its own, so that a file that sends Qt PDF or an image library into an
// endless loop or asks for too much memory costs no more than this process, which the reader
// stops at its limits (PdfPageProgram.h). Whatever trick a crafted file hides, its decoding ends
// within those limits.
//
// The file is standard input, an open regular file (or memory file). Arguments: the page (from 1)
// and the most pixels the page or picture may have. One line goes to standard output:
//   page WIDTH HEIGHT DOTS_PER_METRE_X DOTS_PER_METRE_Y PAGES
//                          followed by the pixels, WIDTH × HEIGHT of 4 bytes each
//                          (QImage::Format_RGB32), on white
//   nopage PAGES           the file has no such page
//   small                  the page or picture is too small to hold a puzzle
//   password               a PDF file locked with a password
//   bad                    no PDF file that Qt PDF reads, no picture that Qt reads within the limits
// A picture of 16 bits a channel comes out in 8, converted where it was decoded. What Qt and the
// libraries say goes to standard error, which the reader keeps in its verbose log.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPdfDocument>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

#include "picture/load/PictureLimits.h"
#include "picture/load/WhiteGround.h"

using namespace glimmerset::picture;

namespace {

int Reply(const QByteArray& line) {
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
  std::fflush(stdout);
  return 0;
}

bool WriteAll(const char* bytes, qint64 size) {
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes, static_cast<std::size_t>(size));
    if (written <= 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

// Sends the picture, converted to Format_RGB32 on white.
int SendPage(QImage image, int pages) {
  image = OnWhite(std::move(image));
  image.convertTo(QImage::Format_RGB32);
  if (image.isNull()) return Reply("bad\n");
  Reply("page " + QByteArray::number(image.width()) + " " + QByteArray::number(image.height()) + " " +
        QByteArray::number(image.dotsPerMeterX()) + " " + QByteArray::number(image.dotsPerMeterY()) + " " +
        QByteArray::number(pages) + "\n");
  for (int y = 0; y < image.height(); ++y)
    if (!WriteAll(reinterpret_cast<const char*>(image.constScanLine(y)), static_cast<qint64>(image.width()) * 4)) return 1;
  return 0;
}

int DrawPdfPage(int page, qint64 mostPixels) {
  QPdfDocument document;
  // The open file by a name of its own: Qt PDF reads a named file at once.
  const QPdfDocument::Error loaded = document.load(QStringLiteral("/proc/self/fd/0"));
  if (loaded == QPdfDocument::Error::IncorrectPassword) return Reply("password\n");
  if (loaded != QPdfDocument::Error::None || document.pageCount() < 1) return Reply("bad\n");
  if (page < 1 || page > document.pageCount()) return Reply("nopage " + QByteArray::number(document.pageCount()) + "\n");
  const std::optional<PageSize> size = PagePixels(document.pagePointSize(page - 1), std::min(mostPixels, kMaximumPicturePixels));
  if (!size) return Reply("small\n");
  QImage image = document.render(page - 1, size->Pixels);
  if (image.isNull() || image.size() != size->Pixels) return Reply("bad\n");
  const int dotsPerMetre = static_cast<int>(size->Dpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return SendPage(std::move(image), document.pageCount());
}

// Qt's own cap on a decoded picture gives way to this process's memory limit, which bounds every
// decode alike: a scan of 16 bits a channel needs twice the memory of its 8-bit page.
int AllocationLimitMb() {
  rlimit memory{};
  if (::getrlimit(RLIMIT_DATA, &memory) != 0 || memory.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<int>(memory.rlim_cur >> 20);
}

int DecodePicture(int page, qint64 mostPixels) {
  // The file is shared with the reader, which looked at its header: read from its start.
  QFile input;
  if (::lseek(STDIN_FILENO, 0, SEEK_SET) != 0 || !input.open(STDIN_FILENO, QIODevice::ReadOnly)) return Reply("bad\n");
  if (page != 1) return Reply("nopage 1\n");
  QImageReader reader(&input);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid() || !WithinPictureLimits(size, mostPixels)) return Reply("bad\n");
  QImageReader::setAllocationLimit(AllocationLimitMb());
  QImage image = reader.read();
  // A header may say less than the pixels hold: the picture is checked again as it came out.
  if (image.isNull() || !WithinPictureLimits(image.size(), mostPixels)) return Reply("bad\n");
  if (TooSmallForPuzzle(image.size())) return Reply("small\n");
  // 16 bits a channel to 8, in the picture's own memory.
  if (image.depth() == 64) image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.format() == QImage::Format_Grayscale16) image.convertTo(QImage::Format_Grayscale8);
  return SendPage(std::move(image), 1);
}

bool IsPdf() {
  char start[5] = {};
  return ::pread(STDIN_FILENO, start, sizeof start, 0) == 5 && QByteArray(start, 5) == "%PDF-";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fputs("usage: glimmerset-pdf-page PAGE MOST_PIXELS < FILE\n", stderr);
    return 2;
  }
  const int page = QByteArray(argv[1]).toInt();
  const qint64 mostPixels = QByteArray(argv[2]).toLongLong();
  return IsPdf() ? DrawPdfPage(page, mostPixels) : DecodePicture(page, mostPixels);
}
