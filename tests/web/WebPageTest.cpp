// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's content: the puzzle data it carries (with and without answer positions), that
// it needs nothing outside itself, that no text of a puzzle can break out of its data, and that
// it is written safely.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/CommandError.h"
#include "core/PuzzleModel.h"
#include "web/WebPage.h"
#include "web/WebPuzzle.h"

namespace glimmerset::web {
namespace {

// CAT across row 0, DOG down column 3 (and GOD up it, found there before row 3); COW is not in
// the grid.
PuzzleModel Puzzle(const std::vector<std::string>& answers) {
  // Rows are listed top to bottom; SetText takes the column first, then the row.
  const std::vector<std::string> rows = {"CATD", "XXXO", "XXXG", "XDOG"};
  PuzzleModel model;
  model.Grid.SetSize(4, 4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) model.Grid.SetText(c, r, std::string(1, rows[r][c]));
  model.ResetHighlights(true);
  model.GridPresent = true;
  // Each answer starts with no line colour; solving is left to MakeWebPuzzle.
  for (const std::string& answer : answers) model.Answers.push_back({answer, {}});
  model.AnswerCount = static_cast<int>(answers.size());
  return model;
}

// The data the page carries, read back the way the page reads it.
QJsonObject PageData(const QByteArray& page) {
  // The match is lazy, so it stops at the first closing script tag, and DotMatchesEverythingOption
  // lets the data span lines. If nothing matches, the check fails and an empty object is returned.
  const QRegularExpression script(QStringLiteral(R"(<script type="application/json" id="puzzles">(.*?)</script>)"),
                                  QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = script.match(QString::fromUtf8(page));
  EXPECT_TRUE(match.hasMatch());
  return QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
}

TEST(WebPuzzle, SolvesACopyAndKeepsEachAnswersEnds) {
  const PuzzleModel model = Puzzle({"CAT", "COW", "GOD", "DOG"});
  const WebPuzzle puzzle = MakeWebPuzzle(model, "Animals");
  EXPECT_EQ(puzzle.Title, "Animals");
  ASSERT_EQ(puzzle.Rows.size(), 4u);
  // Each grid cell is carried as its own string, not as one string per row.
  EXPECT_EQ(puzzle.Rows[3], (std::vector<std::string>{"X", "D", "O", "G"}));
  struct Case {
    std::string text;
    bool present;
    GridPos first, last;
    Colour colour;
  };
  // Positions are {row, column}. GOD runs up column 3 from row 2 to row 0. DOG is taken from
  // column 3, rows 0 to 2, not from row 3. Colours follow the answer's index, starting at 1; COW,
  // which is absent, still gets its colour but no ends.
  const std::vector<Case> cases = {{"CAT", true, {0, 0}, {0, 2}, HighlightFor(1)},
                                   {"COW", false, {}, {}, HighlightFor(2)},
                                   {"GOD", true, {2, 3}, {0, 3}, HighlightFor(3)},
                                   {"DOG", true, {0, 3}, {2, 3}, HighlightFor(4)}};
  ASSERT_EQ(puzzle.Answers.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].text);
    const WebAnswer& answer = puzzle.Answers[i];
    EXPECT_EQ(answer.Text, cases[i].text);
    EXPECT_EQ(answer.Present, cases[i].present);
    EXPECT_EQ(answer.Colour, cases[i].colour);
    // An absent answer has no ends; value_or compares it as a default GridPos, which is what the
    // COW case expects.
    EXPECT_EQ(answer.First.value_or(GridPos{}), cases[i].first);
    EXPECT_EQ(answer.Last.value_or(GridPos{}), cases[i].last);
  }
  // MakeWebPuzzle solves a copy of the model, so the model passed in gets no paths and no line
  // colours.
  EXPECT_FALSE(model.Paths.Get(1, 1).IsSet()) << "the model handed in is left as it was";
  EXPECT_EQ(model.Answers[0].LineColour, std::nullopt);
}

// A list far longer than any page shows (a dictionary loaded as the answer list) is listed, and
// solved, as far as the printed page lists it; the page tells how many more there are.
TEST(WebPuzzle, AListLongerThanAPageShowsIsListedAsFarAsThePrintedPage) {
  struct Case {
    std::size_t answers, listed;
  };
  // Up to kMostWebAnswers every answer is listed. One more than that lists kMostWebAnswers minus
  // one, leaving room for the line that tells the rest: with kMostWebAnswers plus 1 answers, 2 are
  // counted as more.
  for (const Case& c : {Case{4, 4}, Case{kMostWebAnswers, kMostWebAnswers}, Case{kMostWebAnswers + 1, kMostWebAnswers - 1},
                        Case{200000, kMostWebAnswers - 1}}) {
    SCOPED_TRACE(c.answers);
    std::vector<std::string> words;
    // The words alternate COW, CAT, so index 1 is always CAT, which is present even in the
    // shortest case.
    for (std::size_t i = 0; i < c.answers; ++i) words.push_back(i % 2 ? "CAT" : "COW");
    const WebPuzzle puzzle = MakeWebPuzzle(Puzzle(words), "Long");
    EXPECT_EQ(puzzle.Answers.size(), c.listed);
    EXPECT_EQ(puzzle.MoreAnswers, c.answers - c.listed);
    EXPECT_TRUE(puzzle.Answers[1].Present);
    const QJsonObject data = PageData(WebPageHtml({puzzle}, {}));
    const QJsonObject shown = data.value(QStringLiteral("puzzles")).toArray().at(0).toObject();
    EXPECT_EQ(shown.value(QStringLiteral("answers")).toArray().size(), static_cast<qsizetype>(c.listed));
    EXPECT_EQ(shown.value(QStringLiteral("more")).toInteger(), static_cast<qint64>(c.answers - c.listed));
  }
}

TEST(WebPage, CarriesThePuzzlesWithOrWithoutWhereTheAnswersLie) {
  const std::vector<WebPuzzle> puzzles = {MakeWebPuzzle(Puzzle({"CAT", "COW"}), "One"),
                                          MakeWebPuzzle(Puzzle({"GOD"}), "Two")};
  for (const bool showAnswers : {true, false}) {
    SCOPED_TRACE(showAnswers ? "with answers" : "without answers");
    WebPageOptions options;
    options.ShowAnswers = showAnswers;
    options.CreatedDate = QStringLiteral("11 December 2026");
    const QJsonObject data = PageData(WebPageHtml(puzzles, options));
    EXPECT_EQ(data.value(QStringLiteral("showAnswers")).toBool(), showAnswers);
    EXPECT_EQ(data.value(QStringLiteral("created")).toString(), QStringLiteral("11 December 2026"));
    const QJsonArray list = data.value(QStringLiteral("puzzles")).toArray();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Two"));
    const QJsonArray answers = list[0].toObject().value(QStringLiteral("answers")).toArray();
    ASSERT_EQ(answers.size(), 2);
    const QJsonObject cat = answers[0].toObject();
    EXPECT_EQ(cat.value(QStringLiteral("text")).toString(), QStringLiteral("CAT"));
    EXPECT_EQ(cat.value(QStringLiteral("colour")).toString(), QStringLiteral("#00ffff"))
        << "answer 1 is marked in 0xFFFF00: red 00, green FF, blue FF";
    EXPECT_TRUE(cat.value(QStringLiteral("present")).toBool());
    EXPECT_FALSE(answers[1].toObject().value(QStringLiteral("present")).toBool());
    // An answer not in the grid never carries a line, whether or not answers are shown.
    EXPECT_FALSE(answers[1].toObject().contains(QStringLiteral("line")));
    if (showAnswers) {
      // The line is the answer's first and last cell as {row, column} pairs.
      EXPECT_EQ(cat.value(QStringLiteral("line")).toArray(), (QJsonArray{QJsonArray{0, 0}, QJsonArray{0, 2}}));
    } else {
      // QJsonObject keeps its keys sorted, so without answers an answer carries exactly colour,
      // present and text.
      EXPECT_EQ(cat.keys(), (QStringList{QStringLiteral("colour"), QStringLiteral("present"), QStringLiteral("text")}));
    }
  }
}

TEST(WebPage, NeedsNothingFromOutsideItself) {
  const QString page = QString::fromUtf8(WebPageHtml({MakeWebPuzzle(Puzzle({"CAT"}), "One")}, {}));
  EXPECT_TRUE(page.contains(QStringLiteral("Content-Security-Policy")));
  EXPECT_TRUE(page.contains(QStringLiteral("default-src 'none'")));
  EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral(R"((src|href)\s*=)")))) << "no outside script, style, font or picture";
  EXPECT_FALSE(page.contains(QStringLiteral("@import")));
  EXPECT_FALSE(page.contains(QStringLiteral("url(")));
  // None of the template's placeholders may be left in the finished page.
  EXPECT_FALSE(page.contains(QStringLiteral("@PUZZLES@")));
  EXPECT_FALSE(page.contains(QStringLiteral("/*@STYLE@*/")));
  EXPECT_FALSE(page.contains(QStringLiteral("/*@SCRIPT@*/")));
}

TEST(WebPage, NoTextOfAPuzzleBreaksOutOfItsData) {
  // Each title holds something that could end the script, open a comment, or look like a
  // placeholder or a JSON escape.
  const std::vector<std::string> titles = {"</script><script>alert(1)</script>", "<!--", "a & b", "/*@SCRIPT@*/ @PUZZLES@",
                                           "\"quoted\" \\ back"};
  for (const std::string& title : titles) {
    SCOPED_TRACE(title);
    const QByteArray page = WebPageHtml({MakeWebPuzzle(Puzzle({"CAT"}), title)}, {});
    // Exactly two script tags must remain, the data's and the page's own, whatever the title
    // holds.
    EXPECT_EQ(page.count("<script"), 2) << "the data's script and the page's own";
    EXPECT_EQ(page.count("</script>"), 2);
    const QJsonObject data = PageData(page);
    // The title must come back through the page's JSON unchanged, byte for byte.
    EXPECT_EQ(data.value(QStringLiteral("puzzles")).toArray()[0].toObject().value(QStringLiteral("title")).toString().toStdString(),
              title);
  }
}

TEST(WebPage, IsWrittenSafely) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("page.html"));
  const std::vector<WebPuzzle> puzzles = {MakeWebPuzzle(Puzzle({"CAT"}), "One")};
  WriteWebPage(file, puzzles, {});
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The file must hold exactly the bytes that WebPageHtml builds for the same puzzles and options.
  EXPECT_EQ(written.readAll(), WebPageHtml(puzzles, {}));

  const QString missing = folder.filePath(QStringLiteral("no such folder/page.html"));
  // A path inside a folder that does not exist must raise a CommandError naming the file, not fail
  // silently.
  try {
    WriteWebPage(missing, puzzles, {});
    ADD_FAILURE() << "a page in a folder that is not there was written";
  } catch (const CommandError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file " + missing.toStdString());
  }
}

}  // namespace
}  // namespace glimmerset::web
