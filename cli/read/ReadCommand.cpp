// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli read: a puzzle read from a picture or a PDF page, saved as a pair, with what the
// reader was unsure of.
#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CliSupport.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "PairNames.h"
#include "PairOutput.h"
#include "core/CommandError.h"
#include "core/LetterGrid.h"
#include "files/PairFile.h"
#include "files/SafeFile.h"
#include "picture/letters/Alphabet.h"
#include "picture/AnswerRings.h"
#include "picture/load/LibraryMessages.h"
#include "picture/PictureError.h"
#include "picture/PictureReader.h"
#include "picture/list/ReadingLanguage.h"

namespace glimmerset::cli {

namespace {


// A zero letter means no letter was taken for that place, and it is shown as "?", so reports never
// print a null character.
QString LetterText(char32_t letter) { return letter ? picture::LetterText(letter) : QStringLiteral("?"); }

// Rows and columns are stored from 0 and shown from 1, so a repair at Row 0, Col 4 prints as "row
// 1, column 5".
void PrintReport(const picture::PuzzleReading& reading) {
  PrintOut(Cli::tr("Grid: %1 rows, %2 columns").arg(reading.Rows).arg(reading.Cols));
  PrintOut(Cli::tr("Answers found in the grid: %1 of %2").arg(reading.FoundCount()).arg(reading.Answers.size()));
  // Found is indexed in step with Answers, and each answer whose flag is false is listed as
  // missing.
  for (std::size_t i = 0; i < reading.Answers.size(); ++i)
    if (!reading.Found[i]) PrintOut(Cli::tr("Missing: %1").arg(QString::fromStdString(reading.Answers[i])));
  for (const auto& repair : reading.Repairs)
    PrintOut(Cli::tr("Repaired: row %1, column %2: %3 taken for %4 (completes %5)")
                 .arg(repair.Row + 1)
                 .arg(repair.Col + 1)
                 .arg(LetterText(repair.Taken), LetterText(repair.Read), QString::fromStdString(repair.Answer)));
  // Walks every cell in row order, so uncertain cells are listed top to bottom, then left to
  // right.
  for (int r = 0; r < reading.Rows; ++r)
    for (int c = 0; c < reading.Cols; ++c) {
      const auto& cell = reading.Cell(r, c);
      if (cell.Uncertain)
        PrintOut(Cli::tr("Uncertain: row %1, column %2: %3, runner-up %4").arg(r + 1).arg(c + 1).arg(LetterText(cell.Letter), LetterText(cell.RunnerUp)));
    }
}

// What the picture holds, for a look without writing a pair: the grid's rows and the list.
void PrintReading(const picture::PuzzleReading& reading) {
  // Prints one line per grid row, as GridLines gives them, followed by the whole list on a single
  // comma-separated line.
  for (const std::string& line : reading.GridLines()) PrintOut(QString::fromStdString(line));
  QStringList listed;
  for (const std::string& answer : reading.Answers) listed << QString::fromStdString(answer);
  PrintOut(Cli::tr("List: %1").arg(listed.join(QStringLiteral(", "))));
}

// Carries the same facts as PrintReport, plus the grid itself, for --json. Printed is indexed in
// step with Answers, so each answer object pairs an answer with its printed text and found flag.
QJsonObject JsonReport(const QString& picture, const picture::PuzzleReading& reading) {
  QJsonArray grid, answers, uncertain, repairs;
  for (const std::string& line : reading.GridLines()) grid.append(QString::fromStdString(line));
  for (std::size_t i = 0; i < reading.Answers.size(); ++i)
    answers.append(QJsonObject{{QStringLiteral("answer"), QString::fromStdString(reading.Answers[i])},
                               {QStringLiteral("printed"), QString::fromStdString(reading.Printed[i])},
                               {QStringLiteral("found"), static_cast<bool>(reading.Found[i])}});
  for (int r = 0; r < reading.Rows; ++r)
    for (int c = 0; c < reading.Cols; ++c) {
      const auto& cell = reading.Cell(r, c);
      // Only uncertain cells are listed, each with its position from CellJson, the letter taken
      // and the runner-up.
      if (cell.Uncertain) {
        QJsonObject entry = CellJson(GridPos{r, c});
        entry.insert(QStringLiteral("letter"), LetterText(cell.Letter));
        entry.insert(QStringLiteral("runnerUp"), LetterText(cell.RunnerUp));
        uncertain.append(entry);
      }
    }
  // Repairs use the same CellJson position shape as uncertain cells, so a reader of the JSON can
  // treat both alike.
  for (const auto& repair : reading.Repairs) {
    QJsonObject entry = CellJson(GridPos{repair.Row, repair.Col});
    entry.insert(QStringLiteral("read"), LetterText(repair.Read));
    entry.insert(QStringLiteral("taken"), LetterText(repair.Taken));
    entry.insert(QStringLiteral("answer"), QString::fromStdString(repair.Answer));
    repairs.append(entry);
  }
  // "missing" is derived rather than counted: with 12 answers of which 10 are found, it is 12 - 10
  // = 2.
  return {{QStringLiteral("picture"), picture},
          {QStringLiteral("language"), reading.Language},
          {QStringLiteral("rows"), reading.Rows},
          {QStringLiteral("cols"), reading.Cols},
          {QStringLiteral("grid"), grid},
          {QStringLiteral("answers"), answers},
          {QStringLiteral("found"), reading.FoundCount()},
          {QStringLiteral("missing"), static_cast<int>(reading.Answers.size()) - reading.FoundCount()},
          {QStringLiteral("uncertain"), uncertain},
          {QStringLiteral("repaired"), repairs}};
}

// The picture with every found answer ringed, written whole or not at all, as every file is.
void WriteAnswerPicture(const picture::PuzzleReading& reading, const QString& name) {
  // The ringed picture is encoded into memory first. A failed encoding therefore throws before the
  // target file is touched, and only the finished bytes reach ReplaceFile.
  QBuffer encoded;
  encoded.open(QIODevice::WriteOnly);
  // The format comes from the name's lower-cased suffix, so "Out.PNG" gives "png". RunRead has
  // already checked that suffix against the formats QImageWriter can write.
  QImageWriter writer(&encoded, QFileInfo(name).suffix().toLower().toLatin1());
  // An encoding failure throws FileWriteError carrying the writer's own error text.
  if (!writer.write(picture::PictureWithAnswers(reading)))
    throw FileWriteError("Cannot create file " + name.toStdString(), writer.errorString().toStdString());
  const QByteArray& bytes = encoded.data();
  ReplaceFile(name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

// Checks every output name before any reading, reads the picture with a progress display, then
// writes the pair and/or the ringed picture and reports. Returns kDone only when every answer is
// found and no cell is uncertain, otherwise kIncomplete. Argument errors throw UsageError.
int RunRead(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("PICTURE"), Cli::tr("A picture (PNG, JPEG, TIFF, BMP, WebP, GIF) or a PDF file."));
  parser.addOptions({
      {QStringLiteral("page"), Cli::tr("The page of a PDF file to read (from 1; the first by default)."), QStringLiteral("N")},
      {QStringLiteral("out"), Cli::tr("Writes NAME.glm and NAME.ans; without it the grid and the list are shown and nothing is written."),
       QStringLiteral("NAME")},
      {QStringLiteral("solve"), Cli::tr("Also writes the picture with every answer found ringed on it (PNG, JPEG, BMP, TIFF or WebP, by the name's ending)."),
       QStringLiteral("PICTURE")},
      {QStringLiteral("force"), Cli::tr("Replaces a pair or picture that exists already.")},
      {QStringLiteral("json"), Cli::tr("Reports in JSON.")},
      {QStringLiteral("language"),
       Cli::tr("The puzzle's language: %1 (guessed from the word list when not given).").arg(picture::ReadingLanguageCodes()),
       QStringLiteral("CODE")},
      {QStringLiteral("verbose"), Cli::tr("Shows what the picture libraries (Leptonica, libpng, libtiff, Qt PDF) say on standard error.")},
  });
  // When ParseOrHelp returns false, the command ends with kDone without reading anything.
  if (!ParseOrHelp(parser, arguments,
                   Cli::tr("Reads a puzzle's grid and word list from a photo, scan, screenshot or PDF page and saves them as a "
                      "grid and answer file pair. Reports the grid's size, the answers found in it and every uncertain cell "
                      "(row and column from 1; the letter taken and the runner-up). Exit status 0 when every answer is found "
                      "and no cell is uncertain, 1 otherwise.")))
    return kDone;
  // Exactly one positional argument is accepted; zero or two both throw.
  if (parser.positionalArguments().size() != 1) throw UsageError{Cli::tr("read takes one picture (see --help)")};
  const QString file = parser.positionalArguments().front();
  // IntOption limits --page to 1 through 100000. Without the option, the first page is read.
  const int page = IntOption(parser, QStringLiteral("page"), 1, 100000).value_or(1);
  const bool writes = parser.isSet(QStringLiteral("out"));
  // Without --out, out stays empty; every later use is guarded by writes.
  const QString out = writes ? OutStem(parser.value(QStringLiteral("out")), QStringLiteral("out")) : QString();
  const QString language = parser.value(QStringLiteral("language"));
  // An unknown code is rejected before any reading. Without the option, Language stays empty and
  // is handed to the reader as such.
  if (parser.isSet(QStringLiteral("language")) && !picture::FindReadingLanguage(language))
    throw UsageError{picture::UnknownLanguage(language).Text};
  if (parser.isSet(QStringLiteral("verbose"))) picture::ShowLibraryMessages();
  // Before anything is read, as make does: the folder must be there, a name may hold nothing but
  // a regular file, and an existing pair or picture is replaced only with --force.
  const bool force = parser.isSet(QStringLiteral("force"));
  const QString solved = parser.value(QStringLiteral("solve"));
  // The suffix is checked before the picture is read, so a bad --solve name fails at once instead
  // of after a long read.
  if (parser.isSet(QStringLiteral("solve"))) {
    if (!QImageWriter::supportedImageFormats().contains(QFileInfo(solved).suffix().toLower().toLatin1()))
      throw UsageError{Cli::tr("--solve needs a picture name ending in .png, .jpg, .bmp, .tif or .webp")};
    CheckOutputFile(solved, force);
  }
  // The pair names are checked before reading too, so a refused overwrite costs no reading time.
  if (writes) CheckPairOutput(out, force);

  picture::PuzzleReading reading;
  {
    // The display is given 100 steps, and the reader reports percentages. The lambda steps once
    // per percent not yet shown: a jump from 10 to 35 calls Step 25 times, and a repeated or lower
    // percent calls it not at all. The enclosing block ends the display before anything is written
    // or printed.
    Progress progress(Cli::tr("Reading"), 100);
    int shown = 0;
    picture::ReadControl control;
    control.Language = language;
    control.Progress = [&](int percent) {
      for (; shown < percent; ++shown) progress.Step();
    };
    reading = picture::ReadPuzzlePicture(file, page, control);
  }
  // The pair is written before the picture. Then --json prints only JSON, --out prints only the
  // report, and with neither option the grid and list come first, then the report.
  if (writes) WriteOutputPair(reading.Grid(), reading.Answers, {}, out, force, true);
  if (parser.isSet(QStringLiteral("solve"))) WriteAnswerPicture(reading, solved);
  if (parser.isSet(QStringLiteral("json")))
    PrintJson(JsonReport(file, reading));
  else if (writes)
    PrintReport(reading);
  else {
    PrintReading(reading);
    PrintReport(reading);
  }
  // Both conditions must hold for exit status 0: every answer found and no uncertain cell.
  const bool complete = reading.FoundCount() == static_cast<int>(reading.Answers.size()) && reading.UncertainCount() == 0;
  return complete ? kDone : kIncomplete;
}

}  // namespace glimmerset::cli
