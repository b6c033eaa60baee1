// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TBookForm: File > "Book…", puzzles printed as a book into a PDF file. The user gathers puzzle
// pairs (their grid files) in the order the book prints them, gives a title for a title page if
// one is wanted, and chooses how many answer keys stand on a page and the paper; "Make Book…"
// closes the dialog, and the window asks where to write the book. The print choices (large print,
// the typeface, the key's letters) apply to the book as to Print.

#include <QDialog>
#include <QPageSize>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace glimmerset::ui {

class TBookForm : public QDialog {
  Q_OBJECT

 public:
  // puzzles: the grid files the book starts with; choosePuzzles asks the user for more (none
  // when cancelled).
  TBookForm(const QStringList& puzzles, const QPageSize& paper, std::function<QStringList()> choosePuzzles,
            QWidget* parent = nullptr);

  // Puts the puzzle on screen first in the book, under its name: it goes into the book as it
  // stands, saved or not. Its entry in Puzzles() is OnScreen.
  void StartWithPuzzleOnScreen(const QString& name);
  static inline const QString OnScreen = QString();

  // The grid files in the book's order (OnScreen for the puzzle on screen).
  QStringList Puzzles() const;
  QString Title() const;
  int KeysPerPage() const;
  QPageSize Paper() const;

  QListWidget* PuzzleList;
  QPushButton* AddButton;
  QPushButton* RemoveButton;
  QPushButton* UpButton;
  QPushButton* DownButton;
  QLineEdit* TitleEdit;
  QComboBox* KeysChoice;  // 4, 6
  QComboBox* PaperChoice;  // A4, US Letter
  QPushButton* MakeButton;
  QPushButton* CancelButton;

 private:
  void AddPuzzles(const QStringList& files);
  void Move(int by);
  void UpdateButtons();

  std::function<QStringList()> choosePuzzles_;
};

}  // namespace glimmerset::ui
