// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingScore.h"

#include <QString>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>

#include "picture/PictureError.h"
#include "picture/PictureReader.h"

namespace glimmerset::bench {

namespace {

// Returns the CPU time used so far by every thread of the process, in seconds; the caller takes
// the difference of two readings.
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::string Utf8(char32_t letter) { return QString::fromUcs4(&letter, 1).toStdString(); }

}  // namespace

// Looks for the answer starting at every cell and heading in each of the eight directions. For
// example, "CAT" from (0,0) with dr=0, dc=1 compares cells (0,0), (0,1) and (0,2).
bool AnswerInGrid(const std::vector<std::u32string>& grid, const std::u32string& answer) {
  const int rows = static_cast<int>(grid.size());
  // An empty answer or an empty grid is never found.
  if (answer.empty() || rows == 0) return false;
  const int length = static_cast<int>(answer.size());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < static_cast<int>(grid[static_cast<std::size_t>(r)].size()); ++c)
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          if (dr == 0 && dc == 0) continue;
          int k = 0;
          // k counts the letters matched so far. The walk stops at the first mismatch or on
          // leaving the grid, bounded by the length of each row it visits.
          for (; k < length; ++k) {
            const int rr = r + dr * k, cc = c + dc * k;
            if (rr < 0 || rr >= rows || cc < 0 || cc >= static_cast<int>(grid[static_cast<std::size_t>(rr)].size())) break;
            if (grid[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)] != answer[static_cast<std::size_t>(k)]) break;
          }
          if (k == length) return true;
        }
  return false;
}

// The timings bracket only the call to ReadPuzzlePicture. If that call throws, the cell and list
// scores stay at zero and Failure records the message.
ReadingScore ScoreReading(const CorpusTruth& truth) {
  ReadingScore out;
  out.Of = &truth;
  for (const auto& row : truth.Grid) out.Cells += static_cast<int>(row.size());
  out.Items = static_cast<int>(truth.Answers.size());
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ProcessCpuSeconds();
  try {
    const picture::PuzzleReading reading = picture::ReadPuzzlePicture(truth.Picture);
    out.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.CpuSeconds = ProcessCpuSeconds() - cpuStart;
    std::vector<std::u32string> rows;
    for (const std::string& line : reading.GridLines()) rows.push_back(Letters(line));
    // Only the first row's width is compared, so the per-cell loop below is bounded by the lengths
    // of both rows.
    out.SizeRight = rows.size() == truth.Grid.size() && !rows.empty() && rows.front().size() == truth.Grid.front().size();
    if (out.SizeRight) {
      for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size() && c < truth.Grid[r].size(); ++c) {
          const char32_t real = truth.Grid[r][c], read = rows[r][c];
          out.CellsRight += real == read;
          // Each misread adds to a key such as "E>F", true letter first.
          if (real != read) ++out.Confusions[Utf8(real) + '>' + Utf8(read)];
        }
      out.GridRight = out.CellsRight == out.Cells;
    }
    std::vector<std::string> read = reading.Answers;
    for (const std::string& answer : truth.Answers) {
      const auto it = std::find(read.begin(), read.end(), answer);
      if (it != read.end()) {
        ++out.ItemsRight;
        // Erasing the match means a word listed twice in the truth needs two copies in the
        // reading; whatever is left becomes ItemsExtra.
        read.erase(it);
      } else {
        out.ItemsMissed.push_back(answer);
      }
      // This counts every true answer, whether or not the list read it.
      out.AnswersFound += AnswerInGrid(rows, Letters(answer));
    }
    out.ItemsExtra = read;
  } catch (const picture::PictureError& error) {
    // The catch blocks take the timings again because the throw skipped the assignments above.
    out.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.CpuSeconds = ProcessCpuSeconds() - cpuStart;
    out.Failure = error.Text;
  } catch (const std::exception& error) {
    out.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.CpuSeconds = ProcessCpuSeconds() - cpuStart;
    out.Failure = QString::fromUtf8(error.what());
  }
  return out;
}

}  // namespace glimmerset::bench
