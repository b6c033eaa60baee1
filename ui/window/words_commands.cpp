// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// TWordForm: the command handlers, the start-up and close, and the port through which the
// window-free layers reach the window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QKeyEvent>
#include <QDialog>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "files/FileReasons.h"
#include "files/HelpFiles.h"
#include "ui/dialogs/ConstructPort.h"
#include "ui/window/EventPump.h"
#include "ui/window/GridView.h"
#include "ui/window/HelpWindow.h"
#include "ui/ColourConvert.h"
#include "ui/window/WordBox.h"
#include "controls/KURL2.h"
#include "controls/MarlockAboutBox.h"
#include "controls/OvalButton.h"
#include "core/AppearanceCommands.h"
#include "core/CommandError.h"
#include "files/CoreTexts.h"
#include "files/ProgramFolder.h"
#include "files/SettingsStore.h"
#include "ui/window/words.h"

using namespace glimmerset;
using namespace glimmerset::ui;

// ---- the port ----

void TWordForm::ShowMessage(const std::string& text) {
  FlushPendingViews();
  if (shuttingDown_) {
    // No one is left to read a box: the text goes to the terminal, if any.
    std::fprintf(stderr, "glimmerset: %s\n", text.c_str());
    return;
  }
  dialogs_->ShowMessage(this, TranslateCoreText(text));
}

void TWordForm::ShowCommandError(const CommandError& error) {
  FlushPendingViews();
  const QString text = CommandErrorText(error);
  if (shuttingDown_) {
    std::fprintf(stderr, "glimmerset: %s\n", text.toLocal8Bit().constData());
    return;
  }
  dialogs_->ShowMessage(this, text);
}

bool TWordForm::AskOkAbort(const std::string& text) {
  FlushPendingViews();
  if (shuttingDown_) return false;  // Abort: the program is closing
  return dialogs_->AskOkAbort(this, TranslateCoreText(text));
}

void TWordForm::PlaySound(SoundEffect sound) { sounds_->Play(sound); }

void TWordForm::PumpEvents() { pump_->Pump(); }

SizeAnswer TWordForm::AskGridSize(int suggestedSize) {
  if (shuttingDown_) return {};  // cancelled: the program is closing
  if (gridSizeWizard_) return gridSizeWizard_(suggestedSize);
  return RunConstructWizard(suggestedSize, this, [this](QDialog& wizard) { return dialogs_->RunDialog(wizard); });
}

void TWordForm::FocusWordBox() { word->setFocus(); }

void TWordForm::Announce(const std::string& text) { gridPan_->view()->announce(TranslateCoreText(text)); }

void TWordForm::RunCommand(const std::function<void()>& command, bool changesModel) {
  if (changesModel && Model().Busy) return;
  struct Running {
    int& count;
    explicit Running(int& c) : count(c) { ++count; }
    ~Running() { --count; }
  } running(runningCommands_);
  try {
    command();
  } catch (const OperationStopped&) {
    // The user stopped it; the model is as the operation left it, and it said so.
  } catch (const CommandError& error) {
    ShowCommandError(error);
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory();
  } catch (const std::length_error&) {
    ReportOutOfMemory();  // a size no container can hold: an allocation failure all the same
  }
  FlushPendingViews();
}

void TWordForm::ReportOutOfMemory() { ShowMessage(kOutOfMemoryText); }

void TWordForm::DiscardRefusedInput() {
  // The views show the operation's result before its commands come back; then everything that
  // is pending runs once more while they are still refused, and the filter drops input
  // (FilterWhileBusy), so a click made on a greyed button is not run afterwards.
  FlushPendingViews();
  discardingInput_ = true;
  QCoreApplication::processEvents();
  discardingInput_ = false;
}

bool TWordForm::FilterWhileBusy(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      if (discardingInput_) return true;
      if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
      // Escape in a message box or a dialog answers it; in the window it stops the operation.
      const auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || widget->window() != this || QApplication::activeModalWidget()) return false;
      session().RequestStop();
      return true;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
      return discardingInput_;
    default:
      return false;
  }
}

// ---- closing on request ----

void TWordForm::SaveSettingsNow() {
  try {
    CollectSettings();
    std::unique_ptr<QSettings> store = settingsStore_();
    SaveSettings(*store, Model(), settings_);
  } catch (const CommandError& error) {
    std::fprintf(stderr, "glimmerset: %s\n", error.what());
  }
}

bool TWordForm::RequestShutdown() {
  // The start-up runs to its end first (it loads the puzzle the settings then keep), unless it
  // waits for the user in a message box.
  if (!settingsLoaded_ || (!startupFinished_ && !QApplication::activeModalWidget())) return false;
  if (!shuttingDown_) {
    shuttingDown_ = true;
    // Saved first: whatever follows (a kill that does not wait) loses nothing.
    SaveSettingsNow();
  }
  CloseWhenIdle();
  return true;
}

void TWordForm::CloseModalDialogs() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

void TWordForm::CloseWhenIdle() {
  session().RequestStop();
  CloseModalDialogs();
  if (runningCommands_ == 0 && !Model().Busy && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
    close();
    return;
  }
  // A command is still on its way out (a dialog's loop returning, an operation stopping).
  QTimer::singleShot(kShutdownRetry, this, [this] { CloseWhenIdle(); });
}

// ---- start-up and close ----

bool TWordForm::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate) {
    // The activation that follows the window's own re-show after a border change is not the
    // user coming back to it: it leaves the size Maximise chose.
    if (ownReshow_)
      ownReshow_ = false;
    else
      FormCreate();
  }
  return handled;
}

void TWordForm::MaximiseToScreen() {
  // Sized first: a resize of a maximised window would take the maximised state away again.
  if (const QScreen* shown = screen()) resize(shown->size().boundedTo(maximumSize()).expandedTo(minimumSize()));
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void TWordForm::FormCreate() {
  MaximiseToScreen();
  if (startupDone_) return;
  startupDone_ = true;

  setWindowTitle(tr("%1 Version %2  by Marlock").arg(AboutBox->GetTitleText(), AboutBox->GetVersionText()));
  // The help file is the HTML help beside the sounds, in the user's language where it is translated.
  helpFile_ = HelpContentsFile(programFolder_);
  RunCommand([this] { ApplyLoadedSettings(); }, false);
  settingsLoaded_ = true;
  for (QWidget* shown : std::array<QWidget*, 7>{ScannerBtn, answerbutton, ShowMenu, ShowStatus, ScanAll, MakeBtn, PrintBtn})
    shown->show();
  OcrSoftwareAction->setEnabled(true);
  Model().AnswerColours.Reset();
  AboutBox->Filename = QCoreApplication::applicationFilePath();
  statusBar()->setVisible(ShowStatus->isChecked());
  Model().SoundSwitch = SoundOn->isChecked();
  RefreshCommands();
  if (!ShowMenu->isChecked()) ShowMenuClick();
  RunCommand([this] {
    sounds_->SetupSounds();
    session().ClearAnswers();
    Model().CurrentLetter = 1;
    Model().CurrentAnswer = 1;
    Model().CellsReady = false;
  }, false);
  if (!startupGrid_.isEmpty())
    LoadStartupGrid();
  else if (LoadLast->isChecked())
    LoadGlimmersetClick();
  startupFinished_ = true;
}

void TWordForm::FormClose() {
  // A store that cannot be written is reported; the window closes all the same.
  RunCommand([this] {
    CollectSettings();
    std::unique_ptr<QSettings> store = settingsStore_();
    SaveSettings(*store, Model(), settings_);
  }, false);
  Model().FreeCellRecords();
  session().Redraw();
}

void TWordForm::closeEvent(QCloseEvent* event) {
  if (Model().Busy) {
    // A search, a file read or a construction is still running inside this event: it is
    // stopped, and the window closes once it has ended.
    session().RequestStop();
    closeAfterBusy_ = true;
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TWordForm::Exit1Click() {
  setWindowState(Qt::WindowNoState);
  close();
}

// ---- window-level commands ----

void TWordForm::HelpClick() {
  if (!helpWindow_) helpWindow_ = new HelpWindow(this);
  if (!helpWindow_->ShowContents(helpFile_))
    dialogs_->ShowMessage(this, tr("Cannot open file %1").arg(QDir::toNativeSeparators(helpFile_)));
}

void TWordForm::OptionsBtnClick() {
  OptionPanel->show();
  OptionPanel->raise();
}

void TWordForm::ReturnbtnClick() { OptionPanel->hide(); }

void TWordForm::ShowMenuClick() {
  const bool shown = ShowMenu->isChecked();
  for (QMenu* menu : Menus) menu->menuAction()->setVisible(shown);
  SolveMenu->setVisible(shown);
  menuBar()->setVisible(shown);
}

void TWordForm::ShowStatusClick() { statusBar()->setVisible(ShowStatus->isChecked()); }

QSize TWordForm::FramedClientSize(const QRect& available, const QMargins& frame) {
  const QSize inside(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
  return inside.boundedTo(QSize(kMaxWidth, kMaxHeight)).expandedTo(QSize(kMinWidth, kMinHeight));
}

void TWordForm::FitFrameToAvailableArea() {
  if (!Maximise->isChecked() || !screen()) return;
  // The frame's own size is known once the window system has put the frame on.
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  setFixedSize(FramedClientSize(screen()->availableGeometry(), frame));
}

void TWordForm::Maximise1Click() {
  const bool framed = Maximise->isChecked();
  const QRect screenArea = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
  const bool wasShown = isVisible();
  setWindowFlag(Qt::FramelessWindowHint, !framed);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, framed);
  if (framed) {
    // A fixed frame: the window system is asked for one size only, the one whose frame (title bar
    // and borders) fits in the screen's area left free by panels and docks.
    FitFrameToAvailableArea();
    MaximiseToScreen();
    // Measured again once the frame is on.
    QTimer::singleShot(kReshowSettle, this, [this] { FitFrameToAvailableArea(); });
  } else {
    setMinimumSize(kMinWidth, kMinHeight);
    setMaximumSize(kMaxWidth, kMaxHeight);
    setWindowState(Qt::WindowNoState);
    resize(800, 600);
    move(screenArea.topLeft() + QPoint((screenArea.width() - 800) / 2, (screenArea.height() - 600) / 2));
  }
  if (wasShown) {
    // The border change hid the window; showing it again brings an activation of its own.
    ownReshow_ = true;
    QTimer::singleShot(kReshowSettle, this, [this] { ownReshow_ = false; });
  }
  show();
}

// ---- find, solve, clear and the game ----

void TWordForm::ScanbtnClick() { RunCommand([this] { Core().commands.Find(); }); }

void TWordForm::ScanAllClick() { RunCommand([this] { Core().commands.Solve(); }); }

void TWordForm::ClearClick() { RunCommand([this] { Core().commands.Clear(); }); }

void TWordForm::GameBtnClick() { RunCommand([this] { Core().game.StartGame(); }); }

void TWordForm::wordKeyDown(int key) { RunCommand([this, key] { Core().commands.WordKeyDown(key); }); }

void TWordForm::SelChange(int line) { RunCommand([this, line] { Core().commands.SelChange(line); }); }

void TWordForm::GridMouseDown(int col, int row) {
  Core().keys.PlaceCursor(col, row);
  RunCommand([this, col, row] { Core().game.PressCell(col, row); }, false);
}

void TWordForm::GridKeyStep(int step) {
  RunCommand([this, step] { Core().keys.Step(static_cast<CursorStep>(step)); }, false);
  gridPan_->view()->cursorMoved();
}

void TWordForm::GridKeyPress() {
  RunCommand([this] { Core().keys.Press(); }, false);
  gridPan_->view()->cursorMoved();
}

void TWordForm::GridKeyEscape() { RunCommand([this] { Core().keys.Stop(); }, false); }

void TWordForm::HintClick() {
  RunCommand(
      [this] {
        if (const std::optional<GridPos> cell = Core().game.Hint()) gridPan_->view()->flashCell(cell->Col, cell->Row);
      },
      false);
}

void TWordForm::GridMouseMove(int col, int row) {
  if (!Model().Tracking) return;
  RunCommand([this, col, row] { Core().game.MoveOverCell(col, row); }, false);
}

// ---- sounds ----

void TWordForm::SoundOnClick() {
  RunCommand([this] { sounds_->SoundOnClick(SoundOn->isChecked()); }, false);
}

void TWordForm::SoundClick() { SoundOnClick(); }

void TWordForm::LocateFiles1Click() {
  RunCommand([this] {
    FileRequest request;
    request.Title = tr("Locate Sound Files");
    request.Folder = programFolder_;
    request.DefaultSuffix = QStringLiteral("wav");
    if (const std::optional<QString> picked = dialogs_->OpenFile(this, request)) {
      sounds_->LocateFiles(*picked);
      settings_.SoundFolder = sounds_->SoundFolder();
    }
  }, false);
}

// ---- appearance ----

void TWordForm::GridFontClick() {
  RunCommand([this] {
    const std::optional<ChosenFont> chosen = dialogs_->ChooseFont(this, lastFont_);
    if (!chosen) return;
    lastFont_ = *chosen;
    ChooseGridFont(session(), chosen->Face.toStdString(), fromQColor(chosen->Colour));
  });
}

void TWordForm::Background1Click() {
  RunCommand([this] {
    const std::optional<QColor> chosen = dialogs_->ChooseColour(this, lastColour_);
    if (chosen) lastColour_ = *chosen;
    ChooseBackground(session(), chosen ? std::optional<Colour>(fromQColor(*chosen)) : std::nullopt);
  });
}

void TWordForm::AnswerFont1Click() {
  RunCommand([this] {
    const std::optional<ChosenFont> chosen = dialogs_->ChooseFont(this, lastFont_);
    if (!chosen) return;
    lastFont_ = *chosen;
    ChooseAnswerFont(session(), chosen->Face.toStdString(), fromQColor(chosen->Colour));
  });
}

// ---- links ----

void TWordForm::EmailMarlock1Click() { email->OpenLink(); }

void TWordForm::VisitourWebsite1Click() { web->OpenLink(); }

void TWordForm::About1Click() { AboutBox->Execute(); }

