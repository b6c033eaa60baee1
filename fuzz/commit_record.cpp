// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the commit record a set of files leaves beside itself (CommitRecord.h), which the
// next run reads from the folder. Any bytes: no record, or one whose every file has a path and a
// part, and which written out reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "files/CommitRecord.h"

using namespace glimmerset;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<CommitRecord> record =
      ParseCommitRecord(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!record) return 0;
  for (const CommitRecord::File& file : record->Files)
    if (file.Path.isEmpty() || file.Part.isEmpty() || file.Path.contains('\0') || file.Part.contains('\0')) std::abort();
  const std::string text = CommitRecordText(*record);
  if (ParseCommitRecord(QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))) != record) std::abort();
  return 0;
}
