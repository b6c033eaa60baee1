// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureReviewDialog: reads a puzzle picture off the window's thread, with progress and a way
// to stop, then shows what was read for review: the picture (zoomable and pannable) with the
// grid's outline, every cell's box and the uncertain cells drawn over it, the letters as a grid
// (uncertain cells marked), and the word list, editable, or a note that none was found. A click
// on a cell on either side selects it on both; typing a letter corrects the selected cell.
// "Show answers" rings on the picture every answer the grid holds as it now stands. The puzzle's
// language, as read or guessed, can be changed: the picture is then read again in it, and a
// reading that fails or is stopped leaves the earlier one as it was. OK hands back the grid and
// list; the puzzle itself is not touched.

#include <QDialog>
#include <atomic>
#include <memory>
#include <optional>

#include "picture/PuzzleReading.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QThread;
class QToolButton;

namespace glimmerset::ui {

class PictureView;

class PictureReviewDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PictureReviewDialog(QWidget* parent = nullptr);
  ~PictureReviewDialog() override;

  // Starts reading the file (page from 1) on a worker thread, in the language guessed from it.
  void StartReading(const QString& fileName, int page = 1);
  // Shows a reading made elsewhere (tests, or a reading already done). With no file to read
  // again, its language cannot be changed.
  void ShowReading(const picture::PuzzleReading& reading);

  // The grid's rows and the list as they stand in the dialog.
  std::vector<std::string> GridRows() const;
  std::vector<std::string> Answers() const;
  // The refusal of a reading that failed, for the caller to show; empty otherwise.
  const QString& Failure() const { return failure_; }

  QTableWidget* LetterTable() const { return letters_; }
  QPlainTextEdit* ListEdit() const { return list_; }
  PictureView* Picture() const { return picture_; }
  QToolButton* ShowAnswersButton() const { return showAnswers_; }
  // The puzzle's language: each language read, by name, with its code ("de") as item data.
  QComboBox* LanguageBox() const { return language_; }
  // Above the list: what was read, or that no list was found.
  QLabel* ListNote() const { return listNote_; }
  QLabel* CellNote() const { return cellNote_; }
  // The dialog's size on a screen whose free area is that large: at 1280 by 800 a 25 by 25 grid
  // shows whole beside the picture.
  static QSize SizeFor(const QSize& available);

 signals:
  void readingFinished();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public slots:
  // Cancel also stops a reading still running. Stopping a reading of the picture again keeps
  // the dialog open on the earlier reading.
  void reject() override;

 private:
  QWidget* MakePicturePanel(QWidget* parent);
  QWidget* MakeLettersPanel(QWidget* parent);
  void SelectCell(int row, int col);
  // Takes a typed letter into the selected cell; false when the key is no grid letter.
  bool CorrectSelectedCell(const QString& typed);
  void ShowCellNote(int row, int col);
  void UpdateRings();
  // Reads the file given to StartReading on a worker thread: in the language given, or in the
  // one guessed when none is given.
  void Read(const QString& language);
  void Finished();
  // After a reading again that failed (the failure's text) or was stopped (no text): the
  // earlier reading stays as it was.
  void KeepEarlierReading(const QString& failure);
  // The user chose a language: the picture is read again in it, once corrections that would be
  // lost are agreed to be lost.
  void LanguageChosen(int index);
  void ShowLanguage(const QString& code);
  // Whether the letters or the list have been changed since the reading was shown.
  bool Edited() const;

  QStackedWidget* pages_;
  QProgressBar* progress_;
  QLabel* progressText_;
  PictureView* picture_;
  QToolButton* showAnswers_;
  QComboBox* language_;
  QLabel* cellNote_;
  QTableWidget* letters_;
  QLabel* listNote_;
  QPlainTextEdit* list_;
  QPushButton* ok_;
  picture::PuzzleReading shown_;  // the reading as corrected so far (letters, list), for the rings
  std::vector<std::string> readRows_;  // the letters and the list as the reading shown had them
  QString readList_;
  QString fileName_;  // the file read and its page; no file: a reading made elsewhere is shown
  int page_ = 1;
  bool again_ = false;  // the reading running reads the picture again, with an earlier one shown
  std::shared_ptr<std::atomic<bool>> stop_;
  QThread* worker_ = nullptr;
  std::shared_ptr<std::optional<picture::PuzzleReading>> result_;
  std::shared_ptr<QString> error_;
  QString failure_;
};

}  // namespace glimmerset::ui
