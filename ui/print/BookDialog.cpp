// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/BookDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimmerset::ui {

namespace {
// Each item keeps its full file name under this role while its text shows only the base name;
// Puzzles() reads the names back from it.
constexpr int kFileRole = Qt::UserRole;
}  // namespace

TBookForm::TBookForm(const QStringList& puzzles, const QPageSize& paper, std::function<QStringList()> choosePuzzles,
                     QWidget* parent)
    : QDialog(parent), choosePuzzles_(std::move(choosePuzzles)) {
  setObjectName(QStringLiteral("BookForm"));
  setWindowTitle(tr("Book"));

  PuzzleList = new QListWidget(this);
  PuzzleList->setObjectName(QStringLiteral("PuzzleList"));
  PuzzleList->setAccessibleName(tr("Puzzles"));
  PuzzleList->setMinimumHeight(160);
  AddButton = new QPushButton(tr("&Add Puzzles…"), this);
  RemoveButton = new QPushButton(tr("&Remove"), this);
  UpButton = new QPushButton(tr("Move &Up"), this);
  DownButton = new QPushButton(tr("Move &Down"), this);
  auto* side = new QVBoxLayout;
  // The four buttons stack in one column beside the list, and the stretch below keeps them at the
  // top as the dialog grows.
  for (QPushButton* button : {AddButton, RemoveButton, UpButton, DownButton}) side->addWidget(button);
  side->addStretch();
  auto* list = new QHBoxLayout;
  list->addWidget(PuzzleList, 1);
  list->addLayout(side);

  TitleEdit = new QLineEdit(this);
  TitleEdit->setPlaceholderText(tr("no title page when empty"));
  KeysChoice = new QComboBox(this);
  // KeysPerPage() returns the item data, not the text, so it gives 4 or 6.
  KeysChoice->addItem(tr("4 (two by two)"), 4);
  KeysChoice->addItem(tr("6 (two by three)"), 6);
  PaperChoice = new QComboBox(this);
  PaperChoice->addItem(tr("A4"), static_cast<int>(QPageSize::A4));
  PaperChoice->addItem(tr("US Letter"), static_cast<int>(QPageSize::Letter));
  // Only US Letter selects the second entry; any other paper handed in, A4 or not, starts on A4.
  PaperChoice->setCurrentIndex(paper.id() == QPageSize::Letter ? 1 : 0);

  auto* puzzlesLabel = new QLabel(tr("&Puzzles, in the book's order:"), this);
  puzzlesLabel->setBuddy(PuzzleList);
  auto* form = new QFormLayout;
  form->addRow(tr("&Title:"), TitleEdit);
  form->addRow(tr("&Keys on a page:"), KeysChoice);
  form->addRow(tr("Pap&er:"), PaperChoice);
  auto* note = new QLabel(tr("The answer keys come at the back, every page is numbered, and a book of more than 10 "
                             "puzzles gets a contents page. Large print, the typeface and the key's letters are "
                             "those of File > Print Choices."),
                          this);
  note->setWordWrap(true);

  MakeButton = new QPushButton(tr("&Make Book…"), this);
  // Because this is the default button, Enter in the title field presses Make Book….
  MakeButton->setDefault(true);
  CancelButton = new QPushButton(tr("Cancel"), this);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(MakeButton, QDialogButtonBox::AcceptRole);
  buttons->addButton(CancelButton, QDialogButtonBox::RejectRole);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(puzzlesLabel);
  layout->addLayout(list);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addWidget(buttons);

  // AddPuzzles calls UpdateButtons, so every button that UpdateButtons touches, MakeButton
  // included, must exist before this call.
  AddPuzzles(puzzles);
  connect(AddButton, &QPushButton::clicked, this, [this] {
    // A cancelled chooser gives an empty list, which adds nothing and leaves the selection where
    // it was.
    if (choosePuzzles_) AddPuzzles(choosePuzzles_());
  });
  connect(RemoveButton, &QPushButton::clicked, this, [this] {
    // takeItem hands the item over to the caller, so it is deleted here; the button is enabled
    // only while a row is current.
    delete PuzzleList->takeItem(PuzzleList->currentRow());
    UpdateButtons();
  });
  connect(UpButton, &QPushButton::clicked, this, [this] { Move(-1); });
  connect(DownButton, &QPushButton::clicked, this, [this] { Move(1); });
  // Every change of the current row, including those made by Move and AddPuzzles, works out again
  // which buttons apply.
  connect(PuzzleList, &QListWidget::currentRowChanged, this, &TBookForm::UpdateButtons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  UpdateButtons();
}

void TBookForm::StartWithPuzzleOnScreen(const QString& name) {
  auto* item = new QListWidgetItem(tr("%1 (on screen)").arg(name));
  // The item keeps OnScreen where file items keep their file name, so Puzzles() returns it at its
  // place in the order.
  item->setData(kFileRole, OnScreen);
  item->setToolTip(tr("The puzzle on screen, as it stands"));
  // Row 0 puts the on-screen puzzle before every file, so it prints first unless the user moves
  // it.
  PuzzleList->insertItem(0, item);
  PuzzleList->setCurrentRow(0);
  UpdateButtons();
}

void TBookForm::AddPuzzles(const QStringList& files) {
  for (const QString& file : files) {
    // The text is the name without its folder and last suffix, so puzzles/cats.grid shows as cats;
    // the tooltip shows the whole name.
    auto* item = new QListWidgetItem(QFileInfo(file).completeBaseName(), PuzzleList);
    item->setData(kFileRole, file);
    item->setToolTip(file);
  }
  // The last added file becomes current, ready to be moved up into place.
  if (!files.isEmpty()) PuzzleList->setCurrentRow(PuzzleList->count() - 1);
  UpdateButtons();
}

void TBookForm::Move(int by) {
  const int row = PuzzleList->currentRow();
  const int to = row + by;
  // Example: with 3 rows, Down on row 2 gives to = 3, which is out of range, so nothing moves.
  if (row < 0 || to < 0 || to >= PuzzleList->count()) return;
  // The same item is taken out and put back at the neighbouring row; setCurrentRow keeps it
  // selected, so a further click moves it again.
  PuzzleList->insertItem(to, PuzzleList->takeItem(row));
  PuzzleList->setCurrentRow(to);
}

void TBookForm::UpdateButtons() {
  const int row = PuzzleList->currentRow();
  RemoveButton->setEnabled(row >= 0);
  // Example: with 3 rows and row 2 current, Remove and Up are enabled, and Down is not, since 2 +
  // 1 is not below 3.
  UpButton->setEnabled(row > 0);
  DownButton->setEnabled(row >= 0 && row + 1 < PuzzleList->count());
  // A book needs at least one puzzle, whatever is selected.
  MakeButton->setEnabled(PuzzleList->count() > 0);
}

QStringList TBookForm::Puzzles() const {
  QStringList files;
  for (int i = 0; i < PuzzleList->count(); ++i) files << PuzzleList->item(i)->data(kFileRole).toString();
  return files;
}

// A title of spaces alone counts as no title.
QString TBookForm::Title() const { return TitleEdit->text().trimmed(); }

int TBookForm::KeysPerPage() const { return KeysChoice->currentData().toInt(); }

// The combo data holds the PageSizeId as an int, which is cast back here.
QPageSize TBookForm::Paper() const { return QPageSize(static_cast<QPageSize::PageSizeId>(PaperChoice->currentData().toInt())); }

}  // namespace glimmerset::ui
