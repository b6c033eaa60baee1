// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ContainedAnswers: which words of a list lie inside another word of it (SUN in SUNFLOWER, TAC
// read backwards in CATS, a word listed twice). Such a word can always be read inside the word
// that holds it, so construction places it only there, and it is still read in one place.

#include <string>
#include <vector>

#include "ReadingBoard.h"

namespace glimmerset {

struct Containment {
  // The outermost word of the list that holds this one (not itself inside another word), or -1
  // when the word lies inside no other. Of two equal words the first holds the second.
  int Container = -1;
  // Where the word lies in its container: from letter Offset (from 0) of the container, read
  // forwards, or backwards from letter Offset + length - 1 when Reversed.
  int Offset = 0;
  bool Reversed = false;
  // The word is equal to its container (listed twice, or once each way round).
  bool Repeated = false;
  // Other outermost words that hold it too, and whether it lies more than once inside its
  // container: either way it can then be read in more than one place.
  std::vector<int> OtherContainers;
  bool SeveralTimesInContainer = false;
};

// One entry per word, in list order; words are compared byte by byte, so a word of other letters
// than ASCII is given in letter codes (LetterCodes). Empty words lie inside nothing.
std::vector<Containment> FindContainedAnswers(const std::vector<std::string>& words);

// The words that word container holds, each at its cells when the container lies along cells.
std::vector<Rider> RidersOf(const std::vector<Containment>& contained, const std::vector<std::string>& words, int container,
                            const Segment& cells);

}  // namespace glimmerset
