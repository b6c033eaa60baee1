// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Median: the middle of a set of measures (sizes, gaps, heights), which a few odd ones do not
// move; of an even number, the upper of the two middle ones. 0 for none. Quantile: the measure
// that the given share of them lies below (a share of 0.95: all but the highest twentieth).

#include <algorithm>
#include <utility>
#include <vector>

namespace glimmerset::picture {

template <typename T>
T Quantile(std::vector<T> values, double share) {
  if (values.empty()) return T{};
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::min(values.size() - 1, static_cast<std::size_t>(static_cast<double>(values.size()) * share)));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

template <typename T>
T Median(std::vector<T> values) {
  return Quantile(std::move(values), 0.5);
}

}  // namespace glimmerset::picture
