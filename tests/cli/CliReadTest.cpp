// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli read: a puzzle picture read into a pair with its report, and bad inputs refused
// with their message and status 2, writing nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include "CliFolder.h"
#include "CliRun.h"
#include "picture/PuzzlePainter.h"

using namespace glimmerset::testing;

namespace {

// Each test uses a fresh temporary folder; CliFolder's Path and Write build and fill files in it.
class CliRead : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
};

// The start of a PNG file that says it is width by height pixels: enough for a reader to learn
// the size without decoding anything.
QByteArray PngHeader(quint32 width, quint32 height) {
  // The eight-byte PNG signature comes first.
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray ihdr("IHDR", 4);
  // PNG stores width and height big-endian, so both are swapped before their raw bytes are
  // appended after the chunk type.
  quint32 be[2] = {qToBigEndian(width), qToBigEndian(height)};
  ihdr.append(reinterpret_cast<const char*>(be), 8);
  ihdr.append("\x08\x02\x00\x00\x00", 5);
  // The chunk length counts only the 13 data bytes: 4 for width, 4 for height and the 5 appended
  // above.
  const quint32 length = qToBigEndian<quint32>(13);
  // Length, type with data, then four zero bytes where the chunk's CRC goes; no image data
  // follows, so only the claimed size can be read.
  png.append(reinterpret_cast<const char*>(&length), 4).append(ihdr).append(QByteArray(4, '\0'));
  return png;
}

TEST_F(CliRead, ReadsAPictureIntoAPairAndReportsIt) {
  // A 12 by 12 grid made with seed 21; "Curling Iron" holds a space and small letters to show how
  // a printed answer is stored.
  const TestPuzzle puzzle = MakeTestPuzzle(12, 12, {"LION", "TIGER", "ZEBRA", "OTTER", "Curling Iron"}, 21);
  ASSERT_TRUE(PaintPuzzle(puzzle, PictureLayout{}).save(Path("zoo.png")));
  const CliResult text = RunCli({"read", "zoo.png", "--out", "zoo"}, dir.path());
  EXPECT_TRUE(text.Status == 0 || text.Status == 1) << text.Err.toStdString();
  // The text report starts with the grid size and how many answers were found in the grid.
  EXPECT_TRUE(text.Out.startsWith("Grid: 12 rows, 12 columns\nAnswers found in the grid: 5 of 5\n")) << text.Out.toStdString();
  EXPECT_TRUE(QFile::exists(Path("zoo.glm")));
  QFile answers(Path("zoo.ans"));
  ASSERT_TRUE(answers.open(QIODevice::ReadOnly));
  // The answer file keeps list order, in capitals with the space removed, each line ended by CRLF.
  EXPECT_EQ(answers.readAll(), "LION\r\nTIGER\r\nZEBRA\r\nOTTER\r\nCURLINGIRON\r\n");

  const CliResult json = RunCli({"read", "zoo.png", "--out", "again", "--json"}, dir.path());
  const QJsonObject report = QJsonDocument::fromJson(json.Out.toUtf8()).object();
  EXPECT_EQ(report.value("rows").toInt(), 12);
  EXPECT_EQ(report.value("cols").toInt(), 12);
  EXPECT_EQ(report.value("found").toInt(), 5);
  EXPECT_EQ(report.value("missing").toInt(), 0);
  ASSERT_EQ(report.value("grid").toArray().size(), 12);
  EXPECT_EQ(report.value("grid").toArray().first().toString().toStdString(), puzzle.Grid.front());
  // The JSON keeps each answer's printed form next to the stored one.
  EXPECT_EQ(report.value("answers").toArray().at(4).toObject().value("printed").toString(), "Curling Iron");
  // The status is 1 exactly when the JSON names an uncertain cell, 0 otherwise.
  EXPECT_EQ(json.Status, report.value("uncertain").toArray().isEmpty() ? 0 : 1);

  // Without --out the reading is shown, grid and list, and nothing is written.
  const QStringList before = QDir(dir.path()).entryList(QDir::Files);
  const CliResult look = RunCli({"read", "zoo.png"}, dir.path());
  EXPECT_TRUE(look.Status == 0 || look.Status == 1) << look.Err.toStdString();
  const QStringList lines = look.Out.split(QLatin1Char('\n'));
  ASSERT_GT(lines.size(), 13) << look.Out.toStdString();
  EXPECT_EQ(lines[0].toStdString(), puzzle.Grid.front());
  EXPECT_EQ(lines[11].toStdString(), puzzle.Grid.back());
  EXPECT_EQ(lines[12], QStringLiteral("List: LION, TIGER, ZEBRA, OTTER, CURLINGIRON"));
  EXPECT_EQ(lines[13], QStringLiteral("Grid: 12 rows, 12 columns"));
  // The folder's file list is the same as before, so nothing was written.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
}

// The report for people counts rows and columns from 1, the JSON from 0: each uncertain or
// repaired cell of the JSON is named in the text one row and one column further on. Three cells
// are smudged so that the reading has some to report.
TEST_F(CliRead, TheTextCountsRowsAndColumnsFromOneAndTheJsonFromZero) {
  const TestPuzzle puzzle = MakeTestPuzzle(12, 12, {"LION", "TIGER", "ZEBRA", "OTTER", "MOUSE"}, 21);
  QImage picture = PaintPuzzle(puzzle, PictureLayout{});
  {
    // The flat page's cells are 40 pixels, the grid's corner at (80, 160).
    QPainter painter(&picture);
    // For cell (4, 7) the patch starts at x 80 + 7·40 + 8 = 368 and y 160 + 4·40 + 12 = 332 and
    // covers 24 by 14 pixels of dark grey, inside the cell over its letter.
    for (const auto& [row, col] : {std::pair{0, 0}, std::pair{4, 7}, std::pair{11, 2}})
      painter.fillRect(QRect(80 + col * 40 + 8, 160 + row * 40 + 12, 24, 14), QColor(60, 60, 60));
  }
  ASSERT_TRUE(picture.save(Path("smudged.png")));
  // The same picture is read twice, for the text and for the JSON; equal statuses show both
  // readings agree.
  const CliResult text = RunCli({"read", "smudged.png", "--out", "text"}, dir.path());
  const CliResult json = RunCli({"read", "smudged.png", "--out", "json", "--json"}, dir.path());
  ASSERT_EQ(text.Status, json.Status) << text.Err.toStdString();
  const QJsonObject report = QJsonDocument::fromJson(json.Out.toUtf8()).object();
  QStringList expected;
  // The text must name repaired cells first, then uncertain ones, in the JSON's order, each with 1
  // added to row and column.
  for (const QJsonValue& cell : report.value("repaired").toArray())
    expected << QStringLiteral("Repaired: row %1, column %2: ")
                    .arg(cell.toObject().value("row").toInt() + 1)
                    .arg(cell.toObject().value("col").toInt() + 1);
  for (const QJsonValue& cell : report.value("uncertain").toArray())
    expected << QStringLiteral("Uncertain: row %1, column %2: ")
                    .arg(cell.toObject().value("row").toInt() + 1)
                    .arg(cell.toObject().value("col").toInt() + 1);
  // Without this guard two empty lists would compare equal and the test would prove nothing.
  ASSERT_FALSE(expected.isEmpty()) << "the smudges left nothing uncertain: " << text.Out.toStdString();
  QStringList named;
  // Each named line is cut just after the colon that follows "column", keeping its ": ", so
  // "Uncertain: row 5, column 8: " is compared and whatever the line says of the letters is not.
  for (const QString& line : text.Out.split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("Repaired: ")) || line.startsWith(QStringLiteral("Uncertain: ")))
      named << line.left(line.indexOf(QLatin1Char(':'), line.indexOf(QStringLiteral("column"))) + 2);
  EXPECT_EQ(named, expected);
}

TEST_F(CliRead, BadInputIsRefusedWithItsMessageAndWritesNothing) {
  // A white 400 by 300 picture that loads as an image but holds no grid.
  QImage blank(400, 300, QImage::Format_RGB32);
  blank.fill(Qt::white);
  ASSERT_TRUE(blank.save(Path("blank.png")));
  QFile png(Path("blank.png"));
  ASSERT_TRUE(png.open(QIODevice::ReadOnly));
  // The PNG's bytes are kept so a copy cut in half can stand for a damaged file.
  const QByteArray pngBytes = png.readAll();
  {
    // The writer and painter end at the closing brace, which finishes one-page.pdf, a single page,
    // before it is read.
    QPdfWriter writer(Path("one-page.pdf"));
    QPainter painter(&writer);
    painter.drawText(100, 100, "LION");
  }
  struct Case {
    QString file;
    QStringList extra;
    QString message;
  };
  // Write returns the path it wrote to; damaged, empty, oversized and non-picture files all give
  // one message, while a blank picture, a missing page and a missing file each give their own.
  const Case cases[] = {
      {Write("list.txt", "LION\nTIGER\n"), {}, "%1 is not a picture Glimmerset can read"},
      {Write("empty.png", ""), {}, "%1 is not a picture Glimmerset can read"},
      {Write("damaged.png", pngBytes.left(pngBytes.size() / 2)), {}, "%1 is not a picture Glimmerset can read"},
      {Write("huge.png", PngHeader(10000, 10000)), {}, "%1 is not a picture Glimmerset can read"},
      {Path("blank.png"), {}, "No letter grid found in %1"},
      {Path("one-page.pdf"), {"--page", "2"}, "%1 has no page 2"},
      {Path("missing.png"), {}, "%1 does not exist"},
  };
  for (const Case& c : cases) {
    // Every case names --out out, so the checks below show that no pair was written.
    const CliResult result = RunCli(QStringList{"read", c.file, "--out", "out"} + c.extra, dir.path());
    EXPECT_EQ(result.Status, 2) << c.file.toStdString();
    // The program's message is all of standard error: what an image library said of the damage
    // stays in the verbose log.
    EXPECT_EQ(result.Err.trimmed(), c.message.arg(c.file)) << c.file.toStdString();
    EXPECT_TRUE(result.Out.isEmpty());
    EXPECT_FALSE(QFile::exists(Path("out.glm")));
    EXPECT_FALSE(QFile::exists(Path("out.ans")));
  }
  // Without --out a picture that holds no puzzle is refused all the same, and nothing is written.
  const CliResult noOut = RunCli({"read", "blank.png"}, dir.path());
  EXPECT_EQ(noOut.Status, 2);
  EXPECT_FALSE(noOut.Err.contains(QStringLiteral("--out"))) << noOut.Err.toStdString();
  EXPECT_TRUE(noOut.Out.isEmpty());
}

TEST_F(CliRead, SolveWritesThePictureWithTheAnswersRingedOnIt) {
  const TestPuzzle puzzle = MakeTestPuzzle(12, 12, {"LION", "TIGER", "ZEBRA", "OTTER"}, 21);
  PictureLayout layout;
  // The painted page is rotated, so the reading must handle a picture that is not upright.
  layout.Rotation = 9;
  const QImage painted = PaintPuzzle(puzzle, layout);
  ASSERT_TRUE(painted.save(Path("zoo.png")));
  const CliResult result = RunCli({"read", "zoo.png", "--out", "zoo", "--solve", "zoo-solved.png"}, dir.path());
  EXPECT_TRUE(result.Status == 0 || result.Status == 1) << result.Err.toStdString();
  EXPECT_TRUE(QFile::exists(Path("zoo.glm")));
  const QImage solved(Path("zoo-solved.png"));
  // The solved picture keeps the size of the picture it was read from.
  ASSERT_EQ(solved.size(), painted.size());
  // The rings are drawn in colour on the black and white page.
  long coloured = 0;
  // Every second pixel each way is sampled; a pixel counts as coloured when its strongest and
  // weakest channels differ by more than 60, which grey never does.
  for (int y = 0; y < solved.height(); y += 2)
    for (int x = 0; x < solved.width(); x += 2) {
      const QColor c = solved.pixelColor(x, y);
      coloured += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
    }
  // More than 200 coloured samples show that rings were drawn.
  EXPECT_GT(coloured, 200);

  struct Case {
    QStringList arguments;
    QString message;
  };
  // A --solve name without a picture extension is refused, and so is an existing picture without
  // --force; other.glm staying absent shows both are refused before anything is written.
  const Case refused[] = {
      {{"--solve", "solved.txt"}, "--solve needs a picture name ending in .png, .jpg, .bmp, .tif or .webp"},
      {{"--solve", "zoo-solved.png"}, "%1 exists already: give --force to replace it, or another --out"},
  };
  for (const Case& c : refused) {
    const CliResult again = RunCli(QStringList{"read", "zoo.png", "--out", "other"} + c.arguments, dir.path());
    EXPECT_EQ(again.Status, 2);
    EXPECT_EQ(again.Err.trimmed(), c.message.arg("zoo-solved.png")) << c.arguments.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(Path("other.glm")));
  }
  // With --force the existing pair and solved picture are replaced and the reading succeeds.
  const CliResult forced = RunCli({"read", "zoo.png", "--out", "zoo", "--solve", "zoo-solved.png", "--force"}, dir.path());
  EXPECT_TRUE(forced.Status == 0 || forced.Status == 1) << forced.Err.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform must be set before QGuiApplication is built, so painting, fonts and
  // images work without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication is needed by QPainter, QPdfWriter and the font handling the tests use; it is
  // built before Google Test reads its own flags.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
