// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PrintJobName: what a print job (and a PDF's title) is called, so the print queue tells puzzles
// apart: "Glimmerset – Citys" for one puzzle, "Glimmerset – animals-001 … animals-030" for a
// booklet (its first and last puzzle), and "Glimmerset" for a puzzle that has no name yet.

#include <QString>
#include <QStringList>

namespace glimmerset::page {

QString PrintJobName(const QStringList& puzzleNames);

}  // namespace glimmerset::page
