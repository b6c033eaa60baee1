// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The names print jobs get in the print queue.
#include <gtest/gtest.h>

#include "page/PrintJobName.h"

namespace glimmerset::page {
namespace {

TEST(PrintJobName, OnePuzzleByItsNameABookletByItsEnds) {
  const struct {
    QStringList names;
    const char* job;
  } cases[] = {
      {{"Citys"}, "Glimmerset – Citys"},
      {{"animals-001", "animals-002", "animals-030"}, "Glimmerset – animals-001 … animals-030"},
      {{"a", "b"}, "Glimmerset – a … b"},
      {{"same", "same"}, "Glimmerset – same"},
      {{}, "Glimmerset"},
      {{""}, "Glimmerset"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintJobName(c.names), QString::fromUtf8(c.job)) << c.job;
}

}  // namespace
}  // namespace glimmerset::page
