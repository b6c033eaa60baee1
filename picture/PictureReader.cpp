// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PictureReader.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "picture/grid/CellGlyphs.h"
#include "picture/grid/Components.h"
#include "picture/grid/Ink.h"
#include "picture/grid/LatticeFinder.h"
#include "picture/list/ListByShapes.h"
#include "picture/list/ListLanguage.h"
#include "picture/PictureError.h"
#include "picture/load/PictureLoader.h"
#include "picture/grid/Rectifier.h"
#include "picture/SelfCheck.h"
#include "picture/list/WordListReader.h"
#include "core/PuzzleSolution.h"

namespace glimmerset::picture {

namespace {

constexpr double kWorkingPixels = 3'000'000;  // the grid is looked for in a copy of about this size
constexpr int kCellPixels = 48;               // cells are read at this size
constexpr int kShownSide = 2400;              // the longest side of the picture kept for showing
constexpr float kSurelyUpright = 75;          // letters read this surely on average stand upright
constexpr float kUprightAgreement = 0.6f;     // so do letters most of which look like what they read as
constexpr double kLeastUnreadEdge = 0.4;      // an edge row with this share of cells unread is no part of the grid
constexpr double kMostUnreadInside = 0.03;    // ... when at most this share of the other cells are

void Step(const ReadControl& control, int percent) {
  if (control.Cancelled && control.Cancelled()) throw ReadCancelled{};
  if (control.Progress) control.Progress(percent);
}

// The picture kept for showing: at most kShownSide pixels on its longest side.
QImage ShownCopy(const QImage& image) {
  const int side = std::max(image.width(), image.height());
  if (side <= kShownSide) return image;
  const double shown = static_cast<double>(kShownSide) / side;
  return image.scaled(static_cast<int>(image.width() * shown), static_cast<int>(image.height() * shown), Qt::KeepAspectRatio,
                      Qt::SmoothTransformation);
}

// The grid's map with its letters turned upright by quarter turns clockwise: rows and columns
// trade places for an odd number of turns.
GridLattice TurnedLattice(const GridLattice& lattice, int turns) {
  const double rows = lattice.Rows - 1, cols = lattice.Cols - 1;
  GridLattice turned = lattice;
  std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (turns == 1) m = {0, 1, 0, -1, 0, rows, 0, 0, 1};
  if (turns == 2) m = {-1, 0, cols, 0, -1, rows, 0, 0, 1};
  if (turns == 3) m = {0, -1, cols, 1, 0, 0, 0, 0, 1};
  turned.ToImage = lattice.ToImage.After(Homography(m));
  if (turns % 2) std::swap(turned.Rows, turned.Cols);
  return turned;
}

// The grid drawn upright, dark tiles turned over, the rings round its letters and its lines taken
// out, and the glyph of each cell.
std::vector<Glyph> GridGlyphs(const GreyImage& grey, const Homography& toSource, int rows, int cols) {
  const GreyImage upright = Rectify(grey, toSource, QRectF(-0.5, -0.5, cols, rows), kCellPixels);
  BinaryImage ink = InkOf(EvenedOut(upright));
  TurnDarkCellsOver(ink, rows, cols, kCellPixels);
  RemoveCellRings(ink, rows, cols, kCellPixels);
  RemoveRuledLines(ink, kCellPixels);
  return CellGlyphsOf(ink, rows, cols, kCellPixels);
}

// A row or column at the grid's edge most of whose cells hold no letter the engine could read,
// on a grid whose other cells nearly all read, is print beside the grid (a game's word buttons),
// not part of it: it is taken off, the lattice with it. True when something was taken off.
bool TrimUnreadEdges(GridLattice& lattice, LetterReading& letters) {
  auto unread = [&](int r0, int r1, int c0, int c1) {
    int none = 0, all = 0;
    for (int r = r0; r < r1; ++r)
      for (int c = c0; c < c1; ++c) ++all, none += letters.Cells[static_cast<std::size_t>(r * lattice.Cols + c)].Letter ? 0 : 1;
    return all ? static_cast<double>(none) / all : 0.0;
  };
  bool any = false;
  for (bool trimmed = true; trimmed && lattice.Rows > kMinimumGridSize && lattice.Cols > kMinimumGridSize;) {
    const int rows = lattice.Rows, cols = lattice.Cols;
    trimmed = false;
    if (unread(1, rows - 1, 1, cols - 1) > kMostUnreadInside) return any;
    struct Edge {
      int r0, r1, c0, c1;
    };
    const Edge edges[] = {{0, 1, 0, cols}, {rows - 1, rows, 0, cols}, {0, rows, 0, 1}, {0, rows, cols - 1, cols}};
    for (int e = 0; e < 4 && !trimmed; ++e) {
      if (unread(edges[e].r0, edges[e].r1, edges[e].c0, edges[e].c1) < kLeastUnreadEdge) continue;
      const bool row = e < 2, first = e % 2 == 0;
      std::vector<CellReading> kept;
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
          if (!(row ? r == (first ? 0 : rows - 1) : c == (first ? 0 : cols - 1)))
            kept.push_back(letters.Cells[static_cast<std::size_t>(r * cols + c)]);
      letters.Cells = std::move(kept);
      (row ? lattice.Rows : lattice.Cols) -= 1;
      if (first) lattice.ToImage = lattice.ToImage.After(Homography({1, 0, row ? 0.0 : 1.0, 0, 1, row ? 1.0 : 0.0, 0, 0, 1}));
      trimmed = any = true;
    }
  }
  return any;
}

// Whether an answer lies in the grid.
std::function<bool(const std::string&)> InGrid(LetterGrid grid) {
  return [grid = std::move(grid)](const std::string& answer) { return SolvePuzzle(grid, {answer}).front().Present; };
}

// Where the list's items stand, with a line's margin around them; empty without items.
QRect ListArea(const std::vector<ListItem>& items) {
  QRect area;
  for (const ListItem& item : items) area |= item.Box.adjusted(-item.Box.height(), -item.Box.height(), item.Box.height(), item.Box.height());
  return area;
}

// The words that make the items.
std::vector<OcrWord> WordsWithin(const std::vector<OcrWord>& words, const std::vector<ListItem>& items) {
  std::vector<OcrWord> within;
  for (const OcrWord& w : words)
    if (std::any_of(items.begin(), items.end(), [&](const ListItem& item) { return item.Box.intersects(w.Box); })) within.push_back(w);
  return within;
}

// The list's words: read with the grid's own letter shapes where the list is printed like the
// grid, the engine reading only the words they leave; by the engine otherwise. marks: those the
// page was cleared of.
void ReadList(OcrEngine& engine, ListText& list, const std::vector<QRect>& marks, const std::vector<Glyph>& glyphs,
              const LetterReading& letters, const CancelCheck& cancelled) {
  list.Marks = marks;
  std::optional<ShapedList> shaped = ReadListByShapes(list, SureLetterShapes(glyphs, letters));
  if (!shaped) {
    list.Words = ReadListText(engine, list, {}, cancelled);
    return;
  }
  list.Words = std::move(shaped->Words);
  for (const OcrWord& unread : shaped->Unread)
    for (OcrWord word : ReadListText(engine, list, unread.Box, cancelled)) {
      word.Line = unread.Line, word.Block = unread.Block, word.RowHeight = unread.RowHeight;
      list.Words.push_back(std::move(word));
    }
  std::stable_sort(list.Words.begin(), list.Words.end(),
                   [](const OcrWord& a, const OcrWord& b) { return a.Line != b.Line ? a.Line < b.Line : a.Box.left() < b.Box.left(); });
  list.Marks.insert(list.Marks.end(), shaped->Marks.begin(), shaped->Marks.end());
}

// The picture's language: the one given, or English until the list tells otherwise.
const ReadingLanguage& GivenLanguage(const QString& code) {
  if (code.isEmpty()) return English();
  const ReadingLanguage* language = FindReadingLanguage(code);
  if (!language) throw UnknownLanguage(code);
  return *language;
}

// Reads the grey picture; shown is the picture kept for showing, shownScale its size to the grey one's.
PuzzleReading ReadGreyPicture(const GreyImage& grey, QImage shown, double shownScale, const QString& name, const ReadControl& control) {
  const double pixels = static_cast<double>(grey.Width) * grey.Height;
  const int shrink = std::max(1, static_cast<int>(std::ceil(std::sqrt(pixels / kWorkingPixels))));
  Step(control, 10);
  std::vector<Blob> blobs;
  std::optional<GridLattice> lattice;
  {
    const GreyImage working = ShrunkBy(grey, shrink);
    const BinaryImage workingInk = InkOf(EvenedOut(working));
    blobs = FindComponents(workingInk, false).Blobs;
    Step(control, 20);
    lattice = FindLattice(blobs, working.Width, working.Height, &workingInk);
  }
  if (!lattice) throw NoGridFound(name);
  Step(control, 30);

  const ReadingLanguage& given = GivenLanguage(control.Language);
  OcrEngine* engine = &OcrEngine::OfThisThread(given);
  Homography toSource = Homography::Scaling(shrink, shrink).After(lattice->ToImage);
  std::vector<Glyph> glyphs = GridGlyphs(grey, toSource, lattice->Rows, lattice->Cols);
  Step(control, 40);
  LetterReading letters = ReadCellLetters(*engine, glyphs, lattice->Rows, lattice->Cols, kCellPixels, control.Cancelled);
  Step(control, 55);
  // A page turned on its side or upside down (or by more than 45 degrees) is read with its
  // letters turned: the letters read do not look like the glyphs (or, without fonts to compare,
  // are read unsurely), and the turn under which a sample of them reads best is the page's.
  const bool upright = letters.ShapeAgreement >= 0 ? letters.ShapeAgreement >= kUprightAgreement
                                                   : letters.EngineConfidence >= kSurelyUpright;
  if (!upright) {
    const int turns = UprightTurns(*engine, glyphs, kCellPixels, control.Cancelled);
    Step(control, 60);
    if (turns) {
      lattice = TurnedLattice(*lattice, turns);
      toSource = Homography::Scaling(shrink, shrink).After(lattice->ToImage);
      glyphs = GridGlyphs(grey, toSource, lattice->Rows, lattice->Cols);
      letters = ReadCellLetters(*engine, glyphs, lattice->Rows, lattice->Cols, kCellPixels, control.Cancelled);
    }
  }
  Step(control, 65);
  if (TrimUnreadEdges(*lattice, letters)) {
    toSource = Homography::Scaling(shrink, shrink).After(lattice->ToImage);
    glyphs = GridGlyphs(grey, toSource, lattice->Rows, lattice->Cols);
    letters = ReadCellLetters(*engine, glyphs, lattice->Rows, lattice->Cols, kCellPixels, control.Cancelled);
  }
  const int rows = lattice->Rows, cols = lattice->Cols;
  ListText list = ListPageOf(grey, toSource, rows, cols, blobs, shrink);
  const std::vector<QRect> pageMarks = list.Marks;
  Step(control, 70);
  ReadList(*engine, list, pageMarks, glyphs, letters, control.Cancelled);
  Step(control, 80);
  // Without a language given, the list and the grid's accents tell it: the list is read again in
  // other languages where it was found.
  if (control.Language.isEmpty()) {
    const std::vector<ListItem> items = ListItemsOf(list, InGrid(GridOfCells(letters.Cells, rows, cols)));
    const QRect area = ListArea(items);
    const ReadingLanguage& language =
        GuessLanguage(*engine, glyphs, letters, WordsWithin(list.Words, items), [&](OcrEngine& other) {
          return ReadListText(other, list, area, control.Cancelled);
        });
    if (&language != &engine->Language()) {
      engine = &OcrEngine::OfThisThread(language);
      letters = ReadCellLetters(*engine, glyphs, rows, cols, kCellPixels, control.Cancelled);
      ReadList(*engine, list, pageMarks, glyphs, letters, control.Cancelled);
    }
  }
  Step(control, 90);

  PuzzleReading reading;
  reading.Rows = rows;
  reading.Cols = cols;
  reading.Cells = std::move(letters.Cells);
  reading.Language = engine->Language().Code;
  for (const ListItem& item : ListItemsOf(list, InGrid(GridOfCells(reading.Cells, rows, cols)))) {
    reading.Answers.push_back(item.Answer);
    reading.Printed.push_back(item.Printed);
  }
  const CheckResult check = CheckAgainstPuzzle(reading.Cells, rows, cols, reading.Answers);
  reading.Found = check.Found;
  reading.Repairs = check.Repairs;
  reading.Picture = std::move(shown);
  reading.CellToPicture = Homography::Scaling(shownScale, shownScale).After(toSource);
  Step(control, 100);
  return reading;
}

}  // namespace

void ReleaseReadingEngines() { OcrEngine::ForgetAll(); }

QStringList PictureNameFilters() {
  return {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.tif"), QStringLiteral("*.tiff"),
          QStringLiteral("*.bmp"), QStringLiteral("*.webp"), QStringLiteral("*.gif"), QStringLiteral("*.pdf")};
}

PuzzleReading ReadPuzzlePicture(const QString& fileName, int page, const ReadControl& control) {
  Step(control, 0);
  GreyImage grey;
  QImage shown;
  double shownScale = 1;
  {
    // The colour picture is let go once its grey copy and the copy for showing are made.
    LoadedPicture loaded = LoadPicture(fileName, page, {}, control.Cancelled);
    Step(control, 5);
    grey = GreyOf(loaded.Image);
    shown = ShownCopy(loaded.Image);
    shownScale = static_cast<double>(shown.width()) / loaded.Image.width();
  }
  return ReadGreyPicture(grey, std::move(shown), shownScale, fileName, control);
}

PuzzleReading ReadPuzzleImage(const QImage& image, const QString& name, const ReadControl& control) {
  Step(control, 5);
  QImage shown = ShownCopy(image);
  const double shownScale = static_cast<double>(shown.width()) / image.width();
  return ReadGreyPicture(GreyOf(image), std::move(shown), shownScale, name, control);
}

}  // namespace glimmerset::picture
