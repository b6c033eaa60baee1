// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// TWordForm: the settings kept between runs, and the file commands of the File and Options
// menus, handed to the file layer.
#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include "core/CommandError.h"
#include "core/FreshPuzzle.h"
#include "files/FileNames.h"
#include "files/ReadingImport.h"
#include "files/SettingsStore.h"
#include "picture/PictureReader.h"
#include "ui/picture/PictureReviewDialog.h"
#include "ui/window/WindowFileChooser.h"
#include "ui/window/words.h"

using namespace glimmerset;

void TWordForm::ApplyLoadedSettings() {
  std::unique_ptr<QSettings> store = settingsStore_();
  LoadSettings(*store, Model(), settings_);
  // A check box set from a value behaves as if clicked: its handler runs when its state changes.
  SoundOn->setChecked(settings_.SoundOn);
  ShowMenu->setChecked(settings_.ShowMenu);
  ShowStatus->setChecked(settings_.ShowStatus);
  LoadLast->setChecked(settings_.LoadLast);
  Regular->setChecked(settings_.Regular);
  sounds_->SetSoundFolder(settings_.SoundFolder);
}

void TWordForm::CollectSettings() {
  settings_.SoundOn = SoundOn->isChecked();
  settings_.ShowMenu = ShowMenu->isChecked();
  settings_.ShowStatus = ShowStatus->isChecked();
  settings_.LoadLast = LoadLast->isChecked();
  settings_.Regular = Regular->isChecked();
  settings_.SoundFolder = sounds_->SoundFolder();
}

void TWordForm::LoadGridClk() { RunCommand([this] { files_->LoadGridClk(); }); }
void TWordForm::LoadAnswerListClick() { RunCommand([this] { files_->LoadAnswerListClick(); }); }
void TWordForm::LoadGlimmersetClick() { RunCommand([this] { files_->LoadGlimmersetClick(); }); }
void TWordForm::LoadStartupGrid() { RunCommand([this] { files_->LoadGivenPuzzle(startupGrid_); }); }
void TWordForm::SaveGridClick() { RunCommand([this] { files_->SaveGridClick(); }, false); }
void TWordForm::SaveAnswersClick() { RunCommand([this] { files_->SaveAnswersClick(); }, false); }
void TWordForm::SaveGlimmersetClick() { RunCommand([this] { files_->SaveGlimmersetClick(); }, false); }
void TWordForm::CaptureClick() { RunCommand([this] { files_->CaptureClick(); }, false); }
void TWordForm::LoadGridScan() { RunCommand([this] { files_->LoadGridScan(); }); }
void TWordForm::LoadAnswerScan() { RunCommand([this] { files_->LoadAnswerScan(); }); }
void TWordForm::ReadPuzzlePictureClick() {
  const QStringList patterns = picture::PictureNameFilters();
  const FileDialogRequest request =
      MakeFileRequest(tr("Read Puzzle Picture"),
                      QStringLiteral("%1 [%2]|%3|%4 [*.*]|*.*")
                          .arg(tr("Pictures and PDF files"), patterns.join(QLatin1Char(' ')), patterns.join(QLatin1Char(';')), tr("All Files")),
                      0, QString(), pictureFolder_);
  const auto name = chooser_->OpenFile(request);
  if (!name) return;
  pictureFolder_ = QFileInfo(*name).absolutePath();
  ReadPuzzlePicture(*name);
}

void TWordForm::ReadPuzzlePicture(const QString& fileName) {
  if (Model().Busy) return;
  ui::PictureReviewDialog review(this);
  review.StartReading(fileName);
  const int result = RunDialog(review);
  if (!review.Failure().isEmpty()) {
    dialogs_->ShowMessage(this, review.Failure());
    return;
  }
  if (result != QDialog::Accepted) return;
  if (review.GridRows().empty()) return;
  RunCommand([&] {
    TakePuzzleReading(session(), review.GridRows(), review.Answers());
    StartAfresh(session());
  });
}

void TWordForm::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void TWordForm::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  const QString file = FileNameOfUrl(urls.front());  // in the bytes it is spelt with
  // Queued, so the drop ends before the dialog opens: a word list goes to the Puzzle Maker, any
  // other file is read as a puzzle picture.
  const bool wordList = QFileInfo(file).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0;
  QMetaObject::invokeMethod(
      this, [this, file, wordList] { wordList ? MakePuzzleFromList(file) : ReadPuzzlePicture(file); }, Qt::QueuedConnection);
}

void TWordForm::OCRSoftwareClick() { RunCommand([this] { files_->OCRSoftwareClick(); }, false); }

void TWordForm::Demo1Click() {
  RunCommand([this] { files_->Demo1Click([this] { Core().commands.Solve(); }); });
}

// The menu has reversed the tick already; the setting follows it.
void TWordForm::LoadLastClick() { settings_.LoadLast = LoadLast->isChecked(); }

// The menu has reversed the tick already; the setting follows it.
void TWordForm::RegularClick() { settings_.Regular = Regular->isChecked(); }
