// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BenchReport: the picture benchmark's figures on standard output: the whole corpus, then the
// same figures by kind of degradation, by degradation, by page style, by language and by maker,
// the time of a 20 by 20 puzzle at 300 dpi, and the worst pictures of each degradation.

#include <vector>

#include "ReadingScore.h"

namespace glimmerset::bench {

void ReportScores(const std::vector<ReadingScore>& scores);

// One line a picture on standard error, tab-separated, so a run stopped early still tells
// what it found.
void ReportPicture(const ReadingScore& score);

}  // namespace glimmerset::bench
