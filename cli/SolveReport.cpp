// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolveReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <array>

#include "CliTexts.h"
#include "DirectionNames.h"
#include "files/ControlCharacters.h"
#include "files/FileNames.h"

namespace glimmerset::cli {

namespace {

// Text of printable ASCII only, which needs no escape on a terminal nor in JSON (but for '"' and
// '\\', which JSON escapes): most answers, written as they are without Qt's conversions.
bool Plain(std::string_view text, bool forJson) {
  return std::all_of(text.begin(), text.end(), [forJson](char c) {
    return c >= 0x20 && c <= 0x7E && !(forJson && (c == '"' || c == '\\'));
  });
}

// A line for the terminal: a name's bytes that are not UTF-8 as \xE9, and control characters
// escaped, so that none of them acts on the terminal.
QByteArray TerminalLine(const QString& line) { return EscapedForTerminal(ShownFileName(line)).toLocal8Bit() + '\n'; }

// Rows and columns are counted from 1 for people; JSON keeps the indexes from 0.
QString CellText(const GridPos& cell) { return Cli::tr("(row %1, column %2)").arg(cell.Row + 1).arg(cell.Col + 1); }

QString PlaceText(const WordPlace& place) {
  return Cli::tr("%1 to %2, running %3").arg(CellText(place.Cells.front()), CellText(place.Cells.back()), DirectionName(place.Direction));
}

QString FoundLine(const std::string& answer, const std::vector<WordPlace>& places) {
  QString line = Cli::tr("%1: found at %2").arg(QString::fromStdString(answer), PlaceText(places.front()));
  for (std::size_t i = 1; i < places.size(); ++i) line += Cli::tr("; also at %1").arg(PlaceText(places[i]));
  return line;
}

// A text with its JSON escapes and quotes, as Qt writes it, with the characters that act on a
// terminal escaped the same way.
QByteArray JsonString(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);  // ["..."]
  return EscapedForTerminal(QString::fromUtf8(array.mid(1, array.size() - 2))).toUtf8();
}

// The answer as a JSON string: a plain one as it is, between quotes.
void WriteJsonString(const std::string& text, StandardOutput& out) {
  if (Plain(text, true)) {
    out.Write(std::string_view("\""));
    out.Write(text);
    out.Write(std::string_view("\""));
  } else {
    out.Write(JsonString(QString::fromStdString(text)));
  }
}

QByteArray Indent(int level) { return QByteArray(4 * level, ' '); }

// One answer's object in the answers array, indented as Qt indents it at that depth.
void WriteAnswerJson(const std::string& answer, const std::vector<WordPlace>& places, const std::array<QByteArray, 8>& directions,
                     StandardOutput& out) {
  static const QByteArray start = Indent(2) + "{\n" + Indent(3) + "\"answer\": ";
  static const QByteArray missing = ",\n" + Indent(3) + "\"found\": false,\n" + Indent(3) + "\"places\": [\n" + Indent(3) + "]\n" + Indent(2) + '}';
  out.Write(start);
  WriteJsonString(answer, out);
  if (places.empty()) {
    out.Write(missing);
    return;
  }
  QByteArray text = ",\n" + Indent(3) + "\"found\": true,\n" + Indent(3) + "\"places\": [\n";
  for (std::size_t p = 0; p < places.size(); ++p) {
    text += Indent(4) + "{\n" + Indent(5) + "\"cells\": [\n";
    const std::vector<GridPos>& cells = places[p].Cells;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      text += Indent(6) + "{\n" + Indent(7) + "\"col\": " + QByteArray::number(cells[c].Col) + ",\n" + Indent(7) +
              "\"row\": " + QByteArray::number(cells[c].Row) + '\n' + Indent(6) + '}';
      text += c + 1 < cells.size() ? ",\n" : "\n";
    }
    text += Indent(5) + "],\n" + Indent(5) + "\"direction\": " + directions[static_cast<std::size_t>(places[p].Direction)] + '\n' +
            Indent(4) + '}';
    text += p + 1 < places.size() ? ",\n" : "\n";
  }
  text += Indent(3) + "]\n" + Indent(2) + '}';
  out.Write(text);
}

}  // namespace

SolveCounts WriteSolveText(const BatchSearch& search, const std::vector<AnswerLine>& answers, StandardOutput& out) {
  SolveCounts counts;
  // The line of a missing answer, split around the answer, so a plain answer is written as it is.
  const QString missing = Cli::tr("%1: missing");
  const qsizetype at = missing.indexOf(QStringLiteral("%1"));
  const QByteArray before = missing.left(at).toUtf8();
  const QByteArray after = missing.mid(at + 2).toUtf8() + '\n';
  const bool plainLine = at >= 0 && Plain(before.toStdString(), false) && Plain(after.chopped(1).toStdString(), false);
  for (const AnswerLine& line : answers) {
    const std::string& answer = line.Text;
    const std::vector<WordPlace> places = search.PlacesOf(answer);
    if (!places.empty()) {
      ++counts.Found;
      out.Write(TerminalLine(FoundLine(answer, places)));
      continue;
    }
    ++counts.Missing;
    if (plainLine && Plain(answer, false)) {
      out.Write(before);
      out.Write(answer);
      out.Write(after);
    } else {
      out.Write(TerminalLine(missing.arg(QString::fromStdString(answer))));
    }
  }
  return counts;
}

SolveCounts WriteSolveJson(const QString& gridFile, const LetterGrid& grid, const BatchSearch& search,
                           const std::vector<AnswerLine>& answers, StandardOutput& out) {
  std::array<QByteArray, 8> directions;
  for (int d = 0; d < 8; ++d) directions[static_cast<std::size_t>(d)] = JsonString(DirectionName(d));
  SolveCounts counts;
  // Qt writes an object's keys in their alphabetical order: answers, found, grid, missing.
  out.Write(QByteArray("{\n") + Indent(1) + "\"answers\": [\n");
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const std::vector<WordPlace> places = search.PlacesOf(answers[i].Text);
    ++(places.empty() ? counts.Missing : counts.Found);
    WriteAnswerJson(answers[i].Text, places, directions, out);
    out.Write(std::string_view(i + 1 < answers.size() ? ",\n" : "\n"));
  }
  out.Write(Indent(1) + "],\n" + Indent(1) + "\"found\": " + QByteArray::number(counts.Found) + ",\n" + Indent(1) + "\"grid\": {\n" +
            Indent(2) + "\"cols\": " + QByteArray::number(grid.ColCount()) + ",\n" + Indent(2) + "\"file\": " + JsonString(gridFile) +
            ",\n" + Indent(2) + "\"rows\": " + QByteArray::number(grid.RowCount()) + '\n' + Indent(1) + "},\n" + Indent(1) +
            "\"missing\": " + QByteArray::number(counts.Missing) + "\n}\n");
  return counts;
}

}  // namespace glimmerset::cli
