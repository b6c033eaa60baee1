// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/EventPump.h"

#include <QCoreApplication>

namespace glimmerset::ui {

// The clock starts here, so the first Pump does nothing until IntervalMs have passed.
EventPump::EventPump(std::function<void()> beforeEvents) : beforeEvents_(std::move(beforeEvents)) { clock_.start(); }

bool EventPump::Pump() {
  if (clock_.elapsed() < IntervalMs) return false;
  if (beforeEvents_) beforeEvents_();
  QCoreApplication::processEvents();
  // Restarting after the events counts the interval from their end, not their start.
  clock_.restart();
  return true;
}

}  // namespace glimmerset::ui
