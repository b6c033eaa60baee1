// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommitRecord.h"

#include <QList>

namespace glimmerset {

namespace {
constexpr const char* kMark = "glimmerset-commit";
}  // namespace

std::string CommitRecordText(const CommitRecord& record) {
  std::string text;
  // Every field, the last included, is followed by a NUL byte.
  const auto field = [&text](QByteArrayView value) {
    text.append(value.data(), static_cast<std::size_t>(value.size()));
    text += '\0';
  };
  field(kMark);
  field(record.Existing == ExistingFiles::Replace ? "replace" : "refuse");
  for (const CommitRecord::File& file : record.Files) {
    field(file.Write ? "write" : "remove");
    field(file.Path);
    field(file.Part);
    field(QByteArray::number(file.PartNumber));
  }
  field("end");
  return text;
}

std::optional<CommitRecord> ParseCommitRecord(QByteArrayView bytes) {
  // A record cut short before its final end field is refused.
  if (!bytes.endsWith(QByteArrayView("end\0", 4))) return std::nullopt;
  // The final NUL is dropped so split gives no empty field after end; a record without files gives
  // 3 fields.
  const QList<QByteArray> fields = bytes.chopped(1).toByteArray().split('\0');
  // The mark, the mode, four fields a file, the end.
  if (fields.size() < 3 || (fields.size() - 3) % 4 != 0 || fields.front() != kMark || fields.back() != "end") return std::nullopt;
  if (fields[1] != "replace" && fields[1] != "refuse") return std::nullopt;
  CommitRecord record;
  record.Existing = fields[1] == "replace" ? ExistingFiles::Replace : ExistingFiles::Refuse;
  // The test at + 4 < size keeps end out of a group: with 7 fields, the one file is read from
  // fields 2 to 5, and end is field 6.
  for (qsizetype at = 2; at + 4 < fields.size(); at += 4) {
    bool number = false;
    const quint64 part = fields[at + 3].toULongLong(&number);
    // A file needs a known action, a decimal part number, and a non-empty path and part.
    if ((fields[at] != "write" && fields[at] != "remove") || !number || fields[at + 1].isEmpty() || fields[at + 2].isEmpty())
      return std::nullopt;
    record.Files.push_back({fields[at] == "write", fields[at + 1], fields[at + 2], part});
  }
  return record;
}

}  // namespace glimmerset
