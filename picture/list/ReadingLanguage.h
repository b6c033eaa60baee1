// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ReadingLanguage: the languages the reader reads puzzles in (English, German, French, Spanish,
// Greek, Russian): the name a user gives, Tesseract's recognition data and the Debian package
// that holds it, and the capitals a grid in it holds. A language not given is guessed from the
// letters that only some of them have.

#include <QString>
#include <QStringList>
#include <vector>

namespace glimmerset::picture {

struct ReadingLanguage {
  QString Code;       // what the user gives: "en", "de", ...
  QString Data;       // Tesseract's recognition data: "eng", "deu", ...
  QString Package;    // the Debian package of the data
  QString Capitals;   // the letters of a grid in the language
  const char* Name;   // in English, translated where shown ("PictureReader" context)
  bool LatinScript() const;
};

const std::vector<ReadingLanguage>& ReadingLanguages();
const ReadingLanguage& English();
// The language of a code ("de") or data name ("deu"), either case; nullptr for none.
const ReadingLanguage* FindReadingLanguage(const QString& code);
// The codes, for messages and help: "en, de, fr, es, el, ru".
QString ReadingLanguageCodes();
// The language's name in the user's language.
QString ReadingLanguageName(const ReadingLanguage& language);

// The language a text of capitals (a list, a grid) is written in, judged by its letters: Greek or
// Cyrillic letters, or the accented capitals that one of the Latin languages alone uses;
// English when nothing tells.
const ReadingLanguage& LanguageOfText(const QString& capitals);

}  // namespace glimmerset::picture
