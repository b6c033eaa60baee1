// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchReport.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace glimmerset::bench {

namespace {

// An empty whole counts as 100%, so a group with no cells or no list words reads as fully right
// instead of dividing by zero; Percent(3, 4) gives 75.0.
double Percent(long part, long whole) { return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 100.0; }

// Running totals of one group: Grids and Sizes count pictures whose whole grid or grid size was
// right, Failures those with a failure text, Extra the words read that are not on the list.
struct Sums {
  long Pictures = 0, Failures = 0, Cells = 0, CellsRight = 0, Grids = 0, Sizes = 0, Items = 0, ItemsRight = 0, Extra = 0, Found = 0;
  void Add(const ReadingScore& s) {
    ++Pictures, Failures += !s.Failure.isEmpty(), Cells += s.Cells, CellsRight += s.CellsRight, Grids += s.GridRight;
    Sizes += s.SizeRight, Items += s.Items, ItemsRight += s.ItemsRight, Extra += static_cast<long>(s.ItemsExtra.size());
    Found += s.AnswersFound;
  }
};

// Grid and size shares are of pictures, cell share of cells, and both list-word and findable
// shares of list words.
void Row(const QString& name, const Sums& s) {
  std::printf("  %-18s %4ld  grids %5.1f%%  size %5.1f%%  cells %6.2f%%  list words %6.2f%%  findable %6.2f%%  none found %ld\n",
              name.toUtf8().constData(), s.Pictures, Percent(s.Grids, s.Pictures), Percent(s.Sizes, s.Pictures), Percent(s.CellsRight, s.Cells),
              Percent(s.ItemsRight, s.Items), Percent(s.Found, s.Items), s.Failures);
}

// key maps each picture's truth to a group name; std::map then prints the groups in name order.
void Table(const char* title, const std::vector<ReadingScore>& scores, const std::function<QString(const CorpusTruth&)>& key) {
  std::map<QString, Sums> groups;
  for (const ReadingScore& s : scores) groups[key(*s.Of)].Add(s);
  std::printf("\nBy %s (pictures, grids entirely right, grid size right, cells right, list words right, answers findable in the grid read, no grid found):\n",
              title);
  for (const auto& [name, sums] : groups) Row(name, sums);
}

// Only pictures at 300 dpi whose true grid is 20 by 20 enter the timing line.
bool Timed(const CorpusTruth& t) { return t.Dpi == 300 && t.Rows() == 20 && t.Cols() == 20; }

}  // namespace

// Columns: file name, degradation, cells, cells right, grid right as 0 or 1, list words, list
// words right, words extra, answers found, seconds, dpi, rows, description, confusions as pair x
// count, words missed, words extra, processor seconds, failure.
void ReportPicture(const ReadingScore& o) {
  std::string confusions, missed, extra;
  for (const auto& [pair, count] : o.Confusions) confusions += pair + "x" + std::to_string(count) + " ";
  for (const auto& item : o.ItemsMissed) missed += item + " ";
  for (const auto& item : o.ItemsExtra) extra += item + " ";
  std::fprintf(stderr, "%s\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%.3f\t%d\t%d\t%s\t%s\t%s\t%s\t%.3f\t%s\n",
               QFileInfo(o.Of->Picture).fileName().toUtf8().constData(), o.Of->Degradation.toUtf8().constData(), o.Cells, o.CellsRight,
               o.GridRight ? 1 : 0, o.Items, o.ItemsRight, static_cast<int>(o.ItemsExtra.size()), o.AnswersFound, o.Seconds, o.Of->Dpi,
               o.Of->Rows(), o.Of->Description.toUtf8().constData(), confusions.c_str(), missed.c_str(), extra.c_str(), o.CpuSeconds,
               o.Failure.toUtf8().constData());
}

void ReportScores(const std::vector<ReadingScore>& scores) {
  Sums all;
  std::vector<double> timed, timedCpu, cpu;
  for (const ReadingScore& s : scores) {
    all.Add(s);
    cpu.push_back(s.CpuSeconds);
    if (Timed(*s.Of)) {
      timed.push_back(s.Seconds);
      timedCpu.push_back(s.CpuSeconds);
    }
  }
  // Sorted so the middle element serves as median and the last as slowest; with an even count the
  // upper middle is taken, so of four times the third.
  std::sort(timed.begin(), timed.end());
  std::sort(timedCpu.begin(), timedCpu.end());
  std::sort(cpu.begin(), cpu.end());
  std::printf("Pictures read: %ld (no grid found in %ld)\n", all.Pictures, all.Failures);
  std::printf("Grids entirely right: %.1f%% of %ld (goal 90%%)\n", Percent(all.Grids, all.Pictures), all.Pictures);
  std::printf("Grid size right: %.1f%% of %ld\n", Percent(all.Sizes, all.Pictures), all.Pictures);
  std::printf("Cells right: %.2f%% of %ld (goal 99.7%%)\n", Percent(all.CellsRight, all.Cells), all.Cells);
  std::printf("List words right: %.2f%% of %ld, %ld words read that are none (goal 95%%)\n", Percent(all.ItemsRight, all.Items), all.Items,
              all.Extra);
  std::printf("Answers of the list findable in the grid read: %.2f%% of %ld (goal 99.5%%)\n", Percent(all.Found, all.Items), all.Items);
  if (!cpu.empty()) std::printf("Processor time a picture: median %.2f s, slowest %.2f s\n", cpu[cpu.size() / 2], cpu.back());
  if (!timed.empty())
    std::printf("20x20 puzzle at 300 dpi: median %.2f s of processor time (goal 0.3 s), %.2f s by the clock, over %zu pictures\n",
                timedCpu[timedCpu.size() / 2], timed[timed.size() / 2], timed.size());
  Table("kind of degradation", scores, [](const CorpusTruth& t) { return t.Family(); });
  Table("degradation", scores, [](const CorpusTruth& t) { return t.Degradation; });
  Table("page style", scores, [](const CorpusTruth& t) { return t.Style; });
  Table("language", scores, [](const CorpusTruth& t) { return t.Language; });
  Table("maker", scores, [](const CorpusTruth& t) { return t.Maker; });

  std::map<QString, std::vector<const ReadingScore*>> byKind;
  // Pointers into scores, valid only while scores lives, which covers this call.
  for (const ReadingScore& s : scores) byKind[s.Of->Degradation].push_back(&s);
  std::printf("\nThe worst pictures of each degradation:\n");
  for (auto& [kind, list] : byKind) {
    // Worst first by cell share plus list-word share, each 0 to 1: a picture with 90% of cells and
    // half its words (1.4) comes before one with 95% and all of them (1.95).
    std::sort(list.begin(), list.end(), [](const ReadingScore* a, const ReadingScore* b) {
      return a->CellShare() + Percent(a->ItemsRight, a->Items) / 100 < b->CellShare() + Percent(b->ItemsRight, b->Items) / 100;
    });
    std::printf("  %s\n", kind.toUtf8().constData());
    for (std::size_t k = 0; k < std::min<std::size_t>(3, list.size()); ++k) {
      const ReadingScore* o = list[k];
      std::printf("      %s: cells %.1f%%, list words %d/%d, findable %d/%d%s  (%s)\n", QFileInfo(o->Of->Picture).fileName().toUtf8().constData(),
                  100 * o->CellShare(), o->ItemsRight, o->Items, o->AnswersFound, o->Items, o->Failure.isEmpty() ? "" : ", no grid found",
                  o->Of->Description.toUtf8().constData());
    }
  }
  // Flushed so the report is out before anything written later, even when standard output goes to
  // a pipe or file.
  std::fflush(stdout);
}

}  // namespace glimmerset::bench
