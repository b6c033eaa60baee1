// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureReader.h"

#include <algorithm>
#include <cmath>

#include "CellGlyphs.h"
#include "Components.h"
#include "Ink.h"
#include "LatticeFinder.h"
#include "PictureError.h"
#include "PictureLoader.h"
#include "Rectifier.h"
#include "SelfCheck.h"
#include "WordListReader.h"
#include "core/PuzzleSolution.h"

namespace glimmerset::picture {

namespace {

constexpr double kWorkingPixels = 3'000'000;  // the grid is looked for in a copy of about this size
constexpr int kCellPixels = 48;               // cells are read at this size
constexpr int kShownSide = 2400;              // the longest side of the picture kept for showing

void Step(const ReadControl& control, int percent) {
  if (control.Cancelled && control.Cancelled()) throw ReadCancelled{};
  if (control.Progress) control.Progress(percent);
}

}  // namespace

QStringList PictureNameFilters() {
  return {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.tif"), QStringLiteral("*.tiff"),
          QStringLiteral("*.bmp"), QStringLiteral("*.webp"), QStringLiteral("*.gif"), QStringLiteral("*.pdf")};
}

PuzzleReading ReadPuzzlePicture(const QString& fileName, int page, const ReadControl& control) {
  Step(control, 0);
  LoadedPicture loaded = LoadPicture(fileName, page, {}, control.Cancelled);
  return ReadPuzzleImage(loaded.Image, fileName, control);
}

PuzzleReading ReadPuzzleImage(const QImage& image, const QString& name, const ReadControl& control) {
  Step(control, 5);
  const GreyImage grey = GreyOf(image);
  const double pixels = static_cast<double>(grey.Width) * grey.Height;
  const int shrink = std::max(1, static_cast<int>(std::ceil(std::sqrt(pixels / kWorkingPixels))));
  const GreyImage working = ShrunkBy(grey, shrink);
  Step(control, 10);
  const BinaryImage workingInk = InkOf(EvenedOut(working));
  const std::vector<Blob> blobs = FindComponents(workingInk, false).Blobs;
  Step(control, 20);
  const auto lattice = FindLattice(blobs, working.Width, working.Height, &workingInk);
  if (!lattice) throw NoGridFound(name);
  const Homography toSource = Homography::Scaling(shrink, shrink).After(lattice->ToImage);
  Step(control, 30);

  PuzzleReading reading;
  reading.Rows = lattice->Rows;
  reading.Cols = lattice->Cols;
  GreyImage upright = Rectify(grey, toSource, QRectF(-0.5, -0.5, reading.Cols, reading.Rows), kCellPixels);
  BinaryImage ink = InkOf(EvenedOut(upright));
  RemoveRuledLines(ink, kCellPixels);
  const std::vector<Glyph> glyphs = CellGlyphsOf(ink, reading.Rows, reading.Cols, kCellPixels);
  Step(control, 40);
  OcrEngine& engine = OcrEngine::OfThisThread();
  reading.Cells = ReadCellLetters(engine, glyphs, reading.Rows, reading.Cols, kCellPixels, control.Cancelled);
  Step(control, 70);
  const LetterGrid readGrid = GridOfCells(reading.Cells, reading.Rows, reading.Cols);
  const auto inGrid = [&readGrid](const std::string& answer) { return SolvePuzzle(readGrid, {answer}).front().Present; };
  const std::vector<ListItem> items =
      ReadWordList(engine, grey, toSource, reading.Rows, reading.Cols, blobs, shrink, inGrid, control.Cancelled);
  Step(control, 90);
  for (const ListItem& item : items) {
    reading.Answers.push_back(item.Answer);
    reading.Printed.push_back(item.Printed);
  }
  const CheckResult check = CheckAgainstPuzzle(reading.Cells, reading.Rows, reading.Cols, reading.Answers);
  reading.Found = check.Found;
  reading.Repairs = check.Repairs;

  // The picture kept for showing, with the grid's map into it.
  const int side = std::max(image.width(), image.height());
  const double shown = side > kShownSide ? static_cast<double>(kShownSide) / side : 1.0;
  reading.Picture = shown < 1 ? image.scaled(static_cast<int>(image.width() * shown), static_cast<int>(image.height() * shown),
                                             Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : image;
  reading.CellToPicture = Homography::Scaling(shown, shown).After(toSource);
  Step(control, 100);
  return reading;
}

}  // namespace glimmerset::picture
