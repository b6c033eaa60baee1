// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the picture reader. Any bytes as a picture file (PNG, JPEG, GIF, BMP, TIFF, WebP,
// PDF...): refused with a picture error, or read to a grid of 3 to 60 rows and columns whose every
// cell holds a capital A to Z or nothing, and a list of answers of two or more capitals, each with
// its found mark. Pictures up to a megapixel are read (a larger one takes the engine too long to
// fuzz), and a PDF page is drawn within a megapixel and 3 seconds by the page program, which lies
// beside this target: a file whose page list names itself costs 3 seconds, not the run.
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "picture/letters/Alphabet.h"
#include "picture/load/LibraryMessages.h"
#include "picture/list/OcrEngine.h"
#include "picture/load/PdfPageProgram.h"
#include "picture/PictureError.h"
#include "picture/load/PictureLoader.h"
#include "picture/PictureReader.h"

using namespace glimmerset::picture;

namespace {
const PictureLimits kLimits{1'000'000, std::chrono::seconds(3), 256LL << 20};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  SetPdfPageProgram(QFileInfo(QString::fromLocal8Bit((*argv)[0])).absolutePath() + QStringLiteral("/glimmerset-pdf-page"));
  // What the libraries write to standard error stays there, beside any report of the sanitizers;
  // Qt's own notes about damaged pictures would only bury the fuzzer's lines.
  ShowLibraryMessages();
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  OcrEngine::OfThisThread();  // starting the engine is not part of any one reading
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  PuzzleReading reading;
  try {
    const LoadedPicture loaded = LoadPictureData(bytes, QStringLiteral("fuzz"), 1, kLimits);
    reading = ReadPuzzleImage(loaded.Image, QStringLiteral("fuzz"));
  } catch (const PictureError&) {
    return 0;
  }
  if (reading.Rows < 3 || reading.Cols < 3 || reading.Rows > 60 || reading.Cols > 60) std::abort();
  if (reading.Cells.size() != static_cast<std::size_t>(reading.Rows * reading.Cols)) std::abort();
  for (const CellReading& cell : reading.Cells) {
    if (cell.Letter && !IsGridLetter(cell.Letter)) std::abort();
    if (cell.RunnerUp && !IsGridLetter(cell.RunnerUp)) std::abort();
  }
  if (reading.Found.size() != reading.Answers.size() || reading.Printed.size() != reading.Answers.size()) std::abort();
  // Answers are UTF-8: capitals of any alphabet the reader reads (ÄÖÜ, Ñ, Greek, Cyrillic).
  for (const std::string& answer : reading.Answers) {
    const QString text = QString::fromStdString(answer);
    if (text.toStdString() != answer) std::abort();
    const QList<uint> letters = text.toUcs4();
    if (letters.size() < 2) std::abort();
    for (const uint c : letters)
      if (!IsGridLetter(static_cast<char32_t>(c))) std::abort();
  }
  return 0;
}
