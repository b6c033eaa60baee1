// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CompanionMain: what each program of the command-line companion does around its command (the
// offscreen platform, Qt's notes kept quiet, the translations and letter rules, the exit status of
// a refusal), shared by glimmerset-cli and the picture reader's program it starts for read.

#include <QStringList>
#include <functional>

namespace glimmerset::cli {

// Runs the command that dispatch picks from the arguments (the program's name first, file names
// that are not UTF-8 keeping their bytes) and returns the exit status.
int RunCompanion(int& argc, char** argv, const std::function<int(const QStringList&)>& dispatch);

}  // namespace glimmerset::cli
