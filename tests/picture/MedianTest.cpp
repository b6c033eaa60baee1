// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Grey levels' quantiles are counted rather than sorted: they give the very level that sorting
// would, for every share, on small and large sets, and 0 for none.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "picture/grid/Median.h"

using namespace glimmerset::picture;

namespace {

// The level at the share's place among the sorted levels, as the reader's quantiles are defined.
std::uint8_t SortedQuantile(std::vector<std::uint8_t> levels, double share) {
  std::sort(levels.begin(), levels.end());
  return levels[std::min(levels.size() - 1, static_cast<std::size_t>(static_cast<double>(levels.size()) * share))];
}

TEST(Quantile, GreyLevelsCountedAreTheLevelsSortingGives) {
  std::mt19937 random(7);
  for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{100}, std::size_t{4097}}) {
    // Levels bunched in a few values (as a cell's paper and ink are), with a thin spread between.
    std::vector<std::uint8_t> levels(size);
    for (auto& level : levels) level = static_cast<std::uint8_t>(random() % 3 == 0 ? random() % 256 : (random() % 2 ? 250 : 20));
    for (const double share : {0.0, 0.05, 0.25, 0.5, 0.95, 0.999, 1.0}) {
      SCOPED_TRACE(testing::Message() << size << " levels, share " << share);
      EXPECT_EQ(Quantile(levels, share), SortedQuantile(levels, share));
    }
  }
  EXPECT_EQ(Median(std::vector<std::uint8_t>{9, 255, 0, 7}), 9);
  EXPECT_EQ(Quantile(std::vector<std::uint8_t>{}, 0.5), 0);
}

}  // namespace
