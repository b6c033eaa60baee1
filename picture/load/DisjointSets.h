// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DisjointSets: items joined into sets, each set known by its first item (union-find). The
// reader joins runs of ink into pieces, squares of marks into a lattice and words into a list's
// blocks and columns with it.

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace glimmerset::picture {

class DisjointSets {
 public:
  explicit DisjointSets(std::size_t items) : parent_(items) { std::iota(parent_.begin(), parent_.end(), std::size_t{0}); }

  // The first item of the set the item is in.
  std::size_t SetOf(std::size_t item) {
    while (parent_[item] != item) item = parent_[item] = parent_[parent_[item]];
    return item;
  }

  void Join(std::size_t a, std::size_t b) {
    a = SetOf(a), b = SetOf(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<std::size_t> parent_;
};

}  // namespace glimmerset::picture
