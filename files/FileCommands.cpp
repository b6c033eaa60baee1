// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommands.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "AnswerFile.h"
#include "Demos.h"
#include "FileNames.h"
#include "GridFile.h"
#include "GridText.h"
#include "HiddenExtras.h"
#include "PairFile.h"
#include "ProgramFolder.h"
#include "SafeFile.h"
#include "ScanImport.h"
#include "TextFile.h"
#include "TextLines.h"

namespace glimmerset {

namespace {
const QString kGridFilter = QStringLiteral("Glimmerset files|*.glm|All files|*.*");
const QString kAnswerFilter = QStringLiteral("ASCII [*.txt]|*.txt|Answer Files [*.ans]|*.ans|All Files [*.*]|*.*");
const QString kScanFilter = QStringLiteral("Scanned Grid File [*.txt]|*.txt|All Files [*.*]|*.*");

// Only a regular file counts. A folder or a dangling link with the expected name is reported as
// missing.
bool IsFile(const QString& name) { return IsRegularFile(name); }
}  // namespace

// A dot counts only when it comes after the last "/" or "\". For example, "C:\dir.x\pair" becomes
// "C:\dir.x\pair.ans", while "a/b.glm" becomes "a/b.ans". A name that is only a dot-suffix, such
// as "x/.glm", keeps an empty stem and gives "x/.ans".
QString WithExtension(const QString& fileName, const QString& extension) {
  const qsizetype separator = std::max(fileName.lastIndexOf('/'), fileName.lastIndexOf('\\'));
  const qsizetype dot = fileName.lastIndexOf('.');
  const QString stem = dot > separator ? fileName.left(dot) : fileName;
  return stem + extension;
}

// Falls back to the Documents folder when the folder is empty, missing, not a folder or not
// writable.
QString WritableStartFolder(const QString& folder) {
  const QFileInfo info(folder);
  if (info.isDir() && info.isWritable()) return folder;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

FileCommands::FileCommands(Session& session, ProgramSettings& settings, FileChooser& chooser, ProgramLauncher launcher)
    : session_(session), settings_(settings), chooser_(chooser), launcher_(std::move(launcher)) {}

// Only LoadGridClk passes true. Grids loaded as part of a pair leave Find as it was.
void FileCommands::EnableGridCommands(bool find) {
  CommandState& commands = session_.Model.Commands;
  commands.PlayEnabled = true;
  commands.SolveEnabled = true;
  if (find) commands.FindEnabled = true;
  commands.EditGridEnabled = true;
  session_.CommandsChanged();
}

// The grid is read first. The hidden extras that belong to the grid file are taken last, after the
// commands are enabled.
void FileCommands::ReadPairGrid(const QString& gridFile) {
  ReadGridFile(session_, settings_, gridFile);
  EnableGridCommands(false);
  TakeHiddenExtras(session_.Model, gridFile);
}

void FileCommands::LoadGridClk() {
  const auto name = chooser_.OpenFile(
      MakeFileRequest("Load Glimmerset", kGridFilter, 0, "glm", MapWindowsPath("C:\\glimmerset"), "search"));
  if (!name) return;
  ReadGridFile(session_, settings_, *name);
  EnableGridCommands(true);
}

void FileCommands::SaveGridClick() {
  // A grid of fewer than two rows counts as no grid at all.
  if (session_.Model.Grid.RowCount() < 2) {
    session_.Message("No Grid to save");
    return;
  }
  const auto name = chooser_.SaveFile(MakeFileRequest(
      "Save Glimmerset", kGridFilter, 0, "glm", WritableStartFolder(MapWindowsPath("C:\\Glimmerset")), "search"));
  if (!name) return;
  WriteGridFile(session_.Model.Grid, *name);
  // completeBaseName removes only the last suffix, so "puzzle.v2.glm" names the model "puzzle.v2".
  // The grid file name is not remembered.
  session_.Model.Name = QFileInfo(*name).completeBaseName().toStdString();
}

void FileCommands::LoadAnswerListClick() {
  settings_.AsciDir = DemoFolder();
  // Filter 1 is "Answer Files [*.ans]", so .ans files are shown first.
  const auto name = chooser_.OpenFile(MakeFileRequest("Load Answer List", kAnswerFilter, 1, "txt", settings_.AsciDir));
  if (!name) return;
  ReadAnswerFile(session_, settings_, *name);
}

void FileCommands::SaveAnswersClick() {
  // An empty title leaves the dialog with the platform's own title.
  const auto name = chooser_.SaveFile(MakeFileRequest(QString(), "Answer Files [*.ans]|*.ans", 0, "ans",
                                                      WritableStartFolder(MapWindowsPath("C:\\Glimmerset"))));
  if (!name) return;
  WriteAnswerFile(session_.Model.AnswersList, *name);
  settings_.AnswerFileName = *name;
}

void FileCommands::SaveGlimmersetClick() {
  // The dialog starts in the folder of the remembered grid file. With no remembered file the
  // folder is empty, and WritableStartFolder turns that into Documents.
  const QString folder = settings_.GridFileName.isEmpty() ? QString() : QFileInfo(settings_.GridFileName).absolutePath();
  const auto name = chooser_.SaveFile(MakeFileRequest("Save Glimmerset", QString(), 0, QString(),
                                                      WritableStartFolder(folder), QString(), true));
  if (!name) return;
  // Both names come from the chosen name whatever suffix it carries. For example, "pair.txt" gives
  // "pair.ans" and "pair.glm".
  const QString answerFile = WithExtension(*name, ".ans");
  const QString gridFile = WithExtension(*name, ".glm");
  // The pair is remembered only once its files are in place; the hidden words file of a made
  // grid goes with them.
  WritePuzzlePair(session_.Model.Grid, session_.Model.AnswersList, session_.Model.HiddenInGrid(), gridFile, answerFile);
  settings_.AnswerFileName = answerFile;
  settings_.GridFileName = gridFile;
  session_.Model.Name = QFileInfo(gridFile).completeBaseName().toStdString();
}

void FileCommands::LoadGlimmersetClick() {
  // A missing answer file is reported, but the grid is still tried. The message shows the
  // remembered name, not the case-resolved one.
  const QString answers = ResolveFileCase(settings_.AnswerFileName);
  if (IsFile(answers))
    ReadAnswerFile(session_, settings_, answers);
  else
    session_.Message("Unable to load Answer file " + DisplayName(settings_.AnswerFileName));
  const QString grid = ResolveFileCase(settings_.GridFileName);
  if (IsFile(grid)) {
    ReadPairGrid(grid);
  } else {
    session_.Message("Unable to load Glimmerset " + DisplayName(settings_.GridFileName));
  }
}

void FileCommands::LoadLastClick() { settings_.LoadLast = !settings_.LoadLast; }

// solve may be empty, in which case the demo is loaded and not solved.
void FileCommands::Demo1Click(const std::function<void()>& solve) {
  session_.Message("Glimmerset will load the demonstration Glimmerset\nCity's, The glimmerset will then be solved");
  LoadCityDemo(session_, settings_);
  if (solve) solve();
  session_.Message("Now you can Clear the answers and try to solve it yourself !");
}

void FileCommands::DemoBtnClick() { session_.Model.GameRunning = false; }

void FileCommands::LoadDemo(int tag) { LoadDemoPair(session_, settings_, tag); }

void FileCommands::LoadGridScan() {
  const auto name = chooser_.OpenFile(MakeFileRequest(QString(), kScanFilter, 0, "txt", scanFolder_));
  if (!name) return;
  // The scan folder is kept only in this object, so the next scan dialog opens where the last one
  // chose.
  scanFolder_ = QFileInfo(*name).absolutePath();
  ImportScannedGrid(session_, *name);
}

void FileCommands::LoadAnswerScan() {
  // AsciDir is reset to the Demo folder on each call, so this dialog always starts there.
  settings_.AsciDir = DemoFolder();
  const auto name = chooser_.OpenFile(MakeFileRequest("Load Answer Scan", kAnswerFilter, 0, "txt", settings_.AsciDir));
  if (!name) return;
  ReadAnswerFile(session_, settings_, *name);
}

void FileCommands::OCRSoftwareClick() {
#ifdef Q_OS_WIN
  FileDialogRequest request = MakeFileRequest("Optical Character Recognition ", "OCR Applications [*.exe]|*.exe", 0,
                                              "exe", MapWindowsPath("D:\\oplimit"), "Oplimit.exe");
#else
  // Programs here carry no .exe: every file is offered, the default program's name first.
  FileDialogRequest request = MakeFileRequest("Optical Character Recognition ", "OCR Applications [*.exe]|*.exe", 0,
                                              QString(), MapWindowsPath("D:\\oplimit"),
                                              QFileInfo(DefaultOcrProgram()).fileName());
  // Only the Qt filters are replaced; WindowsFilter keeps the .exe text. Index 0 selects this
  // single "*" filter.
  request.Filters = QStringList{"OCR Applications (*)"};
#endif
  const auto name = chooser_.OpenFile(request);
  if (!name) return;
  settings_.OcrProgram = *name;
}

void FileCommands::CaptureClick() {
  // Without a launcher, Capture does nothing. The program is started in the program's folder, with
  // a trailing "/" and no arguments.
  if (launcher_) launcher_(settings_.OcrProgram, QString(), ProgramFileFolder() + "/", 5);
}

void FileCommands::LoadGivenPuzzle(const QString& gridFile) {
  // The answer file is optional: a grid may come without a list, so its absence is no fault.
  const QString answers = ResolveFileCase(WithExtension(gridFile, ".ans"));
  if (IsFile(answers)) ReadAnswerFile(session_, settings_, answers);
  const QString grid = ResolveFileCase(gridFile);
  if (IsFile(grid)) {
    // ReadPairGrid also takes the grid's hidden extras, which LoadGridClk does not.
    ReadPairGrid(grid);
  } else {
    session_.Message("Unable to load Glimmerset " + DisplayName(gridFile));
  }
}

}  // namespace glimmerset
