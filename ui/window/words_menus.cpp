// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// TWordForm: the main menu with its entries in order, and the wiring of every control and
// menu entry to its handler.
#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <utility>

#include "ui/window/AnswerListView.h"
#include "ui/window/GridView.h"
#include "ui/window/MenuPictures.h"
#include "ui/window/WordBox.h"
#include "controls/OvalButton.h"
#include "ui/window/words.h"
#include "ui/ModelText.h"

using namespace glimmerset::ui;

namespace {

// The menus' texts have a translation context of their own, so that each menu's accelerators can
// be chosen apart from the same words elsewhere in the window.
QString MenuText(const char* text) { return QCoreApplication::translate("MainMenu", text); }

// Adds a plain entry whose text is translated in the "MainMenu" context. The text must be the
// source string marked with QT_TRANSLATE_NOOP in that same context, or the translation is not
// found. The action also gets the given object name.
QAction* AddEntry(QMenu* menu, const char* text, const char* name) {
  QAction* action = menu->addAction(MenuText(text));
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// Checkable entry with its starting tick. On each choice the menu reverses the tick itself and
// then emits triggered, so a handler connected to triggered reads the new state.
QAction* AddTick(QMenu* menu, const char* text, const char* name, bool ticked) {
  QAction* action = AddEntry(menu, text, name);
  action->setCheckable(true);
  action->setChecked(ticked);
  return action;
}

}  // namespace

// Builds the bar in the order its menus appear and fills the action and menu members that
// ShowMenuPictures and ConnectCommands use. Both dereference those members, so they rely on this
// having run first; ShowMenuPictures is called at the end for that reason.
void TWordForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));

  // QT_TRANSLATE_NOOP only marks the string for the translation tools and returns it unchanged;
  // MenuText does the lookup at run time.
  QMenu* file = bar->addMenu(MenuText(QT_TRANSLATE_NOOP("MainMenu", "&File")));
  LoadGridAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "&Load Glimmerset Grid "), "LoadGrid");
  LoadAnswerListAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "L&oad Answer List"), "LoadAnswerList");
  LoadGlimmersetAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "Load Gli&mmerset"), "LoadGlimmerset");
  file->addSeparator();
  SaveGridAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "&Save Word Grid"), "SaveGrid");
  SaveAnswersAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "Save &Answer List"), "SaveAnswers");
  SaveGlimmersetAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "Save &Glimmerset"), "SaveGlimmerset");
  file->addSeparator();
  CaptureAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "&Capture"), "Capture");
  LoadGridScanAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "Load &Grid Scan"), "LoadGridScan");
  LoadAnswerScanAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "Load Answer &Scan"), "LoadAnswerScan");
  // Built directly instead of through AddEntry, with the same result: translated text plus an
  // object name.
  ReadPictureAction = file->addAction(MenuText(QT_TRANSLATE_NOOP("MainMenu", "Read Puzzle &Picture…")));
  ReadPictureAction->setObjectName(QStringLiteral("ReadPicture"));
  file->addSeparator();
  PrintAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "&Print"), "Print");
  PrintPreviewAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "Print Pre&view"), "PrintPreview");
  PrinterSetupAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "Printer &Setup"), "PrinterSetup");
  PrintChoicesAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "Print C&hoices…"), "PrintChoices");
  BookAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "&Book…"), "Book");
  ExportPdfAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "Export P&DF…"), "ExportPdf");
  ExportWebAction = file->addAction(MenuText(QT_TRANSLATE_NOOP("MainMenu", "Export &Web Page…")));
  ExportWebAction->setObjectName(QStringLiteral("ExportWeb"));
  file->addSeparator();
  ExitAction = AddEntry(file, QT_TRANSLATE_NOOP("MainMenu", "&Exit"), "Exit1");

  QMenu* glimmerset = bar->addMenu(MenuText(QT_TRANSLATE_NOOP("MainMenu", "Glimmerset")));
  ManualEntryAction = AddEntry(glimmerset, QT_TRANSLATE_NOOP("MainMenu", "Manual Entry"), "ManualEntry");
  EditMenuItem = AddEntry(glimmerset, QT_TRANSLATE_NOOP("MainMenu", "Edit"), "EditMenuItem");
  ScanGridAction = AddEntry(glimmerset, QT_TRANSLATE_NOOP("MainMenu", "Scan Grid"), "ScanGrid");
  PuzzleMakerAction = AddEntry(glimmerset, QT_TRANSLATE_NOOP("MainMenu", "Puzzle &Maker…"), "PuzzleMaker");
  glimmerset->addSeparator();
  // H gives a hint while the grid has the focus; elsewhere H is just a letter to type.
  HintAction = glimmerset->addAction(MenuText(QT_TRANSLATE_NOOP("MainMenu", "&Hint")));
  HintAction->setObjectName(QStringLiteral("Hint"));
  HintAction->setShortcut(QKeySequence(Qt::Key_H));
  HintAction->setShortcutContext(Qt::WidgetShortcut);
  // Adding the action to the grid view gives the WidgetShortcut context its widget. Without this
  // the H key would never reach the action.
  gridPan_->view()->addAction(HintAction);

  // The title itself is the command: it runs Find.
  SolveMenu = bar->addAction(MenuText(QT_TRANSLATE_NOOP("MainMenu", "&Solve")));
  // Added straight to the bar with no menu under it. ConnectCommands connects its triggered signal
  // to ScanbtnClick, the same handler as the Scan button.
  SolveMenu->setObjectName(QStringLiteral("SolveMenu"));

  QMenu* options = bar->addMenu(MenuText(QT_TRANSLATE_NOOP("MainMenu", "&Options")));
  DemoAction = AddEntry(options, QT_TRANSLATE_NOOP("MainMenu", "Demo"), "Demo1");
  AnswerFontAction = AddEntry(options, QT_TRANSLATE_NOOP("MainMenu", "Answer Font"), "AnswerFont1");
  // A submenu inside Options. It is not one of the top-level Menus, so ShowMenuClick hides it only
  // as part of Options.
  GridFontMenu = options->addMenu(MenuText(QT_TRANSLATE_NOOP("MainMenu", "Grid Font")));
  GridFontMenu->setObjectName(QStringLiteral("GridFont"));
  GridFontAction = AddEntry(GridFontMenu, QT_TRANSLATE_NOOP("MainMenu", "Font"), "GridFontItem");
  BackgroundAction = AddEntry(GridFontMenu, QT_TRANSLATE_NOOP("MainMenu", "Background"), "Background1");
  Sound = AddTick(options, QT_TRANSLATE_NOOP("MainMenu", "Sound"), "Sound", true);
  // Regular and LoadLast start ticked here. ApplyLoadedSettings later sets both from the stored
  // settings.
  Regular = AddTick(options, QT_TRANSLATE_NOOP("MainMenu", "Regular"), "Regular", true);
  OcrSoftwareAction = AddEntry(options, QT_TRANSLATE_NOOP("MainMenu", "OCR Software"), "OCRSoftware");
  OcrSoftwareAction->setEnabled(false);  // enabled by the start-up
  LocateFilesAction = AddEntry(options, QT_TRANSLATE_NOOP("MainMenu", "Locate Files"), "LocateFiles1");
  LoadLast = AddTick(options, QT_TRANSLATE_NOOP("MainMenu", "Load Last Glimmerset"), "LoadLast", true);
  AllowedErrorsAction = AddEntry(options, QT_TRANSLATE_NOOP("MainMenu", "Allowed Errors"), "AllowedErrors1");
  // Starts unticked. Maximise1Click reads the tick after each choice. When ticked, the window gets
  // a fixed size whose frame fits the screen's available area. When unticked, the window is
  // frameless, 800 by 600, and centred on the screen.
  Maximise = AddTick(options, QT_TRANSLATE_NOOP("MainMenu", "Maximise"), "Maximise1", false);

  QMenu* answers = bar->addMenu(MenuText(QT_TRANSLATE_NOOP("MainMenu", "Answers")));
  AnswersManualEntryAction = AddEntry(answers, QT_TRANSLATE_NOOP("MainMenu", "Manual Entry"), "ManualEntry2");
  ScanAnswersAction = AddEntry(answers, QT_TRANSLATE_NOOP("MainMenu", "Scan Answers"), "ScanAnswers");
  answers->addSeparator();
  SearchWordsHelpAction = AddEntry(answers, QT_TRANSLATE_NOOP("MainMenu", "Search Words Help"), "SearchWordsHelp");  // does nothing

  QMenu* help = bar->addMenu(MenuText(QT_TRANSLATE_NOOP("MainMenu", "&Help")));
  HelpAction = AddEntry(help, QT_TRANSLATE_NOOP("MainMenu", "&Glimmerset Help"), "GlimmersetHelp");
  AboutAction = AddEntry(help, QT_TRANSLATE_NOOP("MainMenu", "&About"), "About1");
  EmailAction = AddEntry(help, QT_TRANSLATE_NOOP("MainMenu", "Email Marlock"), "EmailMarlock1");
  WebsiteAction = AddEntry(help, QT_TRANSLATE_NOOP("MainMenu", "Visit our Website"), "VisitourWebsite1");

  // The top-level menus that ShowMenuClick shows or hides through their menu actions. The Solve
  // entry is not a menu, so ShowMenuClick sets its visibility separately.
  Menus = {file, glimmerset, options, answers, help};
  ShowMenuPictures();
}

// Some actions are not in the table, such as Print Choices, Book, Puzzle Maker, Locate Files,
// Allowed Errors and the ticked entries; they show no picture. Every action in the table must
// already exist, which is why this runs after the entries are built.
void TWordForm::ShowMenuPictures() {
  // Pictures beside the entries a user looks for one on; ticked entries show their tick instead.
  const std::pair<QAction*, MenuPicture> pictures[] = {
      {LoadGridAction, MenuPicture::LoadGrid},       {LoadAnswerListAction, MenuPicture::LoadList},
      {LoadGlimmersetAction, MenuPicture::LoadPuzzle}, {SaveGridAction, MenuPicture::SaveGrid},
      {SaveAnswersAction, MenuPicture::SaveList},    {SaveGlimmersetAction, MenuPicture::SavePuzzle},
      {CaptureAction, MenuPicture::Scanner},         {LoadGridScanAction, MenuPicture::LoadGrid},
      {LoadAnswerScanAction, MenuPicture::LoadList}, {ReadPictureAction, MenuPicture::LoadPuzzle},
      {PrintAction, MenuPicture::Print},
      {PrintPreviewAction, MenuPicture::PrintPreview}, {PrinterSetupAction, MenuPicture::PrinterSetup},
      {ExportPdfAction, MenuPicture::ExportPdf},     {ExportWebAction, MenuPicture::ExportWeb},
      {HintAction, MenuPicture::Hint},
      {ExitAction, MenuPicture::Exit},               {ManualEntryAction, MenuPicture::GridEntry},
      {EditMenuItem, MenuPicture::GridEdit},         {ScanGridAction, MenuPicture::Scanner},
      {DemoAction, MenuPicture::Demo},               {AnswerFontAction, MenuPicture::Font},
      {GridFontAction, MenuPicture::Font},           {BackgroundAction, MenuPicture::Background},
      {OcrSoftwareAction, MenuPicture::Scanner},     {AnswersManualEntryAction, MenuPicture::ListEntry},
      {ScanAnswersAction, MenuPicture::Scanner},     {HelpAction, MenuPicture::Help},
      {AboutAction, MenuPicture::About},             {EmailAction, MenuPicture::Email},
      {WebsiteAction, MenuPicture::Website},
  };
  // One icon per pair. A picture may serve several entries: Scanner is used for Capture, Scan
  // Grid, OCR Software and Scan Answers.
  for (const auto& [action, picture] : pictures) action->setIcon(MenuIcon(picture));
}

// Both helpers take a member function with no parameters. Qt lets a slot take fewer arguments than
// its signal, so the bool carried by triggered is simply dropped.
void TWordForm::ConnectCommands() {
  const auto onClick = [this](TOvalButton* button, void (TWordForm::*handler)()) {
    connect(button, &TOvalButton::clicked, this, handler);
  };
  const auto onChoose = [this](QAction* action, void (TWordForm::*handler)()) {
    connect(action, &QAction::triggered, this, handler);
  };

  // Several controls share one handler. The Exit button and the Exit entry both run Exit1Click.
  // The scanner button, Capture, Scan Grid and Scan Answers all run CaptureClick.
  onClick(ExitBtn, &TWordForm::Exit1Click);
  onClick(ScanBtn, &TWordForm::ScanbtnClick);
  onClick(ScanAll, &TWordForm::ScanAllClick);
  onClick(GameBtn, &TWordForm::GameBtnClick);
  onClick(ClearBtn, &TWordForm::ClearClick);
  onClick(DemoBtn, &TWordForm::DemoBtnClick);
  onClick(OptionsBtn, &TWordForm::OptionsBtnClick);
  onClick(helpBtn, &TWordForm::HelpClick);
  onClick(ScannerBtn, &TWordForm::CaptureClick);
  onClick(answerbutton, &TWordForm::ManualEntry2Click);
  onClick(EditGrid, &TWordForm::EditGridClick);
  onClick(NewGridBtn, &TWordForm::EnterGridClick);
  onClick(MakeBtn, &TWordForm::MakeBtnClick);
  onClick(PrintBtn, &TWordForm::PrintClick);
  connect(Returnbtn, &QPushButton::clicked, this, &TWordForm::ReturnbtnClick);
  // toggled fires on every change of state, including a setChecked call. When ApplyLoadedSettings
  // changes one of these boxes, its handler runs as if the box had been clicked. A box whose
  // stored value matches its current state emits nothing.
  connect(SoundOn, &QCheckBox::toggled, this, &TWordForm::SoundOnClick);
  connect(ShowMenu, &QCheckBox::toggled, this, &TWordForm::ShowMenuClick);
  connect(ShowStatus, &QCheckBox::toggled, this, &TWordForm::ShowStatusClick);

  // The key comes as an int. wordKeyDown hands it to the core's WordKeyDown inside RunCommand,
  // which ignores it while the model is busy.
  connect(word, &WordBox::keyDown, this, &TWordForm::wordKeyDown);
  // textEdited is emitted only for edits made by the user, not for setText. The model's word text
  // follows the typing, but text placed in the box by code is not copied back here.
  connect(word, &QLineEdit::textEdited, this, [this](const QString& text) { Model().WordText = toModelText(text); });
  connect(AList, &AnswerListView::picked, this, &TWordForm::SelChange);
  // Cell presses and pointer moves carry a column and a row. A press moves the cursor to the cell
  // before the game acts on it; a move is passed on only while the model is tracking.
  connect(gridPan_->view(), &GridView::cellPressed, this, &TWordForm::GridMouseDown);
  connect(gridPan_->view(), &GridView::pointerOverCell, this, &TWordForm::GridMouseMove);
  // The step arrives as an int, and GridKeyStep casts it to CursorStep. After a step or a press
  // the view is told that the cursor moved.
  connect(gridPan_->view(), &GridView::cursorStepped, this, &TWordForm::GridKeyStep);
  connect(gridPan_->view(), &GridView::cursorPressed, this, &TWordForm::GridKeyPress);
  connect(gridPan_->view(), &GridView::traceStopped, this, &TWordForm::GridKeyEscape);

  onChoose(LoadGridAction, &TWordForm::LoadGridClk);
  onChoose(LoadAnswerListAction, &TWordForm::LoadAnswerListClick);
  onChoose(LoadGlimmersetAction, &TWordForm::LoadGlimmersetClick);
  onChoose(SaveGridAction, &TWordForm::SaveGridClick);
  onChoose(SaveAnswersAction, &TWordForm::SaveAnswersClick);
  onChoose(SaveGlimmersetAction, &TWordForm::SaveGlimmersetClick);
  onChoose(CaptureAction, &TWordForm::CaptureClick);
  onChoose(LoadGridScanAction, &TWordForm::LoadGridScan);
  onChoose(LoadAnswerScanAction, &TWordForm::LoadAnswerScan);
  onChoose(ReadPictureAction, &TWordForm::ReadPuzzlePictureClick);
  onChoose(PrintAction, &TWordForm::PrintClick);
  onChoose(PrintPreviewAction, &TWordForm::PrintPreview1Click);
  onChoose(PrinterSetupAction, &TWordForm::PrinterSetup1Click);
  onChoose(PrintChoicesAction, &TWordForm::PrintChoicesClick);
  onChoose(BookAction, &TWordForm::BookClick);
  onChoose(ExportPdfAction, &TWordForm::ExportPdfClick);
  onChoose(ExportWebAction, &TWordForm::ExportWebClick);
  onChoose(HintAction, &TWordForm::HintClick);
  onChoose(ExitAction, &TWordForm::Exit1Click);
  onChoose(ManualEntryAction, &TWordForm::EnterGridClick);
  onChoose(EditMenuItem, &TWordForm::EditGridClick);
  onChoose(ScanGridAction, &TWordForm::CaptureClick);
  onChoose(PuzzleMakerAction, &TWordForm::PuzzleMakerClick);
  onChoose(SolveMenu, &TWordForm::ScanbtnClick);
  onChoose(DemoAction, &TWordForm::Demo1Click);
  onChoose(AnswerFontAction, &TWordForm::AnswerFont1Click);
  onChoose(GridFontAction, &TWordForm::GridFontClick);
  onChoose(BackgroundAction, &TWordForm::Background1Click);
  onChoose(Sound, &TWordForm::SoundClick);
  // Regular and LoadLast are checkable. Their handlers copy the tick into the settings once the
  // menu has reversed it.
  onChoose(Regular, &TWordForm::RegularClick);
  onChoose(OcrSoftwareAction, &TWordForm::OCRSoftwareClick);
  onChoose(LocateFilesAction, &TWordForm::LocateFiles1Click);
  onChoose(LoadLast, &TWordForm::LoadLastClick);
  onChoose(AllowedErrorsAction, &TWordForm::AllowedErrors1Click);
  // The handler runs after the tick has changed, so Maximise1Click sees the state the user has
  // just chosen.
  onChoose(Maximise, &TWordForm::Maximise1Click);
  onChoose(AnswersManualEntryAction, &TWordForm::ManualEntry2Click);
  onChoose(ScanAnswersAction, &TWordForm::CaptureClick);
  onChoose(HelpAction, &TWordForm::HelpClick);
  onChoose(AboutAction, &TWordForm::About1Click);
  onChoose(EmailAction, &TWordForm::EmailMarlock1Click);
  onChoose(WebsiteAction, &TWordForm::VisitourWebsite1Click);
}
