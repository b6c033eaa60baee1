// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FileNames: file names as the file system spells them. On Linux a name is a string of bytes
// that is usually, but not always, UTF-8 (a file copied from an old Latin-1 disk keeps its
// bytes). Qt turns bytes that are not UTF-8 into U+FFFD, so such a name can neither be shown as
// it is nor opened again. The program therefore holds every name it takes from the system as a
// QString in which each byte that is not part of valid UTF-8 stands as a lone surrogate
// U+DC80..U+DCFF (the "surrogate escape" of Python and others): every name survives the round
// trip, and the files are opened by the name's own bytes. Messages show such a byte as \xE9.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;
class QUrl;

namespace glimmerset {

// The name of the bytes: UTF-8 where the bytes are UTF-8, an escape for every other byte.
QString FileNameFromBytes(QByteArrayView bytes);
// The bytes of a name: the escapes back to their bytes, everything else in UTF-8.
QByteArray FileNameBytes(const QString& name);
// True when the name holds bytes that are not UTF-8.
bool HasRawBytes(const QString& name);

// The name as messages show it: every byte that is not UTF-8 as \xE9, the rest as it is.
QString ShownFileName(const QString& name);
// The name a message or a stored setting shows (ShownFileName) back as the file's name, when
// the name as it is names no file but the one with its \x bytes does; otherwise the text itself.
QString FileNameFromShown(const QString& shown);

// A file name made of a title ("Animals 1/2" gives "Animals 1-2"): the characters a file name
// cannot hold, or that trouble other systems, become a hyphen; at most 100 characters, cut at a
// word where it can be; fallback when nothing is left.
QString FileNameOfTitle(const QString& title, const QString& fallback);

// What lies at a name, links followed.
enum class FileKind { Missing, Regular, Folder, Other };
FileKind KindOf(const QString& name);
inline bool IsRegularFile(const QString& name) { return !name.isEmpty() && KindOf(name) == FileKind::Regular; }
inline bool FileExists(const QString& name) { return !name.isEmpty() && KindOf(name) != FileKind::Missing; }
// True when anything lies at the name, a link to nothing included.
bool NameIsTaken(const QString& name);

// Opens a regular file for reading by the bytes of its name; false, with the file closed, when
// nothing can be opened there or it is not a regular file (a pipe is never waited for).
bool OpenRegularFile(QFile& file, const QString& name);

// The file that a name given by Qt means (a file dialog's choice, a dropped file, a command-line
// argument that Qt decoded): the name itself when it names a file, else, for a name in which Qt
// put U+FFFD for bytes it could not read, the one entry of its folder that Qt shows that way.
// A name that means no file, or more than one, comes back as it was.
QString RealFileName(const QString& name);

// The local file a file:// address names (a dropped file), in the bytes the address spells it with.
QString FileNameOfUrl(const QUrl& url);

}  // namespace glimmerset
