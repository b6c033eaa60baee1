// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands of glimmerset-cli, each taking its own arguments (the subcommand's name first)
// and returning the program's exit status.

#include <QStringList>

namespace glimmerset::cli {

int RunMake(const QStringList& arguments);
int RunSolve(const QStringList& arguments);
int RunPrint(const QStringList& arguments);
int RunExport(const QStringList& arguments);
int RunRead(const QStringList& arguments);

}  // namespace glimmerset::cli
