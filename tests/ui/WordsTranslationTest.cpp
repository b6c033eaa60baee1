// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own texts: under an English or C locale every text is exactly as written; under a
// German, French or Spanish locale the menus, buttons, messages and status texts are in that
// language, and each menu's accelerator letters are unique.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTranslator>
#include <set>

#include "WordsFixture.h"
#include "controls/OvalButton.h"
#include "files/CoreTexts.h"
#include "files/MakerSettings.h"
#include "files/Translations.h"
#include "page/PrintPageText.h"
#include "ui/dialogs/MakerDialog.h"

namespace glimmerset::ui::testing {
namespace {

const QString kTranslations = QStringLiteral(GLIMMERSET_PROGRAM_DIR "/translations");

// The texts of a menu's entries, separators left out.
QStringList EntryTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

QStringList MenuBarTexts(TWordForm& window) {
  QStringList texts;
  for (const QAction* action : window.menuBar()->actions()) texts << action->text();
  return texts;
}

// The accelerator letter of a text ('&' before it, "&&" being a plain ampersand), or none.
std::optional<QChar> Accelerator(const QString& text) {
  static const QRegularExpression marked(QStringLiteral("(?<!&)&([^&])"));
  const auto match = marked.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).at(0).toCaseFolded();
}

// Runs the program with only the given language settings and returns what it printed.
QString RunProgram(const QString& lang, const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("LANG"), lang);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(GLIMMERSET_PROGRAM_FILE), arguments);
  EXPECT_TRUE(program.waitForFinished(30000));
  return QString::fromUtf8(program.readAllStandardOutput());
}

class WordsTranslationTest : public WordsWindowFixture {
 protected:
  // Loads one language into the application for the test; removed again at the end.
  void UseLanguage(const char* locale) {
    ASSERT_TRUE(translator.load(QLocale(QString::fromLatin1(locale)), QStringLiteral("glimmerset"), QStringLiteral("_"),
                                kTranslations))
        << locale;
    QCoreApplication::installTranslator(&translator);
  }
  void TearDown() override {
    window.reset();
    QCoreApplication::removeTranslator(&translator);
  }
  QTranslator translator;
};

TEST_F(WordsTranslationTest, UnderAnEnglishOrCLocaleEveryTextStaysAsWritten) {
  // No translation is loaded for English or C.
  EXPECT_FALSE(InstallTranslations(QLocale::c(), kTranslations));
  EXPECT_FALSE(InstallTranslations(QLocale(QStringLiteral("en_GB")), kTranslations));
  TWordForm& form = Open();
  EXPECT_EQ(MenuBarTexts(form), (QStringList{"&File", "Glimmerset", "&Solve", "&Options", "Answers", "&Help"}));
  const std::vector<std::pair<int, QStringList>> menus = {
      {0, {"&Load Glimmerset Grid ", "L&oad Answer List", "Load Gli&mmerset", "&Save Word Grid", "Save &Answer List",
           "Save &Glimmerset", "&Capture", "Load &Grid Scan", "Load Answer &Scan", "Read Puzzle &Picture…", "&Print", "Print Pre&view",
           "Printer &Setup", "Print C&hoices…", "&Book…", "Export P&DF…", "Export &Web Page…", "&Exit"}},
      {1, {"Manual Entry", "Edit", "Scan Grid", "Puzzle &Maker…", "&Hint"}},
      {2, {"Demo", "Answer Font", "Grid Font", "Sound", "Regular", "OCR Software", "Locate Files", "Load Last Glimmerset",
           "Allowed Errors", "Maximise"}},
      {3, {"Manual Entry", "Scan Answers", "Search Words Help"}},
      {4, {"&Glimmerset Help", "&About", "Email Marlock", "Visit our Website"}},
  };
  for (const auto& [index, texts] : menus) EXPECT_EQ(EntryTexts(form.Menus[static_cast<std::size_t>(index)]), texts);
  const std::vector<std::pair<TOvalButton*, QString>> buttons = {
      {form.ExitBtn, "Exit"}, {form.ScanBtn, "Find"},   {form.ScanAll, "Solve"},      {form.GameBtn, "Play"},
      {form.ClearBtn, "Clear"}, {form.DemoBtn, "Demos"}, {form.OptionsBtn, "Options"}, {form.helpBtn, "Help"},
      {form.MakeBtn, "Make"},   {form.EditGrid, "EDIT"}, {form.NewGridBtn, "New"},     {form.ScannerBtn, "Aquire"},
  };
  for (const auto& [button, caption] : buttons) EXPECT_EQ(button->caption(), caption);
  EXPECT_EQ(form.ScanBtn->toolTip(), "Scan for Word");
  // The core's texts, whole or built from pieces, come through unchanged.
  for (const char* text : {"Found PARIS", " ROWS: 3 COLS: 4", "No valid word selected", "Cannot open file /tmp/x.glm",
                           "Found 2 out of 5  3 To Find  1 Errors", "0 Words", "Rows 0  Cols 0:",
                           "Glimmerset is limited to grids of 20 * 20 letters\r No changes made"})
    EXPECT_EQ(TranslateCoreText(std::string(text)), QString::fromUtf8(text));
  form.ScanbtnClick();
  ASSERT_FALSE(dialogs->messages.isEmpty());
  EXPECT_EQ(dialogs->messages.back(), "No valid word selected");
}

TEST_F(WordsTranslationTest, UnderAGermanLocaleTheWindowSpeaksGerman) {
  UseLanguage("de_DE");
  TWordForm& form = Open();
  EXPECT_EQ(MenuBarTexts(form), (QStringList{"&Datei", "&Glimmerset", "&Lösen", "&Optionen", "&Antworten", "&Hilfe"}));
  const QStringList file = EntryTexts(form.Menus[0]);
  EXPECT_EQ(file.value(0), "Glimmerset-&Gitter laden");
  EXPECT_EQ(file.value(9), "&Rätsel aus einem Bild lesen …");
  EXPECT_EQ(file.value(10), "&Drucken");
  EXPECT_EQ(file.last(), "&Beenden");
  EXPECT_EQ(EntryTexts(form.Menus[1]).value(3), "&Rätselmacher …");
  EXPECT_EQ(EntryTexts(form.Menus[1]).value(4), "&Tipp");
  EXPECT_EQ(EntryTexts(form.Menus[2]).value(8), "&Erlaubte Fehler");
  EXPECT_EQ(form.ExitBtn->caption(), "Beenden");
  EXPECT_EQ(form.ScanAll->caption(), "Lösen");
  EXPECT_EQ(form.GameBtn->toolTip(), "Das Glimmerset-Spiel spielen");

  // Messages and status texts of the core, whole and built from pieces.
  form.ScanbtnClick();
  ASSERT_FALSE(dialogs->messages.isEmpty());
  EXPECT_EQ(dialogs->messages.back(), "Kein gültiges Wort gewählt");
  EXPECT_EQ(TranslateCoreText(std::string("Found PARIS")), "PARIS gefunden");
  EXPECT_EQ(TranslateCoreText(std::string(" ROWS: 3 COLS: 4")), " ZEILEN: 3 SPALTEN: 4");
  EXPECT_EQ(TranslateCoreText(std::string("Found 2 out of 5  3 To Find  1 Errors")), "2 von 5 gefunden  3 zu finden  1 Fehler");
  EXPECT_EQ(TranslateCoreText(std::string("Cannot open file /tmp/x.glm")), "Datei /tmp/x.glm lässt sich nicht öffnen");
  EXPECT_EQ(TranslateCoreText(std::string("File /a.txt is too large for a word list: Glimmerset reads at most 4 MB")),
            "Die Datei /a.txt ist zu groß (Wortliste): Glimmerset liest höchstens 4 MB");
  EXPECT_EQ(TranslateCoreText(std::string("Found ÜBER Glimmerset Completed (2 hints used)")),
            "ÜBER gefunden. Glimmerset gelöst (2 Tipps benutzt)");
  // Operations the user stopped, and a settings file that cannot be saved, its reason too.
  EXPECT_EQ(TranslateCoreText(std::string("Solve stopped, Found 12 words")), "Lösen abgebrochen, 12 Wörter gefunden");
  EXPECT_EQ(TranslateCoreText(std::string("Reading stopped")), "Lesen abgebrochen");
  EXPECT_EQ(TranslateCoreText(std::string("Export stopped")), "Export abgebrochen");
  EXPECT_EQ(TranslateCoreText(std::string("Cannot save the settings in /home/a/Glimmerset.conf: it is a folder")),
            "Die Einstellungen lassen sich nicht in /home/a/Glimmerset.conf speichern: es ist ein Ordner");
  // The printed page's note under a list too long for it.
  EXPECT_EQ(QString::fromStdString(page::MoreAnswersNote(7)), "… und 7 weitere");
  // A text the program does not know stays as it is.
  EXPECT_EQ(TranslateCoreText(std::string("Something new")), "Something new");
}

TEST_F(WordsTranslationTest, EveryMenuHasAnAcceleratorOnEveryEntryAndNoneTwiceInEachLanguage) {
  for (const char* locale : {"de_DE", "fr_FR", "es_ES"}) {
    SCOPED_TRACE(locale);
    UseLanguage(locale);
    TWordForm& form = Open();
    std::vector<QStringList> menus = {MenuBarTexts(form)};
    for (const QMenu* menu : form.Menus) menus.push_back(EntryTexts(menu));
    menus.push_back(EntryTexts(form.GridFontMenu));
    for (const QStringList& texts : menus) {
      std::set<QChar> seen;
      for (const QString& text : texts) {
        const auto key = Accelerator(text);
        ASSERT_TRUE(key) << text.toStdString();
        EXPECT_TRUE(seen.insert(*key).second) << "accelerator used twice: " << text.toStdString();
      }
    }
    EXPECT_NE(form.ExitBtn->caption(), "Exit");
    window.reset();
    QCoreApplication::removeTranslator(&translator);
  }
}

// The Puzzle Maker's keys: every marked label, box and button of the dialog has a letter of its
// own in each language, and its texts are translated.
TEST_F(WordsTranslationTest, ThePuzzleMakersAcceleratorsAreUniqueInEachLanguage) {
  for (const char* locale : {"de_DE", "fr_FR", "es_ES"}) {
    SCOPED_TRACE(locale);
    UseLanguage(locale);
    TMakerForm maker({"CAFÉ", "THÉ", "CRÈME"}, MakerSettings{}, [] { return std::optional<QString>(); });
    QStringList marked;
    for (const QLabel* label : maker.findChildren<QLabel*>()) marked << label->text();
    for (const QAbstractButton* button : maker.findChildren<QAbstractButton*>()) marked << button->text();
    std::set<QChar> seen;
    int keys = 0;
    for (const QString& text : marked)
      if (const auto key = Accelerator(text)) {
        ++keys;
        EXPECT_TRUE(seen.insert(*key).second) << "accelerator used twice: " << text.toStdString();
      }
    EXPECT_EQ(keys, 10) << marked.join(QStringLiteral(" | ")).toStdString();
    EXPECT_NE(maker.StripAccents->text(), QStringLiteral("&Take the accents off the words first (É as E, Ü as U)"));
    EXPECT_NE(maker.MakeButton->text(), QStringLiteral("&Make"));
    QCoreApplication::removeTranslator(&translator);
  }
}

TEST(ProgramLanguageTest, TheCommandLineFollowsTheLocale) {
  const std::vector<std::pair<QString, QString>> cases = {
      {"C", "Usage: glimmerset [FILE.glm]\n"},
      {"en_US.UTF-8", "Usage: glimmerset [FILE.glm]\n"},
      {"de_DE.UTF-8", "Aufruf: glimmerset [DATEI.glm]\n"},
      {"fr_FR.UTF-8", "Utilisation : glimmerset [FICHIER.glm]\n"},
      {"es_ES.UTF-8", "Uso: glimmerset [ARCHIVO.glm]\n"},
  };
  for (const auto& [lang, firstLine] : cases) EXPECT_TRUE(RunProgram(lang, {"--help"}).startsWith(firstLine)) << lang.toStdString();
  // Under C the whole help is exactly the English text.
  EXPECT_EQ(RunProgram(QStringLiteral("C"), {"--help"}),
            "Usage: glimmerset [FILE.glm]\n"
            "Find, play, make and print hidden-word letter-grid puzzles.\n"
            "\n"
            "  FILE.glm   open this grid file after start-up, together with the answer\n"
            "             file of the same name (FILE.ans) when one lies beside it\n"
            "  --help     show this help and exit\n"
            "  --version  show the version and exit\n"
            "\n"
            "Without a file it starts as usual, with the last puzzle when Load Last Glimmerset\n"
            "is ticked in the Options menu.\n");
}

}  // namespace
}  // namespace glimmerset::ui::testing
