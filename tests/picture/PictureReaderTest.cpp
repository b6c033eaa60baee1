// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture reader on pictures made at test time: the main layouts (print around the grid, lists
// numbered, with boxes or as a paragraph, a page turned far, small letters, other alphabets) read
// back to the exact grid and list, a damaged letter of an answer is repaired by the check against
// the list while a word the grid lacks stays as printed, a picture without a grid and files that
// are no pictures are refused, and a reading can be stopped.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <random>
#include <thread>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "PuzzlePainter.h"
#include "picture/PictureError.h"
#include "picture/PictureReader.h"

using namespace glimmerset;
using namespace glimmerset::picture;
using namespace glimmerset::testing;

namespace {

const std::vector<std::string> kAnimalsAndPhrases{"LION", "TIGER", "ZEBRA", "GIRAFFE", "MONKEY", "Curling Iron", "OTTER", "New Mexico", "BADGER"};

std::vector<std::string> Rows(const PuzzleReading& reading) { return reading.GridLines(); }

struct LayoutCase {
  const char* name;
  PictureLayout layout;
  int rows, cols;
};

class PictureLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PictureLayouts, ReadBackExactly) {
  const LayoutCase& c = GetParam();
  const TestPuzzle puzzle = MakeTestPuzzle(c.rows, c.cols, kAnimalsAndPhrases, 7);
  const QImage picture = PaintPuzzle(puzzle, c.layout);
  const PuzzleReading reading = ReadPuzzleImage(picture, QString::fromLatin1(c.name));
  ASSERT_EQ(reading.Rows, c.rows);
  ASSERT_EQ(reading.Cols, c.cols);
  EXPECT_EQ(Rows(reading), puzzle.Grid);
  if (c.layout.List == ListPlace::None)
    EXPECT_TRUE(reading.Answers.empty());
  else
    EXPECT_EQ(reading.Answers, puzzle.Answers);
  EXPECT_EQ(reading.FoundCount(), static_cast<int>(reading.Answers.size()));
}

PictureLayout With(auto change) {
  PictureLayout layout;
  change(layout);
  return layout;
}

auto LayoutName(const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); }

INSTANTIATE_TEST_SUITE_P(
    Layouts, PictureLayouts,
    ::testing::Values(LayoutCase{"plain", PictureLayout{}, 12, 12},
                      LayoutCase{"ruled", With([](PictureLayout& l) { l.RuledCells = true; }), 12, 14},
                      LayoutCase{"below", With([](PictureLayout& l) { l.List = ListPlace::Below, l.ListColumns = 3; }), 14, 12},
                      LayoutCase{"beside2", With([](PictureLayout& l) { l.ListColumns = 2; }), 10, 13},
                      LayoutCase{"nolist", With([](PictureLayout& l) { l.List = ListPlace::None; }), 9, 9},
                      LayoutCase{"rotated", With([](PictureLayout& l) { l.Rotation = 9; }), 12, 12},
                      LayoutCase{"photo", With([](PictureLayout& l) { l.Perspective = true, l.RuledCells = true; }), 12, 12},
                      LayoutCase{"small", With([](PictureLayout& l) { l.SmallLetters = true; }), 12, 12},
                      // Print around the grid that is no part of it.
                      LayoutCase{"instructions",
                                 With([](PictureLayout& l) {
                                   l.Instructions = QStringLiteral("Find the words hidden below. Words go in every direction.");
                                 }),
                                 12, 12},
                      LayoutCase{"closeruled", With([](PictureLayout& l) { l.RuledCells = true, l.ListGap = 0.3; }), 12, 13},
                      // Lists as they are printed.
                      LayoutCase{"numbered", With([](PictureLayout& l) { l.Style = ListStyle::Numbered; }), 12, 12},
                      LayoutCase{"checkboxes", With([](PictureLayout& l) { l.Style = ListStyle::CheckBoxes; }), 12, 12},
                      LayoutCase{"paragraph", With([](PictureLayout& l) { l.List = ListPlace::Below, l.Style = ListStyle::Paragraph; }), 12, 14},
                      LayoutCase{"turned40", With([](PictureLayout& l) { l.Rotation = 40; }), 11, 11},
                      // Thin pale grid letters on a page whose title and list are black.
                      LayoutCase{"pale", With([](PictureLayout& l) {
                                   l.Family = QStringLiteral("FreeMono"), l.GridPrint = QColor(170, 150, 205), l.CellPixels = 36;
                                 }), 14, 14},
                      // A game's dark screen with its controls below the list.
                      LayoutCase{"darkscreen", With([](PictureLayout& l) { l.DarkScreen = true, l.List = ListPlace::Below, l.ListColumns = 3; }), 12, 12},
                      // ... photographed lying on a light table.
                      LayoutCase{"darkscreenontable", With([](PictureLayout& l) {
                                   l.DarkScreen = true, l.DarkTiles = true, l.List = ListPlace::Below, l.ListColumns = 3;
                                   l.Table = QColor(205, 205, 200), l.Rotation = 3;
                                 }), 12, 12},
                      // ... with white letters on mid-blue tiles, lighter than the screen.
                      LayoutCase{"midtiles", With([](PictureLayout& l) {
                                   l.DarkScreen = true, l.Tiles = QColor(92, 107, 192), l.List = ListPlace::Below, l.ListColumns = 3;
                                 }), 12, 12},
                      // Thin grey letters on pale teal tiles, a little darker than the page.
                      LayoutCase{"paletiles", With([](PictureLayout& l) {
                                   l.Family = QStringLiteral("FreeMono"), l.PaleTiles = QColor(160, 220, 205), l.GridPrint = QColor(80, 80, 80);
                                 }), 12, 12}),
    LayoutName);

// A letter of an answer gone from the print is not read at all; the check against the list
// fills it in and reports the repair.
TEST(PictureReader, SelfCheckRepairsADamagedLetterOfAnAnswer) {
  const TestPuzzle puzzle = MakeTestPuzzle(12, 12, kAnimalsAndPhrases, 11);
  LetterGrid grid(12, 12);
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 12; ++c) grid.SetText(c, r, std::string(1, puzzle.Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
  const AnswerPlace zebra = SolvePuzzle(grid, {"ZEBRA"}).front();
  ASSERT_TRUE(zebra.Present);
  const GridPos damaged = zebra.Cells[2];  // the B
  struct Case {
    const char* name;
    double keptAbove;  // the share of the cell from its top left as printed
  };
  // A letter worn away only in part is repaired only where the recognizer's second guess is the
  // letter the list wants (the check's own tests hold that rule); one gone from the print is
  // filled in.
  for (const Case& c : {Case{"gone", 0.0}}) {
    const PictureLayout layout;
    QImage picture = PaintFlatPuzzle(puzzle, layout);
    const int cell = layout.CellPixels, left = 2 * cell + damaged.Col * cell, top = 4 * cell + damaged.Row * cell;
    QPainter(&picture).fillRect(QRect(left + 2, top + static_cast<int>(c.keptAbove * cell), cell - 4, cell - 2 - static_cast<int>(c.keptAbove * cell)),
                                Qt::white);
    const PuzzleReading reading = ReadPuzzleImage(picture, QString::fromLatin1(c.name));
    EXPECT_EQ(reading.GridLines(), puzzle.Grid) << c.name;
    EXPECT_EQ(reading.FoundCount(), static_cast<int>(puzzle.Answers.size())) << c.name;
    const auto repair = std::find_if(reading.Repairs.begin(), reading.Repairs.end(),
                                     [&](const CellRepair& r) { return r.Row == damaged.Row && r.Col == damaged.Col; });
    ASSERT_NE(repair, reading.Repairs.end()) << c.name;
    EXPECT_EQ(repair->Taken, 'B') << c.name;
    EXPECT_NE(repair->Read, 'B') << c.name;
  }
}

// A printed word the grid does not hold is kept as printed and reported missing; nothing of the
// grid is changed to make it fit.
TEST(PictureReader, AListWordTheGridLacksStaysAsPrinted) {
  std::vector<std::string> printed = kAnimalsAndPhrases;
  printed.push_back("SANDPIPER");
  const TestPuzzle puzzle = MakeTestPuzzle(12, 12, printed, 7, std::string(kGridAlphabet), {"SANDPIPER"});
  const PuzzleReading reading = ReadPuzzleImage(PaintPuzzle(puzzle, PictureLayout{}), QStringLiteral("lacks"));
  EXPECT_EQ(reading.GridLines(), puzzle.Grid);
  ASSERT_EQ(reading.Answers, puzzle.Answers);
  ASSERT_EQ(reading.Found.size(), printed.size());
  EXPECT_FALSE(reading.Found.back());
  EXPECT_EQ(reading.FoundCount(), static_cast<int>(printed.size()) - 1);
  EXPECT_TRUE(reading.Repairs.empty());
}

// A game's word buttons close below its grid, one lattice step down, are no row of it.
TEST(PictureReader, WordButtonsBelowTheGridAreNoRow) {
  const TestPuzzle puzzle = MakeTestPuzzle(10, 10, {"LION", "TIGER", "ZEBRA", "OTTER", "BADGER"}, 5);
  PictureLayout layout;
  layout.List = ListPlace::None;
  QImage picture = PaintFlatPuzzle(puzzle, layout);
  const int cell = layout.CellPixels, left = 2 * cell, below = 4 * cell + 10 * cell + cell / 6;
  picture = picture.copy(0, 0, picture.width(), below + 2 * cell);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font(layout.Family);
  font.setPixelSize(cell * 9 / 20);
  font.setBold(true);
  painter.setFont(font);
  const QStringList words{QStringLiteral("LION"), QStringLiteral("TIGER"), QStringLiteral("ZEBRA")};
  for (int i = 0; i < words.size(); ++i) {
    const QRect button(left + i * 10 * cell / 3 + cell / 8, below, 10 * cell / 3 - cell / 4, cell * 4 / 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(25, 100, 200));
    painter.drawRoundedRect(button, button.height() / 2, button.height() / 2);
    painter.setPen(Qt::white);
    painter.drawText(button, Qt::AlignCenter, words[i]);
  }
  painter.end();
  const PuzzleReading reading = ReadPuzzleImage(picture, QStringLiteral("buttons"));
  EXPECT_EQ(reading.Rows, 10);
  EXPECT_EQ(reading.Cols, 10);
  EXPECT_EQ(reading.GridLines(), puzzle.Grid);
}

// In a grid printed in small letters the bars are l, the dotted bars i.
TEST(PictureReader, ReadsAGridOfSmallLettersWithItsBars) {
  const TestPuzzle puzzle = MakeTestPuzzle(11, 11, {"LILY", "LLAMA", "HILL", "BELL", "IGLOO", "LIMIT", "VILLA"}, 9);
  PictureLayout layout;
  layout.SmallLetters = true;
  const PuzzleReading reading = ReadPuzzleImage(PaintPuzzle(puzzle, layout), QStringLiteral("bars"));
  EXPECT_EQ(reading.GridLines(), puzzle.Grid);
  EXPECT_EQ(reading.Answers, puzzle.Answers);
}

// A German puzzle: its grid and list keep their umlauts, whether the language is given or guessed
// from the list.
TEST(PictureReader, ReadsAGermanPuzzleWithItsUmlauts) {
  const TestPuzzle puzzle = MakeTestPuzzle(12, 12, {"ÄPFEL", "KÄSE", "MÖHRE", "BRÜCKE", "SCHLÜSSEL", "MÜHLE", "VÖGEL", "KÖNIG"}, 4,
                                           "ABCDEFGHIKLMNOPRSTUVWZÄÖÜ");
  const QImage picture = PaintPuzzle(puzzle, PictureLayout{});
  for (const QString& language : {QStringLiteral("de"), QString()}) {
    ReadControl control;
    control.Language = language;
    const PuzzleReading reading = ReadPuzzleImage(picture, QStringLiteral("german"), control);
    EXPECT_EQ(reading.Language, QStringLiteral("de")) << language.toStdString();
    EXPECT_EQ(reading.GridLines(), puzzle.Grid) << language.toStdString();
    EXPECT_EQ(reading.Answers, puzzle.Answers) << language.toStdString();
    EXPECT_EQ(reading.FoundCount(), static_cast<int>(puzzle.Answers.size())) << language.toStdString();
  }
}

TEST(PictureReader, RefusesALanguageItDoesNotRead) {
  ReadControl control;
  control.Language = QStringLiteral("tlh");
  const QImage picture = PaintPuzzle(MakeTestPuzzle(9, 9, kAnimalsAndPhrases, 2), PictureLayout{});
  try {
    ReadPuzzleImage(picture, QStringLiteral("klingon"), control);
    ADD_FAILURE() << "read in an unknown language";
  } catch (const PictureError& error) {
    EXPECT_EQ(error.Text, QStringLiteral("tlh is not a language Glimmerset reads (it reads en, de, fr, es, el, ru)"));
  }
}

TEST(PictureReader, RefusesWhatIsNoPuzzlePicture) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  QImage blank(600, 400, QImage::Format_RGB32);
  blank.fill(Qt::white);
  const QString blankFile = dir.filePath(QStringLiteral("blank.png"));
  ASSERT_TRUE(blank.save(blankFile));
  QFile png(blankFile);
  ASSERT_TRUE(png.open(QIODevice::ReadOnly));
  const QByteArray pngBytes = png.readAll();
  struct Case {
    QString file;
    QString message;
  };
  const QString text = write(QStringLiteral("list.txt"), "LION\nTIGER\n");
  const QString empty = write(QStringLiteral("empty.png"), "");
  const QString damaged = write(QStringLiteral("damaged.png"), pngBytes.left(pngBytes.size() / 2));
  const Case cases[] = {
      {text, text + QStringLiteral(" is not a picture Glimmerset can read")},
      {empty, empty + QStringLiteral(" is not a picture Glimmerset can read")},
      {damaged, damaged + QStringLiteral(" is not a picture Glimmerset can read")},
      {blankFile, QStringLiteral("No letter grid found in ") + blankFile},
      {dir.filePath(QStringLiteral("missing.png")), dir.filePath(QStringLiteral("missing.png")) + QStringLiteral(" does not exist")},
  };
  for (const Case& c : cases) {
    try {
      ReadPuzzlePicture(c.file);
      ADD_FAILURE() << c.file.toStdString() << " was read";
    } catch (const PictureError& error) {
      EXPECT_EQ(error.Text, c.message);
    }
  }
}

TEST(PictureReader, ReadsAPdfPageAndRefusesAPageItDoesNotHave) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const TestPuzzle puzzle = MakeTestPuzzle(10, 10, kAnimalsAndPhrases, 3);
  const QImage picture = PaintPuzzle(puzzle, PictureLayout{});
  const QString pdf = dir.filePath(QStringLiteral("puzzle.pdf"));
  {
    QPdfWriter writer(pdf);
    writer.setResolution(150);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawImage(QRect(0, 0, picture.width(), picture.height()), picture);
  }
  const PuzzleReading reading = ReadPuzzlePicture(pdf, 1);
  EXPECT_EQ(reading.GridLines(), puzzle.Grid);
  EXPECT_EQ(reading.Answers, puzzle.Answers);
  try {
    ReadPuzzlePicture(pdf, 2);
    ADD_FAILURE() << "page 2 was read";
  } catch (const PictureError& error) {
    EXPECT_EQ(error.Text, pdf + QStringLiteral(" has no page 2"));
  }
}

TEST(PictureReader, StopsWhenCancelledAndReportsProgress) {
  const TestPuzzle puzzle = MakeTestPuzzle(10, 10, kAnimalsAndPhrases, 5);
  const QImage picture = PaintPuzzle(puzzle, PictureLayout{});
  std::vector<int> steps;
  ReadControl control;
  control.Progress = [&](int percent) { steps.push_back(percent); };
  control.Cancelled = [&] { return !steps.empty() && steps.back() >= 40; };
  EXPECT_THROW(ReadPuzzleImage(picture, QStringLiteral("stopped"), control), ReadCancelled);
  ASSERT_FALSE(steps.empty());
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
  EXPECT_LT(steps.back(), 100);
}

}  // namespace

namespace {

// The picture as a scanner gives it: a little turned, grey, specked and halved in size.
QImage Scanned(const QImage& page, unsigned seed) {
  QImage turned(page.width() + 80, page.height() + 80, QImage::Format_RGB32);
  turned.fill(Qt::white);
  {
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(turned.width() / 2.0, turned.height() / 2.0);
    painter.rotate(1.2);
    painter.drawImage(-page.width() / 2, -page.height() / 2, page);
  }
  QImage grey = turned.convertToFormat(QImage::Format_Grayscale8).scaled(turned.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  std::mt19937 random(seed);
  for (int k = 0; k < grey.width() * grey.height() / 400; ++k)
    grey.setPixel(static_cast<int>(random() % static_cast<unsigned>(grey.width())), static_cast<int>(random() % static_cast<unsigned>(grey.height())), 0);
  return grey;
}

struct PageCase {
  const char* name;
  std::vector<std::string> words;
  std::string alphabet;
  std::function<void(PictureLayout&)> look;
  QString language;  // given, or empty to be guessed
  bool scanned = false;
};

}  // namespace

// Reads each page and expects the exact grid and list.
void ExpectReadBack(const PageCase& c) {
  SCOPED_TRACE(c.name);
  const TestPuzzle puzzle = MakeTestPuzzle(11, 11, c.words, 5, c.alphabet);
  PictureLayout layout;
  c.look(layout);
  QImage picture = PaintPuzzle(puzzle, layout);
  if (c.scanned) picture = Scanned(picture, 3);
  ReadControl control;
  control.Language = c.language;
  const PuzzleReading reading = ReadPuzzleImage(picture, QString::fromUtf8(c.name), control);
  EXPECT_EQ(reading.GridLines(), puzzle.Grid);
  EXPECT_EQ(reading.Answers, puzzle.Answers);
}

// Pages the recognizer reads in alphabets of every kind, a grid of three round letters
// photographed, a serif worksheet with its letters boxed and small letters scanned: each read
// back to the exact grid and list.
TEST(PictureReader, ReadsPagesOfEveryAlphabetAndKind) {
  const PageCase cases[] = {
      {"D, G and O only, photographed", {"DOG", "GOD", "GOOD", "DODO", "GOGO"}, "DGO",
       [](PictureLayout& l) { l.Perspective = true; }, {}},
      {"Greek", {"ΗΛΙΟΣ", "ΘΑΛΑΣΣΑ", "ΒΟΥΝΟ", "ΨΑΡΙ", "ΔΕΝΤΡΟ", "ΟΥΡΑΝΟΣ"}, "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", [](PictureLayout&) {},
       QStringLiteral("el")},
      {"Russian", {"СОЛНЦЕ", "МОРЕ", "ГОРА", "РЫБА", "ДЕРЕВО", "ЖУРАВЛЬ"}, "АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЫЭЮЯ", [](PictureLayout&) {},
       QStringLiteral("ru")},
      // Its language guessed: ẞ, which this face draws like the small ß, is a German letter.
      {"German with the capital sharp s", {"STRAẞE", "FUẞBALL", "GRÜẞE", "MAẞ", "KÄSE", "BRÜCKE"}, "ABDEFGHIKLMNORSTUWÄÖÜẞ",
       [](PictureLayout&) {}, {}},
      {"serif worksheet, boxed", kAnimalsAndPhrases, std::string(kGridAlphabet),
       [](PictureLayout& l) { l.Family = QStringLiteral("Liberation Serif"), l.RuledCells = true; }, {}},
      // Scanned at about 130 dpi: the small letters 12 pixels high, the page thick with dust.
      {"small monospace letters, scanned", kAnimalsAndPhrases, std::string(kGridAlphabet),
       [](PictureLayout& l) { l.Family = QStringLiteral("DejaVu Sans Mono"), l.SmallLetters = true, l.CellPixels = 80; }, {}, true},
  };
  for (const PageCase& c : cases) ExpectReadBack(c);
}

// A page curled as it lies open in a book: its rows bend into arcs, sagging most in the middle,
// and its columns lean out towards the edges. The grid is flattened and read exactly.
TEST(PictureReader, ReadsACurledPage) {
  const TestPuzzle puzzle = MakeTestPuzzle(15, 15, kAnimalsAndPhrases, 13);
  const QImage page = PaintPuzzle(puzzle, PictureLayout{}).convertToFormat(QImage::Format_Grayscale8);
  for (const double sag : {0.6, 1.2, 1.5}) {
    SCOPED_TRACE(sag);
    // The point of the page each pixel of the picture shows: a row sags by sag letter cells in
    // the middle of the page, less towards its sides.
    QImage curled(page.size(), QImage::Format_Grayscale8);
    const double middle = page.width() / 2.0, cell = PictureLayout{}.CellPixels;
    for (int y = 0; y < curled.height(); ++y) {
      uchar* line = curled.scanLine(y);
      for (int x = 0; x < curled.width(); ++x) {
        const double across = (x - middle) / middle;
        const double sy = y - sag * cell * (1 - across * across) * (0.5 + 0.5 * y / curled.height());
        const double sx = x + 0.15 * sag * cell * across * across * across;
        const int px = static_cast<int>(std::lround(sx)), py = static_cast<int>(std::lround(sy));
        line[x] = px >= 0 && py >= 0 && px < page.width() && py < page.height() ? page.constScanLine(py)[px] : 255;
      }
    }
    const PuzzleReading reading = ReadPuzzleImage(curled, QStringLiteral("curled"));
    EXPECT_EQ(reading.GridLines(), puzzle.Grid);
    EXPECT_EQ(reading.Answers, puzzle.Answers);
  }
}

// A page photographed in dim light on a dark table, the table most of the picture and the
// page darker than middle grey: the page is paper, not the letters of a dark screen, and so is
// the print around the grid, even where the paper is darker still than a dark screen's ground;
// the table's grain is no print either.
TEST(PictureReader, ReadsAPageInDimLightOnADarkTable) {
  const TestPuzzle puzzle = MakeTestPuzzle(11, 11, kAnimalsAndPhrases, 5);
  const QImage page = PaintPuzzle(puzzle, PictureLayout{}).convertToFormat(QImage::Format_Grayscale8);
  struct Case {
    int paper;  // the paper's grey
    int grain;  // how far the table's grey strays
  };
  for (const Case c : {Case{118, 0}, Case{100, 0}, Case{100, 25}}) {
    SCOPED_TRACE(c.paper);
    SCOPED_TRACE(c.grain);
    const int paper = c.paper;
    // The table's grain: blotches a few pixels wide.
    QImage grain(page.width() * 5 / 8, page.height() * 5 / 8, QImage::Format_Grayscale8);
    std::mt19937 random(9);
    for (int y = 0; y < grain.height(); ++y)
      for (int x = 0; x < grain.width(); ++x)
        grain.scanLine(y)[x] = static_cast<uchar>(28 + (c.grain ? static_cast<int>(random() % (2 * c.grain + 1)) - c.grain : 0));
    QImage photo = grain.scaled(page.width() * 5 / 2, page.height() * 5 / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < page.height(); ++y) {
      const uchar* from = page.constScanLine(y);
      uchar* to = photo.scanLine(y + page.height() / 2) + page.width() / 2;
      for (int x = 0; x < page.width(); ++x) to[x] = static_cast<uchar>(18 + from[x] * (paper - 18) / 255);
    }
    const PuzzleReading reading = ReadPuzzleImage(photo, QStringLiteral("dim"), ReadControl());
    EXPECT_EQ(reading.GridLines(), puzzle.Grid);
    EXPECT_EQ(reading.Answers, puzzle.Answers);
  }
}

// A page photographed with a deep shadow across the side its list is printed on, to the
// picture's edge: the shadow is paper, not the table the page lies on, and its print is read.
TEST(PictureReader, ReadsAListInAShadow) {
  const TestPuzzle puzzle = MakeTestPuzzle(11, 11, {"LION", "TIGER", "ZEBRA", "GIRAFFE", "MONKEY", "OTTER", "BADGER"}, 5);
  QImage photo = PaintPuzzle(puzzle, PictureLayout{}).convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = photo.width() * 11 / 20; x < photo.width(); ++x) photo.scanLine(y)[x] = static_cast<uchar>(photo.scanLine(y)[x] * 45 / 100);
  const PuzzleReading reading = ReadPuzzleImage(photo, QStringLiteral("shadow"), ReadControl());
  EXPECT_EQ(reading.GridLines(), puzzle.Grid);
  EXPECT_EQ(reading.Answers, puzzle.Answers);
}

// A grid with no list and no language given, most of whose letters Greek or Russian shares
// with the Latin alphabet: its alphabet is told by the few letters only Greek or Cyrillic has
// (Λ, Д), not outvoted by the shared ones (Α, Ο, Р, С), which the recognizer, having learnt more
// Latin, names Latin more often.
TEST(PictureReader, SettlesAGridsAlphabetWithoutAListOrALanguage) {
  const PageCase cases[] = {
      {"Greek", {"ΜΗΛΟ", "ΛΙΜΝΗ", "ΚΑΛΑΜΙ", "ΒΑΡΚΑ", "ΝΕΡΟ", "ΤΥΡΙ"}, "ΑΒΕΗΙΚΜΝΟΡΤΧΛ", {}, {}},
      {"Russian", {"ЛЕТО", "ДОМ", "СОК", "РЕКА", "НОРА", "МОСТ"}, "АВЕКМНОРСТХЛД", {}, {}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TestPuzzle puzzle = MakeTestPuzzle(11, 11, c.words, 5, c.alphabet);
    PictureLayout layout;
    layout.List = ListPlace::None;
    layout.Family = QStringLiteral("Liberation Sans");
    const PuzzleReading reading = ReadPuzzleImage(PaintPuzzle(puzzle, layout), QString::fromUtf8(c.name), ReadControl());
    EXPECT_EQ(reading.GridLines(), puzzle.Grid);
  }
}

// A grid of digits (a sudoku, plain or boxed with empty cells) holds no letters: it is refused
// as no letter grid rather than read as a puzzle of look-alike letters.
TEST(PictureReader, RefusesAGridOfDigits) {
  struct Case {
    const char* name;
    std::string digits;
    bool ruled;
  };
  const Case cases[] = {{"digits", "123456789", false}, {"sudoku", "123456789    ", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TestPuzzle puzzle = MakeTestPuzzle(9, 9, {}, 7, c.digits);
    PictureLayout layout;
    layout.List = ListPlace::None;
    layout.RuledCells = c.ruled;
    try {
      ReadPuzzleImage(PaintPuzzle(puzzle, layout), QString::fromUtf8(c.name), ReadControl());
      ADD_FAILURE() << "a grid of digits was read";
    } catch (const PictureError& error) {
      EXPECT_EQ(error.Text, QStringLiteral("No letter grid found in ") + QString::fromUtf8(c.name));
    }
  }
}

// Small italic typewriter letters, scanned: the grid is read exactly. The engine reads the list's
// "iron" as "tron"; a word misread is never passed off as found: each answer is the one printed
// or is shown as not in the grid.
TEST(PictureReader, ReadsSmallTypewriterLettersScannedAndShowsTheListWordItMisreads) {
  const TestPuzzle puzzle = MakeTestPuzzle(11, 11, kAnimalsAndPhrases, 5, std::string(kGridAlphabet));
  PictureLayout layout;
  layout.Family = QStringLiteral("Courier Prime"), layout.SmallLetters = true, layout.CellPixels = 80;
  const PuzzleReading reading = ReadPuzzleImage(Scanned(PaintPuzzle(puzzle, layout), 3), QStringLiteral("typewriter"));
  EXPECT_EQ(reading.GridLines(), puzzle.Grid);
  ASSERT_EQ(reading.Answers.size(), puzzle.Answers.size());
  ASSERT_EQ(reading.Found.size(), reading.Answers.size());
  for (std::size_t i = 0; i < reading.Answers.size(); ++i)
    if (reading.Answers[i] != puzzle.Answers[i]) EXPECT_FALSE(reading.Found[i]) << reading.Answers[i] << " passed off as found";
}

// A German grid read without a language where only English recognition data is installed: the
// reading stops and names the package to install, rather than reading the list without its
// letters; Tesseract's own complaints stay off the terminal.
TEST(PictureReader, NamesTheMissingDataOfTheLanguageItsGridIsIn) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata"), data.filePath(QStringLiteral("eng.traineddata"))));
  const TestPuzzle puzzle = MakeTestPuzzle(12, 12, {"ÄPFEL", "KÄSE", "MÖHRE", "BRÜCKE", "SCHLÜSSEL", "MÜHLE", "VÖGEL", "KÖNIG"}, 4,
                                           "ABCDEFGHIKLMNOPRSTUVWZÄÖÜ");
  const QImage picture = PaintPuzzle(puzzle, PictureLayout{});
  const QByteArray before = qgetenv("TESSDATA_PREFIX");
  qputenv("TESSDATA_PREFIX", data.path().toLocal8Bit());
  QString message;
  // A thread of its own, so that no engine started by another test is at hand.
  std::thread reader([&] {
    try {
      ReadPuzzleImage(picture, QStringLiteral("german"));
    } catch (const PictureError& error) {
      message = error.Text;
    }
    ReleaseReadingEngines();
  });
  reader.join();
  if (before.isNull()) qunsetenv("TESSDATA_PREFIX"); else qputenv("TESSDATA_PREFIX", before);
  EXPECT_EQ(message, QStringLiteral("The German recognition data of Tesseract is missing: install tesseract-ocr-deu"));
}
