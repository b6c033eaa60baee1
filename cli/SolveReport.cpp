// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolveReport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <algorithm>

#include "CliTexts.h"
#include "DirectionNames.h"
#include "JsonOutput.h"
#include "core/PuzzleSolution.h"

namespace glimmerset::cli {

int SolveReport::Found() const {
  return static_cast<int>(std::count_if(Answers.begin(), Answers.end(), [](const AnswerReport& a) { return a.Found; }));
}

int SolveReport::Missing() const { return static_cast<int>(Answers.size()) - Found(); }

SolveReport ReportOf(const QString& gridFile, const LetterGrid& grid, const std::vector<std::string>& answers) {
  SolveReport report{gridFile, grid.RowCount(), grid.ColCount(), {}};
  for (const AnswerPlace& solved : SolvePuzzle(grid, answers)) {
    AnswerReport answer{solved.Text, solved.Present, {}};
    if (solved.Present) {
      answer.Places = EveryPlaceOf(grid, solved.Text);
      // The place Solve marks comes first.
      const auto marked = std::find_if(answer.Places.begin(), answer.Places.end(),
                                       [&solved](const WordPlace& place) { return place.Cells == solved.Cells; });
      if (marked != answer.Places.end()) std::rotate(answer.Places.begin(), marked, marked + 1);
    }
    report.Answers.push_back(std::move(answer));
  }
  return report;
}

QJsonObject JsonOf(const SolveReport& report) {
  QJsonArray answers;
  for (const AnswerReport& answer : report.Answers) {
    QJsonArray places;
    for (const WordPlace& place : answer.Places) {
      QJsonArray cells;
      for (const GridPos& cell : place.Cells) cells.append(CellJson(cell));
      places.append(QJsonObject{{QStringLiteral("cells"), cells}, {QStringLiteral("direction"), DirectionName(place.Direction)}});
    }
    answers.append(QJsonObject{{QStringLiteral("answer"), QString::fromStdString(answer.Answer)},
                               {QStringLiteral("found"), answer.Found},
                               {QStringLiteral("places"), places}});
  }
  const QJsonObject grid{{QStringLiteral("file"), report.File}, {QStringLiteral("rows"), report.Rows}, {QStringLiteral("cols"), report.Cols}};
  return {{QStringLiteral("grid"), grid},
          {QStringLiteral("answers"), answers},
          {QStringLiteral("found"), report.Found()},
          {QStringLiteral("missing"), report.Missing()}};
}

namespace {

// Rows and columns are counted from 1 for people; JSON keeps the indexes from 0.
QString CellText(const GridPos& cell) {
  return Cli::tr("(row %1, column %2)").arg(cell.Row + 1).arg(cell.Col + 1);
}

QString PlaceText(const WordPlace& place) {
  return Cli::tr("%1 to %2, running %3")
      .arg(CellText(place.Cells.front()), CellText(place.Cells.back()), DirectionName(place.Direction));
}

}  // namespace

QStringList TextOf(const SolveReport& report) {
  QStringList lines;
  for (const AnswerReport& answer : report.Answers) {
    const QString text = QString::fromStdString(answer.Answer);
    if (answer.Places.empty()) {
      lines << Cli::tr("%1: missing").arg(text);
      continue;
    }
    QString line = Cli::tr("%1: found at %2").arg(text, PlaceText(answer.Places.front()));
    for (std::size_t i = 1; i < answer.Places.size(); ++i)
      line += Cli::tr("; also at %1").arg(PlaceText(answer.Places[i]));
    lines << line;
  }
  return lines;
}

}  // namespace glimmerset::cli
