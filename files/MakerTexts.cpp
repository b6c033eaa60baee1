// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MakerTexts.h"

#include <QCoreApplication>

namespace glimmerset {

namespace {

// Converts the word from UTF-8 and wraps it in double quotes, so every note shows its words alike,
// as "NEWYORK".
QString Quoted(const std::string& word) { return QStringLiteral("\"%1\"").arg(QString::fromStdString(word)); }

}  // namespace

// Picks one sentence by the note's kind. note.Word fills %1, quoted. For the Inside kinds, the
// first of note.Others fills %2. Every string uses the "MakerTexts" translation context.
QString MakerNoteText(const MakerNote& note) {
  const QString word = Quoted(note.Word);
  switch (note.What) {
    case MakerNote::Repeated:
      return QCoreApplication::translate("MakerTexts", "%1 is listed more than once: it is placed once").arg(word);
    case MakerNote::Inside:
      // An empty Others gives an empty quoted pair ("") rather than reading front() of an empty
      // vector.
      return QCoreApplication::translate("MakerTexts", "%1 lies inside %2: it is placed only there, so it is read once")
          .arg(word, Quoted(note.Others.empty() ? std::string() : note.Others.front()));
    case MakerNote::InsideBackwards:
      return QCoreApplication::translate("MakerTexts",
                                         "%1 lies backwards inside %2, and no direction of this puzzle reads it there; anywhere "
                                         "else it would be read twice, so it is not placed: allow a direction and its opposite "
                                         "(such as right and left), or leave one of the two out")
          .arg(word, Quoted(note.Others.empty() ? std::string() : note.Others.front()));
    // With one containing word, or none, the sentence says "more than once inside" that word. With
    // several, every containing word is listed.
    case MakerNote::InsideSeveral: {
      if (note.Others.size() <= 1)
        return QCoreApplication::translate("MakerTexts", "%1 lies more than once inside %2: it can be read in more than one place")
            .arg(word, Quoted(note.Others.empty() ? std::string() : note.Others.front()));
      QStringList others;
      for (const std::string& other : note.Others) others << Quoted(other);
      // Example: Word ICE with Others {ICECREAM, NICE} gives "ICE" lies inside "ICECREAM" and
      // "NICE". The joining " and " is itself translated.
      return QCoreApplication::translate("MakerTexts", "%1 lies inside %2: it can be read in more than one place")
          .arg(word, others.join(QCoreApplication::translate("MakerTexts", " and ")));
    }
    case MakerNote::AvoidedAnswer:
      return QCoreApplication::translate("MakerTexts", "%1 is a word to avoid: it is placed all the same").arg(word);
    case MakerNote::BonusNotPlaced:
      return QCoreApplication::translate("MakerTexts", "The bonus word %1 found no place in the grid and is left out").arg(word);
  }
  // Reached only for a note kind outside the cases above; such a note gives an empty text.
  return {};
}

// Describes a line that the word list reader changed: its number as stored in the line, the text
// as written, and the answer it became.
QString CleanedLineText(const CleanedLine& line) {
  // The line's text is decoded with the local 8-bit encoding, while its answers are decoded as
  // UTF-8.
  const QString text = QString::fromLocal8Bit(line.Text.data(), static_cast<qsizetype>(line.Text.size()));
  // A line without words gave no answer at all, for example one holding fewer than two letters.
  if (line.Words.empty()) return QCoreApplication::translate("MakerTexts", "line %1: \"%2\" gives no answer").arg(line.Number).arg(text);
  QStringList words;
  for (const std::string& word : line.Words) words << QString::fromStdString(word);
  if (line.Joined)
    return QCoreApplication::translate("MakerTexts", "line %1: \"%2\" is read as one answer with its words joined: %3")
        .arg(line.Number)
        .arg(text, words.join(QStringLiteral(", ")));
  return QCoreApplication::translate("MakerTexts", "line %1: \"%2\" is read as %3").arg(line.Number).arg(text, words.join(QStringLiteral(", ")));
}

// The request supplies the answers and message that the shortfall refers to.
QString ShortfallText(const MadePuzzle& made, const MakerRequest& request) {
  switch (made.Shortfall) {
    case MakerShortfall::None:
      return {};
    case MakerShortfall::AnswersNotPlaced: {
      QStringList unplaced;
      // made.AnswerPlaces is matched to request.Answers index by index, and an entry that tests
      // false marks an unplaced answer. The loop stops at the shorter of the two lists, so neither
      // is read past its end.
      for (std::size_t i = 0; i < request.Answers.size() && i < made.AnswerPlaces.size(); ++i)
        if (!made.AnswerPlaces[i]) unplaced << QString::fromStdString(request.Answers[i]);
      return QCoreApplication::translate("MakerTexts", "not placed: %1").arg(unplaced.join(QStringLiteral(", ")));
    }
    case MakerShortfall::MessageTooLong:
      // %1 is the message's size() and %2 is made.FreeCells.
      return QCoreApplication::translate("MakerTexts", "The message has %1 letters, but the puzzle leaves only %2 cells free: shorten the message or make the grid larger")
          .arg(request.Message.size())
          .arg(made.FreeCells);
    case MakerShortfall::MessageSpellsWord:
      return QCoreApplication::translate("MakerTexts", "The message could not be hidden without spelling an answer a second time or a word to avoid: change the "
                "message or the size of the grid");
    case MakerShortfall::SecondReadings:
      return QCoreApplication::translate("MakerTexts", "Some letters could not be chosen without spelling an answer a second time or a word to avoid");
  }
  // Reached only for a shortfall value outside the cases above.
  return {};
}

}  // namespace glimmerset
