// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SmallLetters: a puzzle's capitals as a puzzle for young readers shows them, in small letters.
// Every letter takes its small form one for one (ẞ becomes ß, É é, Σ σ); a Greek Σ that ends a
// word becomes the final ς, so a list shows ροδος, while a grid cell, a letter on its own, shows σ.
// Only what is shown changes: grids and answer files keep their capitals.

#include <QString>
#include <string>
#include <string_view>

namespace glimmerset {

QString SmallLetters(const QString& capitals);
std::string SmallLetters(std::string_view utf8);

}  // namespace glimmerset
