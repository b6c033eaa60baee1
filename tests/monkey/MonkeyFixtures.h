// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MonkeyFixtures: the files the monkey hands to the window's file dialogs: puzzles that make the
// long operations long (a 40 by 40 grid with 100 answers, a 100,000-line word list, a list to
// make puzzles from), pictures of a printed puzzle to read, files that are wrong in every way a
// reader refuses, and names that hold a pipe or a device, where a save must refuse to write.

#include <QString>
#include <QStringList>
#include <random>

namespace glimmerset::monkey {

struct MonkeyFixtures {
  // Makes every file in the folder; the random generator picks the letters.
  MonkeyFixtures(const QString& folder, std::mt19937_64& random);

  QString Folder;
  QStringList OpenNames;  // for open dialogs, the long operations' files first
  QStringList SaveNames;  // for save dialogs
};

}  // namespace glimmerset::monkey
