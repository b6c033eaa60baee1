// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle Maker dialog as the main window opens it: a shaped puzzle with a message made into
// the model and shown as Make shows a grid, its choices remembered, Cancel changing nothing, a
// message too long for the grid refused in the dialog, and too short a list refused before it.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "DialogTestHelpers.h"
#include "WordsFixture.h"
#include "controls/OvalButton.h"
#include "core/Letters.h"
#include "core/Shape.h"
#include "core/WordFinder.h"
#include "files/MakerSettings.h"
#include "files/ShapeFile.h"
#include "../picture/HiddenScansJpeg.h"
#include "picture/load/PdfPageProgram.h"
#include "picture/load/ShapePictures.h"
#include "page/AnswerKeyPage.h"
#include "ui/dialogs/Construct.h"
#include "ui/dialogs/MakerDialog.h"
#include "ui/dialogs/ShapePreview.h"

namespace glimmerset::ui::testing {
namespace {

const std::vector<std::string> kCapitals = {"PARIS", "LONDON", "ROME", "MADRID", "BERLIN", "VIENNA", "LISBON", "ATHENS", "OSLO", "CAIRO"};

class DialogMakerTest : public WordsWindowFixture {
 public:
  void LoadCapitals() {
    LoadPuzzle({{"AB", "CD"}, kCapitals});
    window->Model().GridPresent = false;
  }
  // Scripts the dialog: the choices made by the script, then Make.
  void ScriptMaker(const std::function<void(TMakerForm&)>& choose, bool make = true) {
    dialogs->dialogScripts.push_back([choose, make](QDialog& dialog) {
      auto& maker = dynamic_cast<TMakerForm&>(dialog);
      choose(maker);
      (make ? maker.MakeButton : maker.CancelButton)->click();
    });
  }
  static void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  static int ShapeIndex(const char* name) {
    const auto& names = ShapeNames();
    return static_cast<int>(std::find(names.begin(), names.end(), std::string(name)) - names.begin()) + 1;
  }
};

TEST_F(DialogMakerTest, MakesAShapedPuzzleWithAMessageIntoTheModel) {
  Open();
  LoadCapitals();
  window->Model().Commands = CommandState{false, false, false, false};
  ScriptMaker([](TMakerForm& maker) {
    EXPECT_EQ(maker.AnswerList->count(), static_cast<int>(kCapitals.size()));
    maker.AutoSize->setChecked(false);
    maker.Rows->setValue(16);
    maker.Cols->setValue(16);
    Choose(maker.ShapeChoice, ShapeIndex("heart"));
    EXPECT_EQ(maker.Preview->Shown()->Picture(), DrawShape("heart", 16, 16)->Picture());
    maker.Message->setText(QStringLiteral("Be mine"));
    maker.Bonus->setPlainText(QStringLiteral("ROSE"));
    maker.SameSeed->setChecked(true);
    maker.Seed->setValue(9);
  });
  window->PuzzleMakerAction->trigger();
  ASSERT_EQ(dialogs->dialogTitles, QStringList{"Puzzle Maker"});

  const PuzzleModel& model = window->Model();
  ASSERT_EQ(model.Grid.RowCount(), 16);
  ASSERT_EQ(model.Grid.ColCount(), 16);
  const Shape heart = *DrawShape("heart", 16, 16);
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) EXPECT_EQ(model.Grid.Text(c, r).empty(), !heart.Inside(c, r)) << c << "," << r;
  EXPECT_TRUE(model.GridPresent);
  EXPECT_TRUE(model.CellsReady);
  EXPECT_TRUE(model.Commands.PlayEnabled && model.Commands.SolveEnabled && model.Commands.FindEnabled && model.Commands.EditGridEnabled);
  EXPECT_EQ(model.Status[SizePanel], " ROWS: 16 COLS: 16");
  EXPECT_EQ(model.Layout.GridWidth, 16 * 22);
  EXPECT_TRUE(Grid().isVisibleTo(window.get()));
  EXPECT_EQ(model.HiddenInGrid(), (HiddenExtras{"BE MINE", {"ROSE"}}));
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();
  WordFinder finder(window->session());
  for (const std::string& answer : kCapitals) EXPECT_TRUE(finder.FindWord(answer, 1, false)) << answer;

  // The choices are remembered for the next time.
  QSettings store(settingsFile, QSettings::IniFormat);
  const MakerSettings remembered = LoadMakerSettings(store);
  EXPECT_EQ(remembered.Rows, 16);
  EXPECT_EQ(remembered.Shape, QStringLiteral("heart"));
  EXPECT_EQ(remembered.Message, QStringLiteral("Be mine"));
  EXPECT_EQ(remembered.Seed, std::optional<quint32>(9));
  ScriptMaker(
      [](TMakerForm& maker) {
        EXPECT_FALSE(maker.AutoSize->isChecked());
        EXPECT_EQ(maker.ShapeChoice->currentIndex(), ShapeIndex("heart"));
        EXPECT_EQ(maker.Message->text(), QStringLiteral("Be mine"));
        EXPECT_EQ(maker.Seed->value(), 9);
      },
      false);
  window->PuzzleMakerAction->trigger();
}

// A shape drawn by the user: a text of # and . chosen through the file dialog gives the grid its
// own size and outline.
TEST_F(DialogMakerTest, AShapeFromAFileGivesTheGridItsOutline) {
  Open();
  LoadCapitals();
  const QString shape = QDir(folder.path()).filePath(QStringLiteral("steps.txt"));
  {
    QFile file(shape);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("########........\n########........\n");
    for (int r = 0; r < 12; ++r) file.write("################\n");
  }
  dialogs->files.push_back(shape);
  ScriptMaker([](TMakerForm& maker) {
    Choose(maker.ShapeChoice, maker.ShapeChoice->count() - 1);
    // The file is read aside; a text is read at once, a guard of 20 s against a hang.
    QTRY_VERIFY_WITH_TIMEOUT(!maker.ReadingShape(), 20000);
    EXPECT_EQ(maker.ShapeFileLabel->text(), QStringLiteral("steps.txt"));
    EXPECT_EQ(maker.Preview->Shown()->Rows(), 14);
  });
  window->PuzzleMakerAction->trigger();
  const PuzzleModel& model = window->Model();
  ASSERT_EQ(model.Grid.RowCount(), 14);
  ASSERT_EQ(model.Grid.ColCount(), 16);
  EXPECT_EQ(model.Grid.Text(15, 0), "");
  EXPECT_EQ(model.Grid.Text(15, 2).size(), 1u);
  QSettings store(settingsFile, QSettings::IniFormat);
  EXPECT_EQ(LoadMakerSettings(store).Shape, shape);
}

// File > Save Glimmerset writes what the maker hid beside the pair, and Load Glimmerset takes it
// back: the answer key shows the message and the bonus words after a save and a load, as after
// Make. A puzzle that hides nothing, saved under that name, takes the old hidden words with it.
TEST_F(DialogMakerTest, SaveAndLoadKeepAMadePuzzlesMessageAndBonusWordsOnTheKey) {
  Open();
  LoadCapitals();
  window->Model().AnswersList = kCapitals;  // the list Save Glimmerset writes, as a list's load leaves it
  ScriptMaker([](TMakerForm& maker) {
    maker.Message->setText(QStringLiteral("Be mine"));
    maker.Bonus->setPlainText(QStringLiteral("ROSE"));
    maker.SameSeed->setChecked(true);
    maker.Seed->setValue(9);
  });
  window->PuzzleMakerAction->trigger();
  const page::AnswerKeyText made = page::MakeAnswerKey(window->Model());
  ASSERT_EQ(made.Message, QStringLiteral("BE MINE"));
  ASSERT_EQ(made.Bonus.size(), 1u);
  ASSERT_TRUE(made.Bonus.front().Present);
  const QString pair = QDir(folder.path()).filePath(QStringLiteral("mine"));
  dialogs->files.push_back(pair);
  window->SaveGlimmersetAction->trigger();
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();
  for (const char* extension : {".glm", ".ans", ".hidden"}) EXPECT_TRUE(QFile::exists(pair + QLatin1String(extension))) << extension;

  LoadPuzzle({{"CATX", "DOGX"}, kCapitals});  // another puzzle in between
  EXPECT_TRUE(page::MakeAnswerKey(window->Model()).Message.isEmpty());
  window->LoadGlimmersetAction->trigger();
  const page::AnswerKeyText loaded = page::MakeAnswerKey(window->Model());
  EXPECT_EQ(loaded.Message, made.Message);
  EXPECT_EQ(loaded.MessageCells, made.MessageCells);
  ASSERT_EQ(loaded.Bonus.size(), 1u);
  EXPECT_EQ(loaded.Bonus.front().Cells, made.Bonus.front().Cells);
  EXPECT_EQ(loaded.Entries, made.Entries);

  ScriptMaker([](TMakerForm& maker) {
    maker.Message->clear();
    maker.Bonus->clear();
  });
  window->PuzzleMakerAction->trigger();
  dialogs->files.push_back(pair);
  window->SaveGlimmersetAction->trigger();
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(page::MakeAnswerKey(window->Model()).Message.isEmpty());
  EXPECT_FALSE(QFile::exists(pair + QStringLiteral(".hidden")));
  window->LoadGlimmersetAction->trigger();
  EXPECT_TRUE(page::MakeAnswerKey(window->Model()).Message.isEmpty());
  EXPECT_TRUE(page::MakeAnswerKey(window->Model()).Bonus.empty());
}

TEST_F(DialogMakerTest, CancelChangesNothing) {
  Open();
  LoadPuzzle({{"CATX", "DOGX"}, kCapitals});
  ScriptMaker([](TMakerForm& maker) { Choose(maker.ShapeChoice, ShapeIndex("star")); }, false);
  window->PuzzleMakerAction->trigger();
  EXPECT_EQ(window->Model().Grid.RowText(0), "CATX");
  EXPECT_EQ(window->Model().Grid.RowCount(), 2);
  QSettings store(settingsFile, QSettings::IniFormat);
  EXPECT_FALSE(store.contains(QStringLiteral("Maker Shape")));
}

// A remembered shape picture that the loader gives up on (a crafted JPEG that would take minutes
// to decode) is given up within the loader's limits, told in the notes, and dropped from the
// settings, so the next opening does not try it again.
TEST_F(DialogMakerTest, AShapePictureThatCannotBeReadIsDroppedFromTheSettings) {
  picture::SetPdfPageProgram(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/glimmerset-pdf-page"));
  picture::UseLoaderForShapes();
  const QString shape = QDir(folder.path()).filePath(QStringLiteral("hidden.jpg"));
  {
    QFile file(shape);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(glimmerset::testing::HiddenScansJpeg(60));
  }
  {
    QSettings store(settingsFile, QSettings::IniFormat);
    MakerSettings remembered;
    remembered.Shape = shape;
    SaveMakerSettings(store, remembered);
  }
  Open();
  LoadPuzzle({{"CATX", "DOGX"}, kCapitals});
  QStringList notes;
  ScriptMaker(
      [&notes](TMakerForm& maker) {
        // The loader gives up after its 10 seconds; a guard of 60 s against a hang.
        QTRY_VERIFY_WITH_TIMEOUT(!maker.ReadingShape(), 60000);
        for (int i = 0; i < maker.Notes->count(); ++i) notes << maker.Notes->item(i)->text();
        EXPECT_EQ(maker.ShapeFileLabel->text(), QString());
      },
      false);
  window->PuzzleMakerAction->trigger();
  SetShapePictureDecoder({});
  EXPECT_TRUE(notes.join('\n').contains(QStringLiteral("hidden.jpg could not be read within 10 seconds"))) << notes.join('\n').toStdString();
  QSettings store(settingsFile, QSettings::IniFormat);
  EXPECT_EQ(LoadMakerSettings(store).Shape, QString());
}

// The page programs this test process has started that are still running.
int PageProgramsRunning() {
  int running = 0;
  const QString me = QString::number(QCoreApplication::applicationPid());
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    // "PID (NAME) STATE PPID ...", the name cut to 15 characters.
    const qsizetype close = text.lastIndexOf(')');
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (close > 0 && text.contains("(glimmerset-pdf-") && fields.size() > 1 && fields[1] == me.toLatin1()) ++running;
  }
  return running;
}

// A shape picture that takes long to decode is read aside: the dialog shows at once, telling that
// it reads the picture, with Make greyed. Cancel, closing the dialog or choosing another shape ends
// the decoding process at once; the shape stays remembered, as nothing was wrong with it.
TEST_F(DialogMakerTest, AShapePictureIsReadAsideAndCancelEndsItsDecodingAtOnce) {
  picture::SetPdfPageProgram(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/glimmerset-pdf-page"));
  const QString shape = QDir(folder.path()).filePath(QStringLiteral("hidden.jpg"));
  {
    QFile file(shape);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(glimmerset::testing::HiddenScansJpeg(60));
  }
  const struct {
    const char* name;
    std::function<void(TMakerForm&)> stop;  // then the script's Cancel closes what is still open
    bool staysOpen;
  } cases[] = {
      {"Cancel", [](TMakerForm&) {}, false},
      {"closing the dialog", [](TMakerForm& maker) { maker.close(); }, false},
      {"another shape", [](TMakerForm& maker) { Choose(maker.ShapeChoice, ShapeIndex("heart")); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      QSettings store(settingsFile, QSettings::IniFormat);
      MakerSettings remembered;
      remembered.Shape = shape;
      SaveMakerSettings(store, remembered);
    }
    window = nullptr;
    Open();
    LoadPuzzle({{"CATX", "DOGX"}, kCapitals});
    QElapsedTimer clock;
    qint64 shown = -1, stopped = -1, ended = -1;
    bool decoding = false;
    ScriptMaker(
        [&](TMakerForm& maker) {
          shown = clock.elapsed();
          EXPECT_TRUE(maker.ReadingShape());
          EXPECT_FALSE(maker.MakeButton->isEnabled());
          EXPECT_EQ(maker.ShapeFileLabel->text(), QStringLiteral("Reading hidden.jpg…"));
          // The page program is at work on the picture meanwhile.
          QElapsedTimer wait;
          wait.start();
          while (!(decoding = PageProgramsRunning() > 0) && wait.elapsed() < 20000) QTest::qWait(20);
          stopped = clock.elapsed();
          c.stop(maker);
          if (c.staysOpen) {
            ended = clock.elapsed();
            EXPECT_TRUE(maker.isVisible());
            EXPECT_FALSE(maker.ReadingShape());
            EXPECT_TRUE(maker.MakeButton->isEnabled());
            EXPECT_EQ(PageProgramsRunning(), 0);
          }
        },
        false);
    clock.start();
    window->PuzzleMakerAction->trigger();
    if (!c.staysOpen) ended = clock.elapsed();
    EXPECT_TRUE(decoding);
    EXPECT_EQ(PageProgramsRunning(), 0);
    // Measured: the dialog showed a few milliseconds after the command, and the decoding ended
    // some 90 ms after the stop; the loader alone would give the picture up only after 10 s.
    // Guards with wide margins.
    EXPECT_LT(shown, 3000) << "ms before the dialog showed";
    EXPECT_LT(ended - stopped, 3000) << "ms from the stop to the decoding's end";
    RecordProperty(std::string(c.name) + " shown_ms", static_cast<int>(shown));
    RecordProperty(std::string(c.name) + " ended_ms", static_cast<int>(ended - stopped));
    if (!c.staysOpen) {
      QSettings store(settingsFile, QSettings::IniFormat);
      EXPECT_EQ(LoadMakerSettings(store).Shape, shape);
    }
  }
}

// A message the grid cannot hold is told in the dialog, which stays open for another choice.
TEST_F(DialogMakerTest, AMessageTooLongIsRefusedInTheDialog) {
  Open();
  LoadPuzzle({{"CATX", "DOGX"}, kCapitals});
  QString note;
  bool stillOpen = false;
  ScriptMaker([&](TMakerForm& maker) {
    maker.AutoSize->setChecked(false);
    maker.Rows->setValue(10);
    maker.Cols->setValue(10);
    maker.Message->setText(QString(80, QLatin1Char('Z')));
    maker.MakeButton->click();
    stillOpen = maker.result() != QDialog::Accepted;
    note = maker.Notes->count() ? maker.Notes->item(0)->text() : QString();
  }, false);
  window->PuzzleMakerAction->trigger();
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(note.startsWith(QStringLiteral("The message has 80 letters, but the puzzle leaves only"))) << note.toStdString();
  EXPECT_EQ(window->Model().Grid.RowText(0), "CATX");
}

TEST_F(DialogMakerTest, NotesNameRepeatsAndAListTooShortIsRefused) {
  Open();
  LoadPuzzle({{"CATX", "DOGX"}, {"SUN", "SUNFLOWER", "DOG", "DOG"}});
  QStringList notes;
  ScriptMaker([&](TMakerForm& maker) {
    for (int i = 0; i < maker.Notes->count(); ++i) notes << maker.Notes->item(i)->text();
  }, false);
  window->PuzzleMakerAction->trigger();
  EXPECT_EQ(notes, QStringList({"\"SUN\" lies inside \"SUNFLOWER\": it is placed only there, so it is read once",
                                "\"DOG\" is listed more than once: it is placed once"}));

  LoadPuzzle({{"CATX", "DOGX"}, {"CAT", "DOG"}});
  dialogs->dialogTitles.clear();
  window->PuzzleMakerAction->trigger();
  EXPECT_TRUE(dialogs->dialogTitles.isEmpty());
  EXPECT_EQ(dialogs->messages.back(), QStringLiteral("You need to enter at least 3 answers before a new game can be constructed"));
}

// A list longer than the largest grid has places for (a dictionary loaded as the answer list)
// opens the dialog at once with one note saying so, and Make makes nothing from it.
TEST_F(DialogMakerTest, AListTooLongForAnyGridIsToldAndMakesNothing) {
  Open();
  std::vector<std::string> words;
  for (int i = 0; i < 40 * 40 * 8 + 1; ++i) {
    std::string word;
    for (int n = i, k = 0; k < 4; ++k, n /= 26) word += static_cast<char>('A' + n % 26);
    words.push_back(word);
  }
  LoadPuzzle({{"CATX", "DOGX"}, words});
  QStringList notes;
  bool stillOpen = false;
  ScriptMaker([&](TMakerForm& maker) {
    maker.MakeButton->click();
    stillOpen = maker.result() != QDialog::Accepted;
    for (int i = 0; i < maker.Notes->count(); ++i) notes << maker.Notes->item(i)->text();
  }, false);
  window->PuzzleMakerAction->trigger();
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(notes, QStringList{QStringLiteral("The list holds 12801 answers, more than a 40 by 40 grid has room for: load a shorter list")});
  EXPECT_EQ(window->Model().Grid.RowText(0), "CATX");
}

// A list of 200,000 answers shows as many as a printed page lists, then how many more there are;
// a list that fits is shown whole.
TEST_F(DialogMakerTest, TheAnswerListShowsAsManyAnswersAsAPageLists) {
  Open();
  struct Case {
    int answers, shown;
  };
  for (const Case& c : {Case{static_cast<int>(kMostListedAnswers), static_cast<int>(kMostListedAnswers)},
                        Case{200000, static_cast<int>(kMostListedAnswers)}}) {
    SCOPED_TRACE(c.answers);
    std::vector<std::string> words;
    for (int i = 0; i < c.answers; ++i) {
      std::string word;
      for (int n = i, k = 0; k < 4; ++k, n /= 26) word += static_cast<char>('A' + n % 26);
      words.push_back(word);
    }
    LoadPuzzle({{"CATX", "DOGX"}, words});
    int shown = 0;
    QString last;
    ScriptMaker([&](TMakerForm& maker) {
      shown = maker.AnswerList->count();
      last = maker.AnswerList->item(shown - 1)->text();
    }, false);
    window->PuzzleMakerAction->trigger();
    EXPECT_EQ(shown, c.shown);
    if (c.answers > c.shown)
      EXPECT_EQ(last, QStringLiteral("\u2026 and %1 more").arg(QLocale().toString(c.answers - c.shown + 1)));
    else
      EXPECT_EQ(last.toStdString(), words.back());
  }
}

// A French list with its accents taken off in the dialog: the grid and the answer list hold the
// words without accents, every answer is found, and the choice is remembered. A message with a
// letter of an alphabet without capitals is named in the dialog and makes nothing.
TEST_F(DialogMakerTest, AccentsTakenOffAndLettersWithoutCapitalsNamed) {
  Open();
  const std::vector<std::string> french = {"CAFÉ", "CRÈME", "FORÊT", "NOËL", "GARÇON", "ÉCOLE"};
  LoadPuzzle({{"AB", "CD"}, french});
  window->Model().AnswersList = french;  // the answer entry's copy, as a list read from a file fills it
  QString note;
  ScriptMaker([&](TMakerForm& maker) {
    maker.Message->setText(QStringLiteral("שלום"));
    maker.MakeButton->click();
    note = maker.Notes->count() ? maker.Notes->item(0)->text() : QString();
  }, false);
  window->PuzzleMakerAction->trigger();
  EXPECT_TRUE(note.startsWith(QStringLiteral("\"ש\" is a letter of an alphabet without capital letters"))) << note.toStdString();
  EXPECT_EQ(window->Model().Grid.RowText(0), "AB");

  ScriptMaker([](TMakerForm& maker) {
    maker.Message->setText(QStringLiteral("Bon été"));
    maker.StripAccents->setChecked(true);
  });
  window->PuzzleMakerAction->trigger();
  const PuzzleModel& model = window->Model();
  const std::vector<std::string> plain = {"CAFE", "CREME", "FORET", "NOEL", "GARCON", "ECOLE"};
  std::vector<std::string> listed;
  for (const AnswerLine& line : model.Answers) listed.push_back(line.Text);
  EXPECT_EQ(listed, plain);
  EXPECT_EQ(model.AnswersList, plain);
  for (int r = 0; r < model.Grid.RowCount(); ++r) EXPECT_TRUE(IsAscii(model.Grid.RowText(r))) << model.Grid.RowText(r);
  EXPECT_EQ(model.HiddenInGrid().Message, "BON ETE");
  WordFinder finder(window->session());
  for (const std::string& answer : plain) EXPECT_TRUE(finder.FindWord(answer, 1, false)) << answer;
  QSettings store(settingsFile, QSettings::IniFormat);
  EXPECT_TRUE(LoadMakerSettings(store).StripAccents);
}

// Make in the window places a Greek list in Greek letters, and Solve finds every answer.
TEST_F(DialogMakerTest, MakeAndSolveAGreekList) {
  Open();
  const std::vector<std::string> greek = {"ΑΘΗΝΑ", "ΣΠΑΡΤΗ", "ΚΡΗΤΗ", "ΡΟΔΟΣ", "ΘΑΛΑΣΣΑ", "ΗΛΙΟΣ"};
  LoadPuzzle({{"AB", "CD"}, greek});
  dialogs->dialogScripts.push_back([](QDialog& dialog) {
    auto& wizard = dynamic_cast<TConstructWiz&>(dialog);
    dialogtest::ClickCentre(wizard.AutoBtn);
    dialogtest::ClickCentre(wizard.ContBtn);
  });
  Click(window->MakeBtn);
  const PuzzleModel& model = window->Model();
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join(QStringLiteral(" | ")).toStdString();
  ASSERT_TRUE(model.GridPresent);
  const QString alphabet = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ");
  for (int r = 0; r < model.Grid.RowCount(); ++r)
    for (int c = 0; c < model.Grid.ColCount(); ++c)
      EXPECT_TRUE(alphabet.contains(QString::fromStdString(model.Grid.Text(c, r)))) << model.Grid.Text(c, r);
  Click(window->ScanAll);
  EXPECT_EQ(Panel(0), "Found All 6 words");
}

}  // namespace
}  // namespace glimmerset::ui::testing
