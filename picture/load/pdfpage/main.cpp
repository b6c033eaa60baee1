// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-pdf-page: draws one page of a PDF file for the picture reader, in a process of its
// own, so that a file that sends Qt PDF into an endless loop or asks for too much memory costs no
// more than this process, which the reader stops at its limits (PdfPageProgram.h).
//
// The PDF file is standard input, an open regular file. Arguments: the page (from 1) and the most
// pixels the page may be drawn with. One line goes to standard output:
//   page WIDTH HEIGHT DOTS_PER_METRE PAGES   followed by the page's pixels, WIDTH × HEIGHT of 4
//                                            bytes each (QImage::Format_RGB32), on white
//   nopage PAGES                             the file has no such page
//   small                                    the page is too small to hold a puzzle
//   bad                                      no PDF file that Qt PDF reads
// What Qt PDF says goes to standard error, which the reader keeps in its verbose log.
#include <QCoreApplication>
#include <QImage>
#include <QPdfDocument>
#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fputs("usage: glimmerset-pdf-page PAGE MOST_PIXELS < FILE.pdf\n", stderr);
    return 2;
  }
  const int page = QByteArray(argv[1]).toInt();
  const qint64 mostPixels = QByteArray(argv[2]).toLongLong();
  QPdfDocument document;
  // The open file by a name of its own: Qt PDF reads a named file at once.
  const QPdfDocument::Error loaded = document.load(QStringLiteral("/proc/self/fd/0"));
  if (loaded == QPdfDocument::Error::IncorrectPassword) return Reply("password\n");
  if (loaded != QPdfDocument::Error::None || document.pageCount() < 1) return Reply("bad\n");
  if (page < 1 || page > document.pageCount()) return Reply("nopage " + QByteArray::number(document.pageCount()) + "\n");
  const std::optional<PageSize> size = PagePixels(document.pagePointSize(page - 1), std::min(mostPixels, kMaximumPicturePixels));
  if (!size) return Reply("small\n");
  QImage image = OnWhite(document.render(page - 1, size->Pixels));
  if (image.isNull() || image.size() != size->Pixels) return Reply("bad\n");
  image.convertTo(QImage::Format_RGB32);
  const int dotsPerMetre = static_cast<int>(size->Dpi / 0.0254);
  Reply("page " + QByteArray::number(image.width()) + " " + QByteArray::number(image.height()) + " " +
        QByteArray::number(dotsPerMetre) + " " + QByteArray::number(document.pageCount()) + "\n");
  for (int y = 0; y < image.height(); ++y)
    if (!WriteAll(reinterpret_cast<const char*>(image.constScanLine(y)), static_cast<qint64>(image.width()) * 4)) return 1;
  return 0;
}
