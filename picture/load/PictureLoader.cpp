// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/PictureLoader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include "picture/load/LibraryMessages.h"
#include "picture/load/PdfPageProgram.h"
#include "picture/PictureError.h"
#include "picture/load/PictureHeaders.h"
#include "picture/load/PictureRefusals.h"
#include "picture/load/WhiteGround.h"
#include "files/FileNames.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#else
#include <QTemporaryFile>
#endif

namespace glimmerset::picture {

namespace {

// The formats a puzzle comes in; Qt's other image plugins (icons, XPM, TGA...) are not offered
// the file.
const QByteArrayList kFormats = {"png", "jpeg", "gif", "bmp", "tiff", "webp", "pbm", "pgm", "ppm"};

bool IsPdf(QIODevice& device) { return device.peek(5) == "%PDF-"; }

// The header's quick refusals, before anything is decoded: a format not offered, a size beyond
// the limits or too small for a puzzle, more JPEG scans than a photo has, fewer bytes than the
// picture's pixels need.
void CheckHeader(QIODevice& device, const QString& name, int page, const PictureLimits& limits) {
  const LibraryOutput quiet;  // libpng and libtiff speak from the first look at the header on
  const QByteArray format = QImageReader::imageFormat(&device);
  if (!kFormats.contains(format)) throw NotAPicture(name);
  if (page != 1) throw NoSuchPage(name, page);
  QImageReader reader(&device, format);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid()) throw NotAPicture(name);
  if (!WithinPictureLimits(size, limits.MostPixels)) throw TooLargePicture(name, size);
  if (TooSmallForPuzzle(size)) throw TooSmallForAPuzzle(name);
  if (format == "jpeg" && JpegScanCount(device) > kMostJpegScans) throw NotAPicture(name);
  if (LeastFileBytes(device, format) > device.size()) throw NotAPicture(name);
}

// The picture decoded by the page program, within its time and memory limits.
LoadedPicture LoadImage(QIODevice& device, int fileHandle, const QString& name, int page, const PictureLimits& limits,
                        const CancelCheck& cancelled) {
  CheckHeader(device, name, page, limits);
  PdfPage decoded = DrawPdfPage(fileHandle, name, page, limits, cancelled);
  return {std::move(decoded.Image), 1};
}

LoadedPicture LoadPdf(int fileHandle, const QString& name, int page, const PictureLimits& limits, const CancelCheck& cancelled) {
  PdfPage drawn = DrawPdfPage(fileHandle, name, page, limits, cancelled);
  return {std::move(drawn.Image), drawn.PageCount};
}

// PDF bytes as a file in memory, for the page program; nothing is written to a disk.
class MemoryFile {
 public:
  explicit MemoryFile(const QByteArray& bytes) {
#ifdef Q_OS_LINUX
    handle_ = ::memfd_create("glimmerset-pdf", MFD_CLOEXEC);
    for (qsizetype done = 0; handle_ >= 0 && done < bytes.size();) {
      const ssize_t written = ::write(handle_, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
      if (written > 0) {
        done += written;
      } else {
        ::close(handle_);
        handle_ = -1;
      }
    }
#else
    if (file_.open() && file_.write(bytes) == bytes.size() && file_.flush()) handle_ = file_.handle();
#endif
  }
  ~MemoryFile() {
#ifdef Q_OS_LINUX
    if (handle_ >= 0) ::close(handle_);
#endif
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  int Handle() const { return handle_; }

 private:
  int handle_ = -1;
#ifndef Q_OS_LINUX
  QTemporaryFile file_;
#endif
};

}  // namespace

LoadedPicture LoadPicture(const QString& fileName, int page, const PictureLimits& limits, const CancelCheck& cancelled) {
  RouteLibraryMessages();
  QFile file;
  if (!OpenRegularFile(file, fileName)) {
    if (IsRegularFile(fileName))
      throw PictureError(QCoreApplication::translate("PictureReader", "Cannot open file %1").arg(ShownFileName(fileName)));
    if (!FileExists(fileName)) throw DoesNotExist(fileName);
    throw NotAPicture(fileName);
  }
  const qint64 size = file.size();
  if (size == 0) throw NotAPicture(fileName);
  if (size > kMaximumFileBytes) throw TooLargeFile(fileName, size);
  if (IsPdf(file)) return LoadPdf(file.handle(), fileName, page, limits, cancelled);
  return LoadImage(file, file.handle(), fileName, page, limits, cancelled);
}

LoadedPicture LoadPictureData(const QByteArray& bytes, const QString& name, int page, const PictureLimits& limits,
                              const CancelCheck& cancelled) {
  RouteLibraryMessages();
  if (bytes.isEmpty()) throw NotAPicture(name);
  if (bytes.size() > kMaximumFileBytes) throw TooLargeFile(name, bytes.size());
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  const MemoryFile file(bytes);
  if (file.Handle() < 0) throw NotAPicture(name);
  if (IsPdf(buffer)) return LoadPdf(file.Handle(), name, page, limits, cancelled);
  return LoadImage(buffer, file.Handle(), name, page, limits, cancelled);
}

}  // namespace glimmerset::picture
