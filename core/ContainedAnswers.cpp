// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContainedAnswers.h"

#include <cstddef>

namespace glimmerset {

namespace {

// Every place where needle starts in text.
std::vector<std::size_t> PlacesIn(const std::string& text, const std::string& needle) {
  std::vector<std::size_t> places;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) places.push_back(at);
  return places;
}

// Whether word j holds word i: i lies in j one way or the other, and j is longer, or as long and
// earlier in the list.
bool Holds(const std::vector<std::string>& words, const std::vector<std::string>& reversed, std::size_t j, std::size_t i) {
  const std::string& outer = words[j];
  const std::string& inner = words[i];
  if (i == j || inner.empty() || inner.size() > outer.size()) return false;
  if (inner.size() == outer.size() && j > i) return false;
  return outer.find(inner) != std::string::npos || outer.find(reversed[i]) != std::string::npos;
}

}  // namespace

std::vector<Containment> FindContainedAnswers(const std::vector<std::string>& words) {
  const std::size_t count = words.size();
  std::vector<std::string> reversed;
  reversed.reserve(count);
  for (const std::string& word : words) reversed.emplace_back(word.rbegin(), word.rend());

  std::vector<bool> held(count, false);
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t j = 0; j < count && !held[i]; ++j) held[i] = Holds(words, reversed, j, i);

  std::vector<Containment> result(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!held[i]) continue;
    Containment& entry = result[i];
    // Holding is passed on from word to word, so an outermost word holds it too.
    for (std::size_t j = 0; j < count; ++j) {
      if (held[j] || !Holds(words, reversed, j, i)) continue;
      if (entry.Container < 0)
        entry.Container = static_cast<int>(j);
      else
        entry.OtherContainers.push_back(static_cast<int>(j));
    }
    const std::string& outer = words[static_cast<std::size_t>(entry.Container)];
    const std::vector<std::size_t> forwards = PlacesIn(outer, words[i]);
    const bool palindrome = words[i] == reversed[i];
    const std::vector<std::size_t> backwards = palindrome ? std::vector<std::size_t>{} : PlacesIn(outer, reversed[i]);
    entry.Reversed = forwards.empty();
    entry.Offset = static_cast<int>(entry.Reversed ? backwards.front() : forwards.front());
    entry.Repeated = words[i].size() == outer.size();
    entry.SeveralTimesInContainer = forwards.size() + backwards.size() > 1;
  }
  return result;
}

std::vector<Rider> RidersOf(const std::vector<Containment>& contained, const std::vector<std::string>& words, int container,
                            const Segment& cells) {
  std::vector<Rider> riders;
  for (std::size_t i = 0; i < contained.size() && i < words.size(); ++i)
    if (contained[i].Container == container)
      riders.push_back({static_cast<int>(i), InnerSegment(cells, contained[i].Offset, static_cast<int>(words[i].size()), contained[i].Reversed)});
  return riders;
}

}  // namespace glimmerset
