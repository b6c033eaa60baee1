// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between the model's texts (UTF-8 in precomposed form) and the window's texts:
// what the user types is stored precomposed, so a letter and its combining accent are one letter.

#include <QString>
#include <string>

#include "files/UnicodeLetters.h"

namespace glimmerset::ui {

inline QString fromModelText(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toModelText(const QString& text) { return Precomposed(text).toStdString(); }

}  // namespace glimmerset::ui
