// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include <algorithm>
#include <utility>

namespace glimmerset {

// The panel's enum value indexes the status texts; the port is told only that the status changed,
// not which panel.
void Session::SetStatus(StatusPanel panel, std::string text) {
  Model.Status[static_cast<std::size_t>(panel)] = std::move(text);
  port_.Changed(ModelChange::Status);
}

void Session::Play(SoundEffect sound) {
  if (Model.SoundSwitch) port_.PlaySound(sound);
}

void Session::SetWordText(std::string text) {
  Model.WordText = std::move(text);
  port_.Changed(ModelChange::WordText);
}

void Session::ClearAnswers() {
  Model.ClearAnswerMarks();
  Redraw();
}

std::string GridSizeText(int rows, int cols) {
  return " ROWS: " + std::to_string(rows) + " COLS: " + std::to_string(cols);
}

std::string AnswerCountText(int count) { return std::to_string(count) + " Answers"; }

// 22 pixels a cell: 1 cell gives 22, raised to 30; 30 cells give 660, cut to 500.
int GridViewExtent(int cells) { return std::clamp(cells * 22, 30, 500); }

namespace {

constexpr int kButtonRowBottom = 48 + 25;
constexpr int kFittedMargin = 8;  // kept free around a fitted grid
constexpr int kMinimumPitch = 2;  // a 1-pixel cell and its line

// The panel, grown by a bevel on each side, must start inside the free area and end at or before
// its exclusive right and bottom edges.
bool PanelFits(const ViewLayout& layout, int gridWidth, int gridHeight) {
  const GridArea area = FreeGridArea(layout);
  return layout.PanelLeft >= area.Left && layout.PanelTop >= area.Top &&
         layout.PanelLeft + gridWidth + 2 * kGridPanelBevel <= area.Right &&
         layout.PanelTop + gridHeight + 2 * kGridPanelBevel <= area.Bottom;
}

}  // namespace

GridArea FreeGridArea(const ViewLayout& layout) {
  // The right edge is whichever of the word box and the answer list starts further left, so the
  // grid clears both.
  return GridArea{0, kButtonRowBottom, std::min(layout.WordBoxLeft, layout.AnswerListLeft), layout.WindowHeight};
}

int Session::ViewExtent(int cells) const {
  const ViewLayout& layout = Model.Layout;
  // A fitted grid uses its own pitch with only the 30-pixel floor, so it is not capped at 500 like
  // the unfitted extent.
  return layout.Fitted ? std::max(cells * layout.CellPitch, 30) : GridViewExtent(cells);
}

void Session::PlaceGrid(bool movePanel) {
  ViewLayout& layout = Model.Layout;
  const int rows = Model.Grid.RowCount();
  const int cols = Model.Grid.ColCount();
  // Each call first tries the default 22-pixel layout, and fits the grid only when that fails.
  layout.CellPitch = 22;
  layout.Fitted = false;
  layout.GridWidth = GridViewExtent(cols);
  layout.GridHeight = GridViewExtent(rows);
  if (movePanel) {
    layout.PanelLeft = 250 - layout.GridWidth / 2;
    layout.PanelTop = 300 - layout.GridHeight / 2;
  }
  // False when the 500-pixel cap cut cells off: 30 columns need 660 pixels but get 500.
  const bool whole = cols * 22 <= layout.GridWidth && rows * 22 <= layout.GridHeight;
  if (!whole || !PanelFits(layout, layout.GridWidth, layout.GridHeight)) {
    // Every cell must show, clear of the buttons, the word box and the list.
    const GridArea area = FreeGridArea(layout);
    const int room = 2 * (kFittedMargin + kGridPanelBevel);
    const int width = area.Right - area.Left;
    const int height = area.Bottom - area.Top;
    // An area 600 wide with room 22 and 40 columns gives 578 / 40 = 14 pixels; the pitch stays
    // between 2 and 22 even when 2 still overflows.
    const int pitch = std::clamp(std::min((width - room) / cols, (height - room) / rows), kMinimumPitch, 22);
    layout.CellPitch = pitch;
    layout.Fitted = true;
    layout.GridWidth = std::max(cols * pitch, 30);
    layout.GridHeight = std::max(rows * pitch, 30);
    // Centred in the free area whether or not movePanel was asked for.
    layout.PanelLeft = area.Left + (width - layout.GridWidth - 2 * kGridPanelBevel) / 2;
    layout.PanelTop = area.Top + (height - layout.GridHeight - 2 * kGridPanelBevel) / 2;
  }
  port_.Changed(ModelChange::GridLayout);
}

void Session::RefitGrid() {
  const ViewLayout& layout = Model.Layout;
  if (!Model.GridPresent) return;
  // An unfitted grid that still fits keeps its place; a fitted one is always laid out again, since
  // a larger area may now allow a larger pitch.
  if (!layout.Fitted && PanelFits(layout, layout.GridWidth, layout.GridHeight)) return;
  PlaceGrid(true);
}

void Session::SetGridPresent(bool present) {
  Model.GridPresent = present;
  port_.Changed(ModelChange::GridLayout);
}

void Session::PresentNewGrid(bool movePanel) {
  Model.Name.clear();  // a loader that read it from a file names it afterwards
  PlaceGrid(movePanel);
  Model.ResetHighlights(true);
  SetGridPresent(true);
  Model.Commands.WordBoxEnabled = true;
  CommandsChanged();
  port_.FocusWordBox();
  Redraw();
}

void Session::SetWordBoxWidth(int width) {
  Model.Layout.WordBoxWidth = std::clamp(width, 20, 300);
  port_.Changed(ModelChange::ListLayout);
}

// The pumped events may run RequestStop, which sets the flag only while busy, so the flag is
// checked after pumping.
void Session::PumpOrStop() {
  port_.PumpEvents();
  if (Model.StopRequested) throw OperationStopped{};
}

// Only the outermost scope, the one that found the model idle, sets and later clears the flags;
// nested scopes change nothing.
Session::BusyScope::BusyScope(Session& session) : session_(session), wasBusy_(session.Model.Busy) {
  if (!wasBusy_) {
    session_.Model.Busy = true;
    session_.Model.StopRequested = false;
    session_.port_.Changed(ModelChange::Busy);
  }
}

Session::BusyScope::~BusyScope() {
  if (!wasBusy_) {
    // Input that arrived while busy is dropped first, before Busy is cleared and the port is told.
    session_.port_.DiscardRefusedInput();
    session_.Model.Busy = false;
    session_.Model.StopRequested = false;
    session_.port_.Changed(ModelChange::Busy);
  }
}

}  // namespace glimmerset
