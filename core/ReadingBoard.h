// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ReadingBoard: construction's working copy of the grid (the letters, and the answer number of
// each cell of the current pass) together with where each answer of the pass lies. It keeps every
// answer readable in one place only: a placement that would let an answer be read a second time
// through placed letters is refused, and once the answers are placed, the other letters that
// spell a second reading are drawn again. It can also hold words to avoid, which may be read
// nowhere but inside a placed answer, and answers that lie inside another (placed with it).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LetterGrid.h"
#include "PuzzleModel.h"

namespace glimmerset {

// A straight run of cells: the first cell, the step to each next cell and the number of cells.
struct Segment {
  int Col = 0;
  int Row = 0;
  int ColStep = 0;
  int RowStep = 0;
  int Length = 0;
};

// Whether every cell of inner lies on outer, along the same line.
bool SegmentContains(const Segment& outer, const Segment& inner);

// The cells of a word that lies inside another one placed along cells: from letter offset of the
// outer word forwards, or read backwards from letter offset + length - 1.
Segment InnerSegment(const Segment& cells, int offset, int length, bool reversed);

// An answer placed together with the one that holds it: its index in the list and its cells.
struct Rider {
  int Answer;
  Segment Cells;
};

// The owner of a cell whose letter is fixed but belongs to no answer (a hidden message).
inline constexpr int kFixedLetterOwner = -1;

class ReadingBoard {
 public:
  // Takes the letters and answer numbers of the grid and the answers to keep single, and
  // forgets every placement. The board works in the grid's letter codes: an answer letter the
  // grid has no code for reads nowhere.
  void Load(const LetterGrid& grid, const std::vector<AnswerLine>& answers);
  // The words the board keeps, each one byte per letter (a letter code): the answers to keep single (answer n is entry n - 1) and the
  // words that may be read nowhere outside a placed answer. Forgets every placement.
  void SetWords(const std::vector<std::string>& answers, const std::vector<std::string>& avoided = {});
  // Takes new cells, row after row: the letters ('\0' for a cell that holds no letter, which no
  // word runs across) and their answer numbers (0 for a free cell). Forgets every placement.
  void SetCells(int rows, int cols, std::vector<char> letters, std::vector<int> owners);
  // True while the grid has not changed since it was loaded or last written through this board.
  bool InStep(const LetterGrid& grid) const { return loaded_ && revision_ == grid.Revision(); }
  void FollowWrites(const LetterGrid& grid) { revision_ = grid.Revision(); }

  char Letter(int col, int row) const { return letters_[Index(col, row)]; }
  int Owner(int col, int row) const { return owners_[Index(col, row)]; }
  // The letters and owners row after row, for scans that step through many cells.
  const char* LetterCells() const { return letters_.data(); }
  const int* OwnerCells() const { return owners_.data(); }
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }

  // Writes word as answer n along cells if that leaves every placed answer, and word itself,
  // readable only once through placed letters; otherwise changes nothing and returns false.
  // The caller has already checked that the cells lie in the grid and that the word crosses
  // placed answers only where the letters agree.
  // The riders, answers that lie inside word, are placed with it at their cells and must stay
  // single too.
  bool Place(const std::string& word, const Segment& cells, int n, const std::vector<Rider>& riders = {});
  // Fixes the letter of a free cell that belongs to no answer, if that spells no second reading
  // of a placed answer and no avoided word through placed and fixed letters; otherwise changes
  // nothing and returns false. Redrawing never changes a fixed letter.
  bool FixLetter(int col, int row, char letter);
  // Where answer n - 1 of the list was placed (itself or inside the answer that holds it).
  const Segment* PlacementOf(int answer) const;

  // Draws new letters (from newLetter) for every cell that is not a placed answer letter and
  // lies on a second reading of a placed answer, until no placed answer reads twice. After
  // maxRounds rounds of random letters, the cells still on a second reading are settled one by
  // one with the first of settleLetters (A to Z unless given) that leaves no second reading
  // through them. Returns
  // the number of cells that are still on a second reading (0 unless a list leaves some cell no
  // letter that reads no answer a second time). Avoided words count as second readings wherever
  // they are read outside a placed answer.
  int RedrawSecondReadings(const std::function<char()>& newLetter, int maxRounds,
                           std::string_view settleLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ");

 private:
  struct Answer {
    std::string Text;
    bool Palindrome;
    bool Avoided;  // a word to avoid rather than an answer
  };
  struct Entry {  // letter K of answer Answer
    int Answer;
    int K;
  };
  struct Reading {
    int Answer;  // index in the answer list
    Segment Cells;
  };

  std::size_t Index(int col, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
  }
  bool Inside(int col, int row) const {
    return static_cast<unsigned>(col) < static_cast<unsigned>(cols_) &&
           static_cast<unsigned>(row) < static_cast<unsigned>(rows_);
  }
  bool Placed(int col, int row) const { return Inside(col, row) && owners_[Index(col, row)] != 0; }
  bool ReadsAt(const std::string& text, const Segment& cells) const;
  // ReadsAt for cells known to lie in the grid.
  bool ReadsWithin(const std::string& text, const Segment& cells) const {
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(Index(cells.Col, cells.Row));
    const std::ptrdiff_t step = static_cast<std::ptrdiff_t>(cells.RowStep) * cols_ + cells.ColStep;
    for (std::size_t k = 0; k < text.size(); ++k)
      if (letters_[static_cast<std::size_t>(first + static_cast<std::ptrdiff_t>(k) * step)] != text[k]) return false;
    return true;
  }
  // Whether a reading lies within an answer placed in this pass (its own place, or a part of a
  // longer answer that holds it), or within the extra segment.
  bool Allowed(const Segment& reading, const Segment* extra) const;
  // Whether every reading of the word outside its place must be refused or redrawn: a placed
  // answer, or a word to avoid.
  bool Watched(int answer) const { return answers_[static_cast<std::size_t>(answer)].Avoided || PlacementOf(answer); }
  bool IsRider(int answer) const;
  // Starts a new pass: no answer placed, no early reading. The placements, the list of placed
  // answers and the early readings describe one pass together, so they are only ever reset here.
  void ForgetPlacements();

  // Checks of Place, with the word already written: the readings through placed letters that
  // run through the newly written letter k of the word. backOfWord and aheadOfWord count the
  // placed letters that continue the word's line before and after it.
  bool NewCellKeepsSingle(int col, int row, int k, const std::string& word, const Segment& cells, int self,
                          bool listed, int backOfWord, int aheadOfWord);
  // The readings of text that hold its letter at in the cell, along the line (dc, dr) one way or
  // the other, within back and ahead placed letters of the cell. False when one of them is a
  // second reading of an answer that must stay single; other second readings are noted in found_.
  bool ReadingsKeepSingle(int col, int row, int dc, int dr, int back, int ahead, int answer, const std::string& text,
                          bool palindrome, int at, bool mustBeSingle, const Segment& cells);
  // Calls found for every reading of a placed answer through the cell that is not allowed.
  void ForEachSecondReadingThrough(int col, int row, const std::function<void(const Segment&)>& found) const;
  bool SecondReadingThrough(int col, int row) const;

  bool loaded_ = false;
  std::uint64_t revision_ = 0;
  int rows_ = 0;
  int cols_ = 0;
  std::vector<char> letters_;
  std::vector<int> owners_;
  std::vector<Answer> answers_;
  int shortest_ = 0;                 // the length of the shortest answer that is not empty
  std::vector<Entry> entries_;       // every letter of every answer, by letter
  std::array<int, 257> entryStart_{};  // where the entries of a letter begin in entries_
  std::vector<char> startsWord_;       // 256 by 256: some word begins with these two letters
  bool oneLetterWords_ = false;
  // Where each answer of the list was placed in this pass, by index.
  std::vector<std::optional<Segment>> placements_;
  // The answers placed themselves in this pass, so a long list is not walked whole; every entry
  // has a placement. Riders are not listed: their cells lie inside their container's.
  std::vector<int> placed_;
  // Readings through placed letters of answers not yet placed, found as their letters were placed.
  std::vector<Reading> early_;
  std::vector<Reading> found_;  // scratch of Place
  const std::vector<Rider>* riders_ = nullptr;  // the riders of the running Place
  struct Saved {
    char Letter;
    int Owner;
    bool Free;
  };
  std::vector<Saved> saved_;  // scratch of Place
};

}  // namespace glimmerset
