// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerEntry.h"

#include <algorithm>

#include "GridEntryText.h"

namespace glimmerset {

namespace {
// The text without leading and trailing characters of code 32 or less.
std::string Trimmed(const std::string& text) {
  // Compared as unsigned, so the bytes of multi-byte UTF-8 characters, 0x80 and up, are never
  // blank.
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
  // When every character is blank, first is the end and last the beginning, giving an empty
  // string; "  ab\t" gives "ab".
  return first < last ? std::string(first, last) : std::string();
}
}  // namespace

void AnswerEntry::Refill() {
  // Each line's Text is copied; any earlier selection is dropped.
  List().clear();
  for (const auto& line : session_.Model.Answers) List().push_back(line.Text);
  Selected = -1;
}

KeyOutcome AnswerEntry::AnswerNameKeyDown(int keyCode) {
  if (keyCode == EscapeKey) return KeyOutcome::CloseDialog;
  if (keyCode == DeleteKey) {
    // Delete removes the selected item and still passes the key on, so the edit box handles it
    // too; the selection is cleared even when none was valid.
    if (Selected >= 0 && Selected < static_cast<int>(List().size())) List().erase(List().begin() + Selected);
    Selected = -1;
    return KeyOutcome::PassToEdit;
  }
  if (keyCode == ReturnKey) {
    AcceptWord();
    return KeyOutcome::Handled;
  }
  return KeyOutcome::PassToEdit;
}

void AnswerEntry::AcceptWord() {
  // The duplicate test compares the upper-cased form with the list, and the edit index is fixed
  // before anything changes.
  const std::string word = UpperLetters(WordText);
  const bool duplicate = std::find(List().begin(), List().end(), word) != List().end();
  const int editIndex = Selected >= 0 && Selected < static_cast<int>(List().size()) ? Selected : -1;
  const std::string trimmed = Trimmed(WordText);
  // Blank text is ignored silently; each later refusal shows a message and returns with WordText
  // kept for correcting.
  if (trimmed.empty()) return;
  // Any space in the untrimmed text refuses it, leading and trailing ones included.
  if (WordText.find(' ') != std::string::npos) {
    session_.Message("Spaces are not allowed in answers");
    return;
  }
  if (CharacterCount(trimmed) == 1) {
    session_.Message("Answers must contain at least two characters");
    return;
  }
  if (duplicate) {
    session_.Message("You already have that word");
    return;
  }
  // A valid selection is replaced in place, so editing never counts against MaximumAnswers.
  if (editIndex >= 0) {
    List()[static_cast<std::size_t>(editIndex)] = word;
    Selected = -1;
  } else if (static_cast<int>(List().size()) >= MaximumAnswers) {
    session_.Message("Maximum 40 Answers Allowed");
  } else {
    List().push_back(word);
  }
  // For example, three words give "3 Words".
  CounterText = std::to_string(List().size()) + " Words";
  WordText.clear();
}

void AnswerEntry::AnswersListClick(int index) {
  // Out-of-range indexes leave the selection and the box as they were.
  if (index < 0 || index >= static_cast<int>(List().size())) return;
  Selected = index;
  WordText = List()[static_cast<std::size_t>(index)];
}

void AnswerEntry::ClearAll() {
  List().clear();
  Selected = -1;
}

void TakeBackAnswers(Session& session) {
  PuzzleModel& model = session.Model;
  // An empty list returns here, leaving the answer lines, status panel and widths as they were.
  model.AnswerCount = static_cast<int>(model.AnswersList.size());
  if (model.AnswerCount <= 0) return;
  session.SetStatus(WordsPanel, AnswerCountText(model.AnswerCount));
  model.Answers.clear();
  // Each word becomes a line whose second field is empty.
  for (const auto& word : model.AnswersList) model.Answers.push_back(AnswerLine{word, std::nullopt});
  model.Commands.AnswerListVisible = true;
  session.AnswerListChanged();
  session.CommandsChanged();
  // 24 per unit of LongestAnswer, so 8 gives 192; AnswerListWidth is read after this call, and the
  // port hears of the list layout only once both widths are set.
  session.SetWordBoxWidth(model.LongestAnswer() * 24);
  model.Layout.AnswerListWidth = model.Layout.WordBoxWidth;
  session.Port().Changed(ModelChange::ListLayout);
}

}  // namespace glimmerset
