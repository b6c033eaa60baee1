// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppearanceCommands.h"

namespace glimmerset {

void ChooseGridFont(Session& session, const std::string& face, Colour colour) {
  session.Model.Look.GFont = face;
  session.Model.Look.FCol = colour;
  // The argument false is passed by every appearance command here; the found-answer table is left
  // alone, only the cell marks go.
  session.Model.ResetHighlights(false);
  session.Redraw();
}

void ChooseBackground(Session& session, std::optional<Colour> colour) {
  if (colour) {
    session.Model.Look.BCol = *colour;
    session.Model.ResetHighlights(false);
  }
  // Redraw runs even when the colour choice was cancelled.
  session.Redraw();
}

void ChooseAnswerFont(Session& session, const std::string& face, Colour colour) {
  session.Model.Look.AFont = face;
  session.Model.Look.AFCol = colour;
  // No Redraw here, unlike the two commands above.
  session.Model.ResetHighlights(false);
}

}  // namespace glimmerset
