// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// TWordForm: the commands that open the program's own dialogs: grid entry (New), grid edit,
// answer entry, the allowed errors box and the demo chooser. The construction wizard opens
// through the port's grid size question.
#include <QDialog>
#include <QScreen>

#include "ui/dialogs/DialogPlacement.h"
#include "ui/window/GridView.h"
#include "ui/window/WindowBackground.h"

#include <QSettings>
#include <QStandardPaths>

#include "core/Construction.h"
#include "core/MadeGrid.h"
#include "files/AnswerFile.h"
#include "files/MakerSettings.h"
#include "files/MakerWordList.h"
#include "files/TextFile.h"
#include "files/MakerTexts.h"
#include "files/UnicodeLetters.h"
#include "ui/dialogs/AnswerEntry.h"
#include "ui/dialogs/MakerDialog.h"
#include "ui/dialogs/EditUnit.h"
#include "ui/dialogs/aerros.h"
#include "core/AnswerEntry.h"
#include "core/Letters.h"
#include "ui/dialogs/demoUnit.h"
#include "files/Demos.h"
#include "ui/dialogs/gridentry.h"
#include "ui/window/words.h"

using namespace glimmerset;

int TWordForm::RunDialog(QDialog& dialog) {
  if (shuttingDown_) return QDialog::Rejected;
  return dialogs_->RunDialog(dialog);
}

void TWordForm::PlaceBesideGrid(QDialog& dialog) {
  // The room the grid may grow into while the dialog works on it, then the grid's panel itself.
  const GridArea free = FreeGridArea(Model().Layout);
  const QRect room(Image1->mapToGlobal(QPoint(free.Left, free.Top)),
                   Image1->mapToGlobal(QPoint(free.Right - 1, free.Bottom - 1)));
  const QRect panel(gridPan_->mapToGlobal(QPoint(0, 0)), gridPan_->size());
  const QRect shown = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  // The window frame is not known before the dialog is shown: room is left for a usual one.
  const QSize frame = dialog.size() + QSize(16, 40);
  dialog.move(ui::BesideGrid(room, panel, frame, shown));
}

void TWordForm::EnterGridClick() {
  RunCommand([this] {
    enterGrid_.Begin();
    TGridEntryForm entry(session(), enterGrid_.EntryColumns, [this] { return settings_.Regular; }, this);
    PlaceBesideGrid(entry);
    enterGrid_.Finish(RunDialog(entry) == QDialog::Accepted);
  });
}

void TWordForm::EditGridClick() {
  RunCommand([this] {
    TGridEdit edit(session(), this);
    PlaceBesideGrid(edit);
    RunDialog(edit);
  });
}

void TWordForm::ManualEntry2Click() {
  RunCommand([this] { answersEntry_->Run([this](QDialog& dialog) { return RunDialog(dialog); }); });
}

void TWordForm::MakeBtnClick() {
  RunCommand([this] { Core().construction.ConstructPuzzle(); });
}

void TWordForm::PuzzleMakerClick() { RunCommand([this] { OpenPuzzleMaker(std::nullopt); }); }

void TWordForm::MakePuzzleFromList(const QString& fileName) {
  RunCommand([this, fileName] {
    // Each line of the list is one answer; the notes say which lines were joined or cleaned.
    const std::vector<std::string> lines = ReadFileLines(fileName, kWordListLimit);
    CheckLetters(lines, fileName);
    QStringList notes;
    for (const CleanedLine& line : MakerCleanedLines(lines)) notes << CleanedLineText(line);
    OpenPuzzleMaker(MakerAnswers(lines), notes);
  });
}

void TWordForm::OpenPuzzleMaker(std::optional<std::vector<std::string>> list, const QStringList& listNotes) {
  PuzzleModel& model = Model();
  std::vector<std::string> answers;
  if (list)
    answers = std::move(*list);
  else if (model.AnswerCount >= MinimumAnswers)
    for (const AnswerLine& line : model.Answers) answers.push_back(line.Text);
  if (answers.size() < static_cast<std::size_t>(MinimumAnswers)) {
    session().Message("You need to enter at least 3 answers before a new game can be constructed");
    return;
  }
  std::unique_ptr<QSettings> store = settingsStore_();
  const auto chooseShape = [this]() -> std::optional<QString> {
    ui::FileRequest request;
    request.Title = tr("Choose a Shape");
    request.Folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    request.Filter = tr("Pictures and shape texts (*.png *.jpg *.jpeg *.bmp *.gif *.svg *.txt);;All files (*)");
    return dialogs_->OpenFile(this, request);
  };
  ui::TMakerForm maker(answers, LoadMakerSettings(*store), chooseShape, this);
  maker.SetListNotes(listNotes);
  const int result = RunDialog(maker);
  MakerSettings remembered = LoadMakerSettings(*store);
  if (!maker.DroppedShapeFile().isEmpty() && remembered.Shape == maker.DroppedShapeFile()) {
    // A shape file that cannot be read is not offered again: it would only hold up the next opening.
    remembered.Shape.clear();
    SaveMakerSettings(*store, remembered);
  }
  if (result != QDialog::Accepted || !maker.Made()) return;
  SaveMakerSettings(*store, maker.Settings());
  if (list) {
    // The list dropped on the window becomes the answer list, as the grid holds its words.
    SetAnswerWords(session(), maker.MadeAnswers());
  } else if (maker.MadeAnswers() != answers) {
    // Answers made without their accents are listed as the grid holds them.
    for (std::size_t i = 0; i < model.Answers.size() && i < maker.MadeAnswers().size(); ++i)
      model.Answers[i].Text = maker.MadeAnswers()[i];
    for (std::string& line : model.AnswersList) line = WithoutAccents(line);
    session().AnswerListChanged();
  }
  PresentMadePuzzle(session(), *maker.Made(), maker.Hidden());
  if (!maker.Made()->Completed)
    session().Message(tr("Not every answer could be placed in the grid. A larger grid may help: open the Puzzle Maker "
                         "again and choose a bigger size")
                          .toStdString());
}

void TWordForm::DemoBtnClick() {
  RunCommand([this] {
    files_->DemoBtnClick();
    const auto topic = [](int tag) {
      const DemoPair* pair = FindDemoPair(tag);
      return pair ? QString::fromLatin1(pair->Topic) : QString();
    };
    TDemoForm chooser([this](int tag) { RunCommand([this, tag] { files_->LoadDemo(tag); }); }, topic(2), topic(5),
                      this);
    RunDialog(chooser);
  });
}

void TWordForm::AllowedErrors1Click() {
  RunCommand(
      [this] {
        TAllowed allowed(Model().AllowedErrors, this);
        if (RunDialog(allowed) == QDialog::Accepted) Model().AllowedErrors = allowed.Value();
      },
      false);
}
