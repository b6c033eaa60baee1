// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CorpusTruth: what a corpus picture really holds, as its maker wrote it beside the picture in
// N.json: the grid, the answers, and how the picture was made (style, degradation, language,
// maker, size). Reads both corpora, the older one without style and language too.

#include <QString>
#include <string>
#include <vector>

namespace glimmerset::bench {

struct CorpusTruth {
  QString Picture;                  // the picture's path
  std::vector<std::u32string> Grid;  // row after row, one letter a cell
  std::vector<std::string> Answers;  // capitals, letters only, UTF-8
  QString Degradation;              // clean, photo-glare, scan-specks, ...
  QString Style;                    // site, worksheet, ...; the renderer for the older corpus
  QString Language;                 // en when not said
  QString Maker;                    // program or own; empty when not said
  int Dpi = 0;                      // 0 for photos and screenshots
  QString Description;              // one line for the worst-picture lists

  int Rows() const { return static_cast<int>(Grid.size()); }
  int Cols() const { return Grid.empty() ? 0 : static_cast<int>(Grid.front().size()); }
  // The kind of degradation without its detail: photo, scan, or the degradation itself.
  QString Family() const;
};

// Every N.json of the folder, in name order.
std::vector<CorpusTruth> LoadCorpus(const QString& folder);

std::u32string Letters(const std::string& utf8);

}  // namespace glimmerset::bench
