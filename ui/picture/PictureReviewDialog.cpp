// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureReviewDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include "PictureView.h"
#include "picture/Alphabet.h"
#include "picture/PictureError.h"
#include "picture/PictureReader.h"

namespace glimmerset::ui {

namespace {
const QColor kUncertain(255, 214, 102);
}

PictureReviewDialog::PictureReviewDialog(QWidget* parent)
    : QDialog(parent),
      stop_(std::make_shared<std::atomic<bool>>(false)),
      result_(std::make_shared<std::optional<picture::PuzzleReading>>()),
      error_(std::make_shared<QString>()) {
  setWindowTitle(tr("Read Puzzle Picture"));
  setObjectName(QStringLiteral("PictureReviewDialog"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  layout->addWidget(pages_);

  auto* reading = new QWidget(pages_);
  auto* readingLayout = new QVBoxLayout(reading);
  progressText_ = new QLabel(tr("Reading the picture…"), reading);
  progress_ = new QProgressBar(reading);
  progress_->setRange(0, 100);
  readingLayout->addStretch();
  readingLayout->addWidget(progressText_);
  readingLayout->addWidget(progress_);
  readingLayout->addStretch();
  pages_->addWidget(reading);

  auto* review = new QSplitter(pages_);
  picture_ = new PictureView(review);
  auto* right = new QWidget(review);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->addWidget(new QLabel(tr("Letters read (uncertain cells marked; type a letter to correct the selected cell):"), right));
  letters_ = new QTableWidget(right);
  letters_->setObjectName(QStringLiteral("Letters"));
  letters_->setAccessibleName(tr("Letters read"));
  letters_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  letters_->setSelectionMode(QAbstractItemView::SingleSelection);
  letters_->horizontalHeader()->setDefaultSectionSize(22);
  letters_->verticalHeader()->setDefaultSectionSize(22);
  rightLayout->addWidget(letters_, 3);
  rightLayout->addWidget(new QLabel(tr("Word list read (one answer a line):"), right));
  list_ = new QPlainTextEdit(right);
  list_->setObjectName(QStringLiteral("WordList"));
  list_->setAccessibleName(tr("Word list read"));
  rightLayout->addWidget(list_, 2);
  review->addWidget(picture_);
  review->addWidget(right);
  review->setStretchFactor(0, 3);
  review->setStretchFactor(1, 2);
  pages_->addWidget(review);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setEnabled(false);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(picture_, &PictureView::cellClicked, this, &PictureReviewDialog::SelectCell);
  connect(letters_, &QTableWidget::currentCellChanged, this, [this](int row, int col) { picture_->SetSelected(row, col); });
  resize(1000, 640);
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
  pages_->setCurrentIndex(0);
  auto stop = stop_;
  auto result = result_;
  auto error = error_;
  QPointer<QProgressBar> bar = progress_;
  worker_ = QThread::create([fileName, page, stop, result, error, bar] {
    picture::ReadControl control;
    control.Cancelled = [stop] { return stop->load(); };
    control.Progress = [bar](int percent) {
      if (bar) QMetaObject::invokeMethod(bar, "setValue", Qt::QueuedConnection, Q_ARG(int, percent));
    };
    try {
      *result = picture::ReadPuzzlePicture(fileName, page, control);
    } catch (const picture::PictureError& failure) {
      *error = failure.Text;
    } catch (const picture::ReadCancelled&) {
    } catch (const std::exception& failure) {
      *error = QString::fromLocal8Bit(failure.what());
    }
  });
  connect(worker_, &QThread::finished, this, &PictureReviewDialog::Finished);
  worker_->start();
}

void PictureReviewDialog::Finished() {
  // The reading is over: its thread is deleted now, not later. A later deletion waits for the
  // event loop it was asked in, and is lost when the program closes inside a nested one.
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  if (result_->has_value() && !stop_->load()) {
    ShowReading(**result_);
  } else if (!stop_->load()) {
    failure_ = *error_;
    emit readingFinished();
    QDialog::reject();
    return;
  }
  emit readingFinished();
}

void PictureReviewDialog::ShowReading(const picture::PuzzleReading& reading) {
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
        item->setToolTip(cell.RunnerUp ? tr("Uncertain; runner-up %1").arg(picture::LetterText(cell.RunnerUp)) : tr("Uncertain"));
      }
      letters_->setItem(r, c, item);
    }
  QStringList lines;
  for (const std::string& answer : reading.Answers) lines << QString::fromStdString(answer);
  list_->setPlainText(lines.join(QLatin1Char('\n')));
  pages_->setCurrentIndex(1);
  ok_->setEnabled(true);
  if (reading.Rows > 0 && reading.Cols > 0) SelectCell(0, 0);
}

void PictureReviewDialog::SelectCell(int row, int col) {
  letters_->setCurrentCell(row, col);
  picture_->SetSelected(row, col);
  letters_->setFocus();
}

void PictureReviewDialog::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  QTableWidgetItem* item = letters_->currentItem();
  if (pages_->currentIndex() == 1 && item && text.size() == 1 && !list_->hasFocus()) {
    const char32_t letter = picture::ToGridLetter(text.toStdString());
    if (letter && text.at(0).isLetter()) {
      item->setText(picture::LetterText(letter));
      item->setBackground(QBrush());
      item->setToolTip(QString());
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void PictureReviewDialog::reject() {
  stop_->store(true);
  QDialog::reject();
}

std::vector<std::string> PictureReviewDialog::GridRows() const {
  std::vector<std::string> rows;
  for (int r = 0; r < letters_->rowCount(); ++r) {
    std::string row;
    for (int c = 0; c < letters_->columnCount(); ++c) {
      const QTableWidgetItem* item = letters_->item(r, c);
      const QString text = item ? item->text() : QString();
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
    if (answer.size() >= 2) answers.push_back(answer);
  }
  return answers;
}

}  // namespace glimmerset::ui
