// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DocumentOutput: the one file that print (--pdf, --book) and export (--html) write, checked
// before any puzzle is read: it is never a puzzle's own file nor a name that a puzzle file goes
// by, and an existing file is replaced only with --force.

#include <QString>
#include <vector>

#include "PairNames.h"

namespace glimmerset::cli {

// Checks the file that option (without dashes: "pdf", "book", "html") names; "-" (standard output)
// passes. Throws UsageError when the file ends in .glm, .ans or .hidden, when it is one of the
// pairs' grid files, answer files or hidden words files, or when it exists and force is not
// given; throws CommandError "Cannot create file %s" when it cannot be written at all.
void CheckDocumentOutput(const QString& file, const QString& option, const std::vector<PairFiles>& pairs, bool force);

}  // namespace glimmerset::cli
