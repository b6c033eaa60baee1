// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OcrEngine: Tesseract, Debian's OCR engine, with English recognition data, as the reader uses
// it: letters of a grid (one per cell, limited to an alphabet, without the dictionary, each with
// its ranked alternatives) and the words of a page (with the dictionary, each with its box and
// text line). Starting the engine costs more than a reading, so each thread keeps its engines.

#include <QRect>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GreyImage.h"

namespace tesseract {
class TessBaseAPI;
}

namespace glimmerset::picture {

struct OcrSymbol {
  QRect Box;
  std::string Text;
  float Confidence = 0;  // 0 to 100
  std::vector<std::pair<std::string, float>> Choices;  // best first, each 0 to 1
};

struct OcrWord {
  QRect Box;
  std::string Text;
  float Confidence = 0;  // 0 to 100
  int Line = 0;          // text lines numbered in reading order
  float RowHeight = 0;   // the height of the line's letters with ascenders, in pixels
};

// Asked now and then while the engine reads; true stops it.
using CancelCheck = std::function<bool()>;

class OcrEngine {
 public:
  // Letters limited to the alphabet, in a uniform block of text (or, for one character alone,
  // as a line: the engine's page layout takes a lone round or upright mark for no letter).
  std::vector<OcrSymbol> ReadLetters(const GreyImage& image, std::string_view alphabet, bool oneCharacter,
                                     const CancelCheck& cancelled);
  // The words of a page region, laid out as the engine finds its columns and lines.
  std::vector<OcrWord> ReadWords(const GreyImage& image, const CancelCheck& cancelled);

  // The engines of the calling thread, started on first use. Throws PictureError when the
  // recognition data is missing.
  static OcrEngine& OfThisThread();

  OcrEngine();
  ~OcrEngine();
  OcrEngine(const OcrEngine&) = delete;
  OcrEngine& operator=(const OcrEngine&) = delete;

 private:
  tesseract::TessBaseAPI* letters_;
  tesseract::TessBaseAPI* words_;
};

}  // namespace glimmerset::picture
