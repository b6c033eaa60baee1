// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Construction.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <string>

#include "Letters.h"

namespace glimmerset {

namespace {

// Milliseconds since local midnight: the seed of every construction that tests do not fix.
std::uint32_t MillisecondsSinceMidnight() {
  using namespace std::chrono;
  // Local time of day in milliseconds; for example, 01:02:03.456 gives ((1*60+2)*60+3)*1000+456 =
  // 3723456. If localtime fails, tm stays zero and only the milliseconds part remains.
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  if (const std::tm* converted = std::localtime(&seconds)) local = *converted;
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + millis);
}

int HeldSize(int size) { return std::clamp(size, 1, MaximumGridSize); }

}  // namespace

// The size starts at the longest answer. When that square cannot hold the total letter count, it
// becomes the rounded square root plus SizeMargin: a longest answer of 5 with 40 letters gives 25
// < 40, so round(6.32) + SizeMargin. The result is capped at MaximumGridSize.
int Construction::SuggestedSize() const {
  const PuzzleModel& model = session_.Model;
  int size = model.LongestAnswer();
  std::size_t letters = 0;
  for (const auto& line : model.Answers) letters += static_cast<std::size_t>(CharacterCount(line.Text));
  if (static_cast<std::size_t>(size) * static_cast<std::size_t>(size) < letters)
    size = static_cast<int>(std::lround(std::sqrt(static_cast<double>(letters)))) + SizeMargin;
  return std::min(size, MaximumGridSize);
}

void Construction::ConstructPuzzle() {
  PuzzleModel& model = session_.Model;
  if (model.Busy) return;
  if (model.AnswerCount < MinimumAnswers) {
    session_.Message("You need to enter at least 3 answers before a new game can be constructed");
    return;
  }
  if (model.LongestAnswer() > MaximumGridSize) {
    session_.Message("An answer is longer than " + std::to_string(MaximumGridSize) +
                     " letters and cannot be placed in a grid. Shorten it before constructing a new game");
    return;
  }
  // The busy scope covers everything below, including the wizard and every return path.
  Session::BusyScope busy(session_);
  // The outcome describes one construction: a cancelled or stopped one leaves none behind.
  completed_ = false;
  unplaced_.clear();
  unresolved_ = 0;

  const int suggested = SuggestedSize();
  const SizeAnswer answer = session_.Port().AskGridSize(suggested);
  // A cancelled wizard returns before the grid is touched, with the outcome already reset to none.
  if (answer.Choice == WizardChoice::Cancelled) return;
  // What a stopped construction puts back: the grid and everything shown with it.
  const LetterGrid oldGrid = model.Grid;
  const bool oldPresent = model.GridPresent, oldCellsReady = model.CellsReady;
  const ViewLayout oldLayout = model.Layout;
  const CommandState oldCommands = model.Commands;
  const std::string oldSize = model.Status[SizePanel];

  // The Size page's Horizontal number becomes the row count and Vertical the column count; Auto
  // uses the suggested size for both.
  const int rows = HeldSize(answer.Choice == WizardChoice::Size ? answer.Horizontal : suggested);
  const int cols = HeldSize(answer.Choice == WizardChoice::Size ? answer.Vertical : suggested);
  model.Grid.SetSize(rows, cols);
  session_.SetStatus(SizePanel, GridSizeText(rows, cols));
  session_.PlaceGrid();

  // A fixed seed makes the filler letters, start cells and directions repeat from run to run.
  random_.seed(fixedSeed_ ? *fixedSeed_ : MillisecondsSinceMidnight());
  PrepareLetters();
  // Every cell gets a random filler letter before any answer is placed; answers then overwrite
  // their cells.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      model.Grid.SetText(c, r, filler_.Letters()[static_cast<std::size_t>(filler_.Draw([this](int n) { return Random(n); }))]);
  model.ResetHighlights(true);

  completed_ = RunPasses();
  // A stop puts back the snapshot but keeps the window's current width and height, then repaints
  // so the old grid shows again.
  if (model.StopRequested) {
    completed_ = false;
    model.Grid = oldGrid;
    model.GridPresent = oldPresent;
    model.CellsReady = oldCellsReady;
    // The window's own size may have changed meanwhile; the rest of the layout goes back.
    const int width = model.Layout.WindowWidth, height = model.Layout.WindowHeight;
    model.Layout = oldLayout;
    model.Layout.WindowWidth = width;
    model.Layout.WindowHeight = height;
    model.Commands = oldCommands;
    session_.SetStatus(SizePanel, oldSize);
    session_.SetStatus(MessagePanel, "Make stopped");
    session_.Port().Changed(ModelChange::GridLayout);
    session_.CommandsChanged();
    session_.Redraw();
    return;
  }
  // This runs whether or not every answer was placed.
  RedrawSecondReadings();
  model.Name.clear();

  session_.SetGridPresent(true);
  model.Commands.PlayEnabled = true;
  model.Commands.FindEnabled = true;
  model.Commands.SolveEnabled = true;
  model.Commands.EditGridEnabled = true;
  session_.CommandsChanged();
  session_.Redraw();
  if (!completed_)
    session_.Message("Not every answer could be placed in the grid. A larger grid may help: press Make again and "
                     "choose a bigger size");
}

// Each pass clears every AnswerNo, reloads the board from the grid and places the answers in list
// order. Each failure tries a new random start, and a success keeps the start for the next answer.
// The failure count covers the whole pass, so more than FailuresPerPass failures abandon the pass.
// Up to MaximumPasses passes are tried.
bool Construction::RunPasses() {
  PuzzleModel& model = session_.Model;
  const int rows = model.Grid.RowCount();
  const int cols = model.Grid.ColCount();
  for (int pass = 1; pass <= MaximumPasses; ++pass) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        if (Tspec* record = model.Grid.Record(c, r)) record->AnswerNo = 0;
    LoadBoard();

    int col = Random(cols);
    int row = Random(rows);
    int failures = 0;
    std::optional<std::size_t> abandoned;
    for (std::size_t i = 0; i < model.Answers.size() && !abandoned; ++i) {
      // An answer inside another one is placed with it.
      if (i < contained_.size() && contained_[i].Container >= 0) continue;
      const int n = static_cast<int>(i) + 1;
      while (!PlaceAnswer(model.Answers[i].Text, col, row, n)) {
        if (++failures > FailuresPerPass) {
          abandoned = i;
          break;
        }
        session_.Pump();
        // A stop is noticed only after a failed try, once pending events have been pumped.
        if (session_.Model.StopRequested) return false;
        col = Random(cols);
        row = Random(rows);
      }
    }
    unplaced_.clear();
    if (!abandoned) return true;
    // The abandoned answer and every later one count as unplaced, including answers placed with a
    // container.
    for (std::size_t i = *abandoned; i < model.Answers.size(); ++i) unplaced_.push_back(static_cast<int>(i));
  }
  return false;
}

bool Construction::PlaceAnswer(const std::string& word, int startCol, int startRow, int n) {
  LetterGrid& grid = session_.Model.Grid;
  // The board is reloaded whenever it no longer matches the grid, so the tests below see the
  // current letters.
  if (!board_.InStep(grid)) LoadBoard();
  const int chosen = directions_[static_cast<std::size_t>(Random(static_cast<int>(directions_.size())))];
  const Direction direction = Directions[static_cast<std::size_t>(chosen)];
  // The word in the grid's letter codes, one byte a letter.
  const bool listed = n >= 1 && static_cast<std::size_t>(n) <= words_.size() && words_[static_cast<std::size_t>(n) - 1] == word;
  const std::string added = listed ? std::string() : grid.AddLetters(word);
  const std::string& codes = listed ? codes_[static_cast<std::size_t>(n) - 1] : added;
  const int length = static_cast<int>(codes.size());
  // A word without letters counts as placed and writes nothing.
  if (length == 0) return true;

  // The fit test; a word running left or up keeps its last letter off column 0 or row 0.
  const auto fits = [length](int step, int start, int count) {
    // With a count of 10 and a length of 4, a rightward word starts at 0 to 6 and a leftward one
    // at 4 to 9.
    if (step > 0) return start >= 0 && start + length <= count;
    if (step < 0) return start < count && start - length >= 0;
    return start >= 0 && start < count;
  };
  if (!fits(direction.ColStep, startCol, grid.ColCount()) || !fits(direction.RowStep, startRow, grid.RowCount()))
    return false;

  // The crossing test: occupied cells must agree in their letter, and two occupied cells met one
  // after the other must belong to different answers.
  int lastOwner = 0;
  for (int k = 0; k < length; ++k) {
    const int col = startCol + k * direction.ColStep;
    const int row = startRow + k * direction.RowStep;
    const int owner = board_.Owner(col, row);
    // lastOwner survives empty cells, so two occupied cells of the same answer on this line fail
    // even with free cells between them.
    if (owner == 0) continue;
    if (board_.Letter(col, row) != codes[static_cast<std::size_t>(k)] || owner == lastOwner) return false;
    lastOwner = owner;
  }

  // No answer may become readable a second time through placed letters.
  const Segment cells{startCol, startRow, direction.ColStep, direction.RowStep, length};
  // Only a listed answer carries the answers contained in it.
  const std::vector<Rider> riders = listed ? RidersOf(contained_, codes_, n - 1, cells) : std::vector<Rider>{};
  // The board checks and records the placement before the grid is written, so a rejected try
  // leaves the grid untouched.
  if (!board_.Place(codes, cells, n, riders)) return false;

  for (int k = 0; k < length; ++k) {
    const int col = startCol + k * direction.ColStep;
    const int row = startRow + k * direction.RowStep;
    grid.SetText(col, row, std::string(grid.LetterOfCode(codes[static_cast<std::size_t>(k)])));
    // A cell without a record gets the default look first, so AnswerNo always has a record to go
    // into.
    if (!grid.Record(col, row)) grid.SetRecord(col, row, session_.Model.DefaultLook());
    grid.Record(col, row)->AnswerNo = n;
  }
  // This keeps the board in step with the grid after the writes, so the next call need not reload
  // it.
  board_.FollowWrites(grid);
  return true;
}

void Construction::SetDirections(std::vector<int> allowed) {
  // Out-of-range directions are dropped, and an empty list falls back to all eight: {2, 9} leaves
  // {2}, while {9} gives every direction.
  std::erase_if(allowed, [](int d) { return d < 0 || d >= static_cast<int>(Directions.size()); });
  directions_ = allowed.empty() ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7} : std::move(allowed);
}

void Construction::PrepareLetters() {
  PuzzleModel& model = session_.Model;
  words_.clear();
  for (const AnswerLine& line : model.Answers) words_.push_back(line.Text);
  filler_ = FillerLetters(words_);
  // Codes for every letter the construction may write, so the board and the grid agree on them.
  fillerCodes_.clear();
  // Registering every filler letter here means the codes exist in the grid before the board or the
  // redraw uses them.
  for (const std::string& letter : filler_.Letters()) fillerCodes_ += model.Grid.AddLetters(letter);
  codes_.clear();
  for (const std::string& word : words_) codes_.push_back(model.Grid.AddLetters(word));
}

void Construction::LoadBoard() {
  // PrepareLetters comes first so that codes_ is current when the contained answers are found.
  PrepareLetters();
  const PuzzleModel& model = session_.Model;
  board_.Load(model.Grid, model.Answers);
  contained_ = FindContainedAnswers(codes_);
}

void Construction::RedrawSecondReadings() {
  LetterGrid& grid = session_.Model.Grid;
  if (!board_.InStep(grid)) LoadBoard();
  // The board redraws cells for at most MaximumRedrawRounds rounds, using filler codes; the count
  // it returns is kept in unresolved_.
  unresolved_ = board_.RedrawSecondReadings([this] { return FillerCode(); }, MaximumRedrawRounds, fillerCodes_);
  // Only the redrawn cells differ from the grid's one-letter copy.
  std::size_t i = 0;
  // i walks the cells row after row, in the same layout as grid.Letters(), so only cells whose
  // letter the redraw changed are written back.
  for (int r = 0; r < board_.Rows(); ++r)
    for (int c = 0; c < board_.Cols(); ++c, ++i)
      if (const char letter = board_.Letter(c, r); letter != grid.Letters()[i])
        grid.SetText(c, r, std::string(grid.LetterOfCode(letter)));
  board_.FollowWrites(grid);
}

}  // namespace glimmerset
