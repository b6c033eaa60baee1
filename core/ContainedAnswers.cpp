// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContainedAnswers.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string_view>
#include <unordered_map>

namespace glimmerset {

namespace {

// Every place where needle starts in text.
std::vector<std::size_t> PlacesIn(const std::string& text, const std::string& needle) {
  std::vector<std::size_t> places;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) places.push_back(at);
  return places;
}

// The list's words by their text, to find which of them a word holds without comparing it with
// every other word: a list may hold a million.
class WordIndex {
 public:
  explicit WordIndex(const std::vector<std::string>& words) {
    std::set<std::size_t> lengths;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i].empty()) continue;
      byText_[words[i]].push_back(i);
      lengths.insert(words[i].size());
    }
    lengths_.assign(lengths.begin(), lengths.end());
  }

  // Calls found(i) for each word i that lies in text (i may come more than once).
  template <typename Found>
  void ForEachInside(std::string_view text, Found&& found) const {
    for (const std::size_t length : lengths_) {
      if (length > text.size()) break;
      for (std::size_t start = 0; start + length <= text.size(); ++start) {
        const auto it = byText_.find(text.substr(start, length));
        if (it == byText_.end()) continue;
        for (const std::size_t i : it->second) found(i);
      }
    }
  }

 private:
  std::unordered_map<std::string_view, std::vector<std::size_t>> byText_;
  std::vector<std::size_t> lengths_;  // the lengths the words have, shortest first
};

// Calls held(i) once for each word i that word j holds: i lies in j one way or the other, and j
// is longer, or as long and earlier in the list.
template <typename Held>
void ForEachHeld(const std::vector<std::string>& words, const std::vector<std::string>& reversed, const WordIndex& index,
                 std::size_t j, std::vector<std::size_t>& lastHolder, Held&& held) {
  const auto found = [&](std::size_t i) {
    if (i == j || lastHolder[i] == j) return;
    if (words[i].size() == words[j].size() && j > i) return;
    lastHolder[i] = j;
    held(i);
  };
  index.ForEachInside(words[j], found);
  index.ForEachInside(reversed[j], found);
}

}  // namespace

std::vector<Containment> FindContainedAnswers(const std::vector<std::string>& words) {
  const std::size_t count = words.size();
  std::vector<std::string> reversed;
  reversed.reserve(count);
  for (const std::string& word : words) reversed.emplace_back(word.rbegin(), word.rend());
  const WordIndex index(words);
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::vector<bool> held(count, false);
  std::vector<std::size_t> lastHolder(count, kNone);
  for (std::size_t j = 0; j < count; ++j) ForEachHeld(words, reversed, index, j, lastHolder, [&](std::size_t i) { held[i] = true; });

  // Holding is passed on from word to word, so an outermost word holds each held word too; the
  // first outermost word in list order is its container.
  std::vector<Containment> result(count);
  std::fill(lastHolder.begin(), lastHolder.end(), kNone);
  for (std::size_t j = 0; j < count; ++j) {
    if (held[j]) continue;
    ForEachHeld(words, reversed, index, j, lastHolder, [&](std::size_t i) {
      Containment& entry = result[i];
      if (entry.Container < 0)
        entry.Container = static_cast<int>(j);
      else
        entry.OtherContainers.push_back(static_cast<int>(j));
    });
  }
  for (std::size_t i = 0; i < count; ++i) {
    Containment& entry = result[i];
    if (entry.Container < 0) continue;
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
