// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// TWordForm: construction of the window and its controls, the places, sizes, colours and fonts
// they have on the form.
#include "ui/window/words.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

#include "ui/dialogs/AnswerEntry.h"
#include "ui/window/AnswerListView.h"
#include "ui/window/EventPump.h"
#include "ui/window/GridView.h"
#include "ui/window/QtSoundPlayer.h"
#include "ui/window/WindowBackground.h"
#include "ui/window/WindowFileChooser.h"
#include "ui/window/WordBox.h"
#include "controls/FittedLabel.h"
#include "controls/FmxUtils.h"
#include "controls/KURL2.h"
#include "controls/MarlockAboutBox.h"
#include "controls/OvalButton.h"
#include "files/ProgramFolder.h"
#include "files/SettingsStore.h"
#include "files/UnicodeLetters.h"

using namespace glimmerset;
using namespace glimmerset::ui;

namespace {

// All top-row buttons share one top edge and one size and differ only in their left edge. For
// example, Exit is at 8 and Find at 103, which is 95 pixels apart.
constexpr int ButtonTop = 48;
constexpr int ButtonWidth = 89;
constexpr int ButtonHeight = 25;

// Sizes are set in pixels rather than points, so text keeps its size against the form's fixed
// pixel geometry whatever the screen's dots per inch.
QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Describes one oval button as data. The caption and hint are untranslated source texts that
// MakeOvalButton passes through TWordForm::tr, and a null hint leaves the button without a tool
// tip.
struct OvalButtonLook {
  const char* name;
  const char* caption;
  int left;
  int top;
  QColor face;
  QColor text;
  const char* hint;
};

// Every oval button gets the common ButtonWidth × ButtonHeight and a bold 16-pixel font. Callers
// change the font afterwards where a button differs, as they do for EditGrid and PrintBtn.
TOvalButton* MakeOvalButton(QWidget* parent, const OvalButtonLook& look) {
  auto* button = new TOvalButton(TWordForm::tr(look.caption), parent);
  button->setObjectName(QString::fromLatin1(look.name));
  button->setGeometry(look.left, look.top, ButtonWidth, ButtonHeight);
  button->setFaceColor(look.face);
  button->setTextColor(look.text);
  button->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 16, true));
  if (look.hint) button->setToolTip(TWordForm::tr(look.hint));
  return button;
}

// The Windows palette colours the form names.
const QColor Purple(0x80, 0x00, 0x80), Green(0x00, 0x80, 0x00), Teal(0x00, 0x80, 0x80), Aqua(0x00, 0xFF, 0xFF),
    Gray(0x80, 0x80, 0x80), Fuchsia(0xFF, 0x00, 0xFF), Yellow(0xFF, 0xFF, 0x00), Olive(0x80, 0x80, 0x00),
    Red(0xFF, 0x00, 0x00), Silver(0xC0, 0xC0, 0xC0), Lime(0x00, 0xFF, 0x00), White(Qt::white), Black(Qt::black);

// Check boxes sit at left 24 at 233 × 21, with white text meant for the option panel's black. The
// NoFocus set here is replaced later, because SetTabOrder gives the option controls TabFocus.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption, int top, const char* hint) {
  auto* box = new QCheckBox(TWordForm::tr(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(24, top, 233, 21);
  QPalette whiteText = box->palette();
  whiteText.setColor(QPalette::WindowText, Qt::white);
  box->setPalette(whiteText);
  box->setToolTip(TWordForm::tr(hint));
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

}  // namespace

// The program folder given (tests), or the one the program lies in.
static QString UseProgramFolder(const QString& given) {
  // A non-empty folder is set first and then read back, so tests can point the program at their
  // own data. An empty one leaves ProgramFolderPath to find the folder itself.
  if (!given.isEmpty()) SetProgramFolder(given);
  return ProgramFolderPath();
}

// Starts a program through the launcher; its result is not needed.
static void StartProgram(const QString& file, const QString& parameters, const QString& folder, int showMode) {
  // Matches ProgramLauncher, so it serves as the launcher whenever the setup gives none.
  LaunchFile(file, parameters, folder, showMode);
}

// The window's pictures live in a resource of this static library; it must be registered.
static void RegisterWindowPictures() { Q_INIT_RESOURCE(ui); }

// Members are initialised in declaration order, so core_ exists before enterGrid_ takes its
// session. The core is handed the window itself as its UiPort, and the pump is handed
// FlushPendingViews as its callback.
TWordForm::TWordForm(WindowSetup setup, QWidget* parent)
    : QMainWindow(parent),
      programFolder_(UseProgramFolder(setup.ProgramFolder)),
      dialogs_(setup.Dialogs ? setup.Dialogs : std::make_shared<QtWindowDialogs>()),
      core_(std::make_unique<PuzzleCore>(*this)),
      pump_(std::make_unique<EventPump>([this] { FlushPendingViews(); })),
      enterGrid_(core_->session),
      lastFont_{QStringLiteral("MS Sans Serif"), QColor(Qt::black)} {
  // This must run before BuildControls loads the :/ui pictures, because without the registered
  // resource those paths find nothing.
  RegisterWindowPictures();
  InstallUnicodeLetters();  // typed letters of every alphabet turn to capitals
  // An empty factory falls back to QtSoundPlayer. The sound effects are built only now because
  // they take core_'s session.
  SoundPlayerFactory players = setup.Players;
  if (!players) players = [] { return std::make_unique<QtSoundPlayer>(); };
  sounds_ = std::make_unique<SoundEffects>(core_->session, std::move(players));
  // Only a factory is kept. The default one makes a fresh QSettings in the program's settings
  // format, in user scope, each time it is called.
  settingsStore_ = setup.SettingsStore ? std::move(setup.SettingsStore) : [] {
    return std::make_unique<QSettings>(ProgramSettingsFormat(), QSettings::UserScope, QStringLiteral("Marlock"),
                                       QStringLiteral("Glimmerset"));
  };
  // The constructor works from the default settings and reads no stored ones, so the sound folder
  // set next is the default's.
  settings_ = DefaultProgramSettings();
  sounds_->SetSoundFolder(settings_.SoundFolder);
  // chooser_ shares dialogs_ with the window and is declared before files_. It therefore outlives
  // the FileCommands that are handed *chooser_.
  chooser_ = std::make_unique<WindowFileChooser>(this, dialogs_);
  setAcceptDrops(true);  // a dropped picture is read as File > Read Puzzle Picture does, a word list made into a puzzle
  ProgramLauncher launcher = setup.Launcher;
  if (!launcher) launcher = StartProgram;
  files_ = std::make_unique<FileCommands>(core_->session, settings_, *chooser_, std::move(launcher));
  answersEntry_ = new TAnswersEntry(core_->session, this);
  // Printing hooks the caller left empty fall back to the window's own message box and PuzzleName,
  // and the rest of setup.Printing passes through unchanged.
  PrintDialogs printing = std::move(setup.Printing);
  if (!printing.ShowMessage) printing.ShowMessage = [this](const QString& text) { dialogs_->ShowMessage(this, text); };
  if (!printing.PuzzleName) printing.PuzzleName = [this] { return PuzzleName(); };
  QRForm = new TQRForm(Model(), this, std::move(printing));
  startupGrid_ = setup.StartupGrid;

  setObjectName(QStringLiteral("WordForm"));
  setWindowTitle(tr("Glimmerset by MARLOCK"));
  setWindowFlag(Qt::FramelessWindowHint, true);
  setMinimumSize(kMinWidth, kMinHeight);
  setMaximumSize(kMaxWidth, kMaxHeight);
  // 882 × 554 lies inside the limits just set (750–1024 wide, 550–768 high), so this starting size
  // is taken as given.
  resize(882, 554);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  helpFile_ = QStringLiteral("C:\\Glimmerset\\glimmerset.hlp");

  // BuildControls comes first because the option and link panels are children of Image1.
  // SetTabOrder and NameForAssistiveTechnology come after the builders because they reach controls
  // from several of them, such as the option panel's buttons and the status panels.
  BuildControls();
  BuildOptionPanel();
  BuildLinkPanel();
  BuildAboutBox();
  BuildStatusBar();
  BuildMenus();
  ConnectCommands();
  SetTabOrder();
  NameForAssistiveTechnology();

  // With every control built, the status, command states and layout are refreshed once, so the
  // window opens matching the model before any change is reported.
  RefreshStatus();
  RefreshCommands();
  RefreshLayout();
  gridPan_->applyLayout();
}

TWordForm::~TWordForm() = default;

// Image1 is both the central widget and the parent of every control made here, so the controls are
// placed by absolute geometry on the background rather than by a layout. The window also filters
// Image1's events.
void TWordForm::BuildControls() {
  Image1 = new WindowBackground(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  setCentralWidget(Image1);
  Image1->installEventFilter(this);
  QWidget* form = Image1;

  Image1->setPicture(QPixmap(QStringLiteral(":/ui/background.jpg")));

  // The eight decorative picture boxes; AL holds no picture.
  static constexpr std::array<const char*, 8> pictureNames = {"LL", "RL", "OL", "DL", "AL", "SL", "EL", "LD"};
  static constexpr std::array<QPoint, 8> pictureCorners = {
      {{200, 6}, {610, 6}, {560, 560}, {620, 560}, {680, 560}, {740, 560}, {800, 560}, {860, 560}}};
  // Pictures, pictureNames and pictureCorners have eight entries each and are indexed together.
  // Each picture is a scaled 40 × 40 label whose pixmap comes from :/ui/<name>.png, for example
  // :/ui/LL.png.
  for (std::size_t i = 0; i < Pictures.size(); ++i) {
    const QString name = QString::fromLatin1(pictureNames[i]);
    Pictures[i] = new QLabel(form);
    Pictures[i]->setObjectName(name);
    Pictures[i]->setGeometry(QRect(pictureCorners[i], QSize(40, 40)));
    Pictures[i]->setScaledContents(true);
    Pictures[i]->setAttribute(Qt::WA_TranslucentBackground);
    if (name != QLatin1String("AL")) Pictures[i]->setPixmap(QPixmap(QStringLiteral(":/ui/%1.png").arg(name)));
  }

  Label1 = new QLabel(QStringLiteral("GLIMMERSET"), form);
  Label1->setObjectName(QStringLiteral("Label1"));
  // The title spans x 248 to 602, between the LL picture, which ends at 240, and RL, which starts
  // at 610.
  Label1->setGeometry(248, 0, 354, 56);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(PixelFont(QStringLiteral("Mural Script"), 48, true));
  Label1->setStyleSheet(QStringLiteral("QLabel { color: #00FF00; background: transparent; }"));

  // Each row gives the name, caption, left, top, face and text colours, and tool tip.
  // QT_TRANSLATE_NOOP only marks the texts for extraction, and its context must stay "TWordForm"
  // to match the TWordForm::tr in MakeOvalButton.
  const std::array<OvalButtonLook, 8> buttons = {{
      {"ExitBtn", QT_TRANSLATE_NOOP("TWordForm", "Exit"), 8, ButtonTop, Purple, White, QT_TRANSLATE_NOOP("TWordForm", "Leave Glimmerset")},
      {"ScanBtn", QT_TRANSLATE_NOOP("TWordForm", "Find"), 103, ButtonTop, Green, White, QT_TRANSLATE_NOOP("TWordForm", "Scan for Word")},
      {"ScanAll", QT_TRANSLATE_NOOP("TWordForm", "Solve"), 198, ButtonTop, Green, Black, QT_TRANSLATE_NOOP("TWordForm", "Find All Answers")},
      {"GameBtn", QT_TRANSLATE_NOOP("TWordForm", "Play"), 292, ButtonTop, Teal, Black, QT_TRANSLATE_NOOP("TWordForm", "Play the  Glimmerset Game")},
      {"ClearBtn", QT_TRANSLATE_NOOP("TWordForm", "Clear"), 387, ButtonTop, Aqua, Black, QT_TRANSLATE_NOOP("TWordForm", "Clear Answers")},
      {"DemoBtn", QT_TRANSLATE_NOOP("TWordForm", "Demos"), 483, ButtonTop, White, Black, QT_TRANSLATE_NOOP("TWordForm", "Play Demo Game")},
      {"OptionsBtn", QT_TRANSLATE_NOOP("TWordForm", "Options"), 584, ButtonTop, Gray, White, QT_TRANSLATE_NOOP("TWordForm", "Glimmerset Options")},
      {"helpBtn", QT_TRANSLATE_NOOP("TWordForm", "Help"), 685, ButtonTop, Fuchsia, Black, QT_TRANSLATE_NOOP("TWordForm", "Glimmerset Help")},
  }};
  // targets lists the member pointers in the same order as buttons, so each button lands in its
  // own member. Reordering one array without the other would store buttons in the wrong members.
  std::array<TOvalButton**, 8> targets = {&ExitBtn, &ScanBtn, &ScanAll, &GameBtn, &ClearBtn, &DemoBtn, &OptionsBtn, &helpBtn};
  for (std::size_t i = 0; i < buttons.size(); ++i) *targets[i] = MakeOvalButton(form, buttons[i]);
  ScanAll->hide();  // shown by the start-up

  gridPan_ = new GridPanel(Model(), form);
  gridPan_->setObjectName(QStringLiteral("GridPan"));
  gridPan_->view()->setObjectName(QStringLiteral("Grid"));

  word = new WordBox(form);
  word->setObjectName(QStringLiteral("word"));
  word->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 24, false));
  word->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: black; }"
                                     "QLineEdit:disabled { color: #808080; background: black; }"));

  AList = new AnswerListView(form);
  AList->setObjectName(QStringLiteral("AList"));
  AList->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, false));
  AList->setToolTip(tr("List of Words to Find"));
  AList->setStyleSheet(QStringLiteral("QListView { color: white; background: black; border: 4px solid #404040; }"));
}

void TWordForm::SetTabOrder() {
  // The button row left to right, the grid, the word box and the list beside it, then the
  // option panel's controls while it is shown.
  word->setFocusPolicy(Qt::StrongFocus);
  // These controls were built with NoFocus and get TabFocus here, so Tab reaches them but a click
  // does not take focus. word gets StrongFocus in place of the ClickFocus its own constructor set.
  for (QWidget* control : std::initializer_list<QWidget*>{SoundOn, ShowMenu, ShowStatus, Returnbtn})
    control->setFocusPolicy(Qt::TabFocus);
  // setTabOrder links each neighbouring pair, so the 21 controls form one chain in this order. Qt
  // passes over those that are hidden at the time, such as ScanAll or the option panel's controls.
  const std::initializer_list<QWidget*> chain = {ExitBtn,    ScanBtn,    ScanAll,      GameBtn,  ClearBtn,   DemoBtn,
                                                 OptionsBtn, helpBtn,    gridPan_->view(), word, AList,      ScannerBtn,
                                                 answerbutton, EditGrid, NewGridBtn,   MakeBtn,  PrintBtn,   SoundOn,
                                                 ShowMenu,   ShowStatus, Returnbtn};
  // The first control has no predecessor, so the chain starts at ExitBtn without a call.
  QWidget* previous = nullptr;
  for (QWidget* control : chain) {
    if (previous) setTabOrder(previous, control);
    previous = control;
  }
}

// Reaches OptionPanel and the status panels, so it must run after BuildOptionPanel and
// BuildStatusBar.
void TWordForm::NameForAssistiveTechnology() {
  word->setAccessibleName(tr("Word"));
  word->setAccessibleDescription(tr("The word to find; during a game, the answer to trace"));
  AList->setAccessibleName(tr("Answers"));
  OptionPanel->setAccessibleName(tr("Glimmerset Options"));
  // The six names follow the status panels from left to right and must stay the same length as
  // StatusPanels, because the loop indexes both.
  const std::array<QString, 6> panels = {tr("Message"), tr("Grid size"), tr("Sound"), tr("Cell"), tr("Words"), tr("Score")};
  for (std::size_t i = 0; i < StatusPanels.size(); ++i) StatusPanels[i]->setAccessibleName(panels[i]);
  gridPan_->view()->setAccessibleName(tr("Puzzle grid"));
  gridPan_->view()->setToolTip(tr("Arrow keys, Home, End, Page Up and Page Down move the cursor; Space or Return "
                                  "presses a letter, Escape stops tracing, H gives a hint"));
}

// The panel is a black child of Image1 at 512,104, sized 273 × 409, and hidden at start.
// autoFillBackground is needed for the palette's black window colour to be painted.
void TWordForm::BuildOptionPanel() {
  OptionPanel = new QWidget(Image1);
  OptionPanel->setObjectName(QStringLiteral("OptionPanel"));
  OptionPanel->setGeometry(512, 104, 273, 409);
  OptionPanel->setAutoFillBackground(true);
  QPalette black = OptionPanel->palette();
  black.setColor(QPalette::Window, Qt::black);
  OptionPanel->setPalette(black);
  OptionPanel->hide();

  Label25 = new QLabel(tr("Glimmerset Options"), OptionPanel);
  Label25->setObjectName(QStringLiteral("Label25"));
  Label25->setFont(PixelFont(QStringLiteral("Mural Script"), 27, false));
  Label25->setStyleSheet(QStringLiteral("QLabel { color: #00FFFF; }"));
  Label25->move(40, 8);
  // Only a position was given, so the label is sized to its text here.
  Label25->adjustSize();

  // The panel's oval buttons form two columns at left 16 and 120, in rows at 48, 80 and 112, which
  // are 32 pixels apart.
  ScannerBtn = MakeOvalButton(OptionPanel, {"ScannerBtn", QT_TRANSLATE_NOOP("TWordForm", "Aquire"), 16, 48, Teal, Black, QT_TRANSLATE_NOOP("TWordForm", "Scan Glimmerset")});
  answerbutton = MakeOvalButton(OptionPanel, {"answerbutton", QT_TRANSLATE_NOOP("TWordForm", "Answers"), 120, 48, Yellow, Black, QT_TRANSLATE_NOOP("TWordForm", "Enter or Edit an Answer List")});
  EditGrid = MakeOvalButton(OptionPanel, {"EditGrid", QT_TRANSLATE_NOOP("TWordForm", "EDIT"), 16, 80, Olive, White, QT_TRANSLATE_NOOP("TWordForm", "Edit the existing Grid")});
  EditGrid->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
  NewGridBtn = MakeOvalButton(OptionPanel, {"NewGridBtn", QT_TRANSLATE_NOOP("TWordForm", "New"), 120, 80, Red, Black, QT_TRANSLATE_NOOP("TWordForm", "Enter a New Grid")});
  MakeBtn = MakeOvalButton(OptionPanel, {"MakeBtn", QT_TRANSLATE_NOOP("TWordForm", "Make"), 16, 112, Silver, Black, QT_TRANSLATE_NOOP("TWordForm", "Make a Glimmerset Game")});
  PrintBtn = MakeOvalButton(OptionPanel, {"PrintBtn", QT_TRANSLATE_NOOP("TWordForm", "Print"), 120, 112, Lime, Black, nullptr});
  PrintBtn->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 16, false));
  for (TOvalButton* hidden : {ScannerBtn, answerbutton, MakeBtn, PrintBtn}) hidden->hide();  // shown by the start-up

  SoundOn = MakeCheckBox(OptionPanel, "SoundOn", QT_TRANSLATE_NOOP("TWordForm", "      Sound effects"), 160,
            QT_TRANSLATE_NOOP("TWordForm", "Turn sound effects On or Off"));
  SoundOn->setChecked(true);
  ShowMenu = MakeCheckBox(OptionPanel, "ShowMenu", QT_TRANSLATE_NOOP("TWordForm", "      Show Windows Menu"), 188,
             QT_TRANSLATE_NOOP("TWordForm", "Click to access a wide range of extra functions"));
  ShowStatus = MakeCheckBox(OptionPanel, "ShowStatus", QT_TRANSLATE_NOOP("TWordForm", "      Show Windows Status Bar"), 216,
               QT_TRANSLATE_NOOP("TWordForm", "Display a Windows style status bar"));
  ShowMenu->hide();
  ShowStatus->hide();

  Returnbtn = new QPushButton(tr("Return to GlimmerSet"), OptionPanel);
  Returnbtn->setObjectName(QStringLiteral("Returnbtn"));
  Returnbtn->setGeometry(32, 352, 209, 41);
  Returnbtn->setFlat(true);
  Returnbtn->setFocusPolicy(Qt::NoFocus);
  Returnbtn->setFont(PixelFont(QStringLiteral("Book Antiqua"), 21, false));
  Returnbtn->setStyleSheet(QStringLiteral("QPushButton { color: white; background: transparent; border: none; }"));
  // Called last, once every caption and font in the panel has been set.
  FitTexts(OptionPanel);
}

// Panel1 and the two links inside it are hidden at start. email is switched to ltEMAIL, while web
// keeps the link type TKURL2 starts with.
void TWordForm::BuildLinkPanel() {
  Panel1 = new QWidget(Image1);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->hide();
  web = new TKURL2(Panel1);
  web->setObjectName(QStringLiteral("web"));
  web->setToolTip(tr("Browse our website"));
  web->setURLorEMAIL(QStringLiteral("https://glimmerset.example.org/"));
  email = new TKURL2(Panel1);
  email->setObjectName(QStringLiteral("email"));
  email->setToolTip(tr("email Marlock"));
  email->setChoose(TKURL2::LinkType::ltEMAIL);
  email->setURLorEMAIL(QStringLiteral("marlock@glimmerset.example.org"));
}

// The about box runs its dialog through RunDialog, so it goes through the window's injectable
// dialogs like the program's other dialogs.
void TWordForm::BuildAboutBox() {
  AboutBox = new TMarlockAboutBox(this);
  AboutBox->setObjectName(QStringLiteral("AboutBox"));
  AboutBox->Title = QStringLiteral("Glimmerset");
  AboutBox->Caption = QStringLiteral("Glimmerset");
  AboutBox->Copyright = tr("Copyright © 2026 Marlock");
  AboutBox->TextLeft = 20;
  AboutBox->TextCentered = true;
  AboutBox->Height = 150;
  AboutBox->Width = 170;
  AboutBox->DefaultIcon = true;
  AboutBox->setDialogRunner([this](QDialog& dialog) { return RunDialog(dialog); });
}

void TWordForm::BuildStatusBar() {
  // The first five widths are fixed and total 590 pixels (180 + 120 + 100 + 80 + 110). The last,
  // 50, is only a minimum for the panel that fills the rest of the bar.
  static constexpr std::array<int, 6> widths = {180, 120, 100, 80, 110, 50};
  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->setSizeGripEnabled(false);
  // The panels sit edge to edge in a row of their own (the status bar would space its own items
  // apart), and the last one runs to the end of the bar, as on the platform's status bars.
  auto* row = new QWidget(bar);
  row->setObjectName(QStringLiteral("StatusPanels"));
  auto* panels = new QHBoxLayout(row);
  panels->setContentsMargins(0, 0, 0, 0);
  panels->setSpacing(0);
  for (std::size_t i = 0; i < StatusPanels.size(); ++i) {
    StatusPanels[i] = new FittedLabel(row);
    StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Only i = 5 gives i + 1 == 6, so only the final panel is stretched.
    const bool last = i + 1 == StatusPanels.size();
    if (last)
      StatusPanels[i]->setMinimumWidth(widths[i]);
    else
      StatusPanels[i]->setFixedWidth(widths[i]);
    // An Ignored horizontal policy lets the last panel's text neither widen nor narrow it, and
    // stretch 1 hands it all the spare width of the row.
    StatusPanels[i]->setSizePolicy(last ? QSizePolicy::Ignored : QSizePolicy::Fixed, QSizePolicy::Preferred);
    panels->addWidget(StatusPanels[i], last ? 1 : 0);
  }
  // Stretch 1 lets the row span the whole bar instead of keeping its own size hint.
  bar->addWidget(row, 1);
  setStatusBar(bar);
}
