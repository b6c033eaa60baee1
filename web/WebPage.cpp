// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/WebPage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CommandError.h"
#include "files/SafeFile.h"

// The template lives in a resource of this static library; it must be registered, from outside
// any namespace.
static void RegisterWebTemplate() { Q_INIT_RESOURCE(web); }

namespace glimmerset::web {

namespace {

// Registers the resource on each call, then reads the whole named part; a part that is missing
// becomes a CommandError that names it.
QByteArray TemplatePart(const char* name) {
  RegisterWebTemplate();
  QFile file(QStringLiteral(":/web/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) throw CommandError(std::string("The web page template lacks ") + name);
  return file.readAll();
}

// A colour 0x00BBGGRR as the page writes it: #rrggbb.
QString CssColour(Colour colour) {
  // Worked example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33, so the result is
  // "#996633"; each channel is padded to two digits, so 0x05 becomes "05".
  const unsigned red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  return QStringLiteral("#%1%2%3").arg(red, 2, 16, QLatin1Char('0')).arg(green, 2, 16, QLatin1Char('0')).arg(blue, 2, 16, QLatin1Char('0'));
}

// A cell is written as a [row, col] pair.
QJsonArray Cell(const GridPos& pos) { return QJsonArray{pos.Row, pos.Col}; }

QJsonObject PuzzleJson(const WebPuzzle& puzzle, bool withPositions) {
  QJsonArray rows;
  for (const auto& row : puzzle.Rows) {
    QJsonArray cells;
    for (const std::string& cell : row) cells.append(QString::fromStdString(cell));
    rows.append(cells);
  }
  QJsonArray answers;
  for (const WebAnswer& answer : puzzle.Answers) {
    QJsonObject entry{{QStringLiteral("text"), QString::fromStdString(answer.Text)},
                      {QStringLiteral("colour"), CssColour(answer.Colour)},
                      {QStringLiteral("present"), answer.Present}};
    // The line is written only when positions are asked for and the answer has both ends, so a
    // page without answers holds no positions.
    if (withPositions && answer.First && answer.Last)
      entry.insert(QStringLiteral("line"), QJsonArray{Cell(*answer.First), Cell(*answer.Last)});
    answers.append(entry);
  }
  return QJsonObject{{QStringLiteral("title"), QString::fromStdString(puzzle.Title)},
                     {QStringLiteral("rows"), rows},
                     {QStringLiteral("answers"), answers},
                     {QStringLiteral("more"), static_cast<qint64>(puzzle.MoreAnswers)},
                     {QStringLiteral("small"), puzzle.SmallLetters}};
}

QJsonObject TypefaceJson(const WebTypeface& typeface) {
  QJsonArray faces;
  for (const WebFace& face : typeface.Faces)
    faces.append(QJsonObject{{QStringLiteral("weight"), face.Weight},
                             {QStringLiteral("data"), QString::fromLatin1(face.Data.toBase64())}});
  return QJsonObject{{QStringLiteral("family"), typeface.Family}, {QStringLiteral("faces"), faces}};
}

// JSON inside a script element: no character of it may close the element or start markup.
QByteArray ScriptSafe(QByteArray json) {
  json.replace("<", "\\u003c");
  json.replace(">", "\\u003e");
  json.replace("&", "\\u0026");
  return json;
}

struct Part {
  const char* mark;
  QByteArray content;
};

// Puts each part in its mark's place in the template, in one pass, so that no part's content is
// ever searched for another mark.
QByteArray Fill(const QByteArray& page, std::vector<Part> parts) {
  // These pointers into parts stay valid because the vector is not resized after this point.
  std::vector<std::pair<qsizetype, const Part*>> places;
  for (const Part& part : parts) {
    // Only the first occurrence of each mark is filled; any later copy of the mark stays in the
    // page as it is.
    const qsizetype at = page.indexOf(part.mark);
    if (at < 0) throw CommandError(std::string("The web page template lacks its mark ") + part.mark);
    places.emplace_back(at, &part);
  }
  // Sorting by position lets the copy move forward through the page exactly once.
  std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QByteArray filled;
  qsizetype from = 0;
  for (const auto& [at, part] : places) {
    filled += page.mid(from, at - from);
    filled += part->content;
    from = at + qsizetype(std::string_view(part->mark).size());
  }
  filled += page.mid(from);
  return filled;
}

}  // namespace

QByteArray WebPageHtml(const std::vector<WebPuzzle>& puzzles, const WebPageOptions& options) {
  QJsonArray list;
  for (const WebPuzzle& puzzle : puzzles) list.append(PuzzleJson(puzzle, options.ShowAnswers));
  QJsonObject data{{QStringLiteral("showAnswers"), options.ShowAnswers},
                   {QStringLiteral("created"), options.CreatedDate},
                   {QStringLiteral("puzzles"), list}};
  // With no family given, the key is left out and the page keeps its own typeface.
  if (!options.Typeface.Family.isEmpty()) data.insert(QStringLiteral("typeface"), TypefaceJson(options.Typeface));

  // The JSON is made script-safe because it goes inside the page's script; the CSS and script
  // parts are inserted as read from the template.
  return Fill(TemplatePart("play.html"), {{"/*@STYLE@*/", TemplatePart("play.css")},
                                          {"@PUZZLES@", ScriptSafe(QJsonDocument(data).toJson(QJsonDocument::Compact))},
                                          {"/*@SCRIPT@*/", TemplatePart("play.js")}});
}

void WriteWebPage(const QString& fileName, const std::vector<WebPuzzle>& puzzles, const WebPageOptions& options) {
  const QByteArray page = WebPageHtml(puzzles, options);
  // The page's bytes are handed to ReplaceFile as one string_view, with no further conversion.
  ReplaceFile(fileName, std::string_view(page.constData(), static_cast<std::size_t>(page.size())));
}

}  // namespace glimmerset::web
