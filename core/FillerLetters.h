// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FillerLetters: the letters construction puts in the cells that no answer uses, taken from the
// alphabet of the answer list. The alphabet is the one most of the list's letters belong to:
// Latin A to Z, the Greek capitals or the Russian capitals. Letters of the list outside it (É,
// Ñ, Ά, Ї...) are drawn too, as often as they make up the list's letters, so the filler gives
// away no answer by its accents. A list of A to Z alone draws A to Z evenly, one draw a letter.

#include <string>
#include <vector>

namespace glimmerset {

class FillerLetters {
 public:
  // The filler of a list of words (upper-case, one letter a character).
  explicit FillerLetters(const std::vector<std::string>& words = {});

  // The letters drawn from: the alphabet's letters in alphabetical order, then the list's
  // letters outside it in the order they first appear.
  const std::vector<std::string>& Letters() const { return letters_; }

  // Draws a letter, as its index in Letters(); below(n) gives a whole number from 0 to n - 1.
  template <class Below>
  int Draw(Below&& below) const {
    if (others_.empty()) return below(alphabetSize_);
    const int at = below(listLetters_);
    if (at < static_cast<int>(others_.size())) return others_[static_cast<std::size_t>(at)];
    return below(alphabetSize_);
  }

 private:
  std::vector<std::string> letters_;
  int alphabetSize_ = 0;
  int listLetters_ = 0;      // how many letters the list has
  std::vector<int> others_;  // each letter of the list outside the alphabet, as an index in letters_
};

}  // namespace glimmerset
