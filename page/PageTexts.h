// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PageTexts: the fixed texts of the printed puzzle page and of its answer key, written in English
// and printed in the user's language (PageText).

#include <QCoreApplication>
#include <QString>

namespace glimmerset::page {

inline constexpr const char* kPageTitle = QT_TRANSLATE_NOOP("PageTexts", "Glimmerset by Marlock-Solutions");
inline constexpr const char* kCreatedLabel = QT_TRANSLATE_NOOP("PageTexts", "Glimmerset Created ");
inline constexpr const char* kFooterNote = QT_TRANSLATE_NOOP("PageTexts", "Find every word hidden in the grid");

// The answer key page.
inline constexpr const char* kKeyTitle = QT_TRANSLATE_NOOP("PageTexts", "Answer Key");
inline constexpr const char* kKeyNote = QT_TRANSLATE_NOOP("PageTexts", "Every answer ringed in its colour");
inline constexpr const char* kMissingMark = QT_TRANSLATE_NOOP("PageTexts", " (missing)");
inline constexpr const char* kBonusMark = QT_TRANSLATE_NOOP("PageTexts", " (bonus)");
inline constexpr const char* kMessageLabel = QT_TRANSLATE_NOOP("PageTexts", "Hidden message: ");

// A book of puzzles.
inline constexpr const char* kContentsTitle = QT_TRANSLATE_NOOP("PageTexts", "Contents");
inline constexpr const char* kKeysTitle = QT_TRANSLATE_NOOP("PageTexts", "Answer Keys");
// "Puzzle 7: animals-007", over a puzzle's page and its key.
inline constexpr const char* kBookPuzzleHeading = QT_TRANSLATE_NOOP("PageTexts", "Puzzle %1: %2");

// One of the texts above in the user's language.
inline QString PageText(const char* english) { return QCoreApplication::translate("PageTexts", english); }
// The title page's line under the title: "30 puzzles with their answers".
inline QString PuzzleCountText(int count) {
  return count == 1 ? QCoreApplication::translate("PageTexts", "1 puzzle with its answers")
                    : QCoreApplication::translate("PageTexts", "%1 puzzles with their answers").arg(count);
}

}  // namespace glimmerset::page
