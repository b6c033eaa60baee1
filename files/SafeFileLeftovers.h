// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SafeFileLeftovers: what runs that were killed while they wrote a set of files (SafeFileSet.h)
// left in a folder, finished by the next run that writes there: a recorded commit is completed,
// and the files a run was writing are removed.

#include <QByteArray>

namespace glimmerset {

// Finishes what killed runs of this user left in the folder (a path from the root). Only runs
// that hold the folder's lock make such files, so the caller holds it, and every one found
// belongs to a run that is over. Done before every write into the folder: a run killed a moment
// ago may have left a record there since the last.
void FinishLeftovers(const QByteArray& folder);

}  // namespace glimmerset
