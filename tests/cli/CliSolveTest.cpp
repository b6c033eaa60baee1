// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli solve: the pair forms it takes, every place of every answer, and its JSON,
// checked against the documented schema by a small validator.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <random>

#include "BoundedRun.h"
#include "CliFolder.h"
#include "CliRun.h"
#include "UniqueReadingsCheck.h"

using namespace glimmerset::testing;

namespace {

// The schema of solve --json as the manual page documents it, in a small subset of JSON Schema:
// "type" (object, array, string, integer, boolean), "properties" (every one required, no others)
// and "items".
const char* const kSolveSchema = R"({
  "type": "object",
  "properties": {
    "grid": {"type": "object", "properties": {"file": {"type": "string"}, "rows": {"type": "integer"}, "cols": {"type": "integer"}}},
    "answers": {"type": "array", "items": {"type": "object", "properties": {
      "answer": {"type": "string"},
      "found": {"type": "boolean"},
      "places": {"type": "array", "items": {"type": "object", "properties": {
        "cells": {"type": "array", "items": {"type": "object", "properties": {"row": {"type": "integer"}, "col": {"type": "integer"}}}},
        "direction": {"type": "string"}}}}}}},
    "found": {"type": "integer"},
    "missing": {"type": "integer"}
  }
})";

// What in the value does not follow the schema, one line per fault with its path.
QStringList Violations(const QJsonValue& value, const QJsonObject& schema, const QString& path = QStringLiteral("$")) {
  const QString type = schema.value(QStringLiteral("type")).toString();
  const bool typeOk = (type == QLatin1String("object") && value.isObject()) || (type == QLatin1String("array") && value.isArray()) ||
                      (type == QLatin1String("string") && value.isString()) || (type == QLatin1String("boolean") && value.isBool()) ||
                      (type == QLatin1String("integer") && value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger()));
  if (!typeOk) return {path + QStringLiteral(": not ") + type};
  QStringList faults;
  if (type == QLatin1String("object")) {
    const QJsonObject properties = schema.value(QStringLiteral("properties")).toObject();
    const QJsonObject object = value.toObject();
    for (auto it = properties.begin(); it != properties.end(); ++it)
      if (!object.contains(it.key()))
        faults << path + QStringLiteral(".") + it.key() + QStringLiteral(": missing");
      else
        faults << Violations(object.value(it.key()), it.value().toObject(), path + QStringLiteral(".") + it.key());
    for (auto it = object.begin(); it != object.end(); ++it)
      if (!properties.contains(it.key())) faults << path + QStringLiteral(".") + it.key() + QStringLiteral(": not in the schema");
  }
  if (type == QLatin1String("array")) {
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i)
      faults << Violations(array[i], schema.value(QStringLiteral("items")).toObject(), path + QStringLiteral("[%1]").arg(i));
  }
  return faults;
}

TEST(SchemaValidator, FindsTheFaultsItIsMeantFor) {
  const QJsonObject schema = QJsonDocument::fromJson(kSolveSchema).object();
  ASSERT_FALSE(schema.isEmpty());
  const QJsonObject good = QJsonDocument::fromJson(R"({"grid": {"file": "p.glm", "rows": 2, "cols": 3},
      "answers": [{"answer": "CAT", "found": true, "places": [{"cells": [{"row": 0, "col": 0}], "direction": "right"}]}],
      "found": 1, "missing": 0})").object();
  EXPECT_EQ(Violations(good, schema), QStringList());
  const QJsonObject bare = QJsonDocument::fromJson(R"({"grid": "p.glm", "answers": [{"answer": "CAT", "found": true,
      "cells": [[0, 0]]}], "found": 1, "missing": 0.5})").object();
  EXPECT_EQ(Violations(bare, schema), (QStringList{"$.answers[0].places: missing", "$.answers[0].cells: not in the schema",
                                                   "$.grid: not object", "$.missing: not integer"}));
}

// The grid's rows, in grid file form.
QByteArray GridFile(const std::vector<std::string>& rows) {
  QByteArray text = QByteArray::number(static_cast<int>(rows.size())) + "\r\n" + QByteArray::number(static_cast<int>(rows[0].size())) + "\r\n";
  for (const std::string& row : rows) {
    for (const char letter : row) text += QByteArray(1, letter) + "\r\n";
    text += "\r\n";
  }
  for (std::size_t c = 0; c <= rows[0].size(); ++c) text += "\r\n";
  return text;
}

class CliSolve : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Write(QStringLiteral("p.glm"), GridFile(rows));
    Write(QStringLiteral("p.ans"), "CAT\r\nZZZ\r\nTA\r\nDOG\r\n");
    Write(QStringLiteral("other.ans"), "TAC\r\n");
    Write(QStringLiteral("words.txt"), "cat, dog\n");
  }

  // CAT twice (right from row 0, left along row 1), ZZZ twice along row 2 (read either way on the
  // same cells it counts once), TA four times, DOG nowhere.
  const std::vector<std::string> rows = {"CATX", "TACY", "ZZZZ"};
};

TEST_F(CliSolve, TheJsonFollowsItsSchemaAndListsEveryPlace) {
  const CliResult solved = Run({"solve", "p", "--json"});
  EXPECT_EQ(solved.Status, 1) << solved.Err.toStdString();
  const QJsonDocument document = QJsonDocument::fromJson(solved.Out.toUtf8());
  ASSERT_TRUE(document.isObject()) << solved.Out.toStdString();
  EXPECT_EQ(Violations(document.object(), QJsonDocument::fromJson(kSolveSchema).object()), QStringList());

  const QJsonObject report = document.object();
  EXPECT_EQ(report.value("grid").toObject(), (QJsonObject{{"file", "p.glm"}, {"rows", 3}, {"cols", 4}}));
  EXPECT_EQ(report.value("found").toInt(), 3);
  EXPECT_EQ(report.value("missing").toInt(), 1);
  const std::map<QString, std::pair<int, int>> steps = {{"right", {0, 1}},  {"down-right", {1, 1}}, {"down", {1, 0}},
                                                        {"down-left", {1, -1}}, {"left", {0, -1}}, {"up-left", {-1, -1}},
                                                        {"up", {-1, 0}},     {"up-right", {-1, 1}}};
  for (const QJsonValue& entry : report.value("answers").toArray()) {
    const QJsonObject answer = entry.toObject();
    const std::string word = answer.value("answer").toString().toStdString();
    SCOPED_TRACE(word);
    const QJsonArray places = answer.value("places").toArray();
    EXPECT_EQ(answer.value("found").toBool(), !places.isEmpty());
    // every place, each once, as an independent count over the eight directions has them
    EXPECT_EQ(places.size(), PlacesOf(rows, word));
    for (const QJsonValue& place : places) {
      const QJsonArray cells = place.toObject().value("cells").toArray();
      const auto step = steps.at(place.toObject().value("direction").toString());
      ASSERT_EQ(cells.size(), static_cast<qsizetype>(word.size()));
      for (qsizetype k = 0; k < cells.size(); ++k) {
        const int row = cells[k].toObject().value("row").toInt(), col = cells[k].toObject().value("col").toInt();
        EXPECT_EQ(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)], word[static_cast<std::size_t>(k)]);
        EXPECT_EQ(row, cells[0].toObject().value("row").toInt() + k * step.first);
        EXPECT_EQ(col, cells[0].toObject().value("col").toInt() + k * step.second);
      }
    }
  }
}

TEST_F(CliSolve, TheTextSaysWhichNumberIsTheRowAndNamesEveryPlace) {
  const CliResult solved = Run({"solve", "p.glm"});
  EXPECT_EQ(solved.Status, 1);
  const QStringList lines = solved.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4) << solved.Out.toStdString();
  // The first place is the one Solve marks: read from the first letter before from the last.
  // Rows and columns are counted from 1, as people count them.
  EXPECT_EQ(lines[0], QStringLiteral("CAT: found at (row 1, column 1) to (row 1, column 3), running right; "
                                     "also at (row 2, column 3) to (row 2, column 1), running left"));
  EXPECT_EQ(lines[1], QStringLiteral("ZZZ: found at (row 3, column 1) to (row 3, column 3), running right; "
                                     "also at (row 3, column 2) to (row 3, column 4), running right"));
  EXPECT_EQ(lines[2].count(QStringLiteral("also at")), 3) << lines[2].toStdString();
  EXPECT_EQ(lines[3], QStringLiteral("DOG: missing"));
}

TEST_F(CliSolve, ThePairFormsNameTheSamePuzzle) {
  const QString expected = Run({"solve", "p.glm", "p.ans"}).Out;
  ASSERT_FALSE(expected.isEmpty());
  const struct {
    QStringList arguments;
    QString out;  // empty: the same as p.glm p.ans
    int status;
  } cases[] = {
      {{"solve", "p"}, {}, 1},
      {{"solve", "p.ans"}, {}, 1},
      {{"solve", "p.glm"}, {}, 1},
      {{"solve", "./p.glm", "p.ans"}, {}, 1},
      // a grid with the answer list of another name, or a word list
      {{"solve", "p.glm", "other.ans"}, "TAC: found at (row 2, column 1) to (row 2, column 3), running right; "
                                        "also at (row 1, column 3) to (row 1, column 1), running left\n", 0},
      {{"solve", "p.glm", "words.txt"}, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.Status, c.status) << result.Err.toStdString();
    if (c.arguments.contains(QStringLiteral("words.txt")))
      EXPECT_TRUE(result.Out.startsWith(QStringLiteral("CAT: found at (row 1, column 1)")) && result.Out.contains(QStringLiteral("DOG: missing")))
          << result.Out.toStdString();
    else
      EXPECT_EQ(result.Out, c.out.isEmpty() ? expected : c.out);
  }
  // the word list from standard input
  const CliResult piped = Run({"solve", "p.glm", "-"}, "tac\n");
  EXPECT_EQ(piped.Status, 0) << piped.Err.toStdString();
  EXPECT_TRUE(piped.Out.startsWith(QStringLiteral("TAC: found at"))) << piped.Out.toStdString();
}

// A write that standard output refuses (here a full disk) is an error that names standard output
// and the reason, with status 1, in text and in JSON alike.
TEST_F(CliSolve, AWriteErrorOnStandardOutputIsAnError) {
  const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
  for (const QStringList& arguments : {QStringList{"solve", "p"}, QStringList{"solve", "p", "--json"}}) {
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    QProcess cli;
    cli.setWorkingDirectory(dir.path());
    cli.setStandardOutputFile(QStringLiteral("/dev/full"));
    cli.start(QStringLiteral(GLIMMERSET_CLI), arguments);
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(cli.readAllStandardError()), QStringLiteral("Cannot write to standard output: %1\n").arg(noSpace));
  }
}

// The report is written as the answers are looked up: a list whose JSON runs to some 70 MB (every
// place of 10,000 two-letter answers on a 40 by 40 grid) is reported within 100 MB of memory, set as
// a limit on the process (where the sanitizers allow), and text and JSON agree on what is missing.
TEST_F(CliSolve, AReportFarLargerThanItsMemoryIsWrittenAsItGoes) {
  Write(QStringLiteral("few.txt"), "CAT\nDOG\nBIRD\nFISH\n");
  ASSERT_EQ(Run({"make", "few.txt", "--out", "big", "--size", "40", "--seed", "1"}).Status, 0);
  std::mt19937 random(32);
  QByteArray words;
  constexpr int kAnswers = 10000;
  for (int i = 0; i < kAnswers; ++i) {
    words += static_cast<char>('A' + random() % 26);
    words += static_cast<char>('A' + random() % 26);
    words += '\n';
  }
  Write(QStringLiteral("big.ans"), words);
  const QByteArray folder = QFile::encodeName(dir.path());
  const auto solve = [&folder](const QByteArray& option) {
    return RunBounded("/bin/sh", {"-c", "exec \"$0\" solve big $1 > big.out", GLIMMERSET_CLI, option}, folder, folder, 60, 100 << 20);
  };

  const BoundedResult text = solve({});
  EXPECT_EQ(text.Signal, 0) << ::strsignal(text.Signal);
  EXPECT_EQ(text.Err, QByteArray());
  const QByteArray lines = Read(QStringLiteral("big.out"));
  EXPECT_GT(lines.size(), 10'000'000);
  EXPECT_EQ(lines.count('\n'), kAnswers);
  const qsizetype missing = lines.count(": missing\n");
  EXPECT_EQ(text.Status, missing == 0 ? 0 : 1);

  const BoundedResult json = solve("--json");
  EXPECT_EQ(json.Signal, 0) << ::strsignal(json.Signal);
  EXPECT_EQ(json.Err, QByteArray());
  EXPECT_EQ(json.Status, text.Status);
  const QByteArray report = Read(QStringLiteral("big.out"));
  EXPECT_GT(report.size(), 50'000'000);
  EXPECT_EQ(report.count("\"answer\": "), kAnswers);
  EXPECT_TRUE(report.endsWith("    \"missing\": " + QByteArray::number(missing) + "\n}\n")) << report.right(200).toStdString();
}

}  // namespace
