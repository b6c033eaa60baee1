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

// One of the texts above in the user's language.
inline QString PageText(const char* english) { return QCoreApplication::translate("PageTexts", english); }

}  // namespace glimmerset::page
