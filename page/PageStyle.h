// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PageStyle: what a user may choose about the printed pages beyond the page as it always prints:
// large print (cells of 16 mm or more, the list at 14 pt), a typeface of their own for the grid
// and the list (OpenDyslexic for dyslexic readers, say), and an answer key that shows only the
// answers' letters. A default style is the page itself, unchanged.

#include <QFont>
#include <QString>

namespace glimmerset::page {

// Which letters an answer key shows: all of them (the filler lighter), or only the letters of
// the answers and of what the maker hid, the filler cells left blank.
enum class KeyLetters { All, AnswersOnly };

struct PageStyle {
  bool Large = false;
  QString Typeface;  // a font family; empty for the page's own faces
  KeyLetters Key = KeyLetters::All;
  bool operator==(const PageStyle&) const = default;
  // The grid's letters are drawn as the page always draws them.
  bool OwnGridFace() const { return Typeface.isEmpty() && !Large; }
};

// The faces of the grid and of the list in the style: the page's own, or the typeface chosen
// (with DejaVu for letters it lacks). The grid's letters are bold.
QFont GridFace(const PageStyle& style);
QFont ListFace(const PageStyle& style);

// The installed family of that name in its own spelling, whatever the letter case given; empty
// when no such family is installed.
QString InstalledTypeface(const QString& name);

}  // namespace glimmerset::page
