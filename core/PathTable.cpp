// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathTable.h"

#include <algorithm>

#include "Colour.h"

namespace glimmerset {

GridPos PathTable::Get(int n, int k) const {
  // Any number out of range, including 0 or below, reads as the default (-1, -1), which is unset.
  if (n < 1 || k < 1 || static_cast<std::size_t>(n) > entries_.size()) return {};
  const auto& letters = entries_[static_cast<std::size_t>(n) - 1];
  if (static_cast<std::size_t>(k) > letters.size()) return {};
  return letters[static_cast<std::size_t>(k) - 1];
}

GridPos* PathTable::Letters(int n, int length) {
  // resize keeps existing answers' entries; new answers start with no letters.
  if (static_cast<std::size_t>(n) > entries_.size()) entries_.resize(static_cast<std::size_t>(n));
  auto& letters = entries_[static_cast<std::size_t>(n) - 1];
  // Only grows, so an answer holds as many entries as the largest length ever asked for it, and
  // earlier entries survive.
  if (static_cast<std::size_t>(length) > letters.size()) letters.resize(static_cast<std::size_t>(length));
  return letters.data();
}

void PathTable::Grow(int n, int k, GridPos pos) {
  if (n < 1 || k < 1) return;
  // Letters grows both the answer list and this answer's letters, so index k - 1 exists.
  Letters(n, k)[k - 1] = pos;
}

void PathTable::ClearAnswers(int lastAnswer) {
  // A negative lastAnswer clears nothing, and a value past the table is cut to its size; entries
  // are unset, not removed, so the table's sizes stay.
  const auto count = std::min<std::size_t>(entries_.size(), static_cast<std::size_t>(std::max(lastAnswer, 0)));
  for (std::size_t i = 0; i < count; ++i) std::fill(entries_[i].begin(), entries_[i].end(), GridPos{});
}

Colour AnswerColourTable::Get(int n) const {
  // Entries never written, and negative numbers, read as blue.
  if (n < 0 || static_cast<std::size_t>(n) >= entries_.size()) return colours::Blue;
  return entries_[static_cast<std::size_t>(n)];
}

void AnswerColourTable::Set(int n, Colour colour) {
  if (n < 0) return;
  // Example: Set(5, c) on an empty table grows it to 6 blue entries, then writes entry 5.
  if (static_cast<std::size_t>(n) >= entries_.size()) entries_.resize(static_cast<std::size_t>(n) + 1, colours::Blue);
  entries_[static_cast<std::size_t>(n)] = colour;
}

// Leaves 51 entries, 0 to 50, all blue.
void AnswerColourTable::Reset() { entries_.assign(51, colours::Blue); }

}  // namespace glimmerset
