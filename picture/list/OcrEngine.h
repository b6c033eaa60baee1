// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OcrEngine: Tesseract, Debian's OCR engine, with one language's recognition data, as the reader
// uses it: the words of a list, with the language's dictionary, each with its box and text line.
// Starting an engine costs more than a reading, so each thread keeps one for each language it
// has read.

#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "picture/PictureError.h"
#include "picture/load/GreyImage.h"
#include "picture/list/ReadingLanguage.h"

namespace tesseract {
class TessBaseAPI;
}

namespace glimmerset::picture {

struct OcrWord {
  QRect Box;
  std::string Text;      // UTF-8
  float Confidence = 0;  // 0 to 100
  int Line = 0;          // text lines numbered in reading order
  int Block = 0;         // blocks of text (columns, paragraphs) as the engine's layout found them
  float RowHeight = 0;   // the height of the line's letters with ascenders, in pixels
};

// How the engine finds the lines of a word list.
enum class WordLayout {
  Page,   // columns and lines as the engine's page layout finds them
  Block,  // one block of lines
};

class OcrEngine {
 public:
  // The words of a region, with the language's dictionary; throws ReadCancelled when cancelled.
  std::vector<OcrWord> ReadWords(const GreyImage& image, WordLayout layout, const CancelCheck& cancelled);

  const ReadingLanguage& Language() const { return language_; }

  // The engines of the calling thread for a language, started on first use. Throws PictureError
  // when the language's recognition data is missing, naming the package that holds it.
  static OcrEngine& OfThisThread(const ReadingLanguage& language = English());
  // Whether the language's recognition data is there (starting its engines if so).
  static bool Installed(const ReadingLanguage& language);
  // Lets the calling thread's engines for the language go (tens of megabytes each); the next
  // use starts them again.
  static void Forget(const ReadingLanguage& language);
  // Lets all the calling thread's engines go. A thread that reads calls it before it ends: engines
  // left to the thread's end are let go after a waiting thread is told it finished, and a program
  // that ends meanwhile finds Tesseract's shared dictionaries still held.
  static void ForgetAll();

  explicit OcrEngine(const ReadingLanguage& language);
  ~OcrEngine();
  OcrEngine(const OcrEngine&) = delete;
  OcrEngine& operator=(const OcrEngine&) = delete;

 private:
  const ReadingLanguage& language_;
  tesseract::TessBaseAPI* words_;
};

}  // namespace glimmerset::picture
