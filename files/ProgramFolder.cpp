// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "FileNames.h"

namespace glimmerset {

namespace {

// The function-local static keeps the folder set by SetProgramFolder; empty means the default is
// used.
QString& ProgramFolderOverride() {
  static QString path;
  return path;
}

// Prefers the executable's folder when it holds Demo, then ../share/glimmerset beside it. When
// neither has Demo, it falls back to the executable's folder.
QString DefaultProgramFolder() {
  const QString appDir = ProgramFileFolder();
  if (QFileInfo(appDir + "/Demo").isDir()) return appDir;
  const QString installed = QDir::cleanPath(appDir + "/../share/glimmerset");
  if (QFileInfo(installed + "/Demo").isDir()) return installed;
  return appDir;
}

// What follows the prefix when the path starts with it (letter case and the kind of slash aside)
// and the prefix ends at a separator or at the end; a null QString when it does not.
QString RestAfter(const QString& path, const QString& prefix) {
  QString normal = path;
  normal.replace('\\', '/');
  // Backslashes were turned into slashes, so prefixes are given with forward slashes. The
  // case-insensitive match also lets "c:\glimmerset" through.
  if (!normal.startsWith(prefix, Qt::CaseInsensitive)) return {};
  QString rest = normal.mid(prefix.size());
  // A prefix ending mid-name is rejected: "C:/GlimmersetX" gives null, while "C:/Glimmerset/Demo"
  // gives "/Demo".
  if (!rest.isEmpty() && !rest.startsWith('/')) return {};
  // An exact match may leave a null rest. It becomes an empty, non-null string, so callers can
  // tell "matched with nothing after" from "no match".
  return rest.isNull() ? QString("") : rest;
}

}  // namespace

QString ProgramFileFolder() { return QCoreApplication::applicationDirPath(); }

QString ProgramFolderPath() {
  const QString& set = ProgramFolderOverride();
  return set.isEmpty() ? DefaultProgramFolder() : set;
}

// cleanPath keeps an empty path empty, which sends ProgramFolderPath back to DefaultProgramFolder.
void SetProgramFolder(const QString& path) { ProgramFolderOverride() = QDir::cleanPath(path); }

QString DemoFolder() { return ResolveFileCase(ProgramFolderPath() + "/Demo") + "/"; }

QString ProgramSoundFolder() { return ResolveFileCase(ProgramFolderPath() + "/Program Files") + "/"; }

QString DefaultOcrProgram() {
#ifdef Q_OS_WIN
  return QStringLiteral("C:\\oplimit\\oplimit.exe");
#else
  const QString found = QStandardPaths::findExecutable("gimagereader-qt5");
  return found.isEmpty() ? QStringLiteral("/usr/bin/gimagereader-qt5") : found;
#endif
}

QString MapWindowsPath(const QString& path) {
  // Only the executable's exact path maps to DefaultOcrProgram(); anything below it falls through
  // unchanged.
  if (QString rest = RestAfter(path, "C:/oplimit/oplimit.exe"); !rest.isNull() && rest.isEmpty())
    return DefaultOcrProgram();
  // Whatever follows D:/oplimit is kept, below the folder of the default OCR program.
  if (QString rest = RestAfter(path, "D:/oplimit"); !rest.isNull())
    return QFileInfo(DefaultOcrProgram()).absolutePath() + rest;
  if (QString rest = RestAfter(path, "C:/Glimmerset"); !rest.isNull()) {
    // cleanPath drops a trailing slash, so it is added back when the original path named a folder.
    const bool folder = rest.endsWith('/');
    QString mapped = ResolveFileCase(QDir::cleanPath(ProgramFolderPath() + rest));
    return folder ? mapped + "/" : mapped;
  }
  return path;
}

// Recurses toward the root, fixing each component's case from the top folder down.
QString ResolveFileCase(const QString& path) {
  if (path.isEmpty() || FileExists(path)) return path;
  const QFileInfo info(path);
  const QString parent = info.path();
  const QString name = info.fileName();
  // Stops at a root such as "/", where the parent is the path itself or no file name remains.
  if (name.isEmpty() || parent == path) return path;
  const QString realParent = ResolveFileCase(parent);
  const QDir dir(realParent);
  if (!dir.exists()) return path;
  // Hidden and system entries are listed too, so names starting with a dot can match.
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // When several entries differ only in case, the first one listed wins.
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return path;
}

}  // namespace glimmerset
