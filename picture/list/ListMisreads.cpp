// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/list/ListMisreads.h"

#include <map>
#include <string_view>
#include <vector>

#include "core/Letters.h"
#include "picture/letters/Alphabet.h"

namespace glimmerset::picture {

namespace {

constexpr std::size_t kShortest = 5;  // letters of the shortest word put right

// Capitals the engine takes for one another, in either direction.
constexpr std::u32string_view kLookAlikes[] = {
    U"OA", U"OD", U"OQ", U"OC", U"CG", U"EF", U"EL", U"EB", U"BS", U"BR", U"PF", U"PR", U"RT", U"TY",
    U"TI", U"TF", U"HN", U"HM", U"MN", U"KX", U"KE", U"IL", U"UV", U"VY", U"QG",
    U"ОА", U"КХ", U"НИ", U"ШЩ", U"ЕЁ", U"ΟΘ", U"ΗΝ", U"ΕΣ", U"ΙΤ"};

std::vector<char32_t> LookAlikesOf(char32_t letter) {
  std::vector<char32_t> alike;
  for (const std::u32string_view pair : kLookAlikes) {
    if (pair[0] == letter) alike.push_back(pair[1]);
    if (pair[1] == letter) alike.push_back(pair[0]);
  }
  return alike;
}

}  // namespace

std::string UnmisreadAsInGrid(const std::string& answer, const std::function<bool(const std::string&)>& inGrid) {
  const std::vector<char32_t> letters = CodePoints(answer);
  if (letters.size() < kShortest || inGrid(answer)) return answer;
  std::string found;
  for (std::size_t i = 0; i < letters.size(); ++i)
    for (const char32_t alike : LookAlikesOf(letters[i])) {
      std::string variant;
      for (std::size_t k = 0; k < letters.size(); ++k) variant += Utf8Of(k == i ? alike : letters[k]);
      if (!inGrid(variant) || variant == found) continue;
      if (!found.empty()) return answer;  // the grid holds more than one word it could have been
      found = variant;
    }
  return found.empty() ? answer : found;
}

}  // namespace glimmerset::picture
