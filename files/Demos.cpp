// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Demos.h"

#include <QFileInfo>

#include "AnswerFile.h"
#include "FileNames.h"
#include "GridFile.h"
#include "ProgramFolder.h"
#include "TextFile.h"

namespace glimmerset {

const std::array<DemoPair, 5>& DemoPairs() {
  // Built once on first call. Tags run from 1 to 5, each used once, so a tag finds at most one
  // pair.
  static const std::array<DemoPair, 5> pairs = {{
      {1, "Citys", "Find capital citys across theworld", "CityAns.ans", "Citys.glm"},
      {2, "Actress", "All about the films of Audrey Hepburn", "Actress.ans", "Actress.glm"},
      {3, "Family", "Who is in your family", "family.ans", "family.glm"},
      {4, "Simple", "As easy as it gets", "Simple.ans", "Simple.glm"},
      {5, "Movies", "The films of Humphrey Bogart", "Movies.ans", "Movies.glm"},
  }};
  return pairs;
}

// A linear search over five entries; an unknown tag gives nullptr.
const DemoPair* FindDemoPair(int tag) {
  for (const auto& pair : DemoPairs())
    if (pair.Tag == tag) return &pair;
  return nullptr;
}

// The name is appended to DemoFolder() as it stands. ResolveFileCase then finds the file whatever
// the case of its letters.
QString DemoFile(const QString& name) { return ResolveFileCase(DemoFolder() + name); }

QString DemoAnswerFileOf(const QString& gridFile) {
  const QFileInfo grid(gridFile);
  for (const DemoPair& pair : DemoPairs()) {
    const QFileInfo demo(DemoFile(QString::fromLatin1(pair.GridFile)));
    // canonicalFilePath resolves links and ".." but is empty for a file that does not exist.
    // Without the exists checks, a missing grid would match any missing demo, because both would
    // give an empty path.
    if (grid.exists() && demo.exists() && grid.canonicalFilePath() == demo.canonicalFilePath())
      return DemoFile(QString::fromLatin1(pair.AnswerFile));
  }
  return {};
}

namespace {
// Shared by both loaders. Play and Solve are always enabled, and EDIT only for chooser pairs.
// CommandsChanged then lets the session react to the new state.
void EnableLoadedPair(Session& session, bool editGrid) {
  CommandState& commands = session.Model.Commands;
  commands.PlayEnabled = true;
  commands.SolveEnabled = true;
  if (editGrid) commands.EditGridEnabled = true;
  session.CommandsChanged();
}
}  // namespace

void LoadCityDemo(Session& session, ProgramSettings& settings) {
  // The names are lower case, but DemoFile resolves the case, so "cityans.ans" still finds
  // CityAns.ans.
  const QString answers = DemoFile("cityans.ans");
  if (FileExists(answers)) {
    // The remembered name is saved before the read and put back after it. Load Glimmerset, which
    // opens settings.AnswerFileName and GridFileName, therefore still opens the user's own pair
    // after the demo.
    const QString remembered = settings.AnswerFileName;
    ReadAnswerFile(session, settings, answers);
    settings.AnswerFileName = remembered;
  } else {
    session.Message("Unable to load Demo Answers");
  }
  const QString grid = DemoFile("citys.glm");
  if (FileExists(grid)) {
    const QString remembered = settings.GridFileName;
    ReadGridFile(session, settings, grid);
    settings.GridFileName = remembered;
    // Commands are enabled only when the grid was found. A missing answer file alone does not
    // prevent this.
    EnableLoadedPair(session, false);
  } else {
    session.Message("Unable to load Demo Glimmerset ");
  }
}

void LoadDemoPair(Session& session, ProgramSettings& settings, int tag) {
  const DemoPair* pair = FindDemoPair(tag);
  // An unknown tag does nothing and reports nothing.
  if (!pair) return;
  const QString answers = DemoFile(pair->AnswerFile);
  // Unlike LoadCityDemo, nothing is saved or restored here, so whatever the reads remember stays.
  if (FileExists(answers))
    ReadAnswerFile(session, settings, answers);
  else
    session.Message("Unable to load Demo Answer List " + DisplayName(answers));
  const QString grid = DemoFile(pair->GridFile);
  if (FileExists(grid)) {
    ReadGridFile(session, settings, grid);
    EnableLoadedPair(session, true);
  } else {
    session.Message("Unable to load Demo Grid " + DisplayName(grid));
  }
}

}  // namespace glimmerset
