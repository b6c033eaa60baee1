// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MakerOptions.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "CliSupport.h"
#include "core/CommandError.h"
#include "core/Letters.h"
#include "files/CoreTexts.h"
#include "core/Construction.h"
#include "files/AnswerFile.h"
#include "files/FileReasons.h"
#include "files/AnswerText.h"
#include "files/UnicodeLetters.h"
#include "files/AvoidList.h"
#include "files/MakerTexts.h"
#include "files/MakerWordList.h"
#include "files/TextFile.h"

namespace glimmerset::cli {

namespace {

// The isFile check comes first, so a folder or a missing path gives "Cannot open file" with the
// system's reason. At most kWordListLimit lines are read, and they pass CheckLetters before
// MakerAnswers turns them into answers.
std::vector<std::string> WordsOfFile(const QString& fileName) {
  if (!QFileInfo(fileName).isFile()) throw CommandError("Cannot open file " + fileName.toStdString(), OpenFailureReason(fileName));
  const std::vector<std::string> lines = ReadFileLines(fileName, kWordListLimit);
  CheckLetters(lines, fileName);
  return MakerAnswers(lines);
}

}  // namespace

// These options must be added before the parser runs, because ReadMakerOptions reads them by the
// same names. Most texts use the "MakerOptions" translation context; the --bonus text uses the
// companion's own.
void AddMakerOptions(QCommandLineParser& parser) {
  parser.addOptions({
      {QStringLiteral("shape"),
       QCoreApplication::translate("MakerOptions",
                                   "Lays the puzzle out in a shape: circle, heart, star, diamond, triangle, cross or tree, or "
                                   "FILE, a picture (its dark part is the shape) or a text of # (inside) and . (outside)."),
       QStringLiteral("NAME|FILE")},
      {QStringLiteral("message"),
       QCoreApplication::translate("MakerOptions",
                                   "Hides TEXT in the cells no answer uses: read in order, they spell its letters."),
       QStringLiteral("TEXT")},
      {QStringLiteral("bonus"),
       Cli::tr("Hides the words of this list too, without printing them in the list."),
       QStringLiteral("LIST")},
      {QStringLiteral("avoid"),
       QCoreApplication::translate("MakerOptions",
                                   "Never spells the words of this list, as the program's own list of offensive words "
                                   "is never spelled."),
       QStringLiteral("FILE")},
      {QStringLiteral("accents"),
       QCoreApplication::translate("MakerOptions",
                                   "keep (the default) places the words as they are; strip takes the accents off their "
                                   "letters first, so CAFÉ is placed and listed as CAFE."),
       QStringLiteral("keep|strip")},
      {QStringLiteral("case"),
       QCoreApplication::translate("MakerOptions",
                                   "upper (the default) shows the puzzle in capitals; lower prints, shows and exports its "
                                   "grid and list in small letters, for young readers (the files keep capitals)."),
       QStringLiteral("upper|lower")},
  });
}

// Size and directions come from the caller's own checks; each option here is read only when it is
// set, otherwise the MakerSetup default stays.
MakerSetup ReadMakerOptions(const QCommandLineParser& parser, const SizeAnswer& size, const std::vector<int>& directions) {
  MakerSetup setup;
  setup.Size = size;
  setup.Directions = directions;
  if (parser.isSet(QStringLiteral("shape"))) {
    const QString shape = parser.value(QStringLiteral("shape"));
    // Shape names are matched in lower case, so "Heart" works. Names are tried before files, so a
    // file called heart in the current folder is taken as the built-in shape.
    if (IsShapeName(shape.toLower().toStdString()))
      setup.ShapeName = shape.toLower().toStdString();
    else if (QFileInfo(shape).isFile())
      setup.ShapeFile = ReadShapeFile(shape);
    else
      throw UsageError{Cli::tr("--shape takes circle, heart, star, diamond, triangle, cross, tree or a file, not \"%1\"")
                           .arg(shape)};
  }
  if (parser.isSet(QStringLiteral("message"))) {
    // Surrounding spaces are trimmed off before the message's letters are taken.
    setup.Message = parser.value(QStringLiteral("message")).trimmed();
    // The letters are taken first but used only after the letter check, so a message with no
    // letters, such as "123", is refused after any letter problem is reported.
    const std::string letters = MessageLetters(setup.Message);
    // Letters no word can hold are refused rather than left out of the message unseen.
    if (const auto problem = FindLetterProblem(setup.Message.toStdString()))
      throw UsageError{problem->What == LetterProblem::UncasedLetter
                           ? Cli::tr("--message holds \"%1\", a letter of an alphabet without capital letters")
                                 .arg(QString::fromStdString(problem->Character))
                           : Cli::tr("--message holds an accent that stands on no letter")};
    if (letters.empty()) throw UsageError{Cli::tr("--message takes a text with letters in it")};
  }
  // The bonus list is read like the word list: one answer a line, with its letters checked.
  if (parser.isSet(QStringLiteral("bonus"))) setup.Bonus = WordsOfFile(parser.value(QStringLiteral("bonus")));
  if (parser.isSet(QStringLiteral("accents"))) {
    // Matching ignores case, so "STRIP" works; the error quotes the value as given.
    const QString accents = parser.value(QStringLiteral("accents")).toLower();
    if (accents != QStringLiteral("keep") && accents != QStringLiteral("strip"))
      throw UsageError{Cli::tr("--accents takes keep or strip, not \"%1\"").arg(parser.value(QStringLiteral("accents")))};
    setup.StripAccents = accents == QStringLiteral("strip");
  }
  if (parser.isSet(QStringLiteral("case"))) {
    // "Lower" is accepted the same way, and any value other than upper or lower is refused with
    // its original spelling.
    const QString letters = parser.value(QStringLiteral("case")).toLower();
    if (letters != QStringLiteral("upper") && letters != QStringLiteral("lower"))
      throw UsageError{Cli::tr("--case takes upper or lower, not \"%1\"").arg(parser.value(QStringLiteral("case")))};
    setup.SmallLetters = letters == QStringLiteral("lower");
  }
  // The program's own list is always avoided; an --avoid file adds its words to it and never
  // replaces it.
  setup.Avoided = ShippedBlockList();
  if (parser.isSet(QStringLiteral("avoid"))) {
    const QString file = parser.value(QStringLiteral("avoid"));
    // As with --bonus, a path that is not a file fails with the system's reason before any
    // reading.
    if (!QFileInfo(file).isFile()) throw CommandError("Cannot open file " + file.toStdString(), OpenFailureReason(file));
    const std::vector<std::string> own = ReadAvoidList(file);
    setup.Avoided.insert(setup.Avoided.end(), own.begin(), own.end());
  }
  return setup;
}

// Each note is printed on its own line with the list's name in front: first the notes on cleaned
// lines, then the maker's notes on the request.
void PrintListNotes(const QString& listName, const std::vector<std::string>& lines, const MakerRequest& request) {
  for (const CleanedLine& line : MakerCleanedLines(lines)) PrintError(listName + QStringLiteral(": ") + CleanedLineText(line));
  for (const MakerNote& note : PuzzleMaker::NotesOn(request)) PrintError(listName + QStringLiteral(": ") + MakerNoteText(note));
}

}  // namespace glimmerset::cli
