// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleMaker.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Letters.h"

namespace glimmerset {

namespace {

int Opposite(int direction) { return (direction + 4) % 8; }

bool Allows(const std::vector<int>& directions, int direction) {
  return std::find(directions.begin(), directions.end(), direction) != directions.end();
}

// The directions asked for, each once in order; all eight when none is.
std::vector<int> AllowedDirections(std::vector<int> directions) {
  std::erase_if(directions, [](int d) { return d < 0 || d >= static_cast<int>(Directions.size()); });
  std::sort(directions.begin(), directions.end());
  directions.erase(std::unique(directions.begin(), directions.end()), directions.end());
  if (directions.empty()) directions = {0, 1, 2, 3, 4, 5, 6, 7};
  return directions;
}

// Some allowed direction has its opposite allowed too.
bool HasOppositePair(const std::vector<int>& directions) {
  return std::any_of(directions.begin(), directions.end(), [&](int d) { return Allows(directions, Opposite(d)); });
}


// The range of first cells along one axis for a word of length cells with this step: the word's
// last letter must lie in the grid too.
struct Span {
  int First, Last;
};
Span StartSpan(int step, int length, int count) {
  if (step > 0) return {0, count - length};
  if (step < 0) return {length - 1, count - 1};
  return {0, count - 1};
}

bool Better(const MadePuzzle& a, const MadePuzzle& b) {
  const auto placed = [](const MadePuzzle& m) {
    return std::count_if(m.AnswerPlaces.begin(), m.AnswerPlaces.end(), [](const auto& p) { return p.has_value(); });
  };
  return placed(a) > placed(b);
}

}  // namespace

int PuzzleMaker::Random(int n) { return random_.Below(n); }

int PuzzleMaker::SuggestedSize(const std::vector<std::string>& answers, const std::vector<std::string>& bonus,
                               const std::string& message, double coverage) {
  std::size_t longest = 0;
  auto letters = static_cast<std::size_t>(CharacterCount(message));
  for (const auto* list : {&answers, &bonus})
    for (const std::string& word : *list) {
      const auto length = static_cast<std::size_t>(CharacterCount(word));
      longest = std::max(longest, length);
      letters += length;
    }
  coverage = std::clamp(coverage, 0.1, 1.0);
  // A shape narrows towards its edges: its longest line is a little shorter than the grid.
  const int fitLongest = static_cast<int>(longest) + (coverage < 1.0 ? 2 : 0);
  const int byLetters = static_cast<int>(std::lround(std::sqrt(static_cast<double>(letters) / coverage))) + SizeMargin;
  return std::clamp(std::max(fitLongest, byLetters), 1, MaximumGridSize);
}

void PuzzleMaker::Prepare(const MakerRequest& request) {
  request_ = &request;
  const int rows = std::clamp(request.Rows, 1, MaximumGridSize);
  const int cols = std::clamp(request.Cols, 1, MaximumGridSize);
  if (!request.Outline)
    shape_ = Shape(rows, cols);
  else if (request.Outline->Rows() == rows && request.Outline->Cols() == cols)
    shape_ = *request.Outline;
  else
    shape_ = request.Outline->Scaled(rows, cols);

  // Every letter gets its code: the filler's first, so a list of A to Z keeps A to Z as codes.
  std::vector<std::string> texts = request.Answers;
  texts.insert(texts.end(), request.Bonus.begin(), request.Bonus.end());
  codes_.Clear();
  filler_ = FillerLetters(texts);
  fillerCodes_.clear();
  for (const std::string& letter : filler_.Letters()) fillerCodes_ += codes_.AddAll(letter);
  words_.clear();
  for (const std::string& text : texts) words_.push_back(codes_.AddAll(text));
  message_ = codes_.AddAll(request.Message);
  contained_ = FindContainedAnswers(words_);
  const std::size_t listed = request.Answers.size();

  directions_ = AllowedDirections(request.Directions);
  // A word that lies backwards inside its container reads there against the container's
  // direction: the container goes only where that reading is allowed too, and where no direction
  // allows it the word is stranded.
  const bool bothWays = HasOppositePair(directions_);
  std::vector<bool> holdsBackwards(words_.size(), false);
  stranded_.assign(words_.size(), false);
  for (std::size_t i = 0; i < words_.size(); ++i)
    if (contained_[i].Container >= 0 && contained_[i].Reversed) {
      holdsBackwards[static_cast<std::size_t>(contained_[i].Container)] = true;
      stranded_[i] = !bothWays;
    }

  order_.clear();
  for (std::size_t i = 0; i < words_.size(); ++i) {
    // A word with a letter left without a code (past 128 letters outside A to Z) finds no place.
    if (contained_[i].Container >= 0 || words_[i].empty() || words_[i].find(LetterCodes::kNone) != std::string::npos)
      continue;
    bool carriesListed = i < listed;
    for (std::size_t j = 0; j < listed && !carriesListed; ++j) carriesListed = contained_[j].Container == static_cast<int>(i);
    order_.push_back({static_cast<int>(i), carriesListed, bothWays && holdsBackwards[i], words_[i]});
  }
  // The list first, the longest words first; the list itself keeps its order.
  std::stable_sort(order_.begin(), order_.end(), [](const Word& a, const Word& b) {
    if (a.Listed != b.Listed) return a.Listed;
    return a.Text.size() > b.Text.size();
  });


  // A word to avoid with a letter the grid never holds can never be spelled.
  std::vector<std::string> avoided;
  for (const std::string& word : request.Avoided)
    if (std::string coded = codes_.Encode(word); coded.size() >= 2 && coded.find(LetterCodes::kNone) == std::string::npos)
      avoided.push_back(std::move(coded));
  board_.SetWords(words_, avoided);
  random_.seed(request.Seed);
}

MadePuzzle PuzzleMaker::Make(const MakerRequest& request) {
  Prepare(request);
  std::optional<MadePuzzle> best;
  int mostFree = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    MadePuzzle made;
    const bool done = Attempt(made);
    mostFree = std::max(mostFree, made.FreeCells);
    if (done || !best || Better(made, *best)) best = std::move(made);
    if (done) break;
  }
  best->FreeCells = mostFree;
  return std::move(*best);
}

bool PuzzleMaker::Attempt(MadePuzzle& made) {
  const int rows = shape_.Rows();
  const int cols = shape_.Cols();
  letters_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
  for (int r = 0, i = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c, ++i) letters_[static_cast<std::size_t>(i)] = shape_.Inside(c, r) ? FillerLetter() : '\0';
  board_.SetCells(rows, cols, letters_, std::vector<int>(letters_.size(), 0));
  used_.fill(0);

  bool placedAll = true;
  for (const Word& word : order_)
    if (!PlaceWord(word) && word.Listed) placedAll = false;
  if (!placedAll) made.Shortfall = MakerShortfall::AnswersNotPlaced;

  const bool hidden = placedAll && HideMessage(made);
  made.Unresolved = board_.RedrawSecondReadings([this] { return FillerLetter(); }, MaximumRedrawRounds, fillerCodes_);

  made.Rows = rows;
  made.Cols = cols;
  made.Cells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), std::string());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (const char letter = board_.Letter(c, r); letter != '\0')
        made.Cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
            std::string(codes_.Character(letter));
  const std::size_t listed = request_->Answers.size();
  made.AnswerPlaces.clear();
  made.BonusPlaces.clear();
  for (std::size_t i = 0; i < words_.size(); ++i) {
    // A stranded word rides in its container on the board, against the puzzle's directions: it is
    // not placed.
    const Segment* place = stranded_[i] ? nullptr : board_.PlacementOf(static_cast<int>(i));
    if (stranded_[i] && i < listed) placedAll = false;
    (i < listed ? made.AnswerPlaces : made.BonusPlaces).push_back(place ? std::optional<Segment>(*place) : std::nullopt);
  }
  if (!placedAll) made.Shortfall = MakerShortfall::AnswersNotPlaced;
  if (placedAll && hidden && made.Unresolved > 0) made.Shortfall = MakerShortfall::SecondReadings;
  made.Completed = placedAll && hidden && made.Unresolved == 0;
  return made.Completed;
}

bool PuzzleMaker::PlaceWord(const Word& word) {
  // The directions in the order they are tried: the ones this puzzle has used least first, each
  // group in random order, so every direction allowed carries about as many answers as any other
  // (long answers that fit only straight across leave the diagonals to shorter ones). Between
  // directions used as often a diagonal comes first while diagonals carry no more answers than
  // the other directions, as diagonals grow harder to fit as the grid fills; not for a word nearly
  // as long as the grid is wide, which has room on few diagonals.
  int diagonals = 0, straights = 0;
  for (int d : directions_) {
    const Direction& step = Directions[static_cast<std::size_t>(d)];
    (step.ColStep != 0 && step.RowStep != 0 ? diagonals : straights) += used_[static_cast<std::size_t>(d)];
  }
  const bool diagonalsFirst =
      diagonals <= straights && 10 * static_cast<int>(word.Text.size()) <= 7 * std::min(board_.Rows(), board_.Cols());
  tryOrder_.clear();
  for (int d : directions_) {
    if (word.BothWays && !Allows(directions_, Opposite(d))) continue;
    const Direction& step = Directions[static_cast<std::size_t>(d)];
    const bool diagonal = step.ColStep != 0 && step.RowStep != 0;
    tryOrder_.push_back({d, used_[static_cast<std::size_t>(d)], diagonal && diagonalsFirst, Random(1 << 30)});
  }
  std::sort(tryOrder_.begin(), tryOrder_.end(), [](const Try& a, const Try& b) {
    if (a.Used != b.Used) return a.Used < b.Used;
    if (a.Diagonal != b.Diagonal) return a.Diagonal;
    return a.Draw < b.Draw;
  });
  for (const Try& attempt : tryOrder_)
    if (PlaceInDirection(word, Directions[static_cast<std::size_t>(attempt.Direction)])) {
      ++used_[static_cast<std::size_t>(attempt.Direction)];
      return true;
    }
  return false;
}

bool PuzzleMaker::PlaceInDirection(const Word& word, const Direction& direction) {
  const int length = static_cast<int>(word.Text.size());
  const Span cols = StartSpan(direction.ColStep, length, board_.Cols());
  const Span rows = StartSpan(direction.RowStep, length, board_.Rows());
  candidates_.clear();
  int crossing = 0;
  const char* const letters = board_.LetterCells();
  const int* const owners = board_.OwnerCells();
  const char* const text = word.Text.data();
  const std::ptrdiff_t width = board_.Cols();
  const std::ptrdiff_t step = direction.RowStep * width + direction.ColStep;
  for (int row = rows.First; row <= rows.Last; ++row)
    for (int col = cols.First; col <= cols.Last; ++col) {
      // Inside the shape; crossing placed answers only on equal letters, and never two cells of
      // one answer one after the other.
      int crossings = 0;
      int lastOwner = 0;
      bool fits = true;
      std::ptrdiff_t at = row * width + col;
      for (int k = 0; k < length; ++k, at += step) {
        const char letter = letters[at];
        const int owner = owners[at];
        if (letter == '\0' || (owner != 0 && (letter != text[k] || owner == lastOwner))) {
          fits = false;
          break;
        }
        if (owner != 0) {
          lastOwner = owner;
          ++crossings;
        }
      }
      if (!fits) continue;
      candidates_.push_back({col, row, crossings});
      if (crossings > 0) ++crossing;
    }
  // Crossing places first, at random; then the others, at random.
  std::stable_partition(candidates_.begin(), candidates_.end(), [](const Candidate& c) { return c.Crossings > 0; });
  std::size_t begin = 0;
  std::size_t end = static_cast<std::size_t>(crossing);
  for (int group = 0; group < 2; ++group) {
    while (end > begin) {
      const std::size_t pick = begin + static_cast<std::size_t>(Random(static_cast<int>(end - begin)));
      const Candidate candidate = candidates_[pick];
      candidates_[pick] = candidates_[end - 1];
      --end;
      const Segment cells{candidate.Col, candidate.Row, direction.ColStep, direction.RowStep, length};
      const std::vector<Rider> riders = RidersOf(contained_, words_, word.Index, cells);
      if (board_.Place(word.Text, cells, word.Index + 1, riders)) return true;
    }
    begin = static_cast<std::size_t>(crossing);
    end = candidates_.size();
  }
  return false;
}

bool PuzzleMaker::HideMessage(MadePuzzle& made) {
  const std::string& message = message_;
  if (message.empty()) return true;
  std::vector<std::pair<int, int>> free;
  for (int r = 0; r < board_.Rows(); ++r)
    for (int c = 0; c < board_.Cols(); ++c)
      if (board_.Letter(c, r) != '\0' && board_.Owner(c, r) == 0) free.push_back({c, r});
  made.FreeCells = std::max(made.FreeCells, static_cast<int>(free.size()));
  if (message.size() > free.size()) {
    made.Shortfall = MakerShortfall::MessageTooLong;
    return false;
  }
  for (std::size_t k = 0; k < message.size(); ++k) {
    if (!board_.FixLetter(free[k].first, free[k].second, message[k])) {
      made.Shortfall = MakerShortfall::MessageSpellsWord;
      made.MessageCells.clear();
      return false;
    }
    made.MessageCells.push_back(free[k]);
  }
  return true;
}

std::vector<MakerNote> PuzzleMaker::NotesOn(const MakerRequest& request) {
  std::vector<std::string> words = request.Answers;
  words.insert(words.end(), request.Bonus.begin(), request.Bonus.end());
  // Which words lie inside others, found letter by letter in codes.
  LetterCodes codes;
  std::vector<std::string> coded;
  for (const std::string& word : words) coded.push_back(codes.AddAll(word));
  const std::vector<Containment> contained = FindContainedAnswers(coded);
  std::vector<MakerNote> notes;
  std::set<std::string> noted;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Containment& entry = contained[i];
    if (entry.Container < 0 || !noted.insert(words[i]).second) continue;
    const std::string& outer = words[static_cast<std::size_t>(entry.Container)];
    if (outer == words[i]) {
      notes.push_back({MakerNote::Repeated, words[i], {}});
      if (entry.OtherContainers.empty() && !entry.SeveralTimesInContainer) continue;
    }
    if (!entry.OtherContainers.empty() || entry.SeveralTimesInContainer) {
      MakerNote note{MakerNote::InsideSeveral, words[i], {outer}};
      for (int other : entry.OtherContainers) note.Others.push_back(words[static_cast<std::size_t>(other)]);
      notes.push_back(std::move(note));
    } else if (outer != words[i]) {
      notes.push_back({entry.Reversed && !HasOppositePair(AllowedDirections(request.Directions)) ? MakerNote::InsideBackwards : MakerNote::Inside,
                       words[i], {outer}});
    }
  }
  const std::set<std::string> avoided(request.Avoided.begin(), request.Avoided.end());
  std::set<std::string> avoidedNoted;
  for (const std::string& word : words)
    if (avoided.count(word) && avoidedNoted.insert(word).second) notes.push_back({MakerNote::AvoidedAnswer, word, {}});
  return notes;
}

std::vector<std::string> PuzzleMaker::AnswersReadOnlyBackwards(const MakerRequest& request) {
  std::vector<std::string> stranded;
  for (const MakerNote& note : NotesOn(request))
    if (note.What == MakerNote::InsideBackwards &&
        std::find(request.Answers.begin(), request.Answers.end(), note.Word) != request.Answers.end())
      stranded.push_back(note.Word);
  return stranded;
}

std::vector<MakerNote> PuzzleMaker::NotesOn(const MakerRequest& request, const MadePuzzle& made) {
  std::vector<MakerNote> notes = NotesOn(request);
  for (std::size_t i = 0; i < request.Bonus.size() && i < made.BonusPlaces.size(); ++i)
    if (!made.BonusPlaces[i]) notes.push_back({MakerNote::BonusNotPlaced, request.Bonus[i], {}});
  return notes;
}

}  // namespace glimmerset
