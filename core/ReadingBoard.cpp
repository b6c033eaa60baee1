// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingBoard.h"

#include <algorithm>
#include <array>

namespace glimmerset {

namespace {

// The eight reading directions, and the four lines through a cell (each taken one way).
constexpr std::array<std::array<int, 2>, 8> kSteps = {
    {{+1, 0}, {+1, +1}, {0, +1}, {-1, +1}, {-1, 0}, {-1, -1}, {0, -1}, {+1, -1}}};
// Four steps suffice for lines, since a line through a cell is scanned both back and ahead.
constexpr std::array<std::array<int, 2>, 4> kLines = {{{+1, 0}, {+1, +1}, {0, +1}, {-1, +1}}};

// Takes the cell's distance t along the segment from whichever step is non-zero, then checks t is
// in range and the cell really is the t-th one. Example: start column 5, step -1, column 3 gives t
// = 2; with both steps zero only the start cell matches.
bool OnSegment(const Segment& s, int col, int row) {
  int t = 0;
  if (s.ColStep != 0)
    t = (col - s.Col) * s.ColStep;
  else if (s.RowStep != 0)
    t = (row - s.Row) * s.RowStep;
  return t >= 0 && t < s.Length && col == s.Col + t * s.ColStep && row == s.Row + t * s.RowStep;
}

// Compares the first half with the string read from its end; an odd middle letter is never
// compared.
bool IsPalindrome(const std::string& text) {
  return std::equal(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.size() / 2), text.rbegin());
}

}  // namespace

// An empty inner is always contained. Both lie on straight lines, so once a longer inner runs
// along the outer's line either way, both its end cells lying on the outer put all of it there.
bool SegmentContains(const Segment& outer, const Segment& inner) {
  if (inner.Length <= 0) return true;
  if (inner.Length > outer.Length) return false;
  if (inner.Length > 1) {
    const bool sameWay = inner.ColStep == outer.ColStep && inner.RowStep == outer.RowStep;
    const bool otherWay = inner.ColStep == -outer.ColStep && inner.RowStep == -outer.RowStep;
    if (!sameWay && !otherWay) return false;
  }
  const int last = inner.Length - 1;
  return OnSegment(outer, inner.Col, inner.Row) &&
         OnSegment(outer, inner.Col + last * inner.ColStep, inner.Row + last * inner.RowStep);
}

// Reversed, the piece starts at its far end and steps back: from column 2, step +1, offset 1,
// length 3 it starts at column 5 with step -1.
Segment InnerSegment(const Segment& cells, int offset, int length, bool reversed) {
  if (!reversed) return {cells.Col + offset * cells.ColStep, cells.Row + offset * cells.RowStep, cells.ColStep, cells.RowStep, length};
  const int first = offset + length - 1;
  return {cells.Col + first * cells.ColStep, cells.Row + first * cells.RowStep, -cells.ColStep, -cells.RowStep, length};
}

// Words are kept as their grid codes; a cell's owner is its record's AnswerNo, 0 without a record,
// stored row by row at row * cols + col.
void ReadingBoard::Load(const LetterGrid& grid, const std::vector<AnswerLine>& answers) {
  std::vector<std::string> texts;
  texts.reserve(answers.size());
  for (const AnswerLine& line : answers) texts.push_back(grid.Codes(line.Text));
  SetWords(texts);
  const int rows = grid.RowCount();
  const int cols = grid.ColCount();
  const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  std::vector<int> owners(cells, 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (const Tspec* record = grid.Record(c, r))
        owners[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] = record->AnswerNo;
  SetCells(rows, cols, std::vector<char>(grid.Letters(), grid.Letters() + cells), std::move(owners));
  // Set after SetCells, which clears loaded_.
  revision_ = grid.Revision();
  loaded_ = true;
}

// Answers take indices from 0 in list order, avoided words after them. counts is a counting sort:
// each letter counts at its code plus one, so after the running sums letter u's entries run from
// entryStart_[u] to entryStart_[u + 1].
void ReadingBoard::SetWords(const std::vector<std::string>& answers, const std::vector<std::string>& avoided) {
  answers_.clear();
  shortest_ = 0;
  std::array<int, 257> counts{};
  const auto add = [&](const std::string& text, bool isAvoided) {
    answers_.push_back({text, IsPalindrome(text), isAvoided});
    const int length = static_cast<int>(text.size());
    if (length > 0 && (shortest_ == 0 || length < shortest_)) shortest_ = length;
    for (char letter : text) ++counts[static_cast<unsigned char>(letter) + 1];
  };
  for (const std::string& text : answers) add(text, false);
  for (const std::string& text : avoided) add(text, true);
  for (std::size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
  // Copied before the fill, which uses counts as write positions and advances them.
  entryStart_ = counts;
  entries_.assign(static_cast<std::size_t>(counts.back()), {});
  // Letter by letter, and within a letter the first letters of answers first.
  std::size_t longest = 0;
  for (const Answer& answer : answers_) longest = std::max(longest, answer.Text.size());
  // Filling by position first puts every K 0 entry at the front of its letter's range, which later
  // loops rely on. Example: "AB" and "BA" give the A range (0, K 0), (1, K 1).
  for (std::size_t k = 0; k < longest; ++k)
    for (std::size_t a = 0; a < answers_.size(); ++a)
      if (k < answers_[a].Text.size())
        entries_[static_cast<std::size_t>(counts[static_cast<unsigned char>(answers_[a].Text[k])]++)] = {
            static_cast<int>(a), static_cast<int>(k)};
  // Flags each ordered pair of first two letters of a word of two or more letters, avoided words
  // included.
  startsWord_.assign(256 * 256, 0);
  oneLetterWords_ = false;
  for (const Answer& answer : answers_)
    if (answer.Text.size() == 1)
      oneLetterWords_ = true;
    else if (answer.Text.size() >= 2)
      startsWord_[static_cast<unsigned char>(answer.Text[0]) * 256u + static_cast<unsigned char>(answer.Text[1])] = 1;
  ForgetPlacements();
}

void ReadingBoard::SetCells(int rows, int cols, std::vector<char> letters, std::vector<int> owners) {
  rows_ = rows;
  cols_ = cols;
  letters_ = std::move(letters);
  owners_ = std::move(owners);
  ForgetPlacements();
  loaded_ = false;
}

void ReadingBoard::ForgetPlacements() {
  placements_.assign(answers_.size(), std::nullopt);
  placed_.clear();
  early_.clear();
}

// On a straight line both end cells inside means all are, so only the ends are checked.
bool ReadingBoard::ReadsAt(const std::string& text, const Segment& cells) const {
  const int last = cells.Length - 1;
  if (!Inside(cells.Col, cells.Row) || !Inside(cells.Col + last * cells.ColStep, cells.Row + last * cells.RowStep))
    return false;
  return ReadsWithin(text, cells);
}

const Segment* ReadingBoard::PlacementOf(int answer) const {
  if (answer < 0 || static_cast<std::size_t>(answer) >= placements_.size() || !placements_[answer]) return nullptr;
  return &*placements_[answer];
}

// A reading is not a second one when it lies within extra or within the placement of an answer in
// placed_.
bool ReadingBoard::Allowed(const Segment& reading, const Segment* extra) const {
  if (extra && SegmentContains(*extra, reading)) return true;
  for (const int answer : placed_)
    if (SegmentContains(*placements_[static_cast<std::size_t>(answer)], reading)) return true;
  return false;
}

bool ReadingBoard::IsRider(int answer) const {
  if (!riders_) return false;
  return std::any_of(riders_->begin(), riders_->end(), [answer](const Rider& rider) { return rider.Answer == answer; });
}

// Only a free cell that holds a letter takes a non-zero letter, placed as a one-cell word of
// kFixedLetterOwner, so it is refused where it would spell a second reading.
bool ReadingBoard::FixLetter(int col, int row, char letter) {
  if (!Inside(col, row) || owners_[Index(col, row)] != 0 || letters_[Index(col, row)] == '\0' || letter == '\0') return false;
  return Place(std::string(1, letter), Segment{col, row, 1, 0, 1}, kFixedLetterOwner);
}

// n counts from 1; listed means word is that answer's own text and the answer is not avoided. A
// refused placement leaves letters, owners and placements as they were.
bool ReadingBoard::Place(const std::string& word, const Segment& cells, int n, const std::vector<Rider>& riders) {
  const int self = n - 1;
  const bool listed = self >= 0 && static_cast<std::size_t>(self) < answers_.size() && !answers_[self].Avoided &&
                      answers_[self].Text == word;
  // Readings of this answer, or of one placed with it, that other answers' letters spelled before
  // it came to be placed.
  for (const Reading& early : early_) {
    // An early reading of this answer or a rider that lies neither in the new cells nor in a
    // placed answer would remain a second reading, so the placement is refused before any cell
    // changes.
    const bool mine = (listed && early.Answer == self) ||
                      std::any_of(riders.begin(), riders.end(), [&](const Rider& r) { return r.Answer == early.Answer; });
    if (mine && !Allowed(early.Cells, &cells)) return false;
  }
  riders_ = &riders;

  saved_.clear();
  // Each cell's old letter and owner are saved for undoing; a cell whose owner was 0 is new. word
  // needs at least Length letters.
  for (int k = 0; k < cells.Length; ++k) {
    const std::size_t i = Index(cells.Col + k * cells.ColStep, cells.Row + k * cells.RowStep);
    saved_.push_back({letters_[i], owners_[i], owners_[i] == 0});
    letters_[i] = word[static_cast<std::size_t>(k)];
    owners_[i] = n;
  }

  // The placed letters that continue the word's line before its first and after its last letter.
  const int last = cells.Length - 1;
  int backOfWord = 0;
  while (Placed(cells.Col - (backOfWord + 1) * cells.ColStep, cells.Row - (backOfWord + 1) * cells.RowStep))
    ++backOfWord;
  int aheadOfWord = 0;
  while (Placed(cells.Col + (last + aheadOfWord + 1) * cells.ColStep,
                cells.Row + (last + aheadOfWord + 1) * cells.RowStep))
    ++aheadOfWord;

  found_.clear();
  bool single = true;
  // Only new cells are checked, and checking stops at the first refusal.
  for (int k = 0; k < cells.Length && single; ++k)
    if (saved_[static_cast<std::size_t>(k)].Free)
      single = NewCellKeepsSingle(cells.Col + k * cells.ColStep, cells.Row + k * cells.RowStep, k, word, cells, self,
                                  listed, backOfWord, aheadOfWord);

  riders_ = nullptr;
  if (!single) {
    for (int k = 0; k < cells.Length; ++k) {
      const std::size_t i = Index(cells.Col + k * cells.ColStep, cells.Row + k * cells.RowStep);
      letters_[i] = saved_[static_cast<std::size_t>(k)].Letter;
      owners_[i] = saved_[static_cast<std::size_t>(k)].Owner;
    }
    return false;
  }
  if (self >= 0) {
    // Placing an answer again replaces its segment without listing it twice in placed_.
    if (placements_.size() <= static_cast<std::size_t>(self)) placements_.resize(static_cast<std::size_t>(self) + 1);
    if (!placements_[self]) placed_.push_back(self);
    placements_[self] = cells;
  }
  for (const Rider& rider : riders)
    if (rider.Answer >= 0 && static_cast<std::size_t>(rider.Answer) < placements_.size()) placements_[rider.Answer] = rider.Cells;
  // Early readings of this answer and its riders are settled now and dropped; the second readings
  // of other answers that this placement spelled wait in early_ until those answers are placed.
  std::erase_if(early_, [&](const Reading& r) {
    return r.Answer == self || std::any_of(riders.begin(), riders.end(), [&](const Rider& rider) { return rider.Answer == r.Answer; });
  });
  early_.insert(early_.end(), found_.begin(), found_.end());
  return true;
}

bool ReadingBoard::NewCellKeepsSingle(int col, int row, int k, const std::string& word, const Segment& cells,
                                      int self, bool listed, int backOfWord, int aheadOfWord) {
  const char letter = letters_[Index(col, row)];
  // shortest is the shortest word length, or this word's when it is unlisted and there are no
  // words; a run shorter than it, or than 2, can hold no checked reading.
  const int shortest = listed || shortest_ != 0 ? shortest_ : static_cast<int>(word.size());
  for (const auto& line : kLines) {
    int dc = line[0];
    int dr = line[1];
    int back = 0;
    int ahead = 0;
    const bool ownLine = (dc == cells.ColStep && dr == cells.RowStep) || (dc == -cells.ColStep && dr == -cells.RowStep);
    // On its own line the run is the whole word plus what continues it, with k of its cells behind
    // this one.
    if (ownLine) {
      // Along its own line only a reading that runs on beyond the word can be a second one.
      if (backOfWord == 0 && aheadOfWord == 0) continue;
      dc = cells.ColStep, dr = cells.RowStep;
      back = backOfWord + k;
      ahead = aheadOfWord + cells.Length - 1 - k;
    } else {
      while (Placed(col - (back + 1) * dc, row - (back + 1) * dr)) ++back;
      while (Placed(col + (ahead + 1) * dc, row + (ahead + 1) * dr)) ++ahead;
    }
    if (back + ahead + 1 < std::max(shortest, 2)) continue;  // one letter alone is a part of the word

    const auto u = static_cast<unsigned char>(letter);
    for (int e = entryStart_[u]; e < entryStart_[u + 1]; ++e) {
      const Entry entry = entries_[static_cast<std::size_t>(e)];
      const Answer& answer = answers_[static_cast<std::size_t>(entry.Answer)];
      const int rest = static_cast<int>(answer.Text.size()) - 1 - entry.K;
      // Skip an answer that would run off the placed letters either way.
      if ((entry.K > back || rest > ahead) && (entry.K > ahead || rest > back)) continue;
      // A second reading of the word being placed, of a watched word or of a rider refuses the
      // placement; any other is only recorded in found_.
      const bool mustBeSingle = entry.Answer == self || Watched(entry.Answer) || IsRider(entry.Answer);
      if (!ReadingsKeepSingle(col, row, dc, dr, back, ahead, entry.Answer, answer.Text, answer.Palindrome, entry.K,
                              mustBeSingle, cells))
        return false;
    }
    // An unlisted word has no entries of its own, so it is tried at every position holding this
    // letter, and any second reading of it refuses the placement.
    if (!listed)
      for (std::size_t at = 0; at < word.size(); ++at)
        if (word[at] == letter && !ReadingsKeepSingle(col, row, dc, dr, back, ahead, self, word, IsPalindrome(word),
                                                      static_cast<int>(at), true, cells))
          return false;
  }
  return true;
}

bool ReadingBoard::ReadingsKeepSingle(int col, int row, int dc, int dr, int back, int ahead, int answer,
                                      const std::string& text, bool palindrome, int at, bool mustBeSingle,
                                      const Segment& cells) {
  const int length = static_cast<int>(text.size());
  if (length < 2) return true;
  // A palindrome read backward at position at covers the same cells as a forward reading at length
  // - 1 - at, which is also tried, so one way is enough.
  for (int way = 0; way < (palindrome ? 1 : 2); ++way) {
    const int sc = way == 0 ? dc : -dc;
    const int sr = way == 0 ? dr : -dr;
    if (at > (way == 0 ? back : ahead) || length - 1 - at > (way == 0 ? ahead : back)) continue;
    // A neighbouring letter first: it rules out nearly every answer at once.
    const int next = at + 1 < length ? 1 : -1;
    // The neighbour is the next letter, or the previous one when at is the last; it lies within
    // the run because the word fits.
    if (letters_[Index(col + next * sc, row + next * sr)] != text[static_cast<std::size_t>(at + next)]) continue;
    const Segment reading{col - at * sc, row - at * sr, sc, sr, length};
    // A reading inside the new word's cells or a placed answer is that answer's own.
    if (!ReadsWithin(text, reading) || Allowed(reading, &cells)) continue;
    if (mustBeSingle) return false;
    const bool known = std::any_of(found_.begin(), found_.end(), [&](const Reading& r) {
      return r.Answer == answer && r.Cells.Col == reading.Col && r.Cells.Row == reading.Row &&
             r.Cells.ColStep == reading.ColStep && r.Cells.RowStep == reading.RowStep;
    });
    if (!known) found_.push_back({answer, reading});
  }
  return true;
}

// Lays each watched word holding this cell's letter at position K so its K-th letter falls here,
// in all eight directions; ReadsAt keeps readings inside the grid.
void ReadingBoard::ForEachSecondReadingThrough(int col, int row,
                                               const std::function<void(const Segment&)>& found) const {
  const auto u = static_cast<unsigned char>(letters_[Index(col, row)]);
  for (int e = entryStart_[u]; e < entryStart_[u + 1]; ++e) {
    const Entry entry = entries_[static_cast<std::size_t>(e)];
    if (!Watched(entry.Answer)) continue;
    const std::string& text = answers_[static_cast<std::size_t>(entry.Answer)].Text;
    const int length = static_cast<int>(text.size());
    for (const auto& [dc, dr] : kSteps) {
      const Segment reading{col - entry.K * dc, row - entry.K * dr, dc, dr, length};
      if (ReadsAt(text, reading) && !Allowed(reading, nullptr)) found(reading);
    }
  }
}

bool ReadingBoard::SecondReadingThrough(int col, int row) const {
  bool any = false;
  ForEachSecondReadingThrough(col, row, [&any](const Segment&) { any = true; });
  return any;
}

// Gives newLetter's letters to free cells on a second reading of a watched word, for at most
// maxRounds rounds, then tries settleLetters on what remains; returns how many of those cells
// still have a second reading through them. Owned cells never change, so a second reading made
// only of them stays.
int ReadingBoard::RedrawSecondReadings(const std::function<char()>& newLetter, int maxRounds,
                                       std::string_view settleLetters) {
  std::vector<char> marked(letters_.size(), 0);
  std::vector<std::size_t> redraw;
  const auto collect = [&](const Segment& reading) {
    for (int k = 0; k < reading.Length; ++k) {
      const std::size_t i = Index(reading.Col + k * reading.ColStep, reading.Row + k * reading.RowStep);
      if (owners_[i] == 0 && !marked[i]) {
        marked[i] = 1;
        redraw.push_back(i);
      }
    }
  };

  // Every reading in the grid: each watched word tried from every cell that holds its first
  // letter, in the eight directions, where the next cell holds the start of some word.
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) {
      const auto u = static_cast<unsigned char>(letters_[Index(c, r)]);
      const int firstEntry = entryStart_[u];
      const int endEntry = entryStart_[u + 1];
      if (firstEntry == endEntry) continue;
      // One-letter words are among the K 0 entries at the front of the range, so the loop stops at
      // the first later entry.
      if (oneLetterWords_)
        for (int e = firstEntry; e < endEntry && entries_[static_cast<std::size_t>(e)].K == 0; ++e) {
          const int answer = entries_[static_cast<std::size_t>(e)].Answer;
          const Segment reading{c, r, 1, 0, 1};
          if (answers_[static_cast<std::size_t>(answer)].Text.size() == 1 && Watched(answer) && !Allowed(reading, nullptr))
            collect(reading);
        }
      // Readings are taken only from their first letter, in all eight directions, so a backward
      // reading appears as a forward one the opposite way.
      for (const auto& [dc, dr] : kSteps) {
        if (!Inside(c + dc, r + dr)) continue;
        const char next = letters_[Index(c + dc, r + dr)];
        // Unless the two letters begin some word, the direction is dropped at once; the K 0
        // entries come first, so the loop breaks at the first later one.
        if (!startsWord_[u * 256u + static_cast<unsigned char>(next)]) continue;
        for (int e = firstEntry; e < endEntry; ++e) {
          const Entry entry = entries_[static_cast<std::size_t>(e)];
          if (entry.K != 0) break;
          const std::string& text = answers_[static_cast<std::size_t>(entry.Answer)].Text;
          const int last = static_cast<int>(text.size()) - 1;
          if (last < 1 || text[1] != next || !Inside(c + last * dc, r + last * dr) || !Watched(entry.Answer)) continue;
          const Segment reading{c, r, dc, dr, last + 1};
          if (ReadsWithin(text, reading) && !Allowed(reading, nullptr)) collect(reading);
        }
      }
    }

  // New letters for those cells; a second reading can now only run through a changed cell.
  std::vector<std::size_t> changed;
  // Each round unmarks the cells it redraws so they can be queued again and seeks readings only
  // through them; with maxRounds 0 the first set goes straight to settling.
  for (int round = 0; round < maxRounds && !redraw.empty(); ++round) {
    changed.swap(redraw);
    redraw.clear();
    for (std::size_t i : changed) {
      marked[i] = 0;
      letters_[i] = newLetter();
    }
    for (std::size_t i : changed)
      ForEachSecondReadingThrough(static_cast<int>(i % cols_), static_cast<int>(i / cols_), collect);
  }
  if (redraw.empty()) return 0;

  // The bound is reached: settle each remaining cell with the first letter that leaves no
  // second reading through it. That never makes a new second reading elsewhere.
  std::sort(redraw.begin(), redraw.end());
  // Cells go in index order, row by row; one whose second reading an earlier change removed is
  // skipped, and one no settle letter clears keeps its letter.
  for (std::size_t i : redraw) {
    const int col = static_cast<int>(i % cols_);
    const int row = static_cast<int>(i / cols_);
    if (!SecondReadingThrough(col, row)) continue;
    const char before = letters_[i];
    bool settled = false;
    for (std::size_t l = 0; l < settleLetters.size() && !settled; ++l) {
      letters_[i] = settleLetters[l];
      settled = !SecondReadingThrough(col, row);
    }
    if (!settled) letters_[i] = before;
  }
  int left = 0;
  for (std::size_t i : redraw)
    if (SecondReadingThrough(static_cast<int>(i % cols_), static_cast<int>(i / cols_))) ++left;
  return left;
}

}  // namespace glimmerset
