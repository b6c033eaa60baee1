// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/PictureHeaders.h"

#include <QIODevice>
#include <array>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace glimmerset::picture {

namespace {

// The JPEG's markers, byte by byte: a segment's length is skipped, and after the start of a scan
// its coded data, where 0xFF is followed only by 0x00 or a restart number, until the next marker.
class JpegScans {
 public:
  // Once the count passes most, counting stops.
  explicit JpegScans(int most) : most_(most) {}
  // Done means the end-of-image marker was seen, or most + 1 scans were counted, and JpegScanCount
  // then stops reading.
  bool Done() const { return done_ || scans_ > most_; }
  int Scans() const { return scans_; }

  // All state, including a pending skip, carries across calls, so a segment that spans two 64 KiB
  // buffers continues in the next one.
  void Take(const char* bytes, qint64 size) {
    for (qint64 i = 0; i < size && !Done(); ++i) {
      if (skip_ > 0) {
        const qint64 skipped = std::min(skip_, size - i);
        skip_ -= skipped;
        // Jumps past the skipped bytes. The loop's ++i adds the last one: with skip_ 100 and 40
        // bytes left, skip_ becomes 60 and the chunk ends.
        i += skipped - 1;
        if (skip_ == 0) state_ = afterSegment_;
        continue;
      }
      Step(static_cast<unsigned char>(bytes[i]));
    }
  }

 private:
  enum class State { Marker, Code, LengthHigh, LengthLow, Coded, CodedFF };

  void Step(unsigned char byte) {
    switch (state_) {
      case State::Marker:
        if (byte == 0xFF) state_ = State::Code;
        break;
      case State::Coded:
        if (byte == 0xFF) state_ = State::CodedFF;
        break;
      // In coded data, FF 00 is a stuffed data byte and FF D0 to FF D7 are restart markers, so
      // both stay in the data. A further FF is fill, and any other byte ends the data as a marker.
      case State::CodedFF:
        if (byte == 0x00 || (byte >= 0xD0 && byte <= 0xD7)) state_ = State::Coded;
        else if (byte != 0xFF) Code(byte);
        break;
      case State::Code:
        Code(byte);
        break;
      case State::LengthHigh:
        // The length is big-endian and counts its own two bytes: 00 10 gives 16, so 14 bytes are
        // skipped. A length below 2 skips nothing.
        length_ = byte << 8;
        state_ = State::LengthLow;
        break;
      case State::LengthLow:
        length_ |= byte;
        skip_ = std::max(0, length_ - 2);
        if (skip_ == 0) state_ = afterSegment_;
        break;
    }
  }

  void Code(unsigned char code) {
    if (code == 0xFF) return;  // fill before a marker
    if (code == 0xD9) {        // the end of the picture
      done_ = true;
      return;
    }
    // SOI, TEM and the restart markers stand alone, with no length after them.
    if (code == 0xD8 || code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {  // no length follows
      state_ = State::Marker;
      return;
    }
    if (code == 0xDA) ++scans_;
    // The header of a scan is skipped, then its coded data is walked byte by byte to find where it
    // ends.
    afterSegment_ = code == 0xDA ? State::Coded : State::Marker;
    state_ = State::LengthHigh;
  }

  int most_;
  int scans_ = 0;
  bool done_ = false;
  State state_ = State::Marker;
  State afterSegment_ = State::Marker;
  int length_ = 0;
  qint64 skip_ = 0;
};

// Reads size bytes little-endian from at: 36 00 00 00 gives 54. Callers check the header's size
// first.
quint32 Little(const QByteArray& bytes, int at, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// An info header of 12 bytes holds 16-bit fields. Other info headers hold 32-bit fields, where a
// negative height means top-down rows, hence the abs.
qint64 LeastBmpBytes(const QByteArray& header) {
  if (header.size() < 26 || !header.startsWith("BM")) return 0;
  const qint64 offset = Little(header, 10, 4);
  const quint32 infoSize = Little(header, 14, 4);
  qint64 width = 0, height = 0, bits = 0;
  if (infoSize == 12) {
    width = Little(header, 18, 2), height = Little(header, 20, 2), bits = Little(header, 24, 2);
  } else {
    if (header.size() < 34) return 0;
    const quint32 compression = Little(header, 30, 4);
    if (compression != 0 && compression != 3 && compression != 6) return 0;  // run lengths and others may be short
    width = static_cast<qint32>(Little(header, 18, 4)), height = std::abs(static_cast<qint64>(static_cast<qint32>(Little(header, 22, 4))));
    bits = Little(header, 28, 2);
  }
  if (width <= 0 || height <= 0 || bits <= 0) return 0;
  // Rows are padded to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 × 4 = 12 bytes, so two
  // rows after a 54-byte offset need 78.
  const qint64 rowBytes = (width * bits + 31) / 32 * 4;
  return offset + rowBytes * height;
}

// The numbers of a PNM header after its magic: whitespace and comments between them.
bool PnmNumbers(const QByteArray& header, int count, std::array<qint64, 3>& numbers) {
  // Starts after the two-byte magic such as "P6".
  qsizetype at = 2;
  for (int n = 0; n < count; ++n) {
    while (at < header.size()) {
      // A comment runs to the end of its line. A NUL is excluded explicitly because strchr finds
      // the string's own terminator.
      if (header[at] == '#') {
        while (at < header.size() && header[at] != '\n') ++at;
      } else if (std::strchr(" \t\n\r\f\v", header[at]) && header[at] != '\0') {
        ++at;
      } else {
        break;
      }
    }
    // Accumulation stops once the value reaches 2^40, so any digit count stays far from overflow.
    qint64 value = 0;
    const qsizetype start = at;
    while (at < header.size() && header[at] >= '0' && header[at] <= '9' && value < (1LL << 40)) value = value * 10 + (header[at++] - '0');
    // A number must have a digit and must end before the header does, since a number cut off by
    // the 1024-byte peek may be incomplete.
    if (at == start || at == header.size()) return false;
    numbers[static_cast<std::size_t>(n)] = value;
  }
  return true;
}

qint64 LeastPnmBytes(const QByteArray& header) {
  if (header.size() < 3 || header[0] != 'P' || header[1] < '1' || header[1] > '6') return 0;
  const char kind = header[1];
  const bool bitmap = kind == '1' || kind == '4';
  std::array<qint64, 3> numbers{};
  if (!PnmNumbers(header, bitmap ? 2 : 3, numbers)) return 0;
  const qint64 pixels = numbers[0] * numbers[1];
  // A maximum value above 255 takes two bytes a sample.
  const qint64 sampleBytes = !bitmap && numbers[2] > 255 ? 2 : 1;
  switch (kind) {
    case '1': return pixels;                                      // a digit a pixel
    // For P2, four pixels need at least "0 0 0 0", 7 bytes. For P3, three one-digit samples a
    // pixel, each with a separator, give 6 × pixels - 1.
    case '2': return 2 * pixels - 1;                              // digits and a space between
    case '3': return 6 * pixels - 1;
    // Each P4 row is padded to whole bytes: width 10 takes 2 bytes a row.
    case '4': return (numbers[0] + 7) / 8 * numbers[1];
    case '5': return pixels * sampleBytes;
    default: return 3 * pixels * sampleBytes;
  }
}

}  // namespace

int JpegScanCount(QIODevice& device, int most) {
  const qint64 start = device.pos();
  device.seek(0);
  JpegScans scans(most);
  std::array<char, 1 << 16> buffer;
  // Reads 64 KiB at a time from the file's start, until the scanner is done or the device has no
  // more.
  for (qint64 got; !scans.Done() && (got = device.read(buffer.data(), buffer.size())) > 0;) scans.Take(buffer.data(), got);
  device.seek(start);
  return scans.Scans();
}

qint64 LeastFileBytes(QIODevice& device, const QByteArray& format) {
  const qint64 start = device.pos();
  device.seek(0);
  // peek reads the header without moving the position, which is then restored to where the caller
  // left it.
  const QByteArray header = device.peek(1024);
  device.seek(start);
  if (format == "bmp") return LeastBmpBytes(header);
  if (format == "pbm" || format == "pgm" || format == "ppm") return LeastPnmBytes(header);
  return 0;
}

}  // namespace glimmerset::picture
