// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMakerForm: the Puzzle Maker dialog. It shows the current answer list and lets the user choose
// the grid's size, the directions, a shape (with a preview), a hidden message, bonus words, words
// to avoid, accents, small letters and the seed; Make runs the puzzle maker and closes with the made puzzle, which the
// window then puts in place as Make does. The dialog lists what the maker notes about the words
// and keeps itself open when a message cannot be hidden. Cancel changes nothing.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/PuzzleMaker.h"
#include "files/MakerSettings.h"
#include "files/MakerSetup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace glimmerset::ui {

// The most lines the dialog's answer list shows, as many as a printed page lists.
inline constexpr std::size_t kMostListedAnswers = 1000;

class TShapePreview;
class ShapeFileReading;

class TMakerForm : public QDialog {
  Q_OBJECT

 public:
  // chooseShapeFile asks the user for a picture or shape text; nothing when cancelled.
  TMakerForm(std::vector<std::string> answers, const MakerSettings& remembered,
             std::function<std::optional<QString>()> chooseShapeFile, QWidget* parent = nullptr);

  // The choices as the dialog shows them, to be remembered.
  MakerSettings Settings() const;
  // After Make: the puzzle, and what it hides beyond the list.
  const std::optional<MadePuzzle>& Made() const { return made_; }
  const HiddenExtras& Hidden() const { return hidden_; }
  // The answers as the puzzle holds them (without accents when they were taken off).
  const std::vector<std::string>& MadeAnswers() const { return madeAnswers_; }
  // Notes on the lines of the word list the answers come from ("line 2: "New York" is read as
  // one answer with its words joined: NEWYORK"), shown with the maker's own.
  void SetListNotes(const QStringList& notes);

  QListWidget* AnswerList;
  QCheckBox* AutoSize;
  QSpinBox* Rows;
  QSpinBox* Cols;
  QComboBox* DirectionPreset;  // Easy, Medium, Hard, Chosen
  std::vector<QCheckBox*> DirectionBoxes;  // the eight directions, in the construction's order
  QComboBox* ShapeChoice;  // None, the named shapes, From a file
  QLabel* ShapeFileLabel;
  TShapePreview* Preview;
  QLineEdit* Message;
  QPlainTextEdit* Bonus;
  QPlainTextEdit* Avoid;
  QCheckBox* BlockList;
  QCheckBox* StripAccents;
  QCheckBox* SmallLetters;
  QCheckBox* SameSeed;
  QSpinBox* Seed;
  QListWidget* Notes;
  QPushButton* MakeButton;
  QPushButton* CancelButton;

  // The shape file that could not be read and was dropped from the choices, so that the settings
  // need not offer it again at the next opening; empty when none was.
  const QString& DroppedShapeFile() const { return droppedShapeFile_; }
  // A shape file is being read (a picture is decoded aside); Make waits for it.
  bool ReadingShape() const;

  // Closing the dialog, by Cancel or otherwise, stops a shape file's reading at once.
  void done(int result) override;

 private:
  void MakeClick();
  void ShapeChosen(int index);
  void UpdateDirections();
  void UpdatePreview();
  void ShowNotes(const MakerRequest& request, const MadePuzzle* made, const QString& trouble);
  // A list with more answers than the largest grid has places for can make no puzzle; its notes,
  // which hold every answer against the others, would only keep the dialog from opening.
  bool TooLongForAnyGrid() const;
  void ShowTooLong();
  // The setup of the dialog's choices; a shape file still being read is left out.
  MakerSetup Setup() const;
  // Reads the chosen shape file aside; the preview and Make follow once it is read.
  void StartShapeReading();
  void ShapeRead(const QString& fileName, const std::optional<ShapeSource>& shape, const QString& failure);

  std::vector<std::string> answers_;
  QStringList listNotes_;
  std::function<std::optional<QString>()> chooseShapeFile_;
  QString shapeFile_;
  std::optional<ShapeSource> shapeSource_;  // shapeFile_ as read
  ShapeFileReading* shapeReading_;
  QString droppedShapeFile_;  // a shape file that could not be read, no longer chosen
  QString droppedShapeNote_;          // why it could not
  std::optional<MadePuzzle> made_;
  HiddenExtras hidden_;
  std::vector<std::string> madeAnswers_;
};

}  // namespace glimmerset::ui
