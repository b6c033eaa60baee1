// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HiddenExtras.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "FileNames.h"
#include "SafeFile.h"
#include "SafeFileSet.h"
#include "TextEncoding.h"
#include "TextFile.h"
#include "TextLines.h"
#include "core/CommandError.h"
#include "stringutils.h"

namespace glimmerset {

namespace {
// A message and bonus words for one grid: a few hundred bytes. The bonus words are bounded as an
// answer list is, as long as a word list may be; the key prints as many as its pages take.
constexpr FileLimit kHiddenExtrasLimit{"hidden words file", kWordListLimit.MaxBytes};
}  // namespace

QString HiddenExtrasFileOf(const QString& pair) {
  QString base = pair;
  for (const char* suffix : {".glm", ".ans", ".hidden"})
    if (base.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
      base.chop(static_cast<int>(std::strlen(suffix)));
      break;
    }
  return base + QStringLiteral(".hidden");
}

void WriteHiddenExtras(const QString& fileName, const HiddenExtras& extras) {
  FileChange change{fileName, std::nullopt};
  if (!extras.Empty()) change.Bytes = JoinTextLines(SplitTextLines(HiddenExtrasText(extras)));
  WriteFileSet({change}, ExistingFiles::Replace, true);
}

HiddenExtras ReadHiddenExtras(const QString& fileName) {
  if (!FileExists(fileName)) return {};
  // Read as the other text files are: UTF-8, or else Windows-1252.
  return ParseHiddenExtras(DecodeFileText(ReadFileBytes(fileName, kHiddenExtrasLimit)));
}

void TakeHiddenExtras(PuzzleModel& model, const QString& gridFile) {
  model.Hidden = {};
  model.Hidden = ReadHiddenExtras(HiddenExtrasFileOf(gridFile));
  model.HiddenGridRevision = model.Grid.Revision();
}

}  // namespace glimmerset
