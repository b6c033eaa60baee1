// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace glimmerset {

namespace {

// Every text the core and the file layer report, as they write it; %1, %2... stand for the
// pieces a text is built from (numbers, words, file names).
const char* const kCoreTexts[] = {
    // answer entry, grid entry and grid edit
    QT_TRANSLATE_NOOP("CoreText", "Spaces are not allowed in answers"),
    QT_TRANSLATE_NOOP("CoreText", "Answers must contain at least two characters"),
    QT_TRANSLATE_NOOP("CoreText", "You already have that word"),
    QT_TRANSLATE_NOOP("CoreText", "Maximum 40 Answers Allowed"),
    QT_TRANSLATE_NOOP("CoreText", "%1 Words"),
    QT_TRANSLATE_NOOP("CoreText", "%1 Answers"),
    QT_TRANSLATE_NOOP("CoreText", "%1 Rows:  %2 Cols:"),
    QT_TRANSLATE_NOOP("CoreText", "I think you made a mistake, Not enough Letters %1 required"),
    QT_TRANSLATE_NOOP("CoreText", "I think you made a mistake, Too many Letters, Truncated %1 required"),
    QT_TRANSLATE_NOOP("CoreText", "Glimmerset is limited to a grid of 40 by 40 Letters"),
    QT_TRANSLATE_NOOP("CoreText", "Glimmerset is limited to grids of 20 * 20 letters\r No changes made"),
    QT_TRANSLATE_NOOP("CoreText", "You can only delete the final Row"),
    // construction
    QT_TRANSLATE_NOOP("CoreText", "You need to enter at least 3 answers before a new game can be constructed"),
    QT_TRANSLATE_NOOP("CoreText",
                      "An answer is longer than %1 letters and cannot be placed in a grid. Shorten it before constructing a "
                      "new game"),
    QT_TRANSLATE_NOOP("CoreText", " ROWS: %1 COLS: %2"),
    QT_TRANSLATE_NOOP("CoreText",
                      "Not every answer could be placed in the grid. A larger grid may help: press Make again and choose a "
                      "bigger size"),
    // find, solve and the game
    QT_TRANSLATE_NOOP("CoreText", "No valid word selected"),
    QT_TRANSLATE_NOOP("CoreText", "Found %1"),
    QT_TRANSLATE_NOOP("CoreText", "Glimmerset Failed"),
    QT_TRANSLATE_NOOP("CoreText", "Can't Solve. Check Answer list and Grid"),
    QT_TRANSLATE_NOOP("CoreText", "Found All %1 words"),
    QT_TRANSLATE_NOOP("CoreText", "Glimmerset Failed, Found %1 words"),
    QT_TRANSLATE_NOOP("CoreText", "No Answer list present"),
    QT_TRANSLATE_NOOP("CoreText", "No Grid Present"),
    QT_TRANSLATE_NOOP("CoreText", "All %1 words are present"),
    QT_TRANSLATE_NOOP("CoreText", "All Answers are Missing"),
    QT_TRANSLATE_NOOP("CoreText", "None of the listed answers are present in the Grid"),
    QT_TRANSLATE_NOOP("CoreText", "Some Answers are Missing"),
    QT_TRANSLATE_NOOP("CoreText", "Found %1 out of %2  %3 To Find"),
    QT_TRANSLATE_NOOP("CoreText", "Found %1 out of %2  %3 To Find  %4 Errors"),
    QT_TRANSLATE_NOOP("CoreText", "Press \"Play\" to start the game"),
    QT_TRANSLATE_NOOP("CoreText", "You made %1 Errors, GAME OVER"),
    QT_TRANSLATE_NOOP("CoreText", "Found %1 Glimmerset Completed "),
    QT_TRANSLATE_NOOP("CoreText", "Found %1 Glimmerset Completed (1 hint used)"),
    QT_TRANSLATE_NOOP("CoreText", "Found %1 Glimmerset Completed (%2 hints used)"),
    QT_TRANSLATE_NOOP("CoreText", "Col %1,Row %2"),
    // spoken notes of the game
    QT_TRANSLATE_NOOP("CoreText", "Game started: %1 answers to find. First: %2"),
    QT_TRANSLATE_NOOP("CoreText", "Game over after %1 errors"),
    QT_TRANSLATE_NOOP("CoreText", "Wrong press, %1 of %2 errors allowed"),
    QT_TRANSLATE_NOOP("CoreText", "Found %1. Glimmerset completed: all %2 answers found with %3 errors and %4 hints"),
    QT_TRANSLATE_NOOP("CoreText", "Found %1, %2 of %3. Next: %4"),
    QT_TRANSLATE_NOOP("CoreText", "Found %1, %2 of %3"),
    QT_TRANSLATE_NOOP("CoreText", "Trace stopped"),
    QT_TRANSLATE_NOOP("CoreText", "Hint: %1 starts at row %2, column %3"),
    // long operations the user stopped
    QT_TRANSLATE_NOOP("CoreText", "Find stopped"),
    QT_TRANSLATE_NOOP("CoreText", "Solve stopped, Found %1 words"),
    QT_TRANSLATE_NOOP("CoreText", "Play stopped"),
    QT_TRANSLATE_NOOP("CoreText", "Make stopped"),
    QT_TRANSLATE_NOOP("CoreText", "Reading stopped"),
    QT_TRANSLATE_NOOP("CoreText", "Export stopped"),
    // the status bar's first texts and the sound switch
    QT_TRANSLATE_NOOP("CoreText", "Message"),
    QT_TRANSLATE_NOOP("CoreText", "Rows 0  Cols 0:"),
    QT_TRANSLATE_NOOP("CoreText", "Sound Enabled"),
    QT_TRANSLATE_NOOP("CoreText", "Sound Disabled"),
    QT_TRANSLATE_NOOP("CoreText", "Score"),
    QT_TRANSLATE_NOOP("CoreText", "No sound file present, sound disabled"),
    QT_TRANSLATE_NOOP("CoreText", "No Sound device present or other audio error\r sounds disabled"),
    // files, pairs, demos and scans
    QT_TRANSLATE_NOOP("CoreText", "No Grid to save"),
    QT_TRANSLATE_NOOP("CoreText", "Unable to load Answer file %1"),
    QT_TRANSLATE_NOOP("CoreText", "Unable to load Glimmerset %1"),
    QT_TRANSLATE_NOOP("CoreText", "Glimmerset will load the demonstration Glimmerset\nCity's, The glimmerset will then be solved"),
    QT_TRANSLATE_NOOP("CoreText", "Now you can Clear the answers and try to solve it yourself !"),
    QT_TRANSLATE_NOOP("CoreText", "Unable to load Demo Answers"),
    QT_TRANSLATE_NOOP("CoreText", "Unable to load Demo Glimmerset "),
    QT_TRANSLATE_NOOP("CoreText", "Unable to load Demo Answer List %1"),
    QT_TRANSLATE_NOOP("CoreText", "Unable to load Demo Grid %1"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The Glimmerset contains Numeric characters which cannot be\n interpereted. Clich OK to Accept anyway, "
                      "Abort to Re-Scan"),
    QT_TRANSLATE_NOOP("CoreText", "The scanned grid is too large: %1 rows by %2 columns"),
    QT_TRANSLATE_NOOP("CoreText", "All about the films of Audrey Hepburn"),
    QT_TRANSLATE_NOOP("CoreText", "The films of Humphrey Bogart"),
    // error reports
    QT_TRANSLATE_NOOP("CoreText", "Cannot open file %1"),
    QT_TRANSLATE_NOOP("CoreText", "Cannot create file %1"),
    QT_TRANSLATE_NOOP("CoreText", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("CoreText", "List index out of bounds (%1)"),
    QT_TRANSLATE_NOOP("CoreText", "Invalid data type for '%1'"),
    QT_TRANSLATE_NOOP("CoreText", "Failed to create key %1"),
    QT_TRANSLATE_NOOP("CoreText", "Failed to set data for '%1'"),
    QT_TRANSLATE_NOOP("CoreText", "Cannot save the settings in %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "it is a folder"),
    QT_TRANSLATE_NOOP("CoreText", "it is not a regular file"),
    QT_TRANSLATE_NOOP("CoreText", "it is a link to nothing"),
    QT_TRANSLATE_NOOP("CoreText", "it could not be read"),
    QT_TRANSLATE_NOOP("CoreText", "it could not be written"),
    QT_TRANSLATE_NOOP("CoreText", "the folder %1 does not exist"),
    QT_TRANSLATE_NOOP("CoreText", "%1 is not a folder"),
    QT_TRANSLATE_NOOP("CoreText", "%1 ends after line %2, before the counts of rows and columns that begin a grid file"),
    QT_TRANSLATE_NOOP("CoreText", "line 1 of %1 is to hold the grid's count of rows"),
    QT_TRANSLATE_NOOP("CoreText", "line 2 of %1 is to hold the grid's count of columns"),
    QT_TRANSLATE_NOOP("CoreText", "line %1 of %2 gives a count of %3: a grid has at least 1 row and 1 column"),
    QT_TRANSLATE_NOOP("CoreText", "%1 ends after line %2, before the last cells of its %3 by %4 grid"),
    QT_TRANSLATE_NOOP("CoreText", "the name of its folder is not UTF-8"),
    QT_TRANSLATE_NOOP("CoreText", "the new settings could not be written"),
    QT_TRANSLATE_NOOP("CoreText", "File %1 is too large for a %2: Glimmerset reads at most %3 MB"),
    QT_TRANSLATE_NOOP("CoreText", "grid file"),
    QT_TRANSLATE_NOOP("CoreText", "word list"),
    QT_TRANSLATE_NOOP("CoreText", "scanned grid"),
    QT_TRANSLATE_NOOP("CoreText", "Not enough memory to finish this command"),
    QT_TRANSLATE_NOOP("CoreText",
                      "Line %1 of %2 holds \"%3\", a letter of an alphabet without capital letters: Glimmerset takes "
                      "words in alphabets with capitals, such as Latin, Greek and Cyrillic"),
    QT_TRANSLATE_NOOP("CoreText", "Line %1 of %2 holds an accent that stands on no letter"),
    // file dialogs: titles and filter names
    QT_TRANSLATE_NOOP("CoreText", "Load Glimmerset"),
    QT_TRANSLATE_NOOP("CoreText", "Save Glimmerset"),
    QT_TRANSLATE_NOOP("CoreText", "Load Answer List"),
    QT_TRANSLATE_NOOP("CoreText", "Load Answer Scan"),
    QT_TRANSLATE_NOOP("CoreText", "Optical Character Recognition "),
    QT_TRANSLATE_NOOP("CoreText", "Glimmerset files"),
    QT_TRANSLATE_NOOP("CoreText", "All files"),
    QT_TRANSLATE_NOOP("CoreText", "All Files [*.*]"),
    QT_TRANSLATE_NOOP("CoreText", "ASCII [*.txt]"),
    QT_TRANSLATE_NOOP("CoreText", "Answer Files [*.ans]"),
    QT_TRANSLATE_NOOP("CoreText", "Scanned Grid File [*.txt]"),
    QT_TRANSLATE_NOOP("CoreText", "OCR Applications [*.exe]"),
    QT_TRANSLATE_NOOP("CoreText", "OCR Applications"),
};

// One English text that is built from pieces, together with the expression that recognises a
// finished text of that form.
struct Pattern {
  QString English;  // with %1, %2...
  QRegularExpression Match;
  // Patterns are tried in descending order of this value, so the more specific text wins when
  // several would match.
  int Literal = 0;  // characters that are not pieces: the longer, the more specific
};

// The texts built from pieces, the most specific first.
const std::vector<Pattern>& Patterns() {
  // The list is built once, on first use, from the table. A C++ static local is initialised only
  // once, even with concurrent callers.
  static const std::vector<Pattern> patterns = [] {
    static const QRegularExpression piece(QStringLiteral("%[1-9]"));
    std::vector<Pattern> built;
    for (const char* text : kCoreTexts) {
      const QString english = QString::fromUtf8(text);
      // Texts without a %n marker are skipped. They can only be translated whole, and
      // TranslateCoreText does that before it tries any pattern.
      if (!english.contains(piece)) continue;
      QString expression = QStringLiteral("^");
      qsizetype at = 0;
      for (auto it = piece.globalMatch(english); it.hasNext();) {
        const auto found = it.next();
        // The literal text between markers is escaped, and each marker becomes a greedy capture
        // group. For example, "Found %1 out of %2  %3 To Find" becomes an anchored expression like
        // ^Found (.*) out of (.*)  (.*) To Find$, with the literal parts escaped.
        expression += QRegularExpression::escape(english.mid(at, found.capturedStart() - at)) + QStringLiteral("(.*)");
        at = found.capturedEnd();
      }
      // The trailing text and the $ anchor make the match cover the whole text, just as the
      // leading ^ does.
      expression += QRegularExpression::escape(english.mid(at)) + QStringLiteral("$");
      // DotMatchesEverythingOption lets a piece span line breaks, such as a file name that
      // contains one. Literal is set to the whole English length, %n markers included.
      Pattern pattern{english, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption),
                      static_cast<int>(english.size())};
      built.push_back(std::move(pattern));
    }
    // Sorting longest first matters because the groups are greedy. "Found 3 out of 5  2 To Find"
    // would also match "Found %1", which is only 8 characters, so the 30-character pattern must be
    // tried before it. stable_sort keeps table order between patterns of equal length.
    std::stable_sort(built.begin(), built.end(), [](const Pattern& a, const Pattern& b) { return a.Literal > b.Literal; });
    return built;
  }();
  return patterns;
}

// QCoreApplication::translate returns the source text unchanged when no translation is loaded. The
// callers below rely on that equality to detect a miss.
QString Translate(const QString& english) {
  return QCoreApplication::translate(kCoreTextContext, english.toUtf8().constData());
}

}  // namespace

// Tries, in order: the whole text, then each pattern from most to least specific. If nothing
// applies, the English text is returned.
QString TranslateCoreText(const QString& english) {
  // An empty text is returned without any lookup.
  if (english.isEmpty()) return english;
  // A whole-text translation that differs from the English is taken at once. A text that
  // translates to itself falls through to the patterns.
  if (const QString whole = Translate(english); whole != english) return whole;
  for (const Pattern& pattern : Patterns()) {
    const QRegularExpressionMatch match = pattern.Match.match(english);
    // Patterns are anchored at both ends, so only a text of exactly that form matches.
    if (!match.hasMatch()) continue;
    const QString translated = Translate(pattern.English);
    // If the matching pattern has no translation, the text is returned as it came. Its pieces are
    // not translated either, so no mixed-language result is built.
    if (translated == pattern.English) return english;  // no translation: the text exactly as it came
    QString result = translated;
    // A piece that is itself one of the texts (the kind of file in a size refusal) is translated too.
    QStringList pieces;
    // Each piece goes through the lookup as well. For example, "File a.txt is too large for a grid
    // file: Glimmerset reads at most 8 MB" yields "a.txt", "grid file" and "8", and only "grid
    // file" has an entry. A piece with no translation comes back unchanged.
    for (int i = 1; i <= match.lastCapturedIndex(); ++i) pieces << Translate(match.captured(i));
    // The translated pattern may order its markers differently; arg fills %1 to %4 by number. The
    // multi-argument arg replaces every marker in one pass, so a piece that itself contains "%1"
    // is not substituted again.
    switch (pieces.size()) {
      case 1: return result.arg(pieces[0]);
      case 2: return result.arg(pieces[0], pieces[1]);
      case 3: return result.arg(pieces[0], pieces[1], pieces[2]);
      // The table's texts have one to four pieces, so this branch is reached only with exactly
      // four. Examples are the "%4 Errors" and "%4 hints" texts.
      default: return result.arg(pieces[0], pieces[1], pieces[2], pieces[3]);
    }
  }
  // The text is neither a known whole text nor of any known form, so it is shown in English.
  return english;
}

// Lists the table in its own order, including texts without pieces.
QStringList CoreTextPatterns() {
  QStringList texts;
  for (const char* text : kCoreTexts) texts << QString::fromUtf8(text);
  return texts;
}

// QString::fromStdString decodes the bytes as UTF-8.
QString TranslateCoreText(const std::string& english) { return TranslateCoreText(QString::fromStdString(english)); }

// The name is split off at the last " (", so only the name is translated. For example, "ASCII
// [*.txt] (*.txt)" looks up "ASCII [*.txt]" and keeps " (*.txt)". A filter without " (" is
// translated whole.
QString TranslateFilter(const QString& filter) {
  const qsizetype open = filter.lastIndexOf(QStringLiteral(" ("));
  if (open < 0) return TranslateCoreText(filter);
  return TranslateCoreText(filter.left(open)) + filter.mid(open);
}

}  // namespace glimmerset
