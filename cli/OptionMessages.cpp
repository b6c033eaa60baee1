// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "CliTexts.h"

namespace glimmerset::cli {

// A single character gets one dash and anything longer gets two, so "h" gives -h and "out" gives
// --out. The name is not checked against the parser's options.
QString OptionName(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString Quoted(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

// Unknown options are reported from the parser's list of names, not from its error text, so all of
// them appear at once, joined by commas.
UsageError ParserError(const QCommandLineParser& parser) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    QStringList names;
    for (const QString& name : unknown) names << OptionName(name);
    return {unknown.size() == 1
                ? Cli::tr("Unknown option %1 (see --help)").arg(names.front())
                : Cli::tr("Unknown options %1 (see --help)").arg(names.join(QStringLiteral(", ")))};
  }
  // Qt's parser says "Missing value after '--out'." or "Unexpected value after '--json'.".
  const QString text = parser.errorText();
  static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.?$"));
  static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.?$"));
  if (const auto match = missing.match(text); match.hasMatch())
    return {Cli::tr("%1 needs a value").arg(match.captured(1))};
  // Whatever follows the first = is cut off, so a value given as --json=yes is reported as --json.
  if (const auto match = unexpected.match(text); match.hasMatch())
    return {Cli::tr("%1 takes no value").arg(match.captured(1).section(QLatin1Char('='), 0, 0))};
  // Any other text: the option names without Qt's single quotes.
  QString plain = text;
  // Only single-quoted text that starts with a dash loses its quotes: '--out' becomes --out, and
  // other quoted text keeps its quotes.
  plain.replace(QRegularExpression(QStringLiteral("'(-[^']*)'")), QStringLiteral("\\1"));
  return {plain};
}

// Both bounds are inclusive. Text that is not an integer, such as "ten" or an empty value, fails
// toInt and is refused like a number out of range, with the raw text quoted. With lowest 2 and
// highest 40, "41" is refused because 41 > 40.
std::optional<int> IntOption(const QCommandLineParser& parser, const QString& name, int lowest, int highest) {
  if (!parser.isSet(name)) return std::nullopt;
  bool ok = false;
  const int value = parser.value(name).toInt(&ok);
  if (!ok || value < lowest || value > highest)
    throw UsageError{Cli::tr("%1 takes a whole number from %2 to %3, not %4")
                         .arg(OptionName(name))
                         .arg(lowest)
                         .arg(highest)
                         .arg(Quoted(parser.value(name)))};
  return value;
}

}  // namespace glimmerset::cli
