// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureReviewDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include "PictureView.h"
#include "files/UnicodeLetters.h"
#include "picture/letters/Alphabet.h"
#include "picture/AnswerRings.h"
#include "picture/PictureError.h"
#include "picture/PictureReader.h"
#include "picture/list/ReadingLanguage.h"
#include "ui/PlainMessageBox.h"

namespace glimmerset::ui {

namespace {
// Background of letter cells read as uncertain; a corrected cell loses it.
const QColor kUncertain(255, 214, 102);
constexpr int kCellPixels = 20;  // 25 columns and rows fit beside the picture on a 1280 by 800 screen

// A label that wraps within the width it is given and takes at most three lines, so a long
// translation neither widens its panel nor pushes the letters or the picture out of view.
QLabel* WrappingLabel(const QString& text, QWidget* parent) {
  // A horizontal size policy of Ignored means the label's text never sets its panel's width; the
  // height is capped at three lines plus 4 pixels.
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
  label->setMaximumHeight(3 * label->fontMetrics().lineSpacing() + 4);
  return label;
}

// The tooltip also serves as the accessible name, since several of these buttons show only a sign.
QToolButton* ToolButton(const QString& text, const QString& tip, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setToolTip(tip);
  button->setAccessibleName(tip);
  return button;
}
}  // namespace

// stop_ exists before any reading, so reject can store into it even when nothing has been read
// yet.
PictureReviewDialog::PictureReviewDialog(QWidget* parent)
    : QDialog(parent), stop_(std::make_shared<std::atomic<bool>>(false)) {
  setWindowTitle(tr("Read Puzzle Picture"));
  setObjectName(QStringLiteral("PictureReviewDialog"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  layout->addWidget(pages_);

  // Page 0 shows progress while reading; page 1, the review splitter, shows a reading.
  // CorrectSelectedCell relies on these index numbers.
  auto* reading = new QWidget(pages_);
  auto* readingLayout = new QVBoxLayout(reading);
  progressText_ = WrappingLabel(tr("Reading the picture…"), reading);
  progress_ = new QProgressBar(reading);
  progress_->setRange(0, 100);
  readingLayout->addStretch();
  readingLayout->addWidget(progressText_);
  readingLayout->addWidget(progress_);
  readingLayout->addStretch();
  pages_->addWidget(reading);

  auto* review = new QSplitter(pages_);
  // Neither panel can be dragged down to nothing.
  review->setChildrenCollapsible(false);
  // These two calls create picture_, letters_, list_, language_ and showAnswers_, so they must run
  // before the connections below use them.
  review->addWidget(MakePicturePanel(review));
  review->addWidget(MakeLettersPanel(review));
  // The letters take what they need; the picture has the rest, however long the labels.
  review->setStretchFactor(0, 1);
  review->setStretchFactor(1, 0);
  pages_->addWidget(review);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  // OK stays off until a reading is shown.
  ok_->setEnabled(false);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(picture_, &PictureView::cellClicked, this, &PictureReviewDialog::SelectCell);
  // Moving through the table with the keyboard moves the picture's selection and the cell note
  // with it.
  connect(letters_, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
    picture_->SetSelected(row, col);
    ShowCellNote(row, col);
  });
  // Editing the word list rings its answers again when rings are shown.
  connect(list_, &QPlainTextEdit::textChanged, this, &PictureReviewDialog::UpdateRings);
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  // The parent's screen is used, otherwise the primary one; with neither, a 1280 by 800 screen is
  // assumed.
  resize(SizeFor(screen ? screen->availableGeometry().size() : QSize(1280, 800)));
}

QSize PictureReviewDialog::SizeFor(const QSize& available) {
  // At most 1240 by 770, otherwise 97% of the width and 96% of the height. Example: 1280 by 800
  // gives min(1240, 1241) = 1240 by min(770, 768) = 768.
  return {std::min(1240, available.width() * 97 / 100), std::min(770, available.height() * 96 / 100)};
}

QWidget* PictureReviewDialog::MakePicturePanel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  picture_ = new PictureView(panel);
  auto* tools = new QHBoxLayout;
  auto* zoomOut = ToolButton(QStringLiteral("−"), tr("Zoom out"), panel);
  auto* zoomIn = ToolButton(QStringLiteral("+"), tr("Zoom in (or turn the mouse wheel over the picture; drag to move it)"), panel);
  auto* whole = ToolButton(tr("Whole picture"), tr("Shows the whole picture"), panel);
  // The shortcuts work even though the buttons never take focus.
  zoomIn->setShortcut(QKeySequence::ZoomIn);
  zoomOut->setShortcut(QKeySequence::ZoomOut);
  showAnswers_ = ToolButton(tr("Show answers"), tr("Rings on the picture every answer of the list that the grid holds as it now stands"), panel);
  showAnswers_->setObjectName(QStringLiteral("ShowAnswers"));
  showAnswers_->setCheckable(true);
  language_ = new QComboBox(panel);
  language_->setObjectName(QStringLiteral("ReadingLanguage"));
  language_->setAccessibleName(tr("Puzzle language"));
  language_->setToolTip(tr("The puzzle's language; choosing another reads the picture again in it"));
  language_->setAccessibleDescription(language_->toolTip());
  // Each item's data is the language code, which LanguageChosen and ShowLanguage look up.
  for (const picture::ReadingLanguage& language : picture::ReadingLanguages())
    language_->addItem(picture::ReadingLanguageName(language), language.Code);
  language_->setEnabled(false);  // until there is a file to read again
  auto* languageLabel = new QLabel(tr("Language:"), panel);
  languageLabel->setBuddy(language_);
  // As wide as its text, but giving way before the picture does to a long translation.
  languageLabel->setMinimumWidth(4 * languageLabel->fontMetrics().averageCharWidth());
  // The tool buttons never take the keyboard from the letter table, where typed letters correct
  // cells.
  for (QToolButton* button : {zoomOut, zoomIn, whole, showAnswers_}) button->setFocusPolicy(Qt::NoFocus);
  tools->addWidget(zoomOut);
  tools->addWidget(zoomIn);
  tools->addWidget(whole);
  tools->addStretch();
  tools->addWidget(languageLabel);
  tools->addWidget(language_);
  tools->addWidget(showAnswers_);
  column->addLayout(tools);
  column->addWidget(picture_, 1);
  cellNote_ = WrappingLabel(QString(), panel);
  cellNote_->setObjectName(QStringLiteral("CellNote"));
  column->addWidget(cellNote_);
  connect(zoomIn, &QToolButton::clicked, picture_, &PictureView::ZoomIn);
  connect(zoomOut, &QToolButton::clicked, picture_, &PictureView::ZoomOut);
  connect(whole, &QToolButton::clicked, picture_, &PictureView::ZoomToFit);
  connect(showAnswers_, &QToolButton::toggled, this, &PictureReviewDialog::UpdateRings);
  // Only the user's choice reads again, not the choice shown after a reading.
  connect(language_, &QComboBox::activated, this, &PictureReviewDialog::LanguageChosen);
  return panel;
}

QWidget* PictureReviewDialog::MakeLettersPanel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(WrappingLabel(tr("Letters read (uncertain cells marked; type a letter to correct the selected cell):"), panel));
  letters_ = new QTableWidget(panel);
  letters_->setObjectName(QStringLiteral("Letters"));
  letters_->setAccessibleName(tr("Letters read"));
  // Cells are never edited in place; a typed letter reaches CorrectSelectedCell through the event
  // filter installed below.
  letters_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  letters_->setSelectionMode(QAbstractItemView::SingleSelection);
  // With AdjustToContents and a fixed vertical policy, the table is as large as its cells: for
  // example, 25 rows by 25 columns of 20 pixels, plus headers.
  letters_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  letters_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  for (QHeaderView* header : {letters_->horizontalHeader(), letters_->verticalHeader()}) {
    header->setMinimumSectionSize(kCellPixels);
    header->setDefaultSectionSize(kCellPixels);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  letters_->installEventFilter(this);
  column->addWidget(letters_);
  listNote_ = WrappingLabel(QString(), panel);
  listNote_->setObjectName(QStringLiteral("ListNote"));
  column->addWidget(listNote_);
  list_ = new QPlainTextEdit(panel);
  list_->setObjectName(QStringLiteral("WordList"));
  list_->setAccessibleName(tr("Word list read"));
  list_->setMinimumHeight(3 * fontMetrics().lineSpacing());
  column->addWidget(list_, 1);
  return panel;
}

PictureReviewDialog::~PictureReviewDialog() {
  // Closed while reading: the reading is stopped and its thread waited for and deleted.
  if (worker_) {
    stop_->store(true);
    worker_->wait();
    delete worker_;
  }
}

void PictureReviewDialog::StartReading(const QString& fileName, int page) {
  // The file and page are kept so that a language choice can read the same picture again.
  fileName_ = fileName;
  page_ = page;
  language_->setEnabled(true);
  // An empty language marks the first reading, so again_ becomes false.
  Read(QString());
}

void PictureReviewDialog::Read(const QString& language) {
  // again_ tells Finished and reject whether an earlier reading is on show to go back to.
  again_ = !language.isEmpty();
  const picture::ReadingLanguage* named = picture::FindReadingLanguage(language);
  // When no language is found for the code, the plain progress text is shown.
  progressText_->setText(named ? tr("Reading the picture again in %1…").arg(picture::ReadingLanguageName(*named))
                               : tr("Reading the picture…"));
  progress_->setValue(0);
  ok_->setEnabled(false);
  pages_->setCurrentIndex(0);
  // Each reading has its own stop, result and failure: the thread of one never sees another's.
  stop_ = std::make_shared<std::atomic<bool>>(false);
  result_ = std::make_shared<std::optional<picture::PuzzleReading>>();
  error_ = std::make_shared<QString>();
  // The thread gets its own shared copies, so a new Read replacing the members does not touch this
  // thread's results.
  auto stop = stop_;
  auto result = result_;
  auto error = error_;
  // QPointer stops progress from being sent once the bar has been deleted. The queued call runs
  // setValue on the bar's thread, not the worker's.
  QPointer<QProgressBar> bar = progress_;
  worker_ = QThread::create([fileName = fileName_, page = page_, language, stop, result, error, bar] {
    picture::ReadControl control;
    // Cancellation reads only this reading's own flag, so stopping an earlier reading never stops
    // this one.
    control.Cancelled = [stop] { return stop->load(); };
    control.Progress = [bar](int percent) {
      if (bar) QMetaObject::invokeMethod(bar, "setValue", Qt::QueuedConnection, Q_ARG(int, percent));
    };
    control.Language = language;
    // A reading ends in one of three ways: a result, an error text, or a cancellation that leaves
    // both empty.
    try {
      *result = picture::ReadPuzzlePicture(fileName, page, control);
    } catch (const picture::PictureError& failure) {
      *error = failure.Text;
    } catch (const picture::ReadCancelled&) {
    } catch (const std::exception& failure) {
      *error = QString::fromLocal8Bit(failure.what());
    }
    // The reading engines are released on the worker thread whatever the outcome.
    picture::ReleaseReadingEngines();
  });
  // finished is emitted from the worker thread, so Finished runs later on the dialog's thread.
  connect(worker_, &QThread::finished, this, &PictureReviewDialog::Finished);
  worker_->start();
}

void PictureReviewDialog::Finished() {
  // The reading is over: its thread is deleted now, not later. A later deletion waits for the
  // event loop it was asked in, and is lost when the program closes inside a nested one.
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  // Four outcomes. A result that was not stopped is shown. A new-language reading goes back to the
  // earlier one, with a warning unless it was stopped. A failed first reading closes the dialog
  // with failure_ set. A stopped first reading only signals, since reject has already closed the
  // dialog.
  const bool stopped = stop_->load();
  if (result_->has_value() && !stopped) {
    ShowReading(**result_);
  } else if (again_) {
    KeepEarlierReading(stopped ? QString() : *error_);
  } else if (!stopped) {
    failure_ = *error_;
    emit readingFinished();
    // readingFinished is emitted before the dialog closes, and the return keeps it from being
    // emitted twice.
    QDialog::reject();
    return;
  }
  emit readingFinished();
}

void PictureReviewDialog::KeepEarlierReading(const QString& failure) {
  // The combo box goes back to the language of the reading still shown, undoing the user's choice.
  ShowLanguage(shown_.Language);
  pages_->setCurrentIndex(1);
  ok_->setEnabled(true);
  if (failure.isEmpty()) return;
  // Said without waiting for an answer: the earlier reading is there to go on with.
  auto* box = new PlainMessageBox(this, QMessageBox::Warning, windowTitle(), failure, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void PictureReviewDialog::LanguageChosen(int index) {
  const QString code = language_->itemData(index).toString();
  // Nothing happens for the same language, before any file is set, or while a reading runs.
  if (code == shown_.Language || fileName_.isEmpty() || worker_) return;
  // Asks only when corrections would be lost; No is the default. A refusal puts the combo box
  // back.
  if (Edited() &&
      QMessageBox::question(this, windowTitle(),
                            tr("Read the picture again in %1? The corrections made to the letters and the list are lost.")
                                .arg(language_->itemText(index)),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
    ShowLanguage(shown_.Language);
    return;
  }
  Read(code);
}

void PictureReviewDialog::ShowLanguage(const QString& code) {
  const int index = language_->findData(code);
  // An unknown code shows the English entry.
  language_->setCurrentIndex(index >= 0 ? index : language_->findData(picture::English().Code));
}

// Compares the table and the list with the copies taken right after the reading was shown.
bool PictureReviewDialog::Edited() const { return GridRows() != readRows_ || list_->toPlainText() != readList_; }

void PictureReviewDialog::ShowReading(const picture::PuzzleReading& reading) {
  // shown_ is a copy that later receives letter corrections and the list's answers.
  shown_ = reading;
  picture_->SetReading(reading);
  letters_->clear();
  letters_->setRowCount(reading.Rows);
  letters_->setColumnCount(reading.Cols);
  for (int r = 0; r < reading.Rows; ++r)
    for (int c = 0; c < reading.Cols; ++c) {
      const picture::CellReading& cell = reading.Cell(r, c);
      auto* item = new QTableWidgetItem(picture::LetterText(cell.Letter));
      item->setTextAlignment(Qt::AlignCenter);
      if (cell.Uncertain) {
        item->setBackground(kUncertain);
        // A runner-up of zero means there is none.
        item->setToolTip(cell.RunnerUp ? tr("Uncertain; runner-up %1").arg(picture::LetterText(cell.RunnerUp)) : tr("Uncertain"));
      }
      letters_->setItem(r, c, item);
    }
  QStringList lines;
  for (const std::string& answer : reading.Answers) lines << QString::fromStdString(answer);
  list_->setPlainText(lines.join(QLatin1Char('\n')));
  // These copies are taken after the table and list are filled, so filling them does not count as
  // an edit.
  readRows_ = GridRows();
  readList_ = list_->toPlainText();
  ShowLanguage(reading.Language);
  // Said where the list would be, so the note takes no room from the letters.
  listNote_->setText(reading.Answers.empty() ? tr("No word list was found in the picture. Type the answers here, one a line:")
                                             : tr("Word list read (one answer a line):"));
  // An empty list's note is bold to draw the user to type the answers in.
  listNote_->setStyleSheet(reading.Answers.empty() ? QStringLiteral("font-weight: bold") : QString());
  pages_->setCurrentIndex(1);
  ok_->setEnabled(true);
  // The first cell is selected so that typing corrects at once; an empty grid is skipped.
  if (reading.Rows > 0 && reading.Cols > 0) SelectCell(0, 0);
  UpdateRings();
}

void PictureReviewDialog::SelectCell(int row, int col) {
  // The keyboard goes to the table, so the next letter typed corrects this cell.
  letters_->setCurrentCell(row, col);
  picture_->SetSelected(row, col);
  ShowCellNote(row, col);
  letters_->setFocus();
}

void PictureReviewDialog::ShowCellNote(int row, int col) {
  const QTableWidgetItem* item = letters_->item(row, col);
  if (!item) {
    cellNote_->clear();
    return;
  }
  // An empty cell is named as "?".
  const QString letter = item->text().isEmpty() ? QStringLiteral("?") : item->text();
  // Rows and columns are counted from 1 here, as the table's headers count them.
  if (!picture_->Uncertain(row, col)) {
    cellNote_->setText(tr("Row %1, column %2: %3").arg(row + 1).arg(col + 1).arg(letter));
    return;
  }
  const char32_t runnerUp = shown_.Cell(row, col).RunnerUp;
  // Example: row index 2, column index 4, read E with runner-up F gives "Row 3, column 5: E,
  // uncertain, runner-up F".
  cellNote_->setText(runnerUp ? tr("Row %1, column %2: %3, uncertain, runner-up %4").arg(row + 1).arg(col + 1).arg(letter, picture::LetterText(runnerUp))
                              : tr("Row %1, column %2: %3, uncertain").arg(row + 1).arg(col + 1).arg(letter));
}

bool PictureReviewDialog::CorrectSelectedCell(const QString& typed) {
  QTableWidgetItem* item = letters_->currentItem();
  // Refused off the review page, with no current cell, or unless exactly one UTF-16 unit that is a
  // letter was typed; a letter needing two units is refused. A refused key goes on to normal
  // handling.
  if (pages_->currentIndex() != 1 || !item || typed.size() != 1 || !typed.at(0).isLetter()) return false;
  // Typed letters are taken in capitals as the lists take them: ß as ẞ.
  const char32_t letter = picture::ToGridLetter(UpperLetters(typed).toStdString());
  // Zero means the letter has no grid form, and the key is refused.
  if (!letter) return false;
  const int row = item->row(), col = item->column();
  item->setText(picture::LetterText(letter));
  // The uncertain mark is cleared in all three places: the table, shown_ and the picture.
  item->setBackground(QBrush());
  item->setToolTip(QString());
  picture::CellReading& cell = shown_.Cell(row, col);
  cell.Letter = letter;
  cell.Uncertain = false;
  picture_->SetUncertain(row, col, false);
  ShowCellNote(row, col);
  // A corrected letter can complete or break an answer, so the rings are redone.
  UpdateRings();
  return true;
}

// Letters typed into the table correct the selected cell instead of searching the table for them.
bool PictureReviewDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == letters_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys with Ctrl, Alt or Meta pass on, so shortcuts such as zooming still work.
    if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && CorrectSelectedCell(key->text())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void PictureReviewDialog::keyPressEvent(QKeyEvent* event) {
  // Letters typed while the list has focus stay in the list; elsewhere they correct the selected
  // cell.
  if (!list_->hasFocus() && CorrectSelectedCell(event->text())) return;
  QDialog::keyPressEvent(event);
}

void PictureReviewDialog::UpdateRings() {
  // With rings off or no grid read, the rings are cleared.
  if (!showAnswers_->isChecked() || shown_.Rows <= 0) {
    picture_->SetRings({});
    return;
  }
  // The list's current answers are written into shown_ before RingAnswers reads it.
  shown_.Answers = Answers();
  picture_->SetRings(picture::RingAnswers(shown_));
}

void PictureReviewDialog::reject() {
  // The flag stays set until Read makes a new one.
  stop_->store(true);
  // Stopping a reading again goes back to the earlier reading, which the dialog still shows.
  if (worker_ && again_) return;
  QDialog::reject();
}

std::vector<std::string> PictureReviewDialog::GridRows() const {
  std::vector<std::string> rows;
  for (int r = 0; r < letters_->rowCount(); ++r) {
    std::string row;
    for (int c = 0; c < letters_->columnCount(); ++c) {
      const QTableWidgetItem* item = letters_->item(r, c);
      const QString text = item ? item->text() : QString();
      // A missing or empty cell counts as "?", so each row has a character for every column, the
      // same way the copy kept for Edited was built.
      row += text.isEmpty() ? std::string("?") : text.toStdString();
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> PictureReviewDialog::Answers() const {
  std::vector<std::string> answers;
  for (const QString& line : list_->toPlainText().split(QLatin1Char('\n'))) {
    const std::string answer = picture::GridLettersOf(line.toStdString());
    // Lines whose grid letters come to fewer than two bytes, such as blank lines or a single
    // letter, are dropped.
    if (answer.size() >= 2) answers.push_back(answer);
  }
  return answers;
}

}  // namespace glimmerset::ui
