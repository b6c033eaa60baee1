// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerFile.h"

#include <algorithm>

#include "AnswerText.h"
#include "FileNames.h"
#include "TextFile.h"
#include "UnicodeLetters.h"
#include "WorkAside.h"
#include "core/CommandError.h"

namespace glimmerset {

namespace {
constexpr int kLetterWidth = 24;
constexpr int kListWidth = 960;
constexpr int kRightMargin = 10;

}  // namespace

void CheckLetters(const std::vector<std::string>& lines, const QString& fileName) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto problem = FindLetterProblem(lines[i]);
    if (!problem) continue;
    const std::string where = "Line " + std::to_string(i + 1) + " of " + DisplayName(fileName);
    if (problem->What == LetterProblem::UncasedLetter)
      throw CommandError(where + " holds \"" + problem->Character +
                         "\", a letter of an alphabet without capital letters: Glimmerset takes words in alphabets with "
                         "capitals, such as Latin, Greek and Cyrillic");
    throw CommandError(where + " holds an accent that stands on no letter");
  }
}

void LayOutAnswerList(Session& session) {
  PuzzleModel& model = session.Model;
  ViewLayout& layout = model.Layout;
  layout.AnswerListWidth = kListWidth;
  if (model.Answers.size() > 1) {
    // The box holds at most 300 pixels; a longer word cannot widen it further.
    session.SetWordBoxWidth(kLetterWidth * std::min(model.LongestAnswer(), 1000));
    layout.AnswerListWidth = layout.WordBoxWidth;
    layout.WordBoxLeft = layout.WindowWidth - layout.WordBoxWidth - kRightMargin;
    layout.AnswerListLeft = layout.WordBoxLeft;
  }
  session.Port().Changed(ModelChange::ListLayout);
}

namespace {

// Replaces the list and AnswersList by the words.
void PutWords(Session& session, std::vector<std::string> words) {
  PuzzleModel& model = session.Model;
  model.Answers.clear();
  model.Answers.reserve(words.size());
  for (const auto& word : words) model.Answers.push_back(AnswerLine{word, std::nullopt});
  model.AnswersList = std::move(words);
  session.AnswerListChanged();
}

// Fills the list from the lines (named for the refusal of a line), with the session busy; a stop
// leaves the list as it was and throws OperationStopped. The lines are checked aside: a list of a
// million lines would hold the window up. They are let go once their words are made, before the
// list is filled, so that a long list is not held three times over.
void FillAnswerList(Session& session, std::vector<std::string> lines, const QString& name) {
  PuzzleModel& model = session.Model;
  bool stopped = false;
  {
    Session::BusyScope busy(session);
    RunAside(session, [&lines, &name] { CheckLetters(lines, name); });
    const bool wasVisible = model.Commands.AnswerListVisible;
    model.Commands.AnswerListVisible = true;
    session.CommandsChanged();
    try {
      std::vector<std::string> words = AnswerWords(lines, [&session] { session.PumpOrStop(); });
      std::vector<std::string>().swap(lines);
      PutWords(session, std::move(words));
    } catch (const OperationStopped&) {
      // Stopped before the list was touched: it stays as it was.
      model.Commands.AnswerListVisible = wasVisible;
      session.CommandsChanged();
      stopped = true;
    }
  }
  if (stopped) {
    session.SetStatus(MessagePanel, "Reading stopped");
    throw OperationStopped{};
  }
}

void CountAnswers(Session& session) {
  PuzzleModel& model = session.Model;
  LayOutAnswerList(session);
  model.AnswerCount = static_cast<int>(model.Answers.size());
  session.SetStatus(WordsPanel, AnswerCountText(model.AnswerCount));
}

}  // namespace

void ReadAnswerFile(Session& session, ProgramSettings& settings, const QString& fileName) {
  if (FileExists(fileName)) {
    // Megabytes of list are read aside, with the session busy, as the window goes on.
    Session::BusyScope busy(session);
    FillAnswerList(session, RunAside(session, [fileName] { return ReadFileLines(fileName, kWordListLimit); }), fileName);
  }
  CountAnswers(session);
  settings.AnswerFileName = fileName;
}

void ReadAnswerLines(Session& session, const std::vector<std::string>& lines, const QString& name) {
  FillAnswerList(session, lines, name);
  CountAnswers(session);
}

void SetAnswerWords(Session& session, std::vector<std::string> words) {
  session.Model.Commands.AnswerListVisible = true;
  session.CommandsChanged();
  PutWords(session, std::move(words));
  CountAnswers(session);
}

void WriteAnswerFile(const std::vector<std::string>& answers, const QString& fileName) {
  WriteFileLines(fileName, answers);
}

}  // namespace glimmerset
