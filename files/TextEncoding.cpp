// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include <QStringDecoder>

#include "UnicodeLetters.h"
#include "core/Letters.h"

namespace glimmerset {

namespace {

// This mark is dropped only from bytes already known to be valid UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes 0x80 to 0x9F of Windows-1252; the rest of the code page is Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one, two or three bytes, enough for code points below 0x10000, which every Windows-1252
// character is; byte 0xE9 gives 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string text;
  // Each input byte gives at most three output bytes, so the string may still grow once.
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    // Bytes 0x80 to 0x9F are looked up in the table; every other byte becomes the code point of
    // the same number.
    AppendUtf8(text, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : static_cast<char32_t>(b));
  }
  return text;
}

// Only the first two bytes are checked.
std::optional<QStringConverter::Encoding> Utf16Encoding(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return QStringConverter::Utf16LE;
  if (bytes.starts_with("\xFE\xFF")) return QStringConverter::Utf16BE;
  return std::nullopt;
}

std::string DecodeFileText(std::string_view bytes) {
  // The decoding order matters: a UTF-16 mark wins, then plain ASCII is returned untouched since
  // it needs no normalising, then valid UTF-8, and only what fails all these is read as
  // Windows-1252, which accepts every byte.
  if (const auto utf16 = Utf16Encoding(bytes)) {
    QStringDecoder decode(*utf16, QStringConverter::Flag::Stateless);
    // The first two bytes, the mark, are skipped before decoding.
    const QString text = decode(QByteArrayView(bytes.substr(2).data(), static_cast<qsizetype>(bytes.size() - 2)));
    return Precomposed(text).toStdString();
  }
  if (IsAscii(bytes)) return std::string(bytes);
  if (IsValidUtf8(bytes)) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    return Precomposed(bytes);
  }
  return Precomposed(Windows1252ToUtf8(bytes));
}

}  // namespace glimmerset
