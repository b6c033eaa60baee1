// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MakerSetup.h"

#include <QStringList>

#include "AvoidList.h"
#include "UnicodeLetters.h"
#include "stringutils.h"

namespace glimmerset {

// Capitals first, then every character that is not a letter dropped, spaces included: "Hi, Mom!"
// gives "HIMOM".
std::string MessageLetters(const QString& message) { return LettersOnly(UnicodeUpperLetters(message.toStdString())); }

namespace {

std::vector<std::string> Stripped(const MakerSetup& setup, std::vector<std::string> words) {
  if (setup.StripAccents)
    for (std::string& word : words) word = WithoutAccents(word);
  return words;
}

// The message as typed, in capitals, without its accents when the setup strips them.
QString MessageAsMade(const MakerSetup& setup) {
  const QString message = UpperLetters(setup.Message.trimmed());
  return setup.StripAccents ? WithoutAccents(message) : message;
}

}  // namespace

std::vector<std::string> AnswersAsMade(const MakerSetup& setup, const std::vector<std::string>& answers) {
  return Stripped(setup, answers);
}

MakerRequest MakerRequestFor(const MakerSetup& setup, const std::vector<std::string>& listed, std::uint32_t seed) {
  MakerRequest request;
  const std::vector<std::string> answers = AnswersAsMade(setup, listed);
  request.Answers = answers;
  request.Bonus = Stripped(setup, setup.Bonus);
  request.Avoided = Stripped(setup, setup.Avoided);
  request.Directions = setup.Directions;
  request.Message = MessageLetters(MessageAsMade(setup));
  request.Seed = seed;

  double coverage = 1.0;
  // Coverage is sampled on a 20 by 20 drawing; when both shapes are set, the shape file's coverage
  // and outline win, being assigned last.
  if (!setup.ShapeName.empty()) coverage = DrawShape(setup.ShapeName, 20, 20)->Coverage();
  if (setup.ShapeFile) coverage = setup.ShapeFile->Coverage();
  // A size chosen outright comes before a shape text's own size, and either before the suggestion,
  // which gives a square grid.
  if (setup.Size.Choice == WizardChoice::Size) {
    request.Rows = setup.Size.Horizontal;
    request.Cols = setup.Size.Vertical;
  } else if (setup.ShapeFile && setup.ShapeFile->OwnSize()) {
    request.Rows = setup.ShapeFile->OwnSize()->first;
    request.Cols = setup.ShapeFile->OwnSize()->second;
  } else {
    // The suggestion counts the answers, bonus words and message after stripping, as they will be
    // placed.
    request.Rows = request.Cols = PuzzleMaker::SuggestedSize(answers, request.Bonus, request.Message, coverage);
  }
  // The outline is drawn once the size is settled, so it matches the final rows and columns.
  if (!setup.ShapeName.empty()) request.Outline = DrawShape(setup.ShapeName, request.Rows, request.Cols);
  if (setup.ShapeFile) request.Outline = setup.ShapeFile->OnGrid(request.Rows, request.Cols);
  return request;
}

HiddenExtras HiddenExtrasOf(const MakerSetup& setup, const MadePuzzle& made) {
  HiddenExtras hidden;
  // The typed message is tested for letters, so one of only punctuation hides no message.
  if (!MessageLetters(setup.Message).empty()) hidden.Message = MessageAsMade(setup).toStdString();
  const std::vector<std::string> bonus = Stripped(setup, setup.Bonus);
  // Bonus words pair with the maker's placement flags by index; a word without a true flag is left
  // out.
  for (std::size_t i = 0; i < bonus.size() && i < made.BonusPlaces.size(); ++i)
    if (made.BonusPlaces[i]) hidden.Bonus.push_back(bonus[i]);
  hidden.SmallLetters = setup.SmallLetters;
  return hidden;
}

std::vector<std::string> TypedWords(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  return AvoidWords(lines);
}

MakerSetup SetupFromSettings(const MakerSettings& settings) {
  MakerSetup setup;
  if (settings.Rows > 0 && settings.Cols > 0) setup.Size = {WizardChoice::Size, settings.Rows, settings.Cols};
  // An unknown or empty directions text falls back to all eight.
  setup.Directions = DirectionsNamed(settings.Directions).value_or(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7});
  const QString shape = settings.Shape.trimmed();
  // A shape named in any case is taken as that name; any other nonempty text is read as a shape
  // file, which may throw.
  if (IsShapeName(shape.toLower().toStdString()))
    setup.ShapeName = shape.toLower().toStdString();
  else if (!shape.isEmpty())
    setup.ShapeFile = ReadShapeFile(shape);
  setup.Message = settings.Message.trimmed();
  setup.Bonus = TypedWords(settings.Bonus);
  // The block list comes first and the user's words follow it, duplicates kept.
  if (settings.BlockList) setup.Avoided = ShippedBlockList();
  const std::vector<std::string> own = TypedWords(settings.Avoid);
  setup.Avoided.insert(setup.Avoided.end(), own.begin(), own.end());
  setup.StripAccents = settings.StripAccents;
  setup.SmallLetters = settings.SmallLetters;
  return setup;
}

}  // namespace glimmerset
