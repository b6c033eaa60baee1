// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PictureReader.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "picture/GridEdges.h"
#include "picture/grid/CellGlyphs.h"
#include "picture/grid/DoubledLattice.h"
#include "picture/grid/GridGlyphs.h"
#include "picture/load/Components.h"
#include "picture/grid/Ink.h"
#include "picture/grid/LatticeFinder.h"
#include "picture/grid/Median.h"
#include "picture/list/ListByShapes.h"
#include "picture/list/ListLanguage.h"
#include "picture/PictureError.h"
#include "picture/load/PictureLoader.h"
#include "picture/grid/Rectifier.h"
#include "picture/letters/Alphabet.h"
#include "picture/SelfCheck.h"
#include "picture/list/WordListReader.h"
#include "core/PuzzleSolution.h"

namespace glimmerset::picture {

namespace {

constexpr int kPalerInk = 20;                 // the palest ink lies this much above the page's threshold: worth a second look
constexpr double kWorkingPixels = 3'000'000;  // the grid is looked for in a copy of about this size
constexpr int kShownSide = 2400;              // the longest side of the picture kept for showing
constexpr double kMostNonLetters = 0.5;       // a lattice with more of its glyphs no letters is no letter grid (a sudoku)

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
  turned.Move(Homography(m));
  if (turns % 2) std::swap(turned.Rows, turned.Cols);
  return turned;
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

// The lattices that may be the grid of the working copy of a picture; blobs are set to the copy's
// blobs. Pale thin letters beside dark print fall under the page's threshold: the grid is looked
// for again in the palest ink, and a larger lattice found there may be it.
std::vector<GridLattice> FoundLattices(const GreyImage& working, std::vector<Blob>& blobs, const ReadControl& control) {
  auto latticeIn = [&](const BinaryImage& ink) { return FindLattice(FindComponents(ink, false).Blobs, working.Width, working.Height, &ink); };
  const GreyImage evened = EvenedOut(working);
  const int threshold = InkThreshold(evened);
  const BinaryImage ink = DarkerThan(evened, threshold + 1);
  blobs = FindComponents(ink, false).Blobs;
  Step(control, 20);
  std::vector<GridLattice> found;
  if (std::optional<GridLattice> lattice = FindLattice(blobs, working.Width, working.Height, &ink)) found.push_back(*lattice);
  if (threshold + kPalerInk <= kMostInkThreshold) {
    const std::optional<GridLattice> pale = latticeIn(DarkerThan(evened, kMostInkThreshold + 1));
    if (pale && (found.empty() || pale->Rows * pale->Cols > found.front().Rows * found.front().Cols)) found.push_back(*pale);
  }
  // Light letters on a dark screen that fills only part of the picture (a phone held over a
  // table, a printed screenshot) are holes in one dark shape: they are looked for turned over.
  if (found.empty()) {
    GreyImage turned = working;
    TurnOver(turned);
    const GreyImage turnedEvened = EvenedOut(turned);
    if (std::optional<GridLattice> lattice = latticeIn(DarkerThan(turnedEvened, InkThreshold(turnedEvened) + 1))) found.push_back(*lattice);
  }
  return found;
}

// Reads the grey picture; shown is the picture kept for showing, shownScale its size to the grey one's.
PuzzleReading ReadGreyPicture(const GreyImage& grey, QImage shown, double shownScale, const QString& name, const ReadControl& control) {
  const double pixels = static_cast<double>(grey.Width) * grey.Height;
  const int shrink = std::max(1, static_cast<int>(std::ceil(std::sqrt(pixels / kWorkingPixels))));
  Step(control, 10);
  std::vector<Blob> blobs;
  const std::vector<GridLattice> candidates = FoundLattices(ShrunkBy(grey, shrink), blobs, control);
  if (candidates.empty()) throw NoGridFound(name);
  Step(control, 30);

  const ReadingLanguage& given = GivenLanguage(control.Language);
  OcrEngine* engine = &OcrEngine::OfThisThread(given);
  // The grid is the lattice whose glyphs the recognizer reads most surely as letters; one with
  // most of its glyphs no letter is none (a sudoku, a photo's grain). A page turned on its side or
  // upside down (or by more than 45 degrees) is read with its letters turned: the turn under
  // which the recognizer reads its glyphs most surely is the page's.
  std::optional<GridLattice> lattice;
  CellMap toSource = Homography();
  std::vector<Glyph> glyphs;
  Orientation orientation;
  for (GridLattice candidate : candidates) {
    CellMap candidateToSource = candidate.Map().Scaled(shrink);
    std::vector<Glyph> candidateGlyphs = GridGlyphs(grey, candidateToSource, candidate.Rows, candidate.Cols);
    if (const std::optional<GridLattice> undoubled = UndoubledLattice(candidate, candidateGlyphs)) {
      candidate = *undoubled;
      candidateToSource = candidate.Map().Scaled(shrink);
      candidateGlyphs = GridGlyphs(grey, candidateToSource, candidate.Rows, candidate.Cols);
    }
    const Orientation candidateOrientation = UprightTurns(candidateGlyphs, candidate.Cols, kCellPixels);
    if (candidateOrientation.NoLetterShare > kMostNonLetters || (lattice && candidateOrientation.Sureness <= orientation.Sureness)) continue;
    lattice = candidate, toSource = candidateToSource, glyphs = std::move(candidateGlyphs), orientation = candidateOrientation;
  }
  if (!lattice) throw NoGridFound(name);
  Step(control, 40);
  if (const int turns = orientation.Turns) {
    lattice = TurnedLattice(*lattice, turns);
    toSource = lattice->Map().Scaled(shrink);
    glyphs = GridGlyphs(grey, toSource, lattice->Rows, lattice->Cols);
  }
  Step(control, 50);
  CellLikelihoods likelihoods = RecognizeCells(glyphs, lattice->Cols, kCellPixels);
  // Without a language given, the grid may hold any letter the recognizer knows until the list
  // tells the language.
  LetterReading letters = ReadCellLetters(likelihoods, control.Language.isEmpty() ? QString() : given.Capitals);
  Step(control, 60);
  if (TrimUnreadEdges(*lattice, glyphs, likelihoods, letters)) toSource = lattice->Map().Scaled(shrink);
  Step(control, 65);
  const int rows = lattice->Rows, cols = lattice->Cols;
  ListText list = ListPageOf(grey, toSource.Flat(), rows, cols, blobs, shrink);
  const std::vector<QRect> pageMarks = list.Marks;
  Step(control, 70);
  ReadList(*engine, list, pageMarks, glyphs, letters, control.Cancelled);
  Step(control, 80);
  // Without a language given, the list and the grid's letters tell it: the list is read again in
  // other languages where it was found, and the grid is read again in the letters of the one found.
  if (control.Language.isEmpty()) {
    const std::vector<ListItem> items = ListItemsOf(list, InGrid(GridOfCells(letters.Cells, rows, cols)));
    const QRect area = ListArea(items);
    const ReadingLanguage& language = LanguageOfGridLetters(
        GuessLanguage(*engine, glyphs, letters, WordsWithin(list.Words, items),
                      [&](OcrEngine& other) { return ReadListText(other, list, area, control.Cancelled); }),
        letters);
    if (&language != &engine->Language()) {
      engine = &OcrEngine::OfThisThread(language);
      letters = ReadCellLetters(likelihoods, language.Capitals);
      ReadList(*engine, list, pageMarks, glyphs, letters, control.Cancelled);
    } else if (!HoldsSureLettersBeyond(letters, language.Capitals)) {
      letters = ReadCellLetters(likelihoods, language.Capitals);
    }
  }
  Step(control, 90);

  PuzzleReading reading;
  reading.Rows = rows;
  reading.Cols = cols;
  reading.Cells = std::move(letters.Cells);
  reading.Language = engine->Language().Code;
  std::vector<bool> sure;
  for (const ListItem& item : ListItemsOf(list, InGrid(GridOfCells(reading.Cells, rows, cols)))) {
    reading.Answers.push_back(item.Answer);
    reading.Printed.push_back(item.Printed);
    sure.push_back(item.Sure);
  }
  const CheckResult check = CheckAgainstPuzzle(reading.Cells, rows, cols, reading.Answers, sure);
  reading.Found = check.Found;
  reading.Repairs = check.Repairs;
  reading.Picture = std::move(shown);
  reading.CellToPicture = Homography::Scaling(shownScale, shownScale).After(toSource.Flat());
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
