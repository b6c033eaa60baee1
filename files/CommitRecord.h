// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CommitRecord: the record a set of files (SafeFileSet.h) writes beside itself before its files
// take their places: whether existing files are replaced, and for each file its path, the name of
// the part that holds its new content (or its old file while it is removed) and that part's file
// number. A run that is killed half-way leaves it, and the next run completes the set from it.
// Fields end with NUL, so any bytes of a name fit: "glimmerset-commit", "replace" or "refuse",
// then "write" or "remove", path, part and number for each file, and "end" last; a record without
// its end was never committed.

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <string>
#include <vector>

#include "SafeFileSet.h"

namespace glimmerset {

struct CommitRecord {
  struct File {
    bool Write = true;  // false: the file is removed
    QByteArray Path, Part;
    quint64 PartNumber = 0;
    bool operator==(const File&) const = default;
  };
  ExistingFiles Existing = ExistingFiles::Replace;
  std::vector<File> Files;
  bool operator==(const CommitRecord&) const = default;
};

std::string CommitRecordText(const CommitRecord& record);
// The record the bytes hold; none for bytes that are no whole record.
std::optional<CommitRecord> ParseCommitRecord(QByteArrayView bytes);

}  // namespace glimmerset
