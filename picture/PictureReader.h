// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureReader: reads a puzzle from a picture, step by step: load the picture (or PDF page),
// find the grid's lattice among the ink, draw the grid upright and take out its lines, read
// every cell's letter, read the word list around the grid, and check the list against the grid.
// Reports its progress and stops when asked; it touches no puzzle, so nothing changes until the
// caller takes the reading.

#include <QImage>
#include <QString>
#include <functional>

#include "picture/list/OcrEngine.h"
#include "picture/PuzzleReading.h"

namespace glimmerset::picture {

struct ReadControl {
  std::function<void(int percent)> Progress;  // 0 to 100
  CancelCheck Cancelled;                       // true stops the reading with ReadCancelled
  QString Language;                            // the puzzle's language ("de"); empty: guessed
};

// Reads the puzzle in a picture file or a PDF file's page (from 1). Throws PictureError for a
// file that is no picture it can read ("%1 is not a picture Glimmerset can read", "%1 has no page
// %2"), for a picture without a grid ("No letter grid found in %1"), for a language it does not
// know or whose recognition data is missing; ReadCancelled when stopped.
PuzzleReading ReadPuzzlePicture(const QString& fileName, int page = 1, const ReadControl& control = {});

// The same for a picture already loaded; name stands in the messages.
PuzzleReading ReadPuzzleImage(const QImage& image, const QString& name, const ReadControl& control = {});

// Lets go of what the calling thread keeps for reading (the recognition engines, tens of megabytes
// each). A thread made for one reading calls it before it ends, so all is freed before the thread
// is waited for.
void ReleaseReadingEngines();

// The files the reader opens, for file dialogs: "*.png *.jpg ..." including PDF.
QStringList PictureNameFilters();

}  // namespace glimmerset::picture
