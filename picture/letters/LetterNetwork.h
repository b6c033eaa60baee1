// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LetterNetwork: the program's own letter recognizer, a small network trained on glyphs drawn
// from the fonts Debian ships (picture/letters/train/), built into the program and run with
// OpenCV's dnn module. Given the inputs of many glyphs (GlyphInput) it gives, for each, how
// likely each letter it knows is: capitals and small letters of the Latin, Greek and Cyrillic
// alphabets, and "no letter".

#include <cstddef>
#include <vector>

namespace glimmerset::picture {

class LetterNetwork {
 public:
  // The network built into the program, loaded once. Throws PictureError when it cannot be.
  static const LetterNetwork& Shared();

  // The letter of each output (0 for no letter).
  const std::vector<char32_t>& Letters() const { return letters_; }
  std::size_t Classes() const { return letters_.size(); }

  // The likelihoods of each glyph's letters, glyph after glyph (count by Classes() values, each
  // glyph's summing to 1), from count inputs of kInputValues values each, all run as one batch.
  std::vector<float> Likelihoods(const std::vector<float>& inputs, std::size_t count) const;

 private:
  LetterNetwork();
  struct Engine;
  Engine* engine_;
  std::vector<char32_t> letters_;
};

}  // namespace glimmerset::picture
