// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WorkAside: a piece of a command's work too long to hold the window up (reading and checking a
// word list of megabytes) run on a thread of its own, while the session goes on pumping the
// window's events. The work may touch only what it is given, never the puzzle or the window.

#include <chrono>
#include <future>
#include <utility>

#include "core/Session.h"

namespace glimmerset {

// Runs the work aside and returns its result, or throws what it threw; the window's events run
// meanwhile, a few milliseconds apart. A stop asked for meanwhile is left to the caller. Without a
// window the work runs straight through on the calling thread (a thread of its own would only
// take memory of its own).
template <typename Work>
auto RunAside(Session& session, Work work) -> decltype(work()) {
  if (!session.HasEvents()) return work();
  auto result = std::async(std::launch::async, std::move(work));
  while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) session.Pump();
  return result.get();
}

}  // namespace glimmerset
