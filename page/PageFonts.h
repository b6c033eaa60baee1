// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PageFonts: the faces the printed page names, each with the installed face that stands in for it.

#include <QFont>

namespace glimmerset::page {

QFont GridFont();    // Courier New, bold
QFont AnswerFont();  // Arial
QFont TitleFont();   // Mural Script
QFont HeadingFont(); // Arial, bold: the headings of a book's pages

}  // namespace glimmerset::page
