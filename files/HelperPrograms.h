// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HelperPrograms: where the program finds the programs it starts for a piece of its work (the PDF
// page program, the command line's picture reader): beside its own program in the build tree, in
// the helpers' folder (<libexec>/glimmerset) when installed.

#include <QString>

namespace glimmerset {

// The helper program of that name: beside the running program when it is there, else in the
// installed helpers' folder.
QString HelperProgram(const QString& name);

}  // namespace glimmerset
