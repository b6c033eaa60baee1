// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GroupLetters: the letter a group of alike glyphs takes. The engine's readings of a few of its
// members vote, weighted by their confidence; the winner is then checked against the group's own
// shape: when another letter the engine takes for it (M for W, B for P, F for E...) looks
// clearly more like the glyph as the fonts at hand draw the two, a second reading of the glyph
// alone decides, and without agreement the group stays uncertain with the other letter as its
// runner-up. Last, two groups that look clearly unlike but took one letter are told apart.

#include <map>
#include <vector>

#include "picture/grid/GlyphLooks.h"
#include "picture/grid/GlyphShapes.h"
#include "picture/letters/LetterSheet.h"

namespace glimmerset::picture {

struct GroupLetter {
  int Members = 0;
  std::map<char32_t, float> Votes;    // letter read -> summed confidence
  std::map<char32_t, float> Seconds;  // runner-up read -> summed confidence
  char32_t Letter = 0, RunnerUp = 0;
  float Share = 0;     // of the votes, the letter's
  float Strength = 0;  // the letter's votes
  bool Doubtful = false;  // the glyph's shape speaks for another letter the evidence cannot rule out

  void Add(const GlyphReading& reading);
  // Takes the letter with the most votes.
  void Decide();
};

// The letters the engine takes for the given one, among the alphabet's.
std::vector<char32_t> LookAlikesOf(char32_t letter, const QString& alphabet);

// Checks a group's letter against its shape (see above); readAlone gives the engine's reading of
// one typical glyph of the group alone. Returns how far the shape lies from the letter taken as
// the fonts draw it, or a negative number without fonts.
float CheckAgainstShape(GroupLetter& group, const GlyphShape& shape, bool small, const QString& alphabet,
                       const std::function<GlyphReading()>& readAlone);

// Two groups that look clearly unlike but took one letter: the one that looks more like the main
// group of its runner-up's letter takes that letter; in a grid large enough to hold every letter,
// one that looks unlike its letter's main group takes the look-alike letter no group took, when
// exactly one is missing.
void SettleSharedLetters(std::vector<GroupLetter>& groups, const std::vector<GlyphLook>& means, const QString& alphabet,
                         bool allLetters);

}  // namespace glimmerset::picture
