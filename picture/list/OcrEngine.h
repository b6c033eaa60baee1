// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OcrEngine: Tesseract, Debian's OCR engine, with one language's recognition data, as the reader
// uses it: letters of a grid (limited to an alphabet, without the dictionary, each with its
// ranked alternatives) and the words of a list (with the dictionary, each with its box and text
// line). Starting an engine costs more than a reading, so each thread keeps its engines, one
// pair for each language it has read.

#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "picture/load/GreyImage.h"
#include "picture/list/ReadingLanguage.h"

namespace tesseract {
class TessBaseAPI;
}

namespace glimmerset::picture {

struct OcrSymbol {
  QRect Box;
  std::string Text;      // UTF-8
  float Confidence = 0;  // 0 to 100
  std::vector<std::pair<std::string, float>> Choices;  // best first, each 0 to 1
};

struct OcrWord {
  QRect Box;
  std::string Text;      // UTF-8
  float Confidence = 0;  // 0 to 100
  int Line = 0;          // text lines numbered in reading order
  int Block = 0;         // blocks of text (columns, paragraphs) as the engine's layout found them
  float RowHeight = 0;   // the height of the line's letters with ascenders, in pixels
};

// Asked now and then while the engine reads; true stops it.
using CancelCheck = std::function<bool()>;

// How the engine looks for letters on a picture.
enum class LetterLayout {
  Block,      // a uniform block of text: a sheet of glyphs in rows
  Line,       // one line (a lone round or upright mark, which the page layout takes for no letter)
  Character,  // exactly one character
};

// How the engine finds the lines of a word list.
enum class WordLayout {
  Page,   // columns and lines as the engine's page layout finds them
  Block,  // one block of lines
};

class OcrEngine {
 public:
  // Letters limited to the alphabet (UTF-8).
  std::vector<OcrSymbol> ReadLetters(const GreyImage& image, const QString& alphabet, LetterLayout layout, const CancelCheck& cancelled);
  // The words of a region, with the language's dictionary.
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
  tesseract::TessBaseAPI* letters_;
  tesseract::TessBaseAPI* words_;
};

}  // namespace glimmerset::picture
