// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/MakerDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/CommandError.h"
#include "core/Construction.h"
#include "core/Letters.h"
#include "files/CoreTexts.h"
#include "files/AnswerText.h"
#include "files/MakerTexts.h"
#include "files/UnicodeLetters.h"
#include "ui/dialogs/ShapeFileReading.h"
#include "ui/dialogs/ShapePreview.h"

namespace glimmerset::ui {

namespace {

// The combo's indices 0 to 2 follow kPresetNames in order, and index 3 is the hand-picked
// directions.
constexpr int kChosenDirections = 3;  // the preset combo's "Chosen" entry
const char* const kPresetNames[] = {"easy", "medium", "hard"};

// Title d belongs to box d, which stands for direction number d in the int lists passed to
// DirectionsNamed and DirectionNames.
QStringList DirectionTitles() {
  return {TMakerForm::tr("Right"), TMakerForm::tr("Down and right"), TMakerForm::tr("Down"), TMakerForm::tr("Down and left"),
          TMakerForm::tr("Left"),  TMakerForm::tr("Up and left"),    TMakerForm::tr("Up"),   TMakerForm::tr("Up and right")};
}

}  // namespace

TMakerForm::TMakerForm(std::vector<std::string> answers, const MakerSettings& remembered,
                       std::function<std::optional<QString>()> chooseShapeFile, QWidget* parent)
    : QDialog(parent),
      answers_(std::move(answers)),
      chooseShapeFile_(std::move(chooseShapeFile)),
      shapeReading_(new ShapeFileReading(this)) {
  setObjectName(QStringLiteral("MakerForm"));
  setWindowTitle(tr("Puzzle Maker"));

  auto* form = new QFormLayout;
  AnswerList = new QListWidget(this);
  AnswerList->setObjectName(QStringLiteral("AnswerList"));
  // The list shows as many answers as a printed page lists, then how many more there are: a
  // dictionary loaded as the answer list would otherwise take seconds and much memory to show.
  const std::size_t listed = answers_.size() <= kMostListedAnswers ? answers_.size() : kMostListedAnswers - 1;
  for (std::size_t i = 0; i < listed; ++i) AnswerList->addItem(QString::fromStdString(answers_[i]));
  if (listed < answers_.size())
    AnswerList->addItem(tr("\u2026 and %1 more").arg(QLocale().toString(static_cast<qulonglong>(answers_.size() - listed))));
  AnswerList->setSelectionMode(QAbstractItemView::NoSelection);
  AnswerList->setMaximumHeight(110);
  AnswerList->setAccessibleName(tr("Answers"));
  // The label counts every answer, not just the listed ones.
  form->addRow(tr("Answers (%1):").arg(answers_.size()), AnswerList);

  AutoSize = new QCheckBox(tr("&Auto"), this);
  Rows = new QSpinBox(this);
  Cols = new QSpinBox(this);
  for (QSpinBox* box : {Rows, Cols}) box->setRange(2, MaximumGridSize);
  Rows->setAccessibleName(tr("Rows"));
  Cols->setAccessibleName(tr("Columns"));
  auto* size = new QHBoxLayout;
  size->addWidget(AutoSize);
  size->addWidget(new QLabel(tr("Rows:"), this));
  size->addWidget(Rows);
  size->addWidget(new QLabel(tr("Columns:"), this));
  size->addWidget(Cols);
  size->addStretch();
  form->addRow(tr("Size:"), size);

  DirectionPreset = new QComboBox(this);
  DirectionPreset->addItems({tr("Easy (right and down)"), tr("Medium (the four forward ones)"), tr("Hard (all eight)"), tr("Chosen")});
  DirectionPreset->setAccessibleName(tr("Directions"));
  auto* directions = new QGridLayout;
  directions->addWidget(DirectionPreset, 0, 0, 1, 4);
  const QStringList titles = DirectionTitles();
  // The boxes sit in two rows of four under the combo: d / 4 picks the row and d % 4 the column,
  // so d = 5 lands in row 2, column 1.
  for (int d = 0; d < 8; ++d) {
    auto* box = new QCheckBox(titles[d], this);
    DirectionBoxes.push_back(box);
    directions->addWidget(box, 1 + d / 4, d % 4);
  }
  auto* directionsLabel = new QLabel(tr("&Directions:"), this);
  directionsLabel->setBuddy(DirectionPreset);
  form->addRow(directionsLabel, directions);

  ShapeChoice = new QComboBox(this);
  // Index 0 is None, the built-in names follow, and the last entry is the file choice. Settings
  // maps index i to ShapeNames()[i - 1], so these titles must keep ShapeNames' order.
  ShapeChoice->addItem(tr("None"));
  for (const QString& name : {tr("Circle"), tr("Heart"), tr("Star"), tr("Diamond"), tr("Triangle"), tr("Cross"), tr("Tree")})
    ShapeChoice->addItem(name);
  ShapeChoice->addItem(tr("From a file…"));
  ShapeChoice->setAccessibleName(tr("Shape"));
  ShapeFileLabel = new QLabel(this);
  Preview = new TShapePreview(this);
  auto* shape = new QHBoxLayout;
  auto* shapeLeft = new QVBoxLayout;
  shapeLeft->addWidget(ShapeChoice);
  shapeLeft->addWidget(ShapeFileLabel);
  shapeLeft->addStretch();
  shape->addLayout(shapeLeft);
  shape->addWidget(Preview);
  auto* shapeLabel = new QLabel(tr("S&hape:"), this);
  shapeLabel->setBuddy(ShapeChoice);
  form->addRow(shapeLabel, shape);

  Message = new QLineEdit(this);
  Message->setAccessibleName(tr("Hidden message"));
  Message->setPlaceholderText(tr("spelled by the letters no answer uses"));
  form->addRow(tr("Hidden m&essage:"), Message);

  Bonus = new QPlainTextEdit(this);
  Bonus->setAccessibleName(tr("Bonus words"));
  Bonus->setPlaceholderText(tr("hidden in the grid, but not listed"));
  Bonus->setMaximumHeight(52);
  form->addRow(tr("&Bonus words:"), Bonus);  // a widget of its own: the label's key moves the focus to it

  Avoid = new QPlainTextEdit(this);
  Avoid->setAccessibleName(tr("Words to avoid"));
  Avoid->setPlaceholderText(tr("never spelled in the grid"));
  Avoid->setMaximumHeight(52);
  BlockList = new QCheckBox(tr("Avoid the offensive words of the program's list too"), this);
  auto* avoid = new QVBoxLayout;
  avoid->addWidget(Avoid);
  avoid->addWidget(BlockList);
  auto* avoidLabel = new QLabel(tr("Words to a&void:"), this);
  avoidLabel->setBuddy(Avoid);
  form->addRow(avoidLabel, avoid);

  StripAccents = new QCheckBox(tr("&Take the accents off the words first (É as E, Ü as U)"), this);
  form->addRow(tr("Accents:"), StripAccents);

  SmallLetters = new QCheckBox(tr("Smal&l letters, for young readers"), this);
  SmallLetters->setToolTip(tr("The grid and the list are shown, printed and exported in small letters; the files keep capitals."));
  form->addRow(tr("Letters:"), SmallLetters);

  SameSeed = new QCheckBox(tr("The same puzzle every time, from &seed"), this);
  Seed = new QSpinBox(this);
  Seed->setRange(0, std::numeric_limits<int>::max());
  Seed->setAccessibleName(tr("Seed"));
  auto* seed = new QHBoxLayout;
  seed->addWidget(SameSeed);
  seed->addWidget(Seed);
  seed->addStretch();
  form->addRow(tr("Seed:"), seed);

  Notes = new QListWidget(this);
  Notes->setObjectName(QStringLiteral("Notes"));
  Notes->setAccessibleName(tr("Notes"));
  Notes->setWordWrap(true);
  Notes->setMaximumHeight(90);
  form->addRow(tr("Notes:"), Notes);

  MakeButton = new QPushButton(tr("&Make"), this);
  MakeButton->setDefault(true);
  CancelButton = new QPushButton(tr("Cancel"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(MakeButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);

  // The remembered choices.
  AutoSize->setChecked(remembered.Rows <= 0);
  const int suggested = PuzzleMaker::SuggestedSize(answers_, {}, "");
  Rows->setValue(remembered.Rows > 0 ? remembered.Rows : suggested);
  Cols->setValue(remembered.Cols > 0 ? remembered.Cols : suggested);
  // If the remembered directions cannot be read, all eight boxes are ticked.
  const std::vector<int> chosen = DirectionsNamed(remembered.Directions).value_or(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7});
  int preset = kChosenDirections;
  // The comparison ignores case and surrounding spaces, so " Medium " picks preset 1. Any other
  // text picks Chosen.
  for (int p = 0; p < 3; ++p)
    if (remembered.Directions.trimmed().toLower() == QLatin1String(kPresetNames[p])) preset = p;
  DirectionPreset->setCurrentIndex(preset);
  for (int d = 0; d < 8; ++d) DirectionBoxes[static_cast<std::size_t>(d)]->setChecked(std::count(chosen.begin(), chosen.end(), d) > 0);
  const QString shapeName = remembered.Shape.trimmed().toLower();
  int shapeIndex = 0;
  for (std::size_t i = 0; i < ShapeNames().size(); ++i)
    if (shapeName == QString::fromStdString(ShapeNames()[i])) shapeIndex = static_cast<int>(i) + 1;
  // A remembered shape that is neither a built-in name nor an existing file falls back to None.
  if (shapeIndex == 0 && !remembered.Shape.trimmed().isEmpty() && QFileInfo(remembered.Shape).isFile()) {
    shapeFile_ = remembered.Shape;
    shapeIndex = ShapeChoice->count() - 1;
  }
  ShapeChoice->setCurrentIndex(shapeIndex);
  ShapeFileLabel->setText(shapeFile_.isEmpty() ? QString() : QFileInfo(shapeFile_).fileName());
  Message->setText(remembered.Message);
  Bonus->setPlainText(remembered.Bonus);
  Avoid->setPlainText(remembered.Avoid);
  BlockList->setChecked(remembered.BlockList);
  StripAccents->setChecked(remembered.StripAccents);
  SmallLetters->setChecked(remembered.SmallLetters);
  SameSeed->setChecked(remembered.Seed.has_value());
  // A seed above the int range is shown as INT_MAX: 3000000000 shows as 2147483647. With no
  // remembered seed, the box shows 1.
  Seed->setValue(static_cast<int>(std::min<quint32>(remembered.Seed.value_or(1), static_cast<quint32>(std::numeric_limits<int>::max()))));

  connect(AutoSize, &QCheckBox::toggled, this, [this] {
    Rows->setEnabled(!AutoSize->isChecked());
    Cols->setEnabled(!AutoSize->isChecked());
    UpdatePreview();
  });
  connect(Rows, &QSpinBox::valueChanged, this, &TMakerForm::UpdatePreview);
  connect(Cols, &QSpinBox::valueChanged, this, &TMakerForm::UpdatePreview);
  connect(Message, &QLineEdit::textChanged, this, &TMakerForm::UpdatePreview);
  connect(DirectionPreset, &QComboBox::currentIndexChanged, this, &TMakerForm::UpdateDirections);
  // activated fires only when the user picks an entry, so setCurrentIndex in code never opens the
  // file chooser. currentIndexChanged refreshes the preview in both cases.
  connect(ShapeChoice, &QComboBox::activated, this, &TMakerForm::ShapeChosen);
  connect(ShapeChoice, &QComboBox::currentIndexChanged, this, &TMakerForm::UpdatePreview);
  connect(SameSeed, &QCheckBox::toggled, Seed, &QWidget::setEnabled);
  connect(MakeButton, &QPushButton::clicked, this, &TMakerForm::MakeClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // The checkboxes were set before their toggled signals were connected, so the boxes' enabled
  // states are set here by hand.
  Rows->setEnabled(!AutoSize->isChecked());
  Cols->setEnabled(!AutoSize->isChecked());
  Seed->setEnabled(SameSeed->isChecked());
  // The preset was set before its signal was connected, so the direction boxes are brought into
  // line explicitly.
  UpdateDirections();
  // The dialog is fully built, but the notes show only the too-long line, no shape file is read
  // and no preview is drawn. MakeClick and UpdatePreview each check again.
  if (TooLongForAnyGrid()) {
    ShowTooLong();
    return;
  }
  // The finished signal is connected before any reading starts, so the first result is not missed.
  connect(shapeReading_, &ShapeFileReading::finished, this, &TMakerForm::ShapeRead);
  if (!shapeFile_.isEmpty()) StartShapeReading();
  UpdatePreview();

  MakerRequest request;
  request.Answers = answers_;
  // The first notes come from a request that carries only the answers.
  ShowNotes(request, nullptr, {});
}

bool TMakerForm::ReadingShape() const { return shapeReading_->Running(); }

void TMakerForm::done(int result) {
  // Every way of closing, accept or reject, stops a shape reading still under way.
  shapeReading_->Cancel();
  QDialog::done(result);
}

void TMakerForm::StartShapeReading() {
  ShapeFileLabel->setText(tr("Reading %1…").arg(QFileInfo(shapeFile_).fileName()));
  // Make stays greyed until ShapeRead runs.
  MakeButton->setEnabled(false);
  shapeReading_->Start(shapeFile_);
}

void TMakerForm::ShapeRead(const QString& fileName, const std::optional<ShapeSource>& shape, const QString& failure) {
  // Make is enabled again even for a result that is then dropped, because a reading no longer
  // runs.
  MakeButton->setEnabled(true);
  // A result for a file that is no longer the chosen one is ignored.
  if (fileName != shapeFile_) return;
  if (shape) {
    shapeSource_ = shape;
    ShapeFileLabel->setText(QFileInfo(shapeFile_).fileName());
    UpdatePreview();
    return;
  }
  // The shape that cannot be read is no longer chosen, nor remembered; the notes say why.
  droppedShapeFile_ = shapeFile_;
  droppedShapeNote_ = failure;
  shapeFile_.clear();
  ShapeFileLabel->clear();
  {
    // The blocker keeps the reset to None from triggering a preview update, and UpdatePreview
    // below runs once instead.
    const QSignalBlocker quiet(ShapeChoice);
    ShapeChoice->setCurrentIndex(0);
  }
  UpdatePreview();
  MakerRequest request;
  request.Answers = answers_;
  ShowNotes(request, nullptr, droppedShapeNote_);
}

bool TMakerForm::TooLongForAnyGrid() const { return answers_.size() > MostAnswersAnyGridHolds; }

void TMakerForm::ShowTooLong() {
  Notes->clear();
  Notes->addItem(tr("The list holds %1 answers, more than a %2 by %3 grid has room for: load a shorter list")
                     .arg(answers_.size())
                     .arg(MaximumGridSize)
                     .arg(MaximumGridSize));
}

MakerSettings TMakerForm::Settings() const {
  MakerSettings settings;
  // In Auto, Rows and Cols keep the values MakerSettings starts with.
  if (!AutoSize->isChecked()) {
    settings.Rows = Rows->value();
    settings.Cols = Cols->value();
  }
  const int preset = DirectionPreset->currentIndex();
  if (preset >= 0 && preset < kChosenDirections) {
    settings.Directions = QString::fromLatin1(kPresetNames[preset]);
  } else {
    std::vector<int> chosen;
    for (int d = 0; d < 8; ++d)
      if (DirectionBoxes[static_cast<std::size_t>(d)]->isChecked()) chosen.push_back(d);
    // Chosen with no box ticked falls back to all eight directions, "hard".
    settings.Directions = chosen.empty() ? QStringLiteral("hard") : DirectionNames(chosen);
  }
  const int shape = ShapeChoice->currentIndex();
  // None gives no shape. The last entry gives the file's path, which is empty when no file is
  // chosen.
  if (shape >= 1 && static_cast<std::size_t>(shape) <= ShapeNames().size())
    settings.Shape = QString::fromStdString(ShapeNames()[static_cast<std::size_t>(shape) - 1]);
  else if (shape == ShapeChoice->count() - 1)
    settings.Shape = shapeFile_;
  settings.Message = Message->text().trimmed();
  settings.Bonus = Bonus->toPlainText();
  settings.Avoid = Avoid->toPlainText();
  settings.BlockList = BlockList->isChecked();
  settings.StripAccents = StripAccents->isChecked();
  settings.SmallLetters = SmallLetters->isChecked();
  if (SameSeed->isChecked()) settings.Seed = static_cast<quint32>(Seed->value());
  return settings;
}

MakerSetup TMakerForm::Setup() const {
  MakerSettings settings = Settings();
  // A shape file is read once, when it is first needed, not on every change of the other choices.
  const bool fromFile = !settings.Shape.isEmpty() && settings.Shape == shapeFile_;
  // The path is taken out before SetupFromSettings, and the shape already read is put in its
  // place. While the file is still being read, shapeSource_ is empty.
  if (fromFile) settings.Shape.clear();
  MakerSetup setup = SetupFromSettings(settings);
  if (fromFile) setup.ShapeFile = shapeSource_;
  return setup;
}

void TMakerForm::UpdateDirections() {
  const int preset = DirectionPreset->currentIndex();
  if (preset >= 0 && preset < kChosenDirections) {
    const std::vector<int> chosen = *DirectionsNamed(QString::fromLatin1(kPresetNames[preset]));
    for (int d = 0; d < 8; ++d) DirectionBoxes[static_cast<std::size_t>(d)]->setChecked(std::count(chosen.begin(), chosen.end(), d) > 0);
  }
  // The presets tick their own boxes, and only Chosen lets the user tick them.
  for (QCheckBox* box : DirectionBoxes) box->setEnabled(preset == kChosenDirections);
}

void TMakerForm::ShapeChosen(int index) {
  const bool fromFile = index == ShapeChoice->count() - 1;
  if (!fromFile && shapeReading_->Running()) {
    // Another shape is chosen: the file's reading stops, and it is read again if chosen again.
    shapeReading_->Cancel();
    ShapeFileLabel->setText(QFileInfo(shapeFile_).fileName());
    MakeButton->setEnabled(true);
  }
  // Without a chooser, picking the file entry does nothing more.
  if (!fromFile || !chooseShapeFile_) return;
  // A newly chosen file drops the shape read before, so it is read afresh even if it is the same
  // path. If the chooser is cancelled, an earlier file is kept, and with no earlier file the
  // choice goes back to None.
  if (const std::optional<QString> file = chooseShapeFile_()) {
    shapeFile_ = *file;
    shapeSource_.reset();
  } else if (shapeFile_.isEmpty()) {
    ShapeChoice->setCurrentIndex(0);
  }
  // A file chosen but not yet read starts its reading. This also covers picking the file entry
  // again after a reading was cancelled above and the chooser was cancelled.
  if (!shapeFile_.isEmpty() && !shapeSource_ && !shapeReading_->Running()) StartShapeReading();
  UpdatePreview();
}

void TMakerForm::UpdatePreview() {
  if (TooLongForAnyGrid()) return;  // no grid holds it: nothing to preview, and the note stays
  try {
    // The request has no seed here, since the preview needs only the outline and the size.
    const MakerRequest request = MakerRequestFor(Setup(), answers_);
    Preview->Show(request.Outline, request.Rows, request.Cols);
    // In Auto the spin boxes show the size the request settled on. Their signals are blocked, so
    // this does not call UpdatePreview again.
    if (AutoSize->isChecked()) {
      const QSignalBlocker rows(Rows), cols(Cols);
      Rows->setValue(request.Rows);
      Cols->setValue(request.Cols);
    }
  } catch (const CommandError& error) {
    // On an error, the preview shows a 1 by 1 blank and the notes are replaced by the error's
    // text.
    Preview->Show(Shape(1, 1, false), 1, 1);
    Notes->clear();
    Notes->addItem(QString::fromLocal8Bit(error.what()));
  }
}

void TMakerForm::SetListNotes(const QStringList& notes) {
  // The notes are kept, so each ShowNotes puts them back after it clears the list, and they go to
  // the top of the list now.
  listNotes_ = notes;
  Notes->insertItems(0, notes);
}

void TMakerForm::ShowNotes(const MakerRequest& request, const MadePuzzle* made, const QString& trouble) {
  // The notes come in this order: the trouble line, the list's notes, one note per bonus line
  // CleanedLines reports, then the maker's notes. With a made puzzle, the maker's notes are about
  // that result.
  Notes->clear();
  if (!trouble.isEmpty()) Notes->addItem(trouble);
  Notes->addItems(listNotes_);
  std::vector<std::string> typed;
  for (const QString& line : Bonus->toPlainText().split(QLatin1Char('\n'))) typed.push_back(line.toStdString());
  for (const CleanedLine& line : CleanedLines(typed)) Notes->addItem(tr("Bonus words, %1").arg(CleanedLineText(line)));
  for (const MakerNote& note : made ? PuzzleMaker::NotesOn(request, *made) : PuzzleMaker::NotesOn(request))
    Notes->addItem(MakerNoteText(note));
}

void TMakerForm::MakeClick() {
  if (TooLongForAnyGrid()) {
    ShowTooLong();
    return;
  }
  if (shapeReading_->Running()) return;  // the shape is not read yet: Make is greyed meanwhile
  MakerSetup setup;
  try {
    setup = Setup();
  } catch (const CommandError& error) {
    Notes->clear();
    Notes->addItem(QString::fromLocal8Bit(error.what()));
    return;
  }
  // Letters no word can hold are named rather than left out of the message or a bonus word unseen.
  for (const QString& typed : {Message->text(), Bonus->toPlainText()})
    if (const auto problem = FindLetterProblem(typed.toStdString())) {
      Notes->clear();
      Notes->addItem(problem->What == LetterProblem::UncasedLetter
                         ? tr("\"%1\" is a letter of an alphabet without capital letters: the maker takes words in "
                              "alphabets with capitals, such as Latin, Greek and Cyrillic")
                               .arg(QString::fromStdString(problem->Character))
                         : tr("An accent stands on no letter: type it after its letter"));
      return;
    }
  // An unticked seed box means a fresh random seed, so each Make gives a different puzzle.
  const std::uint32_t seed = SameSeed->isChecked() ? static_cast<std::uint32_t>(Seed->value()) : QRandomGenerator::global()->generate();
  const MakerRequest request = MakerRequestFor(setup, answers_, seed);
  MadePuzzle made = PuzzleMaker().Make(request);
  // A message the grid cannot hold is shown here, and the dialog stays open for another choice.
  if (made.Shortfall == MakerShortfall::MessageTooLong || made.Shortfall == MakerShortfall::MessageSpellsWord) {
    ShowNotes(request, &made, ShortfallText(made, request));
    return;
  }
  ShowNotes(request, &made, {});
  // The results are stored before accept, so the caller finds them after exec returns.
  hidden_ = HiddenExtrasOf(setup, made);
  madeAnswers_ = AnswersAsMade(setup, answers_);
  made_ = std::move(made);
  accept();
}

}  // namespace glimmerset::ui
