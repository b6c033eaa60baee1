// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Median: the middle of a set of measures (sizes, gaps, heights), which a few odd ones do not
// move; of an even number, the upper of the two middle ones. 0 for none. Quantile: the measure
// that the given share of them lies below (a share of 0.95: all but the highest twentieth).

#include <algorithm>
#include <array>
#include <cstdint>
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

// Of grey levels, counted instead of sorted: the same level, without copying the pixels.
inline std::uint8_t Quantile(const std::vector<std::uint8_t>& values, double share) {
  if (values.empty()) return 0;
  const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(static_cast<double>(values.size()) * share));
  std::array<std::size_t, 256> counts{};
  for (const std::uint8_t v : values) ++counts[v];
  std::size_t below = 0;
  for (int level = 0; level < 255; ++level) {
    below += counts[static_cast<std::size_t>(level)];
    if (below > at) return static_cast<std::uint8_t>(level);
  }
  return 255;
}

template <typename T>
T Median(std::vector<T> values) {
  return Quantile(std::move(values), 0.5);
}

}  // namespace glimmerset::picture
