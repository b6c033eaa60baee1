// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// How a group of glyphs that look alike settles its letter from what the recognizer makes of
// each: unsure members follow a vote that one letter leads clearly, however widely their own
// guesses scatter, while a group whose votes part between several letters (glyphs of several
// letters taken for alike) leaves each member its own reading, and so does one whose members
// differ only in their marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include <QString>

#include "picture/grid/GridGlyphs.h"
#include "picture/letters/LetterNetwork.h"
#include "picture/letters/LetterReader.h"

namespace glimmerset::picture {
namespace {

// The same bar in every cell of a row, so all the glyphs look alike and group together.
std::vector<Glyph> Bars(int cols) {
  std::vector<Glyph> glyphs(static_cast<std::size_t>(cols));
  for (int col = 0; col < cols; ++col) {
    Glyph& glyph = glyphs[static_cast<std::size_t>(col)];
    glyph.Box = glyph.Body = QRect(col * kCellPixels + 19, 13, 10, 22);
    glyph.Pieces = 1;
    glyph.Ink.assign(10 * 22, 1);
  }
  return glyphs;
}

// What the recognizer makes of each cell: the letters given with their likelihoods (0 for no
// letter), the rest spread evenly over the other Latin capitals; the cells' glyphs the bars,
// grouped.
CellLikelihoods Readings(const std::vector<std::map<char32_t, float>>& cells) {
  const std::vector<char32_t>& letters = LetterNetwork::Shared().Letters();
  CellLikelihoods likelihoods;
  likelihoods.Classes = letters.size();
  likelihoods.Glyph.assign(cells.size(), 1);
  likelihoods.Values.assign(cells.size() * letters.size(), 0.0f);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    float given = 0;
    for (const auto& [letter, p] : cells[i]) given += p;
    std::size_t others = 0;
    for (const char32_t l : letters) others += l >= U'A' && l <= U'Z' && !cells[i].count(l);
    if (cells[i].count(0)) likelihoods.Values[i * letters.size()] = cells[i].at(0);
    for (std::size_t k = 1; k < letters.size(); ++k) {
      const char32_t l = letters[k];
      if (cells[i].count(l)) likelihoods.Values[i * letters.size() + k] = cells[i].at(l);
      else if (l >= U'A' && l <= U'Z') likelihoods.Values[i * letters.size() + k] = (1 - given) / static_cast<float>(others);
    }
  }
  const int cols = static_cast<int>(cells.size());
  GroupAlikeCells(likelihoods, Bars(cols), cols, kCellPixels);
  return likelihoods;
}

std::string LettersOf(const LetterReading& reading) {
  std::u32string text;
  for (const CellReading& cell : reading.Cells) text += cell.Letter;
  return QString::fromStdU32String(text).toStdString();
}

TEST(LetterReader, UnsureGlyphsFollowAVoteOneLetterLeadsAndScatteredLettersKeepTheirOwn) {
  // Bold bars: eight read as I fairly surely, four read unsurely as N, H or X (the recognizer's
  // guesses for a bar it does not know well). I leads the vote clearly, short of half of it.
  const std::map<char32_t, float> likelyI{{U'I', 0.6f}, {U'N', 0.1f}, {U'H', 0.05f}, {U'X', 0.05f}};
  const std::map<char32_t, float> unsureN{{U'N', 0.28f}, {U'H', 0.12f}, {U'X', 0.11f}, {U'I', 0.08f}};
  std::vector<std::map<char32_t, float>> bars(8, likelyI);
  bars.insert(bars.end(), 4, unsureN);
  EXPECT_EQ(LettersOf(ReadCellLetters(Readings(bars), {})), std::string(12, 'I'));

  // Glyphs of four letters taken for alike, each read as its own letter a little more surely
  // than the others: no letter leads, and each keeps its own.
  const std::vector<std::map<char32_t, float>> scattered{{{U'P', 0.6f}, {U'R', 0.1f}}, {{U'R', 0.6f}, {U'P', 0.1f}},
                                                         {{U'B', 0.6f}, {U'P', 0.1f}}, {{U'D', 0.6f}, {U'B', 0.1f}}};
  EXPECT_EQ(LettersOf(ReadCellLetters(Readings(scattered), {})), "PRBD");

  // A letter's marks are each glyph's own to tell: glyphs read unsurely as É keep their accent
  // in a group that Ê leads.
  const std::map<char32_t, float> likelyE{{U'Ê', 0.6f}, {U'É', 0.1f}, {U'È', 0.1f}};
  const std::map<char32_t, float> unsureE{{U'É', 0.4f}, {U'Ê', 0.15f}, {U'È', 0.1f}};
  std::vector<std::map<char32_t, float>> accented(8, likelyE);
  accented.insert(accented.end(), 3, unsureE);
  EXPECT_EQ(LettersOf(ReadCellLetters(Readings(accented), {})), "ÊÊÊÊÊÊÊÊÉÉÉ");
}

TEST(LetterReader, AGridCellIsNoLetterOnlyWhereTheRecognizerIsSureOfIt) {
  // The recognizer learnt digits as no letter, and an S in many faces looks like a 5: a letter
  // grid's glyph that it takes for no letter only fairly surely is read as its likeliest letter,
  // and marked uncertain for the review; a speck it is sure of is no letter.
  const std::vector<std::map<char32_t, float>> cells{
      {{U'P', 0.9f}}, {{0, 0.6f}, {U'S', 0.35f}}, {{0, 0.97f}, {U'S', 0.02f}}, {{U'R', 0.9f}}};
  const LetterReading reading = ReadCellLetters(Readings(cells), {});
  ASSERT_EQ(reading.Cells.size(), cells.size());
  EXPECT_EQ(reading.Cells[0].Letter, U'P');
  EXPECT_EQ(reading.Cells[1].Letter, U'S');
  EXPECT_TRUE(reading.Cells[1].Uncertain);
  EXPECT_EQ(reading.Cells[2].Letter, 0u);
  EXPECT_TRUE(reading.Cells[2].Uncertain);
  EXPECT_EQ(reading.Cells[2].RunnerUp, U'S');
  EXPECT_EQ(reading.Cells[3].Letter, U'R');
}

TEST(LetterReader, EveryReadingTakesTheGroupsWorkedOutOnceWhateverTheLanguage) {
  // Twelve bars that all look alike, the recognizer sure of none: the first six read as I, the
  // rest (less surely) as N. Grouped once by their looks, the I's vote carries all twelve in any
  // language that writes both letters.
  const std::map<char32_t, float> likelyI{{U'I', 0.8f}, {U'N', 0.05f}};
  const std::map<char32_t, float> likelyN{{U'N', 0.45f}, {U'I', 0.3f}};
  std::vector<std::map<char32_t, float>> bars(6, likelyI);
  bars.insert(bars.end(), 6, likelyN);
  CellLikelihoods likelihoods = Readings(bars);
  const std::vector<int> grouped = likelihoods.Group;
  ASSERT_EQ(grouped.size(), bars.size());
  EXPECT_EQ(std::count(grouped.begin(), grouped.end(), grouped.front()), 12) << "bars alike make one group";
  for (const QString& capitals : {QString(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜẞ")}) {
    SCOPED_TRACE(capitals.toStdString());
    const LetterReading reading = ReadCellLetters(likelihoods, capitals);
    EXPECT_EQ(LettersOf(reading), std::string(12, 'I'));
    for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(reading.Cells[i].Group, grouped[i]);
  }
  // The readings take the groups they are given and do not group the glyphs again: split into
  // the I's and the N's, each half keeps its letter.
  for (std::size_t i = 0; i < bars.size(); ++i) likelihoods.Group[i] = i < 6 ? 0 : 1;
  EXPECT_EQ(LettersOf(ReadCellLetters(likelihoods, {})), "IIIIIINNNNNN");
  // A letter outside any group is read on its own.
  likelihoods.Group.assign(bars.size(), -1);
  EXPECT_EQ(LettersOf(ReadCellLetters(likelihoods, {})), "IIIIIINNNNNN");
}

}  // namespace
}  // namespace glimmerset::picture
