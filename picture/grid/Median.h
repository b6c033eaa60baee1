// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Median: the middle of a set of measures (sizes, gaps, heights), which a few odd ones do not
// move; of an even number, the upper of the two middle ones. 0 for none.

#include <algorithm>
#include <vector>

namespace glimmerset::picture {

template <typename T>
T Median(std::vector<T> values) {
  if (values.empty()) return T{};
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace glimmerset::picture
