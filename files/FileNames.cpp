// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileNames.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glimmerset {

namespace {

// An escaped byte b is held as the unit kEscapeBase + b. Bytes below 0x80 are always valid UTF-8
// on their own, so only bytes 0x80..0xFF are ever escaped, and they land in U+DC80..U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;
// FileNameBytes writes this for a lone surrogate outside the escape range, which FileNameFromBytes
// never produces.
constexpr char16_t kReplacement = 0xFFFD;

bool IsEscape(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

// Past the end this gives false, so a sequence cut short by the end of the name yields length 0
// and each of its bytes is escaped on its own.
bool Continues(QByteArrayView bytes, qsizetype at, unsigned char low = 0x80, unsigned char high = 0xBF) {
  if (at >= bytes.size()) return false;
  const auto byte = static_cast<unsigned char>(bytes[at]);
  return byte >= low && byte <= high;
}

// The length of the valid UTF-8 sequence that starts at `at`, or 0 when none does.
qsizetype SequenceLength(QByteArrayView bytes, qsizetype at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only spell overlong two-byte forms.
  if (lead >= 0xC2 && lead <= 0xDF) return Continues(bytes, at + 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // No overlong forms (E0 below A0) and no surrogates (ED above 9F).
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    return Continues(bytes, at + 1, low, high) && Continues(bytes, at + 2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // Nothing overlong (F0 below 90) and nothing beyond U+10FFFF (F4 above 8F).
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    return Continues(bytes, at + 1, low, high) && Continues(bytes, at + 2) && Continues(bytes, at + 3) ? 4 : 0;
  }
  // A stray continuation byte (80..BF), C0, C1 and F5..FF start no sequence.
  return 0;
}

// Plain UTF-8 encoding; for example U+00E9 gives 0xE9 >> 6 = 3, so 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(QByteArray& bytes, char32_t c) {
  if (c < 0x80) {
    bytes += static_cast<char>(c);
  } else if (c < 0x800) {
    bytes += static_cast<char>(0xC0 | (c >> 6));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes += static_cast<char>(0xE0 | (c >> 12));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (c >> 18));
    bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  }
}

#ifdef Q_OS_UNIX
// The entries of a folder, by their bytes.
QList<QByteArray> FolderEntries(const QString& folder) {
  QList<QByteArray> entries;
  // An empty folder means the current one. A folder that cannot be opened gives no entries, so
  // RealFileName then finds no match and keeps the name as it was.
  DIR* dir = ::opendir(FileNameBytes(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
  if (!dir) return entries;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") entries << name;
  }
  ::closedir(dir);
  return entries;
}
#endif

}  // namespace

// For the bytes "caf", 0xE9, ".glm": 0xE9 leads a three-byte form, but '.' does not continue it,
// so the length is 0 and 0xE9 becomes U+DCE9; the rest is decoded as UTF-8.
QString FileNameFromBytes(QByteArrayView bytes) {
  QString name;
  // Each byte gives at most one UTF-16 unit (a four-byte sequence gives two), so the byte count is
  // an upper bound.
  name.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype length = SequenceLength(bytes, at);
    if (length == 0) {
      name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
      ++at;
      continue;
    }
    name += QString::fromUtf8(bytes.sliced(at, length));
    at += length;
  }
  return name;
}

QByteArray FileNameBytes(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    // Only a well-formed high-low pair is one code point, written as four bytes.
    if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && QChar::isLowSurrogate(name[i + 1].unicode())) {
      AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name[i + 1].unicode()));
      ++i;
    } else if (IsEscape(unit)) {
      // U+DCE9 goes back to the single byte 0xE9, undoing FileNameFromBytes.
      bytes += static_cast<char>(unit - kEscapeBase);
    } else if (QChar::isSurrogate(unit)) {
      AppendUtf8(bytes, kReplacement);  // a lone surrogate no name of bytes gives
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}

bool HasRawBytes(const QString& name) {
  for (const QChar c : name)
    if (IsEscape(c.unicode())) return true;
  return false;
}

QString ShownFileName(const QString& name) {
  if (!HasRawBytes(name)) return name;
  QString shown;
  for (const QChar c : name) {
    // U+DCE9 shows as \xE9, in capital hex digits, the form FileNameFromShown reads back.
    if (IsEscape(c.unicode()))
      shown += QStringLiteral("\\x") + QString::number(c.unicode() - kEscapeBase, 16).toUpper();
    else
      shown += c;
  }
  return shown;
}

QString FileNameFromShown(const QString& shown) {
  // Only \x80 to \xFF is matched, the same range the escapes cover.
  static const QRegularExpression escaped(QStringLiteral("\\\\x([89A-Fa-f][0-9A-Fa-f])"));
  // The text is rebuilt only when it holds a \x form and names nothing as it stands, so a file
  // whose name really contains the characters \xE9 keeps its name.
  if (!shown.contains(escaped) || FileExists(shown)) return shown;
  QString name;
  qsizetype at = 0;
  for (auto it = escaped.globalMatch(shown); it.hasNext();) {
    const QRegularExpressionMatch found = it.next();
    name += shown.mid(at, found.capturedStart() - at);
    name += QChar(static_cast<char16_t>(kEscapeBase + found.captured(1).toUInt(nullptr, 16)));
    at = found.capturedEnd();
  }
  name += shown.mid(at);
  // The rebuilt name is used only when a file lies there; otherwise the text comes back unchanged.
  return FileExists(name) ? name : shown;
}

FileKind KindOf(const QString& name) {
#ifdef Q_OS_UNIX
  struct stat status {};
  // stat follows links, and any failure, a permission error included, counts as Missing.
  if (::stat(FileNameBytes(name).constData(), &status) != 0) return FileKind::Missing;
  if (S_ISREG(status.st_mode)) return FileKind::Regular;
  if (S_ISDIR(status.st_mode)) return FileKind::Folder;
  return FileKind::Other;
#else
  const QFileInfo info(name);
  if (!info.exists()) return FileKind::Missing;
  if (info.isFile()) return FileKind::Regular;
  if (info.isDir()) return FileKind::Folder;
  return FileKind::Other;
#endif
}

bool NameIsTaken(const QString& name) {
  if (name.isEmpty()) return false;
#ifdef Q_OS_UNIX
  struct stat status {};
  // lstat does not follow links, so a link to nothing still counts as taken.
  return ::lstat(FileNameBytes(name).constData(), &status) == 0;
#else
  const QFileInfo info(name);
  return info.exists() || info.isSymLink();
#endif
}

bool OpenRegularFile(QFile& file, const QString& name) {
#ifdef Q_OS_UNIX
  // Opened without waiting (a pipe would wait for a writer), then checked by the open handle, so
  // nothing can take the name's place between the check and the reading.
  const int handle = ::open(FileNameBytes(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (handle < 0) return false;
  struct stat status {};
  if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(handle);
    return false;
  }
  ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
  // With AutoCloseHandle, QFile closes the handle once it is open; when the open fails, the handle
  // is still this function's to close.
  if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    return false;
  }
  return true;
#else
  if (!QFileInfo(name).isFile()) return false;
  file.setFileName(name);
  return file.open(QIODevice::ReadOnly);
#endif
}

QString RealFileName(const QString& name) {
#ifdef Q_OS_UNIX
  // A name that exists or holds no U+FFFD comes back at once, without scanning any folders.
  if (name.isEmpty() || FileExists(name) || !name.contains(QChar(kReplacement))) return name;
  // Each part of the path that names nothing is looked for among its folder's entries.
  const QStringList parts = name.split(QLatin1Char('/'));
  QString real;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    const QString folder = real;
    real += (i > 0 ? QStringLiteral("/") : QString()) + part;
    // Only a part that holds U+FFFD and names nothing at the path built so far is looked up.
    if (part.isEmpty() || !part.contains(QChar(kReplacement)) || FileExists(real)) continue;
    QStringList matches;
    // After the root the folder is empty and stands for "/"; a relative first part is looked for
    // in the current folder.
    for (const QByteArray& entry : FolderEntries(i > 0 && folder.isEmpty() ? QStringLiteral("/") : folder))
      if (QFile::decodeName(entry) == part) matches << FileNameFromBytes(entry);
    // When "caf\xE8" and "caf\xE9" both decode to the same shown part, the lookup cannot choose,
    // so the name comes back as it was.
    if (matches.size() != 1) return name;
    real = (i > 0 ? folder + QStringLiteral("/") : QString()) + matches.front();
  }
  return FileExists(real) ? real : name;
#else
  return name;
#endif
}

QString FileNameOfUrl(const QUrl& url) {
  // The path as the address carries it, each byte that is not plain ASCII as %E9.
  return FileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QString FileNameOfTitle(const QString& title, const QString& fallback) {
  constexpr qsizetype kLongest = 100;
  QString name;
  // simplified() trims the title and turns each run of white space into one space.
  for (const QChar ch : title.simplified()) {
    const bool refused = ch.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(ch);
    name += refused ? QLatin1Char('-') : ch;
  }
  if (name.size() > kLongest) {
    // For a 120-character name with its last space before 100 at 80, the cut is at 80; with no
    // space past 50, the cut is at 100.
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '), kLongest);
    name.truncate(blank > kLongest / 2 ? blank : kLongest);
  }
  while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
  // Removing leading characters or cutting the name can leave blanks at its ends.
  name = name.trimmed();
  return name.isEmpty() ? fallback : name;
}

}  // namespace glimmerset
