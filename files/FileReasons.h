// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FileReasons: why a file cannot be opened or created, in the words a user can act on: "it is a
// folder", "it is a link to nothing", or the system's own reason ("No such file or directory",
// "Permission denied"); and the one text an error report shows with its reason.

#include <QString>
#include <string>

#include "core/CommandError.h"

namespace glimmerset {

// Why the file cannot be opened for reading.
std::string OpenFailureReason(const QString& fileName);

// Why the file cannot be created or replaced: its folder is missing or not writable, or the name
// holds something other than a regular file.
std::string CreateFailureReason(const QString& fileName);

// The error's text in the user's language, followed by its reason when it has one (a write's
// reason as well: "Cannot create file a.pdf: No space left on device").
QString CommandErrorText(const CommandError& error);

}  // namespace glimmerset
