// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PuzzleMaker: the maker's construction, beside the window's Make. It fits an answer wherever its
// last letter lies in the grid, places the longest answers first, draws each answer's direction
// evenly from those allowed and prefers a place that crosses a placed answer. Every answer and
// bonus word is read in one place only, no word to avoid is spelled anywhere outside an answer,
// answers stay inside the shape, and a hidden message fills the free cells in reading order.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ContainedAnswers.h"
#include "Construction.h"
#include "FillerLetters.h"
#include "LetterCodes.h"
#include "ReadingBoard.h"
#include "Shape.h"

namespace glimmerset {

// The most answers the largest grid has places for, a start cell and a direction each: a longer
// list can make no puzzle.
inline constexpr std::size_t MostAnswersAnyGridHolds = std::size_t{MaximumGridSize} * MaximumGridSize * 8;

struct MakerRequest {
  std::vector<std::string> Answers;  // the list, as it will be printed, in order
  std::vector<std::string> Bonus;    // hidden too, but not listed
  std::vector<std::string> Avoided;  // words that must not be spelled in the grid
  int Rows = 15;
  int Cols = 15;
  std::vector<int> Directions = {0, 1, 2, 3, 4, 5, 6, 7};  // indexes into Directions
  std::optional<Shape> Outline;  // the whole grid when not given; laid on the grid's size
  std::string Message;           // capitals, spelled by the free cells in reading order
  std::uint32_t Seed = 0;
};

// Why a request cannot be made at all, or why the last attempt fell short.
enum class MakerShortfall {
  None,
  AnswersNotPlaced,  // some answers found no place
  MessageTooLong,    // the message has more letters than any attempt left free cells
  MessageSpellsWord,  // the message's letters spelled an answer again or a word to avoid
  SecondReadings      // some cell found no letter that keeps every answer single
};

struct MadePuzzle {
  int Rows = 0;
  int Cols = 0;
  // Row after row: one capital per cell inside the shape, the empty text outside it.
  std::vector<std::string> Cells;
  bool Completed = false;  // every answer of the list is placed (bonus words may be left out)
  MakerShortfall Shortfall = MakerShortfall::None;
  // Where each answer lies, list answers first, then bonus words; nullopt for one not placed.
  std::vector<std::optional<Segment>> AnswerPlaces;
  std::vector<std::optional<Segment>> BonusPlaces;
  // The cells that spell the message, in reading order: (column, row).
  std::vector<std::pair<int, int>> MessageCells;
  // The most free cells an attempt left, for a message that did not fit.
  int FreeCells = 0;
  // Cells still on a second reading or an avoided word (0 but for lists no letter can satisfy).
  int Unresolved = 0;

  const std::string& Text(int col, int row) const {
    return Cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(Cols) + static_cast<std::size_t>(col)];
  }
};

// What the maker notes about the words it was given, for the user to see.
struct MakerNote {
  enum Kind {
    Repeated,          // Word is listed more than once (also as a bonus word): placed once
    Inside,            // Word lies inside Others[0]: placed only there
    InsideBackwards,   // Word lies backwards inside Others[0], and no allowed direction reads it
                       // there: it is not placed, as anywhere else it would be read twice
    InsideSeveral,     // Word lies inside Others, or more than once in one: it reads more than once
    AvoidedAnswer,     // Word is itself a word to avoid: placed all the same
    BonusNotPlaced,    // the bonus word Word found no place and is left out
  };
  Kind What;
  std::string Word;
  std::vector<std::string> Others;
  bool operator==(const MakerNote&) const = default;
};

class PuzzleMaker {
 public:
  // Attempts before the maker gives up on a request; each attempt starts from an empty grid.
  static constexpr int kAttempts = 60;

  MadePuzzle Make(const MakerRequest& request);
  // What the maker notes about the request's words: repeats, words inside others, answers that
  // are words to avoid. Bonus words left out are noted by Make's result (BonusNotPlaced).
  static std::vector<MakerNote> NotesOn(const MakerRequest& request);
  // The answers of the list that lie backwards inside another while no allowed direction has its
  // opposite allowed too: inside it they would read against the puzzle's directions, anywhere
  // else they would be read twice, so no puzzle can hold them (InsideBackwards notes).
  static std::vector<std::string> AnswersReadOnlyBackwards(const MakerRequest& request);
  static std::vector<MakerNote> NotesOn(const MakerRequest& request, const MadePuzzle& made);

  // A square size for the request: room for its letters (and message) in the shape's share of
  // the grid, and for its longest word; at most 40.
  static int SuggestedSize(const std::vector<std::string>& answers, const std::vector<std::string>& bonus,
                           const std::string& message, double coverage = 1.0);

 private:
  struct Word {
    int Index;          // in the board: list answers first, then bonus words
    bool Listed;        // carries a list answer (itself or one inside it)
    bool BothWays;      // holds a word read backwards: placed only where that reading is allowed too
    std::string Text;  // in codes
  };
  // One attempt on an empty grid; false when a list answer found no place, or the message could
  // not be spelled.
  bool Attempt(MadePuzzle& made);
  // Places one word in the first direction that has room for it.
  bool PlaceWord(const Word& word);
  // Tries the fitting places of the word in one direction, crossings first.
  bool PlaceInDirection(const Word& word, const Direction& direction);
  bool HideMessage(MadePuzzle& made);
  void Prepare(const MakerRequest& request);

  int Random(int n);
  // A new filler letter, as its code.
  char FillerLetter() { return fillerCodes_[static_cast<std::size_t>(filler_.Draw([this](int n) { return Random(n); }))]; }

  ConstructionRandom random_;
  const MakerRequest* request_ = nullptr;
  Shape shape_;
  // The letters of the request, one byte each: words and cells are handled in these codes.
  LetterCodes codes_;
  FillerLetters filler_;
  std::string fillerCodes_;         // the code of each filler letter
  std::string message_;             // the message in codes
  std::vector<std::string> words_;  // list answers, then bonus words, in codes
  std::vector<Containment> contained_;
  std::vector<Word> order_;         // the words placed themselves, in placing order
  ReadingBoard board_;
  std::vector<char> letters_;       // the board's starting letters of an attempt
  struct Candidate {
    int Col, Row, Crossings;
  };
  std::vector<Candidate> candidates_;  // scratch of PlaceInDirection
  std::vector<int> directions_;        // the directions allowed
  std::vector<bool> stranded_;         // per word: lies backwards inside another, with no direction to read it
  std::array<int, 8> used_{};          // answers placed in each direction in this attempt
  struct Try {
    int Direction, Used;
    bool Diagonal;
    int Draw;
  };
  std::vector<Try> tryOrder_;  // scratch of PlaceWord
};

}  // namespace glimmerset
