// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ReadingScore: how well the reader did on one corpus picture: cells and the whole grid right,
// list words right and read that are none, the true answers that can be found in the grid as
// read, the misread letters, and the reading's time by the clock and in processor time.

#include <map>
#include <string>
#include <vector>

#include "CorpusTruth.h"

namespace glimmerset::bench {

struct ReadingScore {
  const CorpusTruth* Of = nullptr;
  int Cells = 0, CellsRight = 0;
  bool GridRight = false;
  bool SizeRight = false;
  int Items = 0, ItemsRight = 0;
  int AnswersFound = 0;  // true answers that lie in the grid as read
  double Seconds = 0;
  double CpuSeconds = 0;  // of the whole process, the reading's threads included
  QString Failure;
  std::map<std::string, int> Confusions;  // "true>read" -> how often
  std::vector<std::string> ItemsMissed, ItemsExtra;
  double CellShare() const { return Cells ? static_cast<double>(CellsRight) / Cells : 1; }
};

// Reads the picture and scores the reading against its truth.
ReadingScore ScoreReading(const CorpusTruth& truth);

// True when the answer lies in the grid along one of the eight directions.
bool AnswerInGrid(const std::vector<std::u32string>& grid, const std::u32string& answer);

}  // namespace glimmerset::bench
