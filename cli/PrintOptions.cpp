// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintOptions.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QPrinterInfo>

#include "CliSupport.h"
#include "PaperOption.h"

namespace glimmerset::cli {

namespace {

// answers-only is the only word --key accepts.
const QString kAnswersOnly = QStringLiteral("answers-only");
const QString kKeyLetters = QStringLiteral("key-letters");

// --key takes an optional word, which the parser cannot: "--key answers-only" and
// "--key=answers-only" become --key with a hidden --key-letters option.
QStringList WithKeyLetters(const QStringList& arguments) {
  // --key=WORD passes on any word, and ReadStyle checks it later. A separate word after --key is
  // taken only when it is answers-only, so "--key zoo" leaves zoo as a pair. "--key answers-only
  // zoo" becomes "--key --key-letters=answers-only zoo".
  QStringList read;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument.startsWith(QStringLiteral("--key="))) {
      read << QStringLiteral("--key") << QStringLiteral("--%1=%2").arg(kKeyLetters, argument.mid(6));
    } else if (argument == QStringLiteral("--key") && arguments.value(i + 1) == kAnswersOnly) {
      read << argument << QStringLiteral("--%1=%2").arg(kKeyLetters, kAnswersOnly);
      ++i;
    } else {
      read << argument;
    }
  }
  return read;
}

void CheckOutput(const QCommandLineParser& parser, PrintRequest& request) {
  // The set flags add up as 0 or 1 each, so giving none or two of the outputs is refused.
  const int outputs = parser.isSet(QStringLiteral("pdf")) + parser.isSet(QStringLiteral("printer")) + parser.isSet(QStringLiteral("book"));
  if (outputs != 1) throw UsageError{Cli::tr("print takes one of --pdf OUT.pdf, --printer QUEUE and --book OUT.pdf")};
  if (parser.isSet(QStringLiteral("printer"))) {
    request.To = PrintRequest::Output::Printer;
    request.Target = parser.value(QStringLiteral("printer"));
    // The queue is checked here, before any pair is read.
    if (QPrinterInfo::printerInfo(request.Target).isNull())
      throw UsageError{Cli::tr("The printer %1 cannot be found: name one of the print system's queues (lpstat -p "
                               "lists them)")
                           .arg(Quoted(request.Target))};
    return;
  }
  request.To = parser.isSet(QStringLiteral("book")) ? PrintRequest::Output::Book : PrintRequest::Output::Pdf;
  request.Target = parser.value(request.To == PrintRequest::Output::Book ? QStringLiteral("book") : QStringLiteral("pdf"));
  // Only a terminal is refused; standard output that is redirected or piped passes.
  if (request.ToStandardOutput() && isatty(STDOUT_FILENO))
    throw UsageError{Cli::tr("--pdf - writes the PDF to standard output, which is a terminal: send it to a "
                             "file or a program (> booklet.pdf, | lp)")};
}

void ReadBookOptions(const QCommandLineParser& parser, PrintRequest& request) {
  // This reads request.To, so it must run after CheckOutput has set it.
  const bool book = request.To == PrintRequest::Output::Book;
  for (const char* option : {"title", "keys-per-page"})
    if (parser.isSet(QLatin1String(option)) && !book)
      throw UsageError{Cli::tr("%1 goes with --book").arg(OptionName(QLatin1String(option)))};
  // An absent or blank title leaves BookTitle empty.
  request.BookTitle = parser.value(QStringLiteral("title")).trimmed();
  if (parser.isSet(QStringLiteral("keys-per-page"))) {
    const QString value = parser.value(QStringLiteral("keys-per-page")).trimmed();
    // The values are compared as text after trimming, so " 6 " is accepted and "06" is refused.
    if (value != QStringLiteral("4") && value != QStringLiteral("6"))
      throw UsageError{Cli::tr("--keys-per-page takes 4 or 6, not %1").arg(Quoted(value))};
    request.KeysPerPage = value.toInt();
  }
}

void ReadStyle(const QCommandLineParser& parser, PrintRequest& request) {
  request.Style.Large = parser.isSet(QStringLiteral("large"));
  if (parser.isSet(QStringLiteral("font"))) {
    const QString name = parser.value(QStringLiteral("font"));
    // InstalledTypeface gives an empty name when no installed typeface matches.
    request.Style.Typeface = page::InstalledTypeface(name);
    if (request.Style.Typeface.isEmpty()) throw UsageError{TypefaceNotInstalled(name)};
  }
  if (parser.isSet(kKeyLetters)) {
    // This also catches --key-letters typed directly with another word, and --key=all.
    if (parser.value(kKeyLetters) != kAnswersOnly)
      throw UsageError{Cli::tr("--key takes answers-only or nothing, not %1").arg(Quoted(parser.value(kKeyLetters)))};
    request.Style.Key = page::KeyLetters::AnswersOnly;
  }
}

}  // namespace

QString TypefaceNotInstalled(const QString& name) {
  return Cli::tr("The typeface %1 is not installed: fc-list : family lists the installed ones (OpenDyslexic comes with "
                 "the package fonts-opendyslexic)")
      .arg(Quoted(name));
}

// Returns nullopt when ParseOrHelp declines to go on. The readers after it run in order, since
// each relies on the fields set before it.
std::optional<PrintRequest> ReadPrintRequest(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("PAIR..."),
                               Cli::tr("Puzzle pairs: NAME, NAME.glm or NAME.ans (each printed once), or a grid "
                                       "file followed by its answer file (Citys.glm CityAns.ans)."));
  // This option is reached only through WithKeyLetters's rewriting, so it is hidden from help.
  QCommandLineOption keyLetters(kKeyLetters, QStringLiteral("answers-only"), QStringLiteral("WHICH"));
  keyLetters.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOptions({
      {QStringLiteral("pdf"), Cli::tr("Writes the pages into this PDF file; - writes them to standard output."),
       QStringLiteral("OUT.pdf")},
      {QStringLiteral("printer"), Cli::tr("Prints the pages on this print queue."), QStringLiteral("QUEUE")},
      {QStringLiteral("book"),
       Cli::tr("Writes the puzzles as a book into this PDF file (- for standard output): every puzzle page in the "
               "order given, then the answer keys at the back, several to a page; page numbers, and a contents page "
               "for more than 10 puzzles."),
       QStringLiteral("OUT.pdf")},
      {QStringLiteral("title"), Cli::tr("Gives the book a title page with this title."), QStringLiteral("TEXT")},
      {QStringLiteral("keys-per-page"), Cli::tr("Sets 4 answer keys on a page of the book (the default) or 6."),
       QStringLiteral("N")},
      {QStringLiteral("key"),
       Cli::tr("Adds each puzzle's answer key, after all the puzzles. --key answers-only shows only the answers' "
               "letters, the filler cells left blank (in a book too).")},
      keyLetters,
      {QStringLiteral("large"),
       Cli::tr("Large print: the grid in cells of 16 mm or more, filling its page; the list at 14 pt, going on on "
               "the next page.")},
      {QStringLiteral("font"), Cli::tr("Sets the grid and the list in this typeface, for example OpenDyslexic."),
       QStringLiteral("NAME")},
      {QStringLiteral("force"), Cli::tr("Replaces a PDF file that exists already.")},
      {QStringLiteral("quiet"), Cli::tr("Shows no progress bar and no summary; errors still show.")},
  });
  AddPaperOption(parser);
  // The arguments are rewritten before parsing, because the parser cannot give --key an optional
  // value.
  if (!ParseOrHelp(parser, WithKeyLetters(arguments), Cli::tr("Prints the page of each puzzle pair as the window prints it.")))
    return std::nullopt;

  PrintRequest request;
  request.Pairs = parser.positionalArguments();
  // A command line with no pairs is refused before any output is checked.
  if (request.Pairs.isEmpty()) throw UsageError{Cli::tr("print takes at least one puzzle pair (see --help)")};
  CheckOutput(parser, request);
  ReadBookOptions(parser, request);
  ReadStyle(parser, request);
  request.Paper = PaperOf(parser);
  // A book always carries its keys, with or without --key.
  request.Keys = parser.isSet(QStringLiteral("key")) || request.To == PrintRequest::Output::Book;
  request.Quiet = parser.isSet(QStringLiteral("quiet"));
  request.Force = parser.isSet(QStringLiteral("force"));
  return request;
}

}  // namespace glimmerset::cli
