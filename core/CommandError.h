// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CommandError: a run-time failure that ends a command, carrying the exact text the user sees
// ("Cannot open file %s", "'%s' is not a valid integer value", ...). The main window's command
// dispatch catches it and shows it in a message box; it never crosses the event loop.

#include <stdexcept>
#include <string>
#include <utility>

namespace glimmerset {

class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& text) : std::runtime_error(text) {}
  // The text with why it happened, in words of its own ("No such file or directory"), which is
  // shown after the text.
  CommandError(const std::string& text, std::string why) : std::runtime_error(text), why_(std::move(why)) {}
  const std::string& Why() const { return why_; }

 private:
  std::string why_;
};

}  // namespace glimmerset
